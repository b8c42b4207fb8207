/*
 * Mixes tones, filtered noise and pencil strokes into a buffer whose length is fixed at
 * construction. Each drawing call converts its times to sample indexes, shapes the sound with an
 * envelope and adds it to what is there, so sounds may overlap. Noise and Scratch draw from one
 * random state, so reordering those calls changes the clip. Normalize belongs last, once the
 * layers are in.
 */
#include "tools/sfx/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tools::Sfx {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Second-order band-pass (constant 0 dB peak gain).
class BandPass {
public:
    BandPass(float sampleRate, float centre, float bandwidth) { Set(sampleRate, centre, bandwidth); }
    void Set(float sampleRate, float centre, float bandwidth) {
        float w = 2.0f * Pi * centre / sampleRate;
        // The inner floor keeps a zero bandwidth from dividing by zero, the outer one limits how
        // broad the filter gets. 3500 Hz with a width of 2500 gives q = 1.4.
        float q = std::max(0.3f, centre / std::max(1.0f, bandwidth));
        float alpha = std::sin(w) / (2.0f * q);
        float a0 = 1.0f + alpha;
        // Dividing by a0 here saves Process a division per sample. The coefficient of _x1 is zero
        // in this filter, so it has no field.
        _b0 = alpha / a0;
        _b2 = -alpha / a0;
        _a1 = -2.0f * std::cos(w) / a0;
        _a2 = (1.0f - alpha) / a0;
    }
    float Process(float x) {
        float y = _b0 * x + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1;
        _x1 = x;
        _y2 = _y1;
        _y1 = y;
        return y;
    }

private:
    float _b0 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    float _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

}  // namespace

// Xorshift can never leave a zero state, so a zero seed is replaced.
Synth::Synth(int sampleRate, float seconds, std::uint32_t seed)
    : _sampleRate(sampleRate), _state(seed ? seed : 0x9E3779B9u),
      _samples(static_cast<std::size_t>(seconds * static_cast<float>(sampleRate)), 0.0f) {}

float Synth::NextNoise() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state) / 2147483648.0f - 1.0f;
}

// Negative times become 0 and late ones the buffer size, so the drawing loops stay inside the
// buffer and an overlong sound is cut.
std::size_t Synth::IndexOf(float seconds) const {
    return std::min(_samples.size(), static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(_sampleRate)));
}

void Synth::Tone(float start, float length, float frequency, float amplitude, float attack, float decay,
                 const std::vector<float>& partials, float glide) {
    const std::size_t from = IndexOf(start), to = IndexOf(start + length);
    const float rate = static_cast<float>(_sampleRate);
    std::vector<float> phases(partials.size(), 0.0f);
    for (std::size_t i = from; i < to; ++i) {
        float t = static_cast<float>(i - from) / rate;
        float env = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        float tail = std::min(1.0f, (start + length - (start + t)) / 0.005f);  // click-free end
        float f = frequency * (1.0f + glide * t / length);
        float v = 0.0f;
        for (std::size_t p = 0; p < partials.size(); ++p) {
            // Summing the phase keeps the wave continuous while glide changes f. One subtraction
            // is enough to wrap it as long as the partial's frequency stays below the sample rate.
            phases[p] += 2.0f * Pi * f * static_cast<float>(p + 1) / rate;
            if (phases[p] > 2.0f * Pi) phases[p] -= 2.0f * Pi;
            v += partials[p] * std::sin(phases[p]);
        }
        _samples[i] += amplitude * env * tail * v;
    }
}

void Synth::Noise(float start, float length, float centre, float bandwidth, float amplitude, float attack) {
    const std::size_t from = IndexOf(start), to = IndexOf(start + length);
    BandPass filter(static_cast<float>(_sampleRate), centre, bandwidth);
    const float rate = static_cast<float>(_sampleRate);
    for (std::size_t i = from; i < to; ++i) {
        float t = static_cast<float>(i - from) / rate;
        float env = t < attack ? t / attack : 0.5f + 0.5f * std::cos(Pi * (t - attack) / std::max(1e-4f, length - attack));
        _samples[i] += amplitude * env * filter.Process(NextNoise());
    }
}

void Synth::Scratch(float start, float length, float centre, float amplitude) {
    const std::size_t from = IndexOf(start), to = IndexOf(start + length);
    const float rate = static_cast<float>(_sampleRate);
    BandPass body(rate, centre, centre * 0.9f);
    BandPass hiss(rate, centre * 2.6f, centre * 1.5f);
    float grain = 0.0f;
    for (std::size_t i = from; i < to; ++i) {
        float t = static_cast<float>(i - from) / rate;
        float u = t / length;
        // The first sine is zero at both ends, so a stroke starts and stops without a click. The
        // second factor swings between 0.4 and 1 three times.
        float env = std::sin(Pi * u) * (0.7f + 0.3f * std::sin(2.0f * Pi * 3.0f * u));
        // Paper grain: slow random amplitude flutter.
        if ((i - from) % 220 == 0) grain = 0.6f + 0.4f * std::fabs(NextNoise());
        float n = NextNoise();
        _samples[i] += amplitude * env * grain * (body.Process(n) + 0.35f * hiss.Process(n));
    }
}

void Synth::Normalize(float peak) {
    float max = 0.0f;
    for (float s : _samples) max = std::max(max, std::fabs(s));
    // A silent buffer has no peak to divide by and stays silent.
    if (max > 0.0f) {
        float gain = peak / max;
        for (float& s : _samples) s *= gain;
    }
    // Covers 5 ms, 220 samples at 44100 Hz, and brings the last sample to zero. It runs after the
    // scaling, so a peak inside it ends up lower than asked.
    const std::size_t fade = std::min(_samples.size(), static_cast<std::size_t>(_sampleRate / 200));
    for (std::size_t i = 0; i < fade; ++i)
        _samples[_samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace Tools::Sfx
