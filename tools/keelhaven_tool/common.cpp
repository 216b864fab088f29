#include "common.h"

#include <chrono>
#include <filesystem>
#include <iostream>

#include "game/pack.h"
#include "keelhaven_version.h"
#include "game/unit_class.h"

namespace tool {

void ToolFrontend::on(const game::Event& e) {
  if (e.kind == game::EventKind::MessageBox) std::cerr << e.text << "\n";
}

std::uint64_t seedOption(const Args& args) {
  if (args.value("--seed")) return static_cast<std::uint64_t>(args.number("--seed", 0));
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

ToolFrontend& toolFrontend() {
  static ToolFrontend f;
  return f;
}

std::unique_ptr<game::GameState> openState(const Args& args, bool anyPack) {
  auto gs = std::make_unique<game::GameState>();
  game::setUpDataPaths(gs->paths, args.value("--data"));
  gs->DataRoot.set(gs->paths.root().string());
  if (auto dir = args.value("--pack")) {
    // Only the data checker looks into a broken pack; the rest refuse it.
    game::Pack pack = game::readPack(*dir, KEELHAVEN_VERSION);
    if (!pack.usable && !anyPack) {
      std::cerr << "keelhaven-tool: the pack " << *dir << " is broken: " << pack.firstProblem()
                << " (keelhaven-tool check --pack lists every fault)\n";
      std::exit(3);
    }
    game::usePack(gs->paths, pack);
  }
  gs->frontend = &toolFrontend();
  game::FillCatalogue();
  game::ResetMission(*gs);
  game::ResetGame(*gs);
  return gs;
}

}  // namespace tool
