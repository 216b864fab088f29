// Sound effects: ship horns of rising weight, the sonar ping, aero engines,
// hits of different weight, a sinking and the button click. 22050 Hz mono
// 16-bit PCM, every sound scaled to a peak well below full scale.
#include "generators.h"

#include <cmath>

namespace artgen {
namespace {

// Samples per second shared by the generators below: a tone of f hertz advances its phase by f /
// kRate cycles per sample.
constexpr int kRate = 22050;
using Buf = std::vector<double>;

Buf silence(double seconds) { return Buf(size_t(seconds * kRate), 0.0); }

// Attack / release envelope.
double envelope(double t, double len, double attack, double release) {
  if (t < attack) return t / attack;
  if (t > len - release) return std::max(0.0, (len - t) / release);
  return 1.0;
}

class Lowpass {
 public:
  // The step fraction follows from the cutoff: 150 Hz gives about 0.042, so the output moves some
  // 4% of the way to each new input.
  explicit Lowpass(double cutoff) : a_(1.0 - std::exp(-2.0 * M_PI * cutoff / kRate)) {}
  double operator()(double x) { return y_ += a_ * (x - y_); }

 private:
  double a_, y_ = 0;
};

Buf horn(double f0, double len, bool chord) {
  Buf b = silence(len);
  Lowpass lp(f0 * 3.5), lp2(f0 * 3.5);
  double ph = 0, ph2 = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / kRate;
    const double vib = 1.0 + 0.004 * std::sin(2 * M_PI * 5.2 * t);
    ph += f0 * vib / kRate;
    ph2 += f0 * 1.498 * vib / kRate;
    // A brassy reed: a sawtooth softened by a low-pass filter.
    double v = lp(2.0 * (ph - std::floor(ph)) - 1.0);
    if (chord) v += 0.7 * lp2(2.0 * (ph2 - std::floor(ph2)) - 1.0);
    b[i] = v * envelope(t, len, 0.06, 0.18);
  }
  return b;
}

Buf ping() {
  Buf b = silence(1.3);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / kRate;
    double v = std::sin(2 * M_PI * 1250 * t) * std::exp(-5.0 * t) * std::min(1.0, t / 0.004);
    // The echo starts at 0.55 s, when the first ping has decayed to about 6%, so it stands out
    // even at 0.3 of the original strength.
    if (t > 0.55) {
      const double e = t - 0.55;
      v += 0.3 * std::sin(2 * M_PI * 1250 * e) * std::exp(-7.0 * e) * std::min(1.0, e / 0.004);
    }
    b[i] = v;
  }
  return b;
}

Buf engines(Rng& rng) {
  const double len = 1.0;
  Buf b = silence(len);
  Lowpass lp(900), nlp(600);
  double ph1 = 0, ph2 = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / kRate;
    ph1 += 92.0 / kRate;
    ph2 += 97.5 / kRate;
    auto pulse = [](double ph) {
      const double x = ph - std::floor(ph);
      return x < 0.18 ? 1.0 : -0.22;
    };
    double v = lp(pulse(ph1) + pulse(ph2));
    v *= 0.75 + 0.25 * std::sin(2 * M_PI * 11.0 * t);
    v += 0.25 * nlp(rng.range(-1, 1));
    b[i] = v * envelope(t, len, 0.25, 0.3);
  }
  return b;
}

// An explosion: a falling low tone for the blast and filtered noise for the
// rumble; weight 0 is a light gun hit, 1 the heaviest.
Buf blast(Rng& rng, double weight, double len) {
  Buf b = silence(len);
  Lowpass crack(5000), body(300 + 1200 * (1 - weight)), rumble(120 + 200 * (1 - weight));
  double ph = 0;
  const double decay = 9.0 - 6.0 * weight;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / kRate;
    const double f = (70 - 35 * weight) * (1.0 + 2.0 * std::exp(-t * 18));
    ph += f / kRate;
    const double n = rng.range(-1, 1);
    double v = 0.9 * std::sin(2 * M_PI * ph) * std::exp(-t * decay * 0.8);
    v += 1.6 * body(n) * std::exp(-t * decay);
    v += (1.0 + weight) * rumble(n) * std::exp(-t * decay * 0.45);
    if (t < 0.03) v += crack(n) * (1 - t / 0.03) * (1.4 - weight);
    b[i] = v * std::min(1.0, t / 0.002);
  }
  return b;
}

Buf whistleAndBlast(Rng& rng) {
  Buf b = silence(0.35);
  double ph = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / kRate;
    ph += (1900 - 2600 * t) / kRate;
    b[i] = 0.35 * std::sin(2 * M_PI * ph) * std::min(1.0, t / 0.05);
  }
  const Buf e = blast(rng, 0.6, 0.75);
  b.insert(b.end(), e.begin(), e.end());
  return b;
}

Buf gunAndBlast(Rng& rng) {
  Buf b = blast(rng, 0.2, 0.18);
  const Buf e = blast(rng, 0.55, 0.6);
  b.insert(b.end(), e.begin(), e.end());
  return b;
}

Buf sinking(Rng& rng) {
  const double len = 2.0;
  Buf b = silence(len);
  Lowpass rumble(150), groanLp(400);
  double ph = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / kRate;
    ph += (110 - 45 * t / len) / kRate;
    const double groan = groanLp(2.0 * (ph - std::floor(ph)) - 1.0);
    b[i] = (1.2 * rumble(rng.range(-1, 1)) + 0.5 * groan) * envelope(t, len, 0.15, 0.7);
  }
  // Bubbles: short rising blips.
  for (int k = 0; k < 26; ++k) {
    const double at = rng.range(0.3, len - 0.2), f = rng.range(300, 900), dur = rng.range(0.03, 0.07);
    const size_t s0 = size_t(at * kRate);
    for (size_t i = 0; i < size_t(dur * kRate) && s0 + i < b.size(); ++i) {
      const double t = double(i) / kRate;
      b[s0 + i] += 0.22 * std::sin(2 * M_PI * f * (1 + 3 * t) * t) * std::sin(M_PI * t / dur);
    }
  }
  return b;
}

Buf click(Rng& rng) {
  Buf b = silence(0.035);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / kRate;
    b[i] = (std::sin(2 * M_PI * 2100 * t) + 0.5 * rng.range(-1, 1)) * std::exp(-t * 160);
  }
  return b;
}

std::vector<int16_t> pcm(const Buf& b, double peak = 0.8) {
  double m = 1e-9;
  for (double v : b) m = std::max(m, std::abs(v));
  std::vector<int16_t> out(b.size());
  for (size_t i = 0; i < b.size(); ++i) out[i] = int16_t(std::lround(b[i] / m * peak * 32767.0));
  return out;
}

}  // namespace

void genSounds(Output& out) {
  Rng rng(4242);
  out.wav("EFF/SIR10.WAV", pcm(horn(330, 0.7, false), 0.7));
  out.wav("EFF/SIR20.WAV", pcm(horn(220, 0.9, false), 0.75));
  out.wav("EFF/SIR30.WAV", pcm(horn(131, 1.15, true), 0.8));
  out.wav("EFF/SIR_SON.WAV", pcm(ping(), 0.7));
  out.wav("EFF/SIR_AV.WAV", pcm(engines(rng), 0.7));
  out.wav("EFF/BUM_FRCO.WAV", pcm(blast(rng, 0.1, 0.45), 0.75));
  out.wav("EFF/BUM_SUB.WAV", pcm(blast(rng, 0.85, 1.1), 0.85));
  out.wav("EFF/BUM_DE.WAV", pcm(blast(rng, 0.35, 0.6), 0.8));
  out.wav("EFF/BUM_CR.WAV", pcm(blast(rng, 0.6, 0.8), 0.85));
  out.wav("EFF/BUM_BB.WAV", pcm(blast(rng, 1.0, 1.2), 0.9));
  out.wav("EFF/BUM_AV.WAV", pcm(whistleAndBlast(rng), 0.85));
  out.wav("EFF/BUM_ART.WAV", pcm(gunAndBlast(rng), 0.85));
  out.wav("EFF/POTOP.WAV", pcm(sinking(rng), 0.85));
  out.wav("EFF/1CLICK.wav", pcm(click(rng), 0.6));
}

}  // namespace artgen
