// A saved game of two players: its records are a one-player game's, byte for
// byte; what two players add, who plays side 2 and side 2's own view, is in a
// companion file "<file>.side2" beside it (README, "Saved games of two
// players"). Saving a one-player game removes a companion left by an earlier
// game of that name.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/game_state.h"

namespace game {

constexpr std::size_t kMaxSecondPlayerBytes = 64 * 1024;

struct SecondPlayer {
  GameState::Controller side2 = GameState::Controller::Person;
  SideView view;
};

std::filesystem::path secondPlayerFile(const std::filesystem::path& saved);
std::string encodeSecondPlayer(const GameState& gs);
// The companion's text read back; nullopt and why for anything else.
std::optional<SecondPlayer> decodeSecondPlayer(std::string_view text, std::string* problem);
// Writes the companion of a two players' game, removes it for a one-player game.
bool writeSecondPlayer(const GameState& gs, const std::filesystem::path& saved, std::string* error);
// The companion of a saved game: nullopt without one (a one-player game);
// `damaged` and why when there is one that cannot be read.
std::optional<SecondPlayer> readSecondPlayer(const std::filesystem::path& saved, bool* damaged, std::string* problem);
// Makes the loaded game one of two players again.
void applySecondPlayer(GameState& gs, const SecondPlayer& p);

}  // namespace game
