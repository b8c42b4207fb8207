/*
 * Turns float samples into 16-bit ones and moves them to and from disk as WAV bytes. The Put
 * helpers append values byte by byte, lowest first, and the Get helpers undo that, so the layout
 * does not depend on the machine's byte order. Write emits a fixed 44-byte header before the
 * samples, while Read walks the chunks and so also accepts files with extra ones.
 */
#include "tools/sfx/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Tools::Sfx {
namespace {

void PutU32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
// tag needs at least four characters; its terminating zero is not copied.
void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::uint32_t GetU32(const std::vector<char>& in, std::size_t at) {
    std::uint32_t v = 0;
    // The unsigned char cast stops bytes of 0x80 and above from being sign-extended into the
    // higher bits.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + i]);
    return v;
}
std::uint16_t GetU16(const std::vector<char>& in, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) |
                                      (static_cast<unsigned char>(in[at + 1]) << 8));
}

}  // namespace

WavFile WavFile::FromFloats(const std::vector<float>& samples, int sampleRate) {
    WavFile wav;
    wav.SampleRate = sampleRate;
    wav.Samples.reserve(samples.size());
    for (float s : samples) {
        float clipped = std::clamp(s, -1.0f, 1.0f);
        // Full scale is 32767 on both sides, so -1 becomes -32767, and 0.5 rounds to 16384.
        wav.Samples.push_back(static_cast<std::int16_t>(std::lround(clipped * 32767.0f)));
    }
    return wav;
}

bool WavFile::Write(const std::string& path) const {
    const auto dataBytes = static_cast<std::uint32_t>(Samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 bytes, plus the data.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<std::uint32_t>(SampleRate));
    PutU32(out, static_cast<std::uint32_t>(SampleRate * 2));
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (std::int16_t s : Samples) PutU16(out, static_cast<std::uint16_t>(s));
    std::ofstream file(path, std::ios::binary);
    if (!file) return false;
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

std::optional<WavFile> WavFile::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<char> in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (in.size() < 44 || std::memcmp(in.data(), "RIFF", 4) != 0 || std::memcmp(in.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavFile wav;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= in.size()) {
        std::uint32_t size = GetU32(in, at + 4);
        std::size_t body = at + 8;
        // A chunk that claims more bytes than the file holds is rejected, which keeps the reads
        // below within the buffer.
        if (body + size > in.size()) return std::nullopt;
        if (std::memcmp(in.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (GetU16(in, body) != 1 || GetU16(in, body + 2) != 1 || GetU16(in, body + 14) != 16) return std::nullopt;
            wav.SampleRate = static_cast<int>(GetU32(in, body + 4));
            haveFormat = true;
        } else if (std::memcmp(in.data() + at, "data", 4) == 0 && haveFormat) {
            // An odd last byte is dropped. Until a format chunk has been read, data chunks are
            // skipped like unknown ones.
            wav.Samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.Samples.size(); ++i)
                wav.Samples[i] = static_cast<std::int16_t>(GetU16(in, body + 2 * i));
            return wav;
        }
        // Chunks are padded to even lengths, so a size of 5 advances by 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace Tools::Sfx
