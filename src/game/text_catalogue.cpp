#include "game/text_catalogue.h"

#include <cctype>
#include <map>
#include <regex>

namespace game {
namespace {

// Marks a catalogue text so that lupdate takes it into the translation sources.
#define RULES_TEXT(s) s

const char* const kTexts[] = {
    // Phase banners.
    RULES_TEXT("END OF PLAYER PHASE"),
    RULES_TEXT("CLEARING RADAR RANGES"),
    RULES_TEXT("START OF ENEMY PHASE"),
    RULES_TEXT("ENEMY PHASE"),
    RULES_TEXT("END OF ENEMY PHASE"),
    // The message list (a unit line is the class code and the unit's name).
    RULES_TEXT("New contact: %1"),
    RULES_TEXT("%1     sank at %2-%3"),
    RULES_TEXT("%1     destroyed at %2-%3"),
    RULES_TEXT("          -under torpedo attack"),
    RULES_TEXT("          -under artillery attack"),
    RULES_TEXT("          -under air attack"),
    RULES_TEXT("          -under port artillery attack"),
    RULES_TEXT("          -underattack"),
    RULES_TEXT("           repaired for %1 armor"),
    RULES_TEXT("--------------------------End of %1. turn"),
    // Notices.
    RULES_TEXT("FATAL ERROR LOADING FILE"),
    RULES_TEXT("You have already placed air unit here."),
    RULES_TEXT("YOU CANT HAVE MORE UNITS OF THIS TYPE."),
    RULES_TEXT("YOUR FLEET IS COMPLETE. THERE IS NO PLACE FOR MORE UNITS."),
    RULES_TEXT("YOU MUST BUY SOMETHING."),
    // The turn report.
    RULES_TEXT("TURN %1"),
    RULES_TEXT("%1. TURN"),
    RULES_TEXT("%1 TURNS"),
    RULES_TEXT("LAST TURN"),
    RULES_TEXT("Time left: %1"),
    RULES_TEXT("Major victory: %1 friendly Major Ports"),
    RULES_TEXT("Victory: %1 friendly Major Ports"),
    RULES_TEXT("Minor victory: %1 friendly Major Ports"),
    RULES_TEXT("Major victory: %1 escorted ships"),
    RULES_TEXT("Victory: %1 escorted ships"),
    RULES_TEXT("Minor victory: %1 escorted ships"),
    RULES_TEXT("MAJOR VICTORY: %1"),
    RULES_TEXT("VICTORY: %1"),
    RULES_TEXT("MINOR VICTORY: %1"),
    RULES_TEXT("INFORMATION"),
    RULES_TEXT("WARNING"),
    RULES_TEXT("Air Force deployment is complete."),
    RULES_TEXT("Continue the mission"),
    RULES_TEXT("Deploy Air Force units:"),
    RULES_TEXT("1. Left click to select plane"),
    RULES_TEXT("2. Left click to deploy on map"),
    RULES_TEXT("Check for new updates and missions"),
    RULES_TEXT("Air unit must be placed on"),
    RULES_TEXT("clear land in radius of 3 squares"),
    RULES_TEXT("around friendly controlled port"),
    RULES_TEXT("YOUR NEXT MISSION:"),
    RULES_TEXT("OUT OF RESOURCES"),
    RULES_TEXT("Major Port %1"),
    RULES_TEXT("Port %1"),
    RULES_TEXT("You have liberated"),
    RULES_TEXT("Enemy has conquered"),
    RULES_TEXT("There is not any free land area"),
    RULES_TEXT("near your ports to deploy planes."),
    RULES_TEXT("Planes can be placed 3 fields around port"),
    RULES_TEXT("Factories under heavy attack"),
    RULES_TEXT("You cant purchase any ship/plane in this mission."),
    RULES_TEXT("Storm ocean"),
    RULES_TEXT("You cant have subs in this mission."),
    RULES_TEXT("Bad airfields on islands."),
    RULES_TEXT("You cant have planes in this mission."),
    RULES_TEXT("Bad weather."),
    RULES_TEXT("You cant have planes or carriers"),
    RULES_TEXT("in this mission"),
    RULES_TEXT("You dont control any port"),
    RULES_TEXT("to deploy planes around"),
    // The objective's progress.
    RULES_TEXT("%1: %2 OF %3"),
    RULES_TEXT("ENEMY MAJOR PORTS TAKEN"),
    RULES_TEXT("MAJOR PORTS HELD"),
    RULES_TEXT("ENEMY %1 SUNK"),
    RULES_TEXT("ESCORTED SHIPS ARRIVED"),
    RULES_TEXT("ENEMY UNITS LEFT: %1"),
    // Results and the end of a mission.
    RULES_TEXT("DEFEAT"),
    RULES_TEXT("MINOR VICTORY"),
    RULES_TEXT("VICTORY"),
    RULES_TEXT("MAJOR VICTORY"),
    RULES_TEXT("MISSION ABORTED"),
    RULES_TEXT("RANK: %1"),
    RULES_TEXT("SCORE: %1"),
    RULES_TEXT("FINAL RANK: %1"),
    RULES_TEXT("MISSION SCORE: %1"),
    RULES_TEXT("CURRENT CAMPAIGN SCORE: %1"),
    // The briefing: objectives, their measures and the restrictions.
    RULES_TEXT("Conquer all enemy major ports"),
    RULES_TEXT("Defend your major ports for %1 turns"),
    RULES_TEXT("Eliminate %1 enemy %2"),
    RULES_TEXT("Escort your %1 %2 to the Port %3 in %4 turns"),
    RULES_TEXT("Destroy all enemy units."),
    RULES_TEXT("Destroy as many as possible enemy transporters in %1 turns"),
    RULES_TEXT("%1 FRIENDLY PORTS"),
    RULES_TEXT("%1 ESCORTED SHIPS"),
    RULES_TEXT("None"),
    RULES_TEXT("Our factories are under attack:"),
    RULES_TEXT("Storm ocean:"),
    RULES_TEXT("No airfields on islands:"),
    RULES_TEXT("Bad weather:"),
    RULES_TEXT("No purchases in this mission."),
    RULES_TEXT("Submarines can not operate."),
    RULES_TEXT("Planes can not operate."),
    RULES_TEXT("Carriers and planes can not operate"),
    RULES_TEXT("MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS"),
    RULES_TEXT("OBJECTIVE: "),
    RULES_TEXT("OBJECTIVE 1: "),
    RULES_TEXT("OBJECTIVE 2: "),
    RULES_TEXT("%1 PP"),
    RULES_TEXT("Current Campaign Score: %1"),
    RULES_TEXT("DEATH MATCH"),
    RULES_TEXT("CADET"),
    RULES_TEXT("CAPTAIN"),
    RULES_TEXT("ADMIRAL"),
    // ENHANCED's lines of the rules.
    RULES_TEXT("%1: %2 shot left, no target"),
    RULES_TEXT("%1: %2 shots left, no target"),
    RULES_TEXT("          hit by %1 from %2-%3"),
    // Lines the window forms from the rules' state in the same way.
    RULES_TEXT("GAME OVER. NEXT TIME USE EXIT BUTTON"),
    RULES_TEXT("MISSION OBJECTIVE: Safely escorted ships: %1"),
    RULES_TEXT("TOTAL ACTIVE ENEMY UNITS: %1"),
    RULES_TEXT("Cell %1 is taken by %2"),
    RULES_TEXT("%1 is land: %2 cannot go there"),
    RULES_TEXT("%1 is out of reach of %2 this turn"),
    RULES_TEXT("%1 cannot fire at %2"),
    RULES_TEXT("%1: only its half at %2 is in reach"),
    RULES_TEXT("%1 at %2 is out of reach of %3"),
    RULES_TEXT("CELL %1"),
    RULES_TEXT("last reported near %1"),
    RULES_TEXT("%1 stopped at %2 short of %3"),
    RULES_TEXT("%1 stopped at %2 short of %3: its place is off the map"),
    RULES_TEXT("%1 stopped at %2 short of %3: its place is taken"),
    RULES_TEXT("%1 stopped at %2 short of %3: its place is land"),
    RULES_TEXT("%1 PORTS, %2"),
    RULES_TEXT("%1 SHIPS, %2"),
    RULES_TEXT("%1, NO LEVELS"),
    RULES_TEXT("NO LEVEL"),
    RULES_TEXT("ENDS FROM THE HQ"),
    RULES_TEXT("SAVED: %1"),
    RULES_TEXT("replay is not possible: %1"),
    RULES_TEXT("autosave is not possible: %1"),
    RULES_TEXT("This score table is damaged and was not read: %1. The next entry starts a fresh table; the damaged "
               "file is kept as %2.damaged."),
    RULES_TEXT("DEATH-MATCH: %1"),
    RULES_TEXT("MISSION: %1"),
    RULES_TEXT("CAMPAIGN MISSION: %1"),
    RULES_TEXT("Are you sure you want to delete Death Match Score Table?"),
    RULES_TEXT("Are you sure you want to delete Mission Score Table?"),
    RULES_TEXT("Are you sure you want to delete Campaign Score Table?"),
    // The unit classes' names, one and several (the rules' plural adds an s).
    RULES_TEXT("Light Transporter"),
    RULES_TEXT("Transporter"),
    RULES_TEXT("Heavy Transporter"),
    RULES_TEXT("Light Submarine"),
    RULES_TEXT("Submarine"),
    RULES_TEXT("Heavy Submarine"),
    RULES_TEXT("Fleet Submarine"),
    RULES_TEXT("Corvette"),
    RULES_TEXT("Patrol Boat"),
    RULES_TEXT("Torpedo Boat"),
    RULES_TEXT("Frigate"),
    RULES_TEXT("Light Destroyer"),
    RULES_TEXT("Destroyer"),
    RULES_TEXT("Heavy Destroyer"),
    RULES_TEXT("Fleet Destroyer"),
    RULES_TEXT("Light Cruiser"),
    RULES_TEXT("Escort Cruiser"),
    RULES_TEXT("AntiSub Cruiser"),
    RULES_TEXT("Cruiser"),
    RULES_TEXT("Hvy AntiSub Cruiser"),
    RULES_TEXT("Heavy Cruiser"),
    RULES_TEXT("Fleet Cruiser"),
    RULES_TEXT("BattleCruiser"),
    RULES_TEXT("Battleship"),
    RULES_TEXT("Heavy Battleship"),
    RULES_TEXT("Fleet Battleship"),
    RULES_TEXT("Light Air. Carrier"),
    RULES_TEXT("Escort Air.Carrier"),
    RULES_TEXT("AntiSub Air.Carrier"),
    RULES_TEXT("Air. Carrier"),
    RULES_TEXT("Fast Air. Carrier"),
    RULES_TEXT("Heavy Air.Carrier"),
    RULES_TEXT("Fleet Air.Carrier"),
    RULES_TEXT("Fighter"),
    RULES_TEXT("Long Range Fighter"),
    RULES_TEXT("AntiSub Naval"),
    RULES_TEXT("Naval"),
    RULES_TEXT("Long Range Naval"),
    RULES_TEXT("Bomber"),
    RULES_TEXT("Heavy Bomber"),
    RULES_TEXT("Strategic Bomber"),
    RULES_TEXT("Light Auxiliary"),
    RULES_TEXT("Auxiliary ship"),
    RULES_TEXT("Heavy Auxiliary"),
    RULES_TEXT("Light Port Artillery"),
    RULES_TEXT("Port Artillery"),
    RULES_TEXT("Heavy Port Artillery"),
    RULES_TEXT("Light Transporters"),
    RULES_TEXT("Transporters"),
    RULES_TEXT("Heavy Transporters"),
    RULES_TEXT("Light Submarines"),
    RULES_TEXT("Submarines"),
    RULES_TEXT("Heavy Submarines"),
    RULES_TEXT("Fleet Submarines"),
    RULES_TEXT("Corvettes"),
    RULES_TEXT("Patrol Boats"),
    RULES_TEXT("Torpedo Boats"),
    RULES_TEXT("Frigates"),
    RULES_TEXT("Light Destroyers"),
    RULES_TEXT("Destroyers"),
    RULES_TEXT("Heavy Destroyers"),
    RULES_TEXT("Fleet Destroyers"),
    RULES_TEXT("Light Cruisers"),
    RULES_TEXT("Escort Cruisers"),
    RULES_TEXT("AntiSub Cruisers"),
    RULES_TEXT("Cruisers"),
    RULES_TEXT("Hvy AntiSub Cruisers"),
    RULES_TEXT("Heavy Cruisers"),
    RULES_TEXT("Fleet Cruisers"),
    RULES_TEXT("BattleCruisers"),
    RULES_TEXT("Battleships"),
    RULES_TEXT("Heavy Battleships"),
    RULES_TEXT("Fleet Battleships"),
    RULES_TEXT("Light Air. Carriers"),
    RULES_TEXT("Escort Air.Carriers"),
    RULES_TEXT("AntiSub Air.Carriers"),
    RULES_TEXT("Air. Carriers"),
    RULES_TEXT("Fast Air. Carriers"),
    RULES_TEXT("Heavy Air.Carriers"),
    RULES_TEXT("Fleet Air.Carriers"),
    RULES_TEXT("Fighters"),
    RULES_TEXT("Long Range Fighters"),
    RULES_TEXT("AntiSub Navals"),
    RULES_TEXT("Navals"),
    RULES_TEXT("Long Range Navals"),
    RULES_TEXT("Bombers"),
    RULES_TEXT("Heavy Bombers"),
    RULES_TEXT("Strategic Bombers"),
    RULES_TEXT("Light Auxiliarys"),
    RULES_TEXT("Auxiliary ships"),
    RULES_TEXT("Heavy Auxiliarys"),
    RULES_TEXT("Light Port Artillerys"),
    RULES_TEXT("Port Artillerys"),
    RULES_TEXT("Heavy Port Artillerys"),
    // The rank titles of the shipped navies (BAZE/RANK/<nation>RANK.TXT).
    RULES_TEXT("Fleet Admiral"),
    RULES_TEXT("Admiral"),
    RULES_TEXT("Vice Admiral"),
    RULES_TEXT("Rear Admiral"),
    RULES_TEXT("Commodore"),
    RULES_TEXT("Captain"),
    RULES_TEXT("Commander"),
    RULES_TEXT("Lieutenant Commander"),
    RULES_TEXT("Lieutenant"),
    RULES_TEXT("Lieutenant Junior Grade"),
    RULES_TEXT("Ensign"),
    RULES_TEXT("Chief Warrant Officer"),
    RULES_TEXT("Warrant Officer"),
    RULES_TEXT("Midshipman"),
    RULES_TEXT("Master Chief Petty Off."),
    RULES_TEXT("Senior Chief Petty Off."),
    RULES_TEXT("Chief Petty Officer"),
    RULES_TEXT("Petty Officer 1st Class"),
    RULES_TEXT("Petty Officer 2nd Class"),
    RULES_TEXT("Petty Officer 3rd Class"),
    RULES_TEXT("Seaman"),
    RULES_TEXT("Seaman Apprentice"),
    RULES_TEXT("Seaman Recruit"),
    RULES_TEXT("Fireman"),
    RULES_TEXT("Fireman Apprentice"),
    RULES_TEXT("Mess Attendant"),
    RULES_TEXT("Cabin Boy"),
    RULES_TEXT("Landlubber"),
    RULES_TEXT("Grossadmiral"),
    RULES_TEXT("Generaladmiral"),
    RULES_TEXT("Vizeadmiral"),
    RULES_TEXT("Konteradmiral"),
    RULES_TEXT("Kommodore"),
    RULES_TEXT("Kapitaen zur See"),
    RULES_TEXT("Fregattenkapitaen"),
    RULES_TEXT("Korvettenkapitaen"),
    RULES_TEXT("Kapitaenleutnant"),
    RULES_TEXT("Oberleutnant zur See"),
    RULES_TEXT("Leutnant zur See"),
    RULES_TEXT("Oberfaehnrich zur See"),
    RULES_TEXT("Faehnrich zur See"),
    RULES_TEXT("Stabsoberbootsmann"),
    RULES_TEXT("Oberbootsmann"),
    RULES_TEXT("Stabsbootsmann"),
    RULES_TEXT("Bootsmann"),
    RULES_TEXT("Obermaat"),
    RULES_TEXT("Maat"),
    RULES_TEXT("Matrosenstabsgefreiter"),
    RULES_TEXT("Matrosenobergefreiter"),
    RULES_TEXT("Matrosengefreiter"),
    RULES_TEXT("Obermatrose"),
    RULES_TEXT("Matrose"),
    RULES_TEXT("Schiffsjunge"),
    RULES_TEXT("Rekrut"),
    RULES_TEXT("Landratte"),
    RULES_TEXT("Admiral of the Fleet"),
    RULES_TEXT("Vice-Admiral"),
    RULES_TEXT("Rear-Admiral"),
    RULES_TEXT("Lieutenant-Commander"),
    RULES_TEXT("Sub-Lieutenant"),
    RULES_TEXT("Acting Sub-Lieutenant"),
    RULES_TEXT("Commissioned Gunner"),
    RULES_TEXT("Naval Cadet"),
    RULES_TEXT("Petty Officer"),
    RULES_TEXT("Leading Seaman"),
    RULES_TEXT("Able Seaman"),
    RULES_TEXT("Ordinary Seaman"),
    RULES_TEXT("Boy 1st Class"),
    RULES_TEXT("Boy 2nd Class"),
    RULES_TEXT("Stoker 1st Class"),
    RULES_TEXT("Stoker 2nd Class"),
    RULES_TEXT("Steward"),
    RULES_TEXT("Cook"),
    RULES_TEXT("Powder Monkey"),
    RULES_TEXT("Gensui Kaigun Taisho"),
    RULES_TEXT("Taisho (Admiral)"),
    RULES_TEXT("Chujo (Vice Admiral)"),
    RULES_TEXT("Shosho (Rear Admiral)"),
    RULES_TEXT("Taisa (Captain)"),
    RULES_TEXT("Chusa (Commander)"),
    RULES_TEXT("Shosa (Lt. Commander)"),
    RULES_TEXT("Tai-i (Lieutenant)"),
    RULES_TEXT("Chu-i (Lt. Junior Gr.)"),
    RULES_TEXT("Sho-i (Ensign)"),
    RULES_TEXT("Shoi Kohosei (Cadet)"),
    RULES_TEXT("Heisocho (Warrant Off.)"),
    RULES_TEXT("Joto Heiso (Chief PO)"),
    RULES_TEXT("Itto Heiso (PO 1st Cl.)"),
    RULES_TEXT("Nito Heiso (PO 2nd Cl.)"),
    RULES_TEXT("Santo Heiso (PO 3rd Cl)"),
    RULES_TEXT("Heicho (Leading Seaman)"),
    RULES_TEXT("Joto Suihei"),
    RULES_TEXT("Itto Suihei"),
    RULES_TEXT("Nito Suihei"),
    RULES_TEXT("Santo Suihei"),
    RULES_TEXT("Yonto Suihei"),
    RULES_TEXT("Kaiheidan Trainee"),
    RULES_TEXT("Cook's Mate"),
    RULES_TEXT("Mess Boy"),
    RULES_TEXT("Deck Hand"),
};

#undef RULES_TEXT

struct Pattern {
  const char* text;
  std::regex re;
  std::size_t literal;  // characters outside the placeholders: the longer, the closer the match
};

const std::vector<Pattern>& patterns() {
  static const std::vector<Pattern> all = [] {
    std::vector<Pattern> out;
    static const std::regex placeholder("%[1-9]");
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    for (const char* t : kTexts) {
      const std::string s = t;
      if (!std::regex_search(s, placeholder)) continue;
      std::string re;
      std::size_t literal = 0;
      auto it = std::sregex_iterator(s.begin(), s.end(), placeholder);
      std::size_t at = 0;
      for (; it != std::sregex_iterator(); ++it) {
        const std::string lit = s.substr(at, static_cast<std::size_t>(it->position()) - at);
        literal += lit.size();
        re += std::regex_replace(lit, special, R"(\$&)") + "(.+?)";
        at = static_cast<std::size_t>(it->position() + it->length());
      }
      literal += s.size() - at;
      re += std::regex_replace(s.substr(at), special, R"(\$&)");
      out.push_back({t, std::regex(re), literal});
    }
    return out;
  }();
  return all;
}

std::string inCapitals(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The texts without placeholders by their capitals, where that differs from the text.
const std::map<std::string, const char*>& capitals() {
  static const std::map<std::string, const char*> all = [] {
    std::map<std::string, const char*> out;
    static const std::regex placeholder("%[1-9]");
    for (const char* t : kTexts) {
      const std::string upper = inCapitals(t);
      if (upper != t && !std::regex_search(t, placeholder)) out.emplace(upper, t);
    }
    return out;
  }();
  return all;
}

}  // namespace

std::span<const char* const> rulesTexts() { return kTexts; }

std::optional<RulesTextMatch> matchRulesText(const std::string& text) {
  for (const char* t : kTexts)
    if (text == t) return RulesTextMatch{t, {}};
  const Pattern* best = nullptr;
  std::smatch found;
  for (const Pattern& p : patterns()) {
    std::smatch m;
    if (std::regex_match(text, m, p.re) && (best == nullptr || p.literal > best->literal)) {
      best = &p;
      found = m;
    }
  }
  if (best == nullptr) {
    if (const auto it = capitals().find(text); it != capitals().end()) return RulesTextMatch{it->second, {}, true};
    return std::nullopt;
  }
  RulesTextMatch r{best->text, {}};
  // The placeholders may stand in any order in a translation, but here they are numbered as they occur.
  for (std::size_t i = 1; i < found.size(); ++i) r.args.push_back(found[i].str());
  return r;
}

}  // namespace game
