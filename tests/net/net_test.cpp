// The network game's protocol and its lockstep over the loopback address.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/data_paths.h"
#include "game/unit_class.h"
#include "keelhaven_version.h"
#include "mission/autoplayer.h"
#include "net/netplay.h"
#include "net/protocol.h"
#include "net/session.h"

namespace {

namespace fs = std::filesystem;
using net::Message;

// Every kind of message comes back from its line as it went.
TEST(Protocol, EveryMessageReadsBackAsWritten) {
  mission::ReplayEntry turn;
  turn.kind = mission::ReplayEntry::Kind::Turn;
  turn.turn = 4;
  turn.digest = 0x0123456789abcdefULL;
  mission::ReplayEntry move;
  move.order = {.kind = game::OrderKind::Move, .unit = 60003, .x = 10, .y = 12};
  const std::vector<Message> messages = {
      net::helloMessage({"1.73.0", 0xfedcba9876543210ULL}),
      net::startMessage({30, 3, 18446744073709551615ULL}),
      net::entryMessage(turn, 123456789),
      net::entryMessage(move, 5),
      net::orderMessage({.kind = game::OrderKind::Act, .unit = 60207, .x = 96, .y = 0, .side = game::kSide2}),
      net::phaseMessage(12, 42),
      net::byeMessage(net::Bye::Desync, 7),
  };
  for (const Message& m : messages) {
    std::string line = net::messageLine(m);
    ASSERT_EQ(line.back(), '\n');
    line.pop_back();
    std::string why;
    const auto back = net::parseMessage(line, &why);
    ASSERT_TRUE(back) << line << ": " << why;
    EXPECT_EQ(back->type, m.type) << line;
    EXPECT_EQ(net::messageLine(*back), net::messageLine(m));
  }
  const auto order = net::parseMessage(R"({"type":"order","kind":14,"unit":60207,"x":3,"y":4})", nullptr);
  ASSERT_TRUE(order);
  EXPECT_EQ(order->order.side, game::kSide2) << "the receiver sets the side: side 2's peer gives side 2's orders";
}

// A person playing side 2 aims, holds fire, repairs and ends its phase over the wire.
TEST(Protocol, APersonsSideTwoOrdersComeThrough) {
  const std::vector<game::Order> orders = {
      {.kind = game::OrderKind::Fire, .x = 96, .y = 1, .side = game::kSide2},
      {.kind = game::OrderKind::HoldFire, .side = game::kSide2},
      {.kind = game::OrderKind::Repair, .unit = 60300, .side = game::kSide2},
      {.kind = game::OrderKind::EndTurn, .side = game::kSide2},
  };
  for (const game::Order& o : orders) {
    const std::string line = net::messageLine(net::orderMessage(o));
    std::string why;
    const auto back = net::parseMessage(line.substr(0, line.size() - 1), &why);
    ASSERT_TRUE(back) << line << ": " << why;
    EXPECT_EQ(back->order, o) << line;
  }
}

TEST(Protocol, AnAddressIsHostAndPort) {
  struct Case {
    const char* text;
    bool ok;
    const char* host;
    int port;
  };
  const std::vector<Case> table = {
      {"localhost", true, "localhost", net::kDefaultPort},
      {"192.168.1.20:5000", true, "192.168.1.20", 5000},
      {"[::1]:47474", true, "::1", 47474},
      {"[::1]", true, "::1", net::kDefaultPort},
      {"fe80::1", true, "fe80::1", net::kDefaultPort},
      {"host.example:65535", true, "host.example", 65535},
      {"", false, "", 0},
      {":47473", false, "", 0},
      {"host:", false, "", 0},
      {"host:0", false, "", 0},
      {"host:65536", false, "", 0},
      {"host:12a", false, "", 0},
      {"a host", false, "", 0},
      {"host;rm -rf", false, "", 0},
      {"[::1", false, "", 0},
      {"[::1]x", false, "", 0},
  };
  for (const Case& c : table) {
    std::string host;
    int port = 0;
    EXPECT_EQ(net::parseHostPort(c.text, &host, &port), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(host, c.host) << c.text;
    EXPECT_EQ(port, c.port) << c.text;
  }
}

struct Forged {
  const char* what;
  std::string line;
};

TEST(Protocol, ForgedAndDamagedLinesAreRefused) {
  const std::vector<Forged> table = {
      {"empty", ""},
      {"not JSON", "hello"},
      {"an array", "[1,2]"},
      {"no type", R"({"kind":14})"},
      {"a number for a type", R"({"type":7})"},
      {"an unknown kind", R"({"type":"exec","command":"ls"})"},
      {"another game", R"({"type":"hello","game":"other","protocol":1,"version":"1.73.0","data":"0123456789abcdef"})"},
      {"another protocol",
       R"({"type":"hello","game":"keelhaven","protocol":2,"version":"1.73.0","data":"0123456789abcdef"})"},
      {"a version with a path",
       R"({"type":"hello","game":"keelhaven","protocol":1,"version":"../../etc","data":"0123456789abcdef"})"},
      {"a short digest", R"({"type":"hello","game":"keelhaven","protocol":1,"version":"1.73.0","data":"0123"})"},
      {"a record out of range", R"({"type":"start","record":0,"difficulty":2,"seed":1})"},
      {"a difficulty out of range", R"({"type":"start","record":1,"difficulty":4,"seed":1})"},
      {"a negative seed", R"({"type":"start","record":1,"difficulty":2,"seed":-1})"},
      {"a side-1 kind from side 2", R"({"type":"order","kind":4,"unit":60201,"x":3,"y":3})"},
      {"side 1's unit", R"({"type":"order","kind":14,"unit":60001,"x":3,"y":3})"},
      {"a second cell", R"({"type":"order","kind":14,"unit":60301,"x":3,"y":3})"},
      {"a cell off every map", R"({"type":"order","kind":14,"unit":60201,"x":97,"y":3})"},
      {"a negative cell", R"({"type":"order","kind":14,"unit":60201,"x":3,"y":-1})"},
      {"a fraction", R"({"type":"order","kind":14,"unit":60201,"x":3.5,"y":3})"},
      {"a huge number", R"({"type":"order","kind":14,"unit":60201,"x":3,"y":18446744073709551615})"},
      {"no unit", R"({"type":"order","kind":14,"x":3,"y":3})"},
      {"a shot at no cell", R"({"type":"order","kind":7,"unit":0,"x":0,"y":0})"},
      {"a shot naming a unit", R"({"type":"order","kind":7,"unit":60201,"x":3,"y":3})"},
      {"a repair of side 1's unit", R"({"type":"order","kind":9,"unit":60001,"x":0,"y":0})"},
      {"an END TURN with a cell", R"({"type":"order","kind":15,"unit":0,"x":3,"y":3})"},
      {"a STAND of side 1's kind", R"({"type":"order","kind":8,"unit":60201,"x":0,"y":0})"},
      {"a purchase", R"({"type":"order","kind":17,"unit":3,"x":1,"y":0})"},
      {"an entry of side 2's order", R"({"type":"entry","entry":{"order":"act","kind":14,"unit":60201},"sent":1})"},
      {"an entry of nothing", R"({"type":"entry","entry":{"what":1},"sent":1})"},
      {"an entry without its time", R"({"type":"entry","entry":{"begin":true}})"},
      {"a phase with a bad digest", R"({"type":"phase","turn":3,"digest":"zz23456789abcdef"})"},
      {"an unknown reason", R"({"type":"bye","why":"because","turn":0})"},
      {"too long", R"({"type":"bye","why":"end","turn":0,"pad":")" + std::string(net::kMaxLine, 'x') + R"("})"},
  };
  for (const Forged& f : table) {
    std::string why;
    EXPECT_FALSE(net::parseMessage(f.line, &why)) << f.what;
    EXPECT_FALSE(why.empty()) << f.what;
  }
}

TEST(Protocol, TheHelloNamesWhatDiffers) {
  const net::Hello mine{"1.73.0", 1};
  EXPECT_EQ(net::helloProblem(mine, {"1.73.0", 1}), "");
  EXPECT_EQ(net::helloProblem(mine, {"1.72.0", 1}), "the peer runs Keelhaven 1.72.0, this game is 1.73.0");
  EXPECT_EQ(net::helloProblem(mine, {"1.73.0", 2}),
            "the peer's data folder differs from this one (digest 0000000000000002, here 0000000000000001)");
}

TEST(Protocol, TheDataDigestFollowsTheRulesDataOnly) {
  const fs::path dir = fs::temp_directory_path() / ("keelhaven-net-digest-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "BAZE" / "SCEN");
  auto write = [&](const fs::path& p, const std::string& text) { std::ofstream(dir / p, std::ios::binary) << text; };
  write("BAZE/TAKT.TXT", "forces");
  write("BAZE/SCEN/SCENARIO.FLS", "records");
  const std::uint64_t first = net::dataDigest(dir);
  EXPECT_EQ(net::dataDigest(dir), first);
  write("BAZE/SETTINGS.TXT", "the player's own");
  write("BAZE/SK1.OBJ", "scores");
  fs::create_directories(dir / "SAVE");
  write("SAVE/GAME1.SAV", "a save");
  EXPECT_EQ(net::dataDigest(dir), first) << "what play writes is not the rules' data";
  write("BAZE/TAKT.TXT", "forcez");
  EXPECT_NE(net::dataDigest(dir), first);
  write("BAZE/TAKT.TXT", "forces");
  fs::rename(dir / "BAZE/SCEN/SCENARIO.FLS", dir / "BAZE/SCEN/SCENARIO2.FLS");
  EXPECT_NE(net::dataDigest(dir), first) << "a file's name counts";
  fs::remove_all(dir);
}

std::unique_ptr<game::GameState> openGame() {
  auto gs = std::make_unique<game::GameState>();
  game::setUpDataPaths(gs->paths, std::string(KEELHAVEN_DATA_DIR));
  gs->DataRoot.set(gs->paths.root().string());
  game::FillCatalogue();
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  return gs;
}

// The host runs in a child process: each game keeps its own state, as on two machines.
struct HostProcess {
  pid_t pid = -1;
  int port = 0;
  int exitCode() {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

template <class Body>
HostProcess fork(Body body) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  HostProcess h;
  h.pid = ::fork();
  if (h.pid == 0) {
    close(fds[0]);
    const int code = body([&](int port) {
      const ssize_t n = write(fds[1], &port, sizeof port);
      (void)n;
    });
    _exit(code);
  }
  close(fds[1]);
  const ssize_t n = read(fds[0], &h.port, sizeof h.port);
  EXPECT_EQ(n, static_cast<ssize_t>(sizeof h.port));
  close(fds[0]);
  return h;
}

net::NetOptions options() {
  net::NetOptions o;
  o.local = true;
  o.port = 0;
  o.version = KEELHAVEN_VERSION;
  o.waitMs = 20000;
  o.record = 1;
  o.difficulty = 2;
  o.seed = 7;
  return o;
}

class NetGame : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QCoreApplication::instance()) app_ = new QCoreApplication(argc_, argv_);
  }
  static inline int argc_ = 1;
  static inline char name_[] = "test_net";
  static inline char* argv_[] = {name_, nullptr};
  static inline QCoreApplication* app_ = nullptr;
};

// A desync forced in the joining game (its score changed at the end of turn
// 3): both games stop, naming the turn.
TEST_F(NetGame, ADesyncStopsBothGamesNamingTheTurn) {
  HostProcess host = fork([](const std::function<void(int)>& told) {
    auto gs = openGame();
    net::NetOptions o = options();
    o.listening = told;
    return net::hostGame(*gs, o).exitCode;
  });
  auto gs = openGame();
  net::NetOptions o = options();
  o.port = host.port;
  o.tamper = [](game::GameState& g) {
    if (g.GVREME == 3) ++g.SCORE;
  };
  const net::NetResult r = net::joinGame(*gs, o);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.problem, "the games differ from turn 3");
  EXPECT_EQ(host.exitCode(), 1);
}

// The same game untouched ends with autoplay's digest on both sides.
TEST_F(NetGame, BothGamesEndWithAutoplaysDigest) {
  auto alone = openGame();
  mission::AutoplayOptions a;
  a.record = 1;
  a.difficulty = 2;
  a.seed = 7;
  const std::uint64_t want = mission::Autoplay(*alone, a).digest;
  HostProcess host = fork([want](const std::function<void(int)>& told) {
    auto gs = openGame();
    net::NetOptions o = options();
    o.listening = told;
    const net::NetResult r = net::hostGame(*gs, o);
    return r.exitCode != 0 ? 10 + r.exitCode : r.game.digest == want ? 0 : 9;
  });
  auto gs = openGame();
  net::NetOptions o = options();
  o.port = host.port;
  const net::NetResult r = net::joinGame(*gs, o);
  EXPECT_EQ(r.exitCode, 0) << r.problem;
  EXPECT_EQ(r.game.digest, want);
  EXPECT_GT(r.stats.orders, 100);
  EXPECT_EQ(host.exitCode(), 0);
}

// A host that says hello and the start and then vanishes: the joining game
// names it and gives up with exit 4.
TEST_F(NetGame, AHostThatVanishesEndsTheJoiningGame) {
  HostProcess host = fork([](const std::function<void(int)>& told) {
    try {
      auto gs = openGame();
      auto peer = net::Peer::accept(true, 0, 20000, told);
      peer->send(net::helloMessage({KEELHAVEN_VERSION, net::dataDigest(gs->paths.root())}));
      peer->receive(20000);
      peer->send(net::startMessage({1, 2, 7}));
      _exit(0);  // gone without a word, as a killed game
    } catch (const net::NetError&) {
      return 8;
    }
  });
  auto gs = openGame();
  net::NetOptions o = options();
  o.port = host.port;
  const net::NetResult r = net::joinGame(*gs, o);
  EXPECT_EQ(r.exitCode, 4);
  EXPECT_NE(r.problem.find("lost the connection to 127.0.0.1:" + std::to_string(host.port)), std::string::npos)
      << r.problem;
  EXPECT_EQ(host.exitCode(), 0);
}

// A host whose order the rules refuse (a move with nothing selected) is
// dropped: the joining game exits 4 and says goodbye for a bad message.
TEST_F(NetGame, AHostOrderTheRulesRefuseDropsTheHost) {
  HostProcess host = fork([](const std::function<void(int)>& told) {
    try {
      auto gs = openGame();
      auto peer = net::Peer::accept(true, 0, 20000, told);
      peer->send(net::helloMessage({KEELHAVEN_VERSION, net::dataDigest(gs->paths.root())}));
      peer->receive(20000);
      peer->send(net::startMessage({1, 2, 7}));
      mission::ReplayEntry e;
      e.order = {.kind = game::OrderKind::Move, .unit = 60001, .x = 1, .y = 1};
      peer->send(net::entryMessage(e, net::monotonicMicros()));
      const net::Message bye = peer->receive(20000);
      return bye.type == net::Message::Type::Bye && bye.bye == net::Bye::BadMessage ? 0 : 7;
    } catch (const net::NetError&) {
      return 8;
    }
  });
  auto gs = openGame();
  net::NetOptions o = options();
  o.port = host.port;
  const net::NetResult r = net::joinGame(*gs, o);
  EXPECT_EQ(r.exitCode, 4);
  EXPECT_NE(r.problem.find("dropped the peer 127.0.0.1"), std::string::npos) << r.problem;
  EXPECT_NE(r.problem.find("the rules refuse the order move unit 60001"), std::string::npos) << r.problem;
  EXPECT_EQ(host.exitCode(), 0);
}

}  // namespace
