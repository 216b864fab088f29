// Any bytes as a sound file, read and converted as the sound player does it
// (SDL's WAV reader, then its converter to the device's format); the first
// byte picks one of the device formats SDL may give.
#include <SDL_audio.h>

#include <cstdint>

#include "ui/app/sound_player.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const ui::AudioFormat formats[] = {
      {22050, AUDIO_S16SYS, 2}, {44100, AUDIO_F32SYS, 2}, {48000, AUDIO_S16SYS, 1}, {8000, AUDIO_U8, 1}};
  const ui::AudioFormat& to = formats[data[0] % 4];
  (void)ui::decodeWav(data + 1, size - 1, to);
  return 0;
}
