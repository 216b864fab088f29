#include "ui/app/sound_player.h"

#include "ui/app/logging.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <new>

namespace ui {

std::optional<std::string> soundFile(int c) {
  auto in = [c](int a, int b) { return c >= a && c <= b; };
  // The ranges do not overlap, so the order of the tests does not matter. Numbers in the gaps,
  // such as 100, 131 to 139 or 210 to 249, reach the nullopt at the end.
  if (in(2, 9) || in(20, 49) || in(90, 99)) return "SIR10.WAV";
  if (in(10, 19)) return "SIR_SON.WAV";
  if (in(50, 59)) return "SIR20.WAV";
  if (in(60, 79)) return "SIR30.WAV";
  if (in(80, 89)) return "SIR_AV.WAV";
  if (in(102, 109) || in(120, 130) || in(190, 199)) return "BUM_FRCO.WAV";
  if (in(110, 119)) return "BUM_SUB.WAV";
  if (in(140, 149)) return "BUM_DE.WAV";
  if (in(150, 159)) return "BUM_CR.WAV";
  if (in(160, 169)) return "BUM_BB.WAV";
  if (in(170, 189)) return "BUM_AV.WAV";
  if (in(200, 209)) return "BUM_ART.WAV";
  if (c == 250) return "POTOP.WAV";
  if (c == 253 || c == 254) return "1CLICK.wav";
  return std::nullopt;
}

int soundPauseMs(int c) {
  if (c >= 170 && c <= 189) return 500;
  if (c >= 110 && c <= 119) return 220;
  return 0;
}

namespace {
// Probing for a sound card where there is none makes the audio libraries
// print pages of complaints: look for a sound server or device first.
bool audioLikely() {
  if (std::getenv("SDL_AUDIODRIVER") != nullptr || std::getenv("PULSE_SERVER") != nullptr) return true;
  std::error_code ec;
  if (std::filesystem::exists("/dev/snd", ec)) return true;
  if (const char* run = std::getenv("XDG_RUNTIME_DIR")) {
    const std::filesystem::path r(run);
    if (std::filesystem::exists(r / "pulse" / "native", ec) || std::filesystem::exists(r / "pipewire-0", ec))
      return true;
  }
  return false;
}
}  // namespace

SoundPlayer::~SoundPlayer() {
  // The device goes before the subsystem it belongs to.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (triedOpen_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundPlayer::openDevice() {
  // The first attempt decides for the player's lifetime: after a failure device_ stays 0, and
  // later calls return false without probing or logging again.
  if (triedOpen_) return device_ != 0;
  triedOpen_ = true;
  // SDL would otherwise install its own signal handlers and grab Ctrl+C.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!audioLikely()) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    qCWarning(lcSound) << "no sound:" << SDL_GetError();
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = 22050;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  SDL_AudioSpec have{};
  // want has no callback, which puts SDL in queue mode, as SDL_QueueAudio needs. The device may
  // answer with another format, so have, not want, is recorded below: on a 48000 Hz device freq_
  // becomes 48000 and files are converted to that.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (device_ == 0) {
    qCWarning(lcSound) << "no sound device:" << SDL_GetError();
    return false;
  }
  qCInfo(lcSound) << "sound device open at" << have.freq << "Hz";
  freq_ = have.freq;
  format_ = have.format;
  channels_ = have.channels;
  // SDL opens a device paused; queued sound would stay silent without this.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

namespace {
// Whether every chunk of a RIFF file lies within it.
bool chunksFit(const unsigned char* b, std::size_t size) {
  if (size < 12) return false;
  auto u32 = [b](std::size_t at) {
    return static_cast<std::size_t>(b[at]) | static_cast<std::size_t>(b[at + 1]) << 8 |
           static_cast<std::size_t>(b[at + 2]) << 16 | static_cast<std::size_t>(b[at + 3]) << 24;
  };
  // Starts after the 12-byte RIFF header. Fewer than 8 bytes left over cannot hold a chunk header
  // and are ignored.
  for (std::size_t at = 12; at + 8 <= size;) {
    const std::size_t length = u32(at + 4);
    // The loop condition keeps the subtraction from going below zero, and no sum with the claimed
    // length can overflow. In a file of 66 bytes a chunk at 12 may claim up to 66 - 12 - 8 = 46
    // bytes; 47 is refused.
    if (length > size - at - 8) return false;
    // A chunk at 12 with length 5 puts the next at 12 + 8 + 5 + 1 = 26. A last odd chunk without
    // its padding byte still passes, as at then just ends up past size.
    at += 8 + length + (length & 1);  // chunks are padded to an even length
  }
  return true;
}
}  // namespace

std::optional<std::vector<unsigned char>> decodeWav(const void* bytes, std::size_t size, const AudioFormat& to,
                                                    std::string* why) {
  auto fail = [&](const std::string& text) -> std::optional<std::vector<unsigned char>> {
    if (why) *why = text;
    return std::nullopt;
  };
  if (size > kMaxSoundFileBytes) return fail("larger than 16 MB");
  // SDL allocates what a chunk claims before it reads it: a file of 66 bytes
  // claiming 3.7 GB of sound must not get that far.
  if (!chunksFit(static_cast<const unsigned char*>(bytes), size))
    return fail("its chunks claim more than the file holds");
  SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  if (rw == nullptr) return fail(SDL_GetError());
  SDL_AudioSpec wavFormat{};
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (SDL_LoadWAV_RW(rw, 1, &wavFormat, &buf, &len) == nullptr) return fail(SDL_GetError());
  std::unique_ptr<Uint8, void (*)(Uint8*)> wav(buf, SDL_FreeWAV);
  SDL_AudioCVT cvt{};
  const int rc =
      SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, to.format, to.channels, to.freq);
  if (rc < 0) return fail(SDL_GetError());
  const std::size_t mult = static_cast<std::size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1);
  if (static_cast<std::size_t>(len) * mult > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    return fail("too long to convert");
  try {
    std::vector<unsigned char> data(static_cast<std::size_t>(len) * mult);
    if (len > 0) std::memcpy(data.data(), wav.get(), len);
    wav.reset();
    if (rc > 0) {
      cvt.buf = data.data();
      cvt.len = static_cast<int>(len);
      if (SDL_ConvertAudio(&cvt) != 0) return fail(SDL_GetError());
      data.resize(static_cast<std::size_t>(cvt.len_cvt));
    } else {
      data.resize(len);
    }
    if (data.empty()) return fail("it holds no sound");
    return data;
  } catch (const std::bad_alloc&) {
    return fail("out of memory");
  }
}

const std::vector<unsigned char>* SoundPlayer::loadConverted(const std::string& file) {
  auto it = cache_.find(file);
  if (it != cache_.end()) return it->second.empty() ? nullptr : &it->second;
  std::vector<unsigned char>& out = cache_[file];  // an empty entry marks a bad file: it is tried once
  if (paths_ == nullptr) return nullptr;
  auto path = paths_->resolve("\\EFF\\" + file);
  if (!path) return nullptr;
  auto skip = [&](const std::string& why) -> const std::vector<unsigned char>* {
    qCWarning(lcSound, "Sound %s skipped: %s", path->string().c_str(), why.c_str());
    return nullptr;
  };
  std::error_code ec;
  const auto size = std::filesystem::file_size(*path, ec);
  if (ec) return skip(ec.message());
  if (size > kMaxSoundFileBytes) return skip("larger than 16 MB");
  std::string why;
  std::optional<std::vector<unsigned char>> data;
  try {
    auto bytes = game::readWholeFile(*path, kMaxSoundFileBytes);
    if (!bytes) return skip("cannot be read");
    data = decodeWav(bytes->data(), bytes->size(), AudioFormat{freq_, format_, channels_}, &why);
  } catch (const std::bad_alloc&) {
    why = "out of memory";
  }
  if (!data) return skip(why);
  out = std::move(*data);
  return &out;
}

bool SoundPlayer::play(int number) {
  if (!enabled_ || volume_ == 0) return false;
  auto file = soundFile(number);
  if (!file || paths_ == nullptr) return false;
  // A missing file is caught before loadConverted could mark it as bad, so it is looked up again
  // the next time its number is played.
  if (cache_.find(*file) == cache_.end() && !paths_->resolve("\\EFF\\" + *file)) {
    qCWarning(lcSound).noquote() << "missing sound file EFF/" + QString::fromStdString(*file);
    return false;
  }
  if (!openDevice()) return false;
  const auto* data = loadConverted(*file);
  if (data == nullptr) {
    qCWarning(lcSound).noquote() << "unreadable sound file EFF/" + QString::fromStdString(*file);
    return false;
  }
  // Drops what is left of the previous sound; otherwise the new one would wait behind it.
  SDL_ClearQueuedAudio(device_);
  if (volume_ < 100) {
    // SDL mixes into silence at a volume of 0..128.
    scaled_.assign(data->size(), format_ == AUDIO_U8 ? 0x80 : 0);
    // Silence in unsigned 16-bit samples is 0x8000, so only the high byte becomes 0x80: at index 1
    // of each pair in little-endian order, index 0 in big-endian.
    if (format_ == AUDIO_U16LSB || format_ == AUDIO_U16MSB)
      for (std::size_t i = format_ == AUDIO_U16LSB ? 1 : 0; i < scaled_.size(); i += 2) scaled_[i] = 0x80;
    // Mixing adds to the destination, which is why scaled_ was filled with silence first. A volume
    // of 50 gives 50 * 128 / 100 = 64.
    SDL_MixAudioFormat(scaled_.data(), data->data(), format_, static_cast<Uint32>(data->size()),
                       volume_ * SDL_MIX_MAXVOLUME / 100);
    // SDL copies the queued bytes, so scaled_ can be reused by the next play().
    SDL_QueueAudio(device_, scaled_.data(), static_cast<Uint32>(scaled_.size()));
  } else {
    SDL_QueueAudio(device_, data->data(), static_cast<Uint32>(data->size()));
  }
  history_.push_back(*file);
  return true;
}

SoundPlayer& soundPlayer() {
  static SoundPlayer player;
  return player;
}

}  // namespace ui
