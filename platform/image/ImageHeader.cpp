#include "platform/image/ImageHeader.h"

#include <cstdint>

namespace Engine {
namespace {

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::optional<ImageHeader> ReadPng(std::string_view bytes) {
    // Signature, then the first chunk, which must be IHDR: width and height as 32-bit big-endian numbers.
    constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || bytes.substr(0, 8) != Signature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    const std::uint32_t width = BigEndian(bytes, 16, 4), height = BigEndian(bytes, 20, 4);
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
    return ImageHeader{ImageHeader::Format::Png, static_cast<int>(width), static_cast<int>(height)};
}

bool IsStartOfFrame(unsigned char marker) {
    // SOF0-SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageHeader> ReadJpeg(std::string_view bytes) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    // Segments up to the frame header; each starts with FF, its marker and a 16-bit length.
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end of image or scan before any frame
        const std::uint32_t length = BigEndian(bytes, at + 2, 2);
        if (length < 2) return std::nullopt;
        if (IsStartOfFrame(marker)) {
            if (at + 9 > bytes.size()) return std::nullopt;
            const std::uint32_t height = BigEndian(bytes, at + 5, 2), width = BigEndian(bytes, at + 7, 2);
            if (width == 0 || height == 0) return std::nullopt;
            return ImageHeader{ImageHeader::Format::Jpeg, static_cast<int>(width), static_cast<int>(height)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ImageHeader::Read(std::string_view bytes) {
    if (auto png = ReadPng(bytes)) return png;
    return ReadJpeg(bytes);
}

}  // namespace Engine
