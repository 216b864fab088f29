// keelhaven-tool pack: checks a scenario pack folder as `check --pack` does
// and, when it is clean, writes it as a zip for sharing.
// keelhaven-tool unpack: checks a pack zip and unpacks it into a packs folder.
#include <iostream>

#include "common.h"
#include "game/pack_zip.h"
#include "keelhaven_version.h"

namespace {

int runPack(const tool::Args& args) {
  auto out = args.value("--out");
  if (args.positional().size() != 1 || !out) {
    std::cerr << "keelhaven-tool pack: name one pack folder and --out FILE.zip\n";
    return tool::kExitUsage;
  }
  const std::string dir = args.positional()[0];
  cli::Parsed check;
  if (auto data = args.value("--data")) check.values["--data"] = *data;
  check.values["--pack"] = dir;
  const int status = tool::commands().at("check").run(tool::Args(check));
  if (status != 0) {
    std::cerr << "keelhaven-tool pack: " << dir << " has faults; no zip written\n";
    return status;
  }
  const game::Pack pack = game::readPack(dir, KEELHAVEN_VERSION);
  std::string error;
  if (!game::writePackZip(pack, *out, &error)) {
    std::cerr << "keelhaven-tool pack: " << error << "\n";
    return tool::kExitFailure;
  }
  tool::printJson({{"pack", tool::text(pack.info.name)},
                   {"zip", *out},
                   {"files", pack.files.size()},
                   {"fingerprint", pack.fingerprint}});
  return 0;
}

int runUnpack(const tool::Args& args) {
  auto into = args.value("--into");
  if (args.positional().size() != 1 || !into) {
    std::cerr << "keelhaven-tool unpack: name one zip and --into PACKS_FOLDER\n";
    return tool::kExitUsage;
  }
  const game::PackInstall r = game::installPackZip(args.positional()[0], *into, KEELHAVEN_VERSION);
  if (!r.ok) {
    std::cerr << "keelhaven-tool unpack: " << r.error << "\n";
    return tool::kExitFailure;
  }
  tool::printJson({{"dir", r.dir.string()}});
  return 0;
}

tool::Registrar packCommand{{"pack", "pack --data DIR --out FILE.zip PACKDIR", runPack, ""}};
tool::Registrar unpackCommand{{"unpack", "unpack --into PACKS FILE.zip", runUnpack, ""}};

}  // namespace
