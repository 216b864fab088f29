// The network game's messages: one JSON object per line, each at most
// kMaxLine bytes, read by a reader that refuses anything it does not know
// (README, "Network play"). Plain C++: the connection itself is session.h's.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/order.h"
#include "mission/replay.h"

namespace net {

constexpr int kProtocolVersion = 1;
constexpr std::size_t kMaxLine = 4096;
constexpr int kDefaultPort = 47473;

// Why a game ends, as the bye message names it; never free text.
enum class Bye : std::uint8_t { End, Desync, Mismatch, BadMessage, Left };

struct Hello {
  std::string version;     // the game's version ("1.73.0")
  std::uint64_t data = 0;  // dataDigest of the data folder
  bool operator==(const Hello&) const = default;
};

struct Start {
  int record = 0;
  int difficulty = 2;
  std::uint64_t seed = 0;
  // A saved game resumed: the digest of the game the host loaded (0: a new mission).
  std::uint64_t state = 0;
};

struct Message {
  enum class Type : std::uint8_t { Hello, Start, Entry, Order, Phase, Bye };
  Type type = Type::Bye;
  Hello hello;                 // Hello
  Start start;                 // Start: what the host chose
  mission::ReplayEntry entry;  // Entry: side 1's orders, purchases, turn digests and mission steps
  std::int64_t sent = 0;       // Entry: the sender's monotonic clock in microseconds
  // Entry, in the window: the host's view when it gave the order (the rules
  // choose the next unit by it, so both games must have it).
  bool hasView = false;
  int viewX = 0, viewY = 0, viewCells = 14, viewKind = 0;
  game::Order order;           // Order: side 2's order (its side is set by the receiver)
  int turn = 0;                // Phase, Bye
  std::uint64_t digest = 0;    // Phase: the state digest at the end of side 2's phase
  Bye bye = Bye::End;          // Bye
};

Message helloMessage(const Hello& h);
Message startMessage(const Start& s);
Message entryMessage(const mission::ReplayEntry& e, std::int64_t sent);
Message orderMessage(const game::Order& o);
Message phaseMessage(int turn, std::uint64_t digest);
Message byeMessage(Bye why, int turn = 0);

// The message as its line, with the newline.
std::string messageLine(const Message& m);
// A line (without its newline) read back; nullopt and why for anything that is
// not exactly one known message with every field in range.
std::optional<Message> parseMessage(std::string_view line, std::string* problem);

// Side 2's orders the peer may give: an Act for one of side 2's unit numbers
// at a cell of the largest map (or 0, 0); and, for a person playing side 2, a
// Fire at a cell, a Repair of one of its units, HoldFire and EndTurn. The
// rules check the rest.
bool orderInRange(const game::Order& o);

// Empty when both games may play together, else what differs, for the player.
std::string helloProblem(const Hello& mine, const Hello& peer);

// A digest of the rules' data under the data folder (BAZE, and the scenario
// packs): every file's name, size and bytes in name order, without what a
// player's games write there (settings, score tables).
std::uint64_t dataDigest(const std::filesystem::path& dataRoot);

std::string_view byeName(Bye why);

// "HOST", "HOST:PORT" or "[IPv6]:PORT" as a player types it: false for an
// empty host, a port out of 1..65535 or other characters than a host name's.
bool parseHostPort(std::string_view text, std::string* host, int* port);

}  // namespace net
