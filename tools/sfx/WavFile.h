#pragma once
// Mono 16-bit PCM WAV files: writing rendered clips and reading them back.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tools::Sfx {

struct WavFile {
    int SampleRate = 44100;
    std::vector<std::int16_t> Samples;

    // Converts floats in [-1, 1] (clipped) to 16-bit samples.
    static WavFile FromFloats(const std::vector<float>& samples, int sampleRate);

    bool Write(const std::string& path) const;
    // Reads a file written by Write (mono, 16-bit PCM); empty when it is not one.
    static std::optional<WavFile> Read(const std::string& path);
};

}  // namespace Tools::Sfx
