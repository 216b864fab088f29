// One connection to the other game over TCP (Qt Network), used blocking: the
// rules run in one thread and wait for the peer where lockstep needs it. A
// line that is too long, not a known message or out of range drops the peer.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "net/protocol.h"

class QTcpSocket;

namespace net {

// What ends a network game early, with the tool's exit code: 4 the peer is
// gone, answers nothing, sent a bad message or plays other data; 1 a desync.
struct NetError : std::runtime_error {
  NetError(int code, const std::string& what) : std::runtime_error(what), exitCode(code) {}
  int exitCode;
};

// The microseconds of the machine's monotonic clock (the same clock in both
// games on one machine).
std::int64_t monotonicMicros();

class Peer {
 public:
  ~Peer();
  // Waits up to waitMs for one peer on `port` (0: any free port) of the
  // loopback address only when `local`, else of every interface; `listening`
  // is told the port before the wait. Throws NetError.
  static std::unique_ptr<Peer> accept(bool local, int port, int waitMs, const std::function<void(int)>& listening);
  static std::unique_ptr<Peer> connect(const std::string& host, int port, int waitMs);

  void send(const Message& m);
  // The next message, within waitMs of silence. Throws NetError: the
  // connection lost, silence, or a bad message (the peer is dropped).
  Message receive(int waitMs);
  // Sends a bye when the connection still stands, and closes it.
  void leave(Bye why, int turn);
  const std::string& name() const { return name_; }
  long sent() const { return sent_; }
  long received() const { return received_; }

 private:
  explicit Peer(QTcpSocket* socket);
  [[noreturn]] void drop(const std::string& why);
  [[noreturn]] void lost();
  QTcpSocket* socket_;
  std::string name_;
  std::string buffer_;
  long sent_ = 0, received_ = 0;
};

}  // namespace net
