// Sound effects: the table from sound numbers to WAV files, and a small
// player on SDL2's audio queue. A new sound cuts off the one playing; without
// an audio device everything is silent and returns at once.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data_paths.h"

namespace ui {

// The WAV file (name only) for a sound number; nullopt when the number plays
// nothing (0, 1, 251, 252, 255) or names no file.
std::optional<std::string> soundFile(int number);
// The pause after the sound, so the next message waits for it: 500 ms for hits
// by carriers and planes, 220 ms for torpedo hits, else 0.
int soundPauseMs(int number);

class SoundPlayer {
 public:
  SoundPlayer() = default;
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  void setEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  // 0..100 %; 100 plays the files as they are.
  void setVolume(int percent) { volume_ = percent < 0 ? 0 : percent > 100 ? 100 : percent; }
  int volume() const { return volume_; }
  void setPaths(const game::DataPaths* paths) { paths_ = paths; }

  // Starts the sound of the number without waiting; returns whether a file was queued.
  bool play(int number);
  // The file names of what was started, oldest first (for tests).
  const std::vector<std::string>& history() const { return history_; }
  bool deviceOpen() const { return device_ != 0; }

 private:
  bool openDevice();
  const std::vector<unsigned char>* loadConverted(const std::string& file);

  bool enabled_ = true;
  int volume_ = 100;
  std::vector<unsigned char> scaled_;
  bool triedOpen_ = false;
  unsigned int device_ = 0;
  int freq_ = 0;
  unsigned short format_ = 0;
  unsigned char channels_ = 0;
  const game::DataPaths* paths_ = nullptr;
  std::map<std::string, std::vector<unsigned char>> cache_;
  std::vector<std::string> history_;
};

// The process-wide player.
SoundPlayer& soundPlayer();

}  // namespace ui
