#pragma once
// A tiny additive and noise synthesizer that renders into one mono buffer.
// Everything is deterministic: the noise comes from a seeded xorshift generator.

#include <cstdint>
#include <vector>

namespace Tools::Sfx {

class Synth {
public:
    Synth(int sampleRate, float seconds, std::uint32_t seed);

    // A decaying partial-rich tone: partials[i] is the amplitude of harmonic i + 1.
    // attack is linear, the decay exponential with the given time constant.
    void Tone(float start, float length, float frequency, float amplitude, float attack, float decay,
              const std::vector<float>& partials = {1.0f}, float glide = 0.0f);

    // Band-passed noise with a smooth (raised-cosine) envelope; centre and width in Hz.
    void Noise(float start, float length, float centre, float bandwidth, float amplitude, float attack = 0.002f);

    // Pencil stroke: band-passed noise whose centre wanders with a grain of paper texture.
    void Scratch(float start, float length, float centre, float amplitude);

    // Scales the buffer so that its peak is the given level, then fades the last milliseconds.
    void Normalize(float peak);

    const std::vector<float>& Samples() const { return _samples; }
    int SampleRate() const { return _sampleRate; }

private:
    float NextNoise();
    std::size_t IndexOf(float seconds) const;

    int _sampleRate;
    std::uint32_t _state;
    std::vector<float> _samples;
};

}  // namespace Tools::Sfx
