/*
 * Keeps one random id per data folder. LoadOrCreate returns the stored id if IsValid accepts it;
 * otherwise it moves a bad file aside, calls Generate and stores the new id. Storage errors are
 * logged, and the caller still gets an id.
 */
#include "platform/sdl/DeviceIdFile.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/core/Log.h"

namespace Engine {

bool DeviceIdFile::IsValid(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string DeviceIdFile::Generate() {
    std::random_device random;
    static constexpr char Hex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 8; ++i) {
        // Takes four hex digits from the low 16 bits, lowest digit first: a value ending in 0x12ab
        // adds "ba21". Eight rounds give the 32 digits IsValid demands.
        unsigned value = random();
        for (int n = 0; n < 4; ++n) id += Hex[(value >> (4 * n)) & 0xF];
    }
    return id;
}

std::string DeviceIdFile::LoadOrCreate(const std::string& dataDir) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(dataDir, error);
    const fs::path path = fs::path(dataDir) / "device-id";
    if (fs::exists(path, error)) {
        std::ifstream in(path);
        std::string id;
        std::getline(in, id);
        // Only the first line counts, and a stray carriage return at its end makes 33 characters,
        // hence a damaged file.
        if (IsValid(id)) return id;
        fs::path aside = path;
        aside += ".damaged";
        fs::rename(path, aside, error);
        Log::Warning("DeviceIdFile. Damaged device id file set aside as " + aside.string() + ".");
    }
    std::string id = Generate();
    // Written under another name and then renamed over the real one, so an interrupted write does
    // not leave half an id in "device-id".
    fs::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << id << '\n';
        if (!out) {
            Log::Error("DeviceIdFile. Cannot write " + temporary.string() + "; the id lasts this run only.");
            return id;
        }
    }
    fs::rename(temporary, path, error);
    if (error) Log::Error("DeviceIdFile. Cannot store the device id: " + error.message());
    return id;
}

}  // namespace Engine
