// Sound effects: the table from sound numbers to WAV files, and a small
// player on SDL2's audio queue. A new sound cuts off the one playing; without
// an audio device everything is silent and returns at once.
#pragma once
#include <SDL_audio.h>

#include <cstddef>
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

// The game's own sounds are all under 1 MB; a larger file is no sound of ours.
constexpr std::size_t kMaxSoundFileBytes = 16u * 1024 * 1024;

struct AudioFormat {
  int freq = 22050;
  unsigned short format = AUDIO_S16SYS;
  unsigned char channels = 2;
};

// WAV file bytes converted to the device's format; nullopt (why says why) for
// a file larger than kMaxSoundFileBytes, one SDL cannot read or convert, or
// when memory runs out.
std::optional<std::vector<unsigned char>> decodeWav(const void* bytes, std::size_t size, const AudioFormat& to,
                                                    std::string* why = nullptr);

// Loads each sound once; a file that cannot be loaded is skipped with a log
// line and stays silent.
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
