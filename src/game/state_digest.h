// A 64-bit fingerprint of the game in progress (FNV-1a over a fixed byte
// order, so it is the same on every platform): the counters, the scenario and
// the campaign, the unit table, both map layers, the ports, the opponent's
// zones and groups, the losses and the last-seen markers. What only shapes
// the screen (the view, the selected unit and its highlight, the order mode),
// the working lists of one phase (the last scan's contacts, the units fired
// at) and where files are stay out, so a game shown in the window and the
// same game played headless give the same digest.
#pragma once
#include <cstdint>
#include <string>

namespace game {

struct GameState;

std::uint64_t StateDigest(const GameState& gs);
// The digest as 16 lower-case hex digits.
std::string StateDigestText(const GameState& gs);
std::string digestText(std::uint64_t digest);

}  // namespace game
