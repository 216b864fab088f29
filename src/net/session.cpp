#include "net/session.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <chrono>

namespace net {

std::int64_t monotonicMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

namespace {

std::string nameOf(const QTcpSocket& s) {
  QHostAddress a = s.peerAddress();
  bool v4 = false;
  const quint32 ip4 = a.toIPv4Address(&v4);
  if (v4) a = QHostAddress(ip4);
  return a.toString().toStdString() + ":" + std::to_string(s.peerPort());
}

}  // namespace

Peer::Peer(QTcpSocket* socket) : socket_(socket), name_(nameOf(*socket)) {}

Peer::~Peer() { delete socket_; }

std::unique_ptr<Peer> Peer::accept(bool local, int port, int waitMs, const std::function<void(int)>& listening) {
  QTcpServer server;
  server.setMaxPendingConnections(1);
  if (!server.listen(local ? QHostAddress::LocalHost : QHostAddress::Any, static_cast<quint16>(port)))
    throw NetError(4, "cannot listen on port " + std::to_string(port) + ": " + server.errorString().toStdString());
  if (listening) listening(server.serverPort());
  bool timedOut = false;
  if (!server.waitForNewConnection(waitMs, &timedOut) || !server.hasPendingConnections())
    throw NetError(4, timedOut ? "no peer joined within " + std::to_string(waitMs / 1000) + " s"
                               : server.errorString().toStdString());
  QTcpSocket* s = server.nextPendingConnection();
  s->setParent(nullptr);
  server.close();  // one peer a game: nobody else gets in
  s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  return std::unique_ptr<Peer>(new Peer(s));
}

std::unique_ptr<Peer> Peer::connect(const std::string& host, int port, int waitMs) {
  auto* s = new QTcpSocket;
  s->connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
  if (!s->waitForConnected(waitMs)) {
    const std::string why = s->errorString().toStdString();
    delete s;
    throw NetError(4, "cannot reach " + host + ":" + std::to_string(port) + ": " + why);
  }
  s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  return std::unique_ptr<Peer>(new Peer(s));
}

void Peer::send(const Message& m) {
  const std::string line = messageLine(m);
  if (socket_->state() != QAbstractSocket::ConnectedState) lost();
  socket_->write(line.data(), static_cast<qint64>(line.size()));
  while (socket_->bytesToWrite() > 0)
    if (!socket_->waitForBytesWritten(15000)) lost();
  ++sent_;
}

void Peer::lost() {
  // A peer that said why it left before closing: its goodbye is still here.
  if (socket_->bytesAvailable() > 0) {
    const QByteArray more = socket_->read(static_cast<qint64>(kMaxLine + 2));
    buffer_.append(more.constData(), static_cast<std::size_t>(more.size()));
  }
  const std::size_t nl = buffer_.find('\n');
  if (nl != std::string::npos) {
    const auto m = parseMessage(buffer_.substr(0, nl), nullptr);
    if (m && m->type == Message::Type::Bye)
      throw NetError(m->bye == Bye::Desync ? 1 : 4,
                     m->bye == Bye::Desync
                         ? "the games differ from turn " + std::to_string(m->turn)
                         : "the peer " + name_ + " left the game (" + std::string(byeName(m->bye)) + ")");
  }
  throw NetError(4, "lost the connection to " + name_ + " (" + socket_->errorString().toStdString() + ")");
}

void Peer::drop(const std::string& why) {
  leave(Bye::BadMessage, 0);
  throw NetError(4, "dropped the peer " + name_ + ": " + why);
}

Message Peer::receive(int waitMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  for (;;) {
    const std::size_t nl = buffer_.find('\n');
    if (nl != std::string::npos) {
      std::string line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::string why;
      auto m = parseMessage(line, &why);
      if (!m) drop(why);
      ++received_;
      return *m;
    }
    if (buffer_.size() > kMaxLine) drop("a message longer than " + std::to_string(kMaxLine) + " bytes");
    if (socket_->bytesAvailable() > 0) {
      // Never more than one line's worth beyond the limit in memory.
      const QByteArray more = socket_->read(static_cast<qint64>(kMaxLine + 2 - buffer_.size()));
      buffer_.append(more.constData(), static_cast<std::size_t>(more.size()));
      continue;
    }
    if (socket_->state() != QAbstractSocket::ConnectedState)
      throw NetError(4, "lost the connection to " + name_ + " (the peer closed it)");
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) throw NetError(4, "the peer " + name_ + " sent nothing for " + std::to_string(waitMs / 1000) + " s");
    if (!socket_->waitForReadyRead(static_cast<int>(left)) && socket_->bytesAvailable() == 0) {
      if (socket_->state() != QAbstractSocket::ConnectedState ||
          socket_->error() == QAbstractSocket::RemoteHostClosedError)
        throw NetError(4, "lost the connection to " + name_ + " (the peer closed it)");
    }
  }
}

void Peer::leave(Bye why, int turn) {
  if (socket_->state() == QAbstractSocket::ConnectedState) {
    const std::string line = messageLine(byeMessage(why, turn));
    socket_->write(line.data(), static_cast<qint64>(line.size()));
    socket_->waitForBytesWritten(2000);
    socket_->disconnectFromHost();
    if (socket_->state() != QAbstractSocket::UnconnectedState) socket_->waitForDisconnected(2000);
  }
}

}  // namespace net
