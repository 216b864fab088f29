// The screens around a mission and the order they follow one another in:
// splash -> menu -> difficulty -> selection -> [campaign: introduction] ->
// briefing -> mission picture -> game -> end of mission -> next campaign
// mission's briefing or the menu; LOAD GAME -> briefing -> game.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game {
struct GameState;
}

namespace ui {

class GameWindow;
class F0_KARA;
class F2_MENI;
class F130_TEKST;
class F04_SIDE;
class F08_UVOD;
class F_JPG;
class EndOfMissionScreen;
class F88_SKOR;
class OptionsScreen;
class ReplayBrowser;
class LookChoiceScreen;
class NetworkScreen;
class NetworkGame;

struct FlowScreens {
  F0_KARA* splash = nullptr;
  F2_MENI* menu = nullptr;
  F130_TEKST* text = nullptr;
  F04_SIDE* selection = nullptr;
  F08_UVOD* briefing = nullptr;
  F_JPG* picture = nullptr;
  EndOfMissionScreen* endOfMission = nullptr;
  F88_SKOR* hallOfFame = nullptr;
  OptionsScreen* options = nullptr;
  ReplayBrowser* replays = nullptr;
  LookChoiceScreen* lookChoice = nullptr;
  NetworkScreen* network = nullptr;
  // The game of two players over the network being set up or played.
  std::shared_ptr<NetworkGame> netGame;
  GameWindow* game = nullptr;
  bool splashShown = false;
  // The first start asks CLASSIC or ENHANCED after the splash (the program
  // sets this when no choice is stored; tests and recorded runs never ask).
  bool askLook = false;
  // A saved game was loaded: its first turn start writes no autosave.
  bool loadedTurnPending = false;
  // The player was told that the autosave cannot be written (once a run).
  bool autosaveProblemTold = false;
  // Autosaves refused this run: RESUME LAST GAME offers the one before.
  std::vector<std::filesystem::path> refusedAutosaves;
};

// Creates the screens on the host's stage, registers them with the screen
// flow ("splash", "menu", "text", "selection", "briefing", "picture",
// "endmission", "halloffame", "options", "look") and sets the flow's start and mission-over hooks.
// A splash the program made and showed first is taken as it is.
FlowScreens& registerFlowScreens(game::GameState& gs, GameWindow* gameWindow, F0_KARA* splash = nullptr);

// The screens registered last.
FlowScreens& flowScreens();

// The flow's own steps, for the screens and tests.
void showMenu(game::GameState& gs);
void enterGame(game::GameState& gs);
// ENHANCED: a game of two players over the network, from the menu's NETWORK
// screen or the command line: the host listens (port 0: any free one) and
// plays side 1 of the mission; the joining game plays side 2.
void openNetworkScreen();
// A saved game given: both resume it, each from its own copy of the same game.
void hostNetworkGame(game::GameState& gs, int record, int difficulty, int port, bool local,
                     const std::filesystem::path& savedGame = {});
void joinNetworkGame(game::GameState& gs, const std::string& address, const std::filesystem::path& savedGame = {});
// The network game is over: the link goes (the peer told), the window plays one player again.
void endNetworkGame();

}  // namespace ui
