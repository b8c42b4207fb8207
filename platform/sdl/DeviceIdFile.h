#pragma once
// The stable unique device id: 32 lower-case hex digits kept in the file
// "device-id" of the data folder, made on first start from the system's
// random source. A damaged file is set aside (renamed, not deleted) and replaced.

#include <string>

namespace Engine {

class DeviceIdFile {
public:
    static std::string LoadOrCreate(const std::string& dataDir);
    static bool IsValid(const std::string& id);
    static std::string Generate();
};

}  // namespace Engine
