// Any bytes as one line from a network peer: the reader refuses what it does
// not know with a reason, and a message it accepts is written and read again
// as the same line, its orders always in range.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "net/protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string problem;
  const std::string line(reinterpret_cast<const char*>(data), size);
  const auto m = net::parseMessage(line, &problem);
  if (!m) {
    if (problem.empty()) std::abort();
    return 0;
  }
  if (m->type == net::Message::Type::Order && (!net::orderInRange(m->order) || m->order.side != game::kSide2))
    std::abort();
  std::string text = net::messageLine(*m);
  if (text.empty() || text.back() != '\n') std::abort();
  text.pop_back();
  const auto again = net::parseMessage(text, &problem);
  if (!again || net::messageLine(*again) != net::messageLine(*m)) std::abort();
  return 0;
}
