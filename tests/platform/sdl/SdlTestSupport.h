#pragma once
// Shared by the SDL back-end tests: a temporary data folder, a headless
// application on a scene of the test's choosing, and PNG comparison.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/sdl/SdlApplication.h"

namespace Engine::Testing {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    const std::filesystem::path& Path() const { return _path; }
    std::string File(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

// A started headless application (540 x 960 unless given) on one scene.
std::unique_ptr<SdlApplication> StartHeadless(const TemporaryFolder& data, std::function<void(Scene&)> scene,
                                              int width = 540, int height = 960);

struct Image8 {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Rgba;
};
bool LoadPng(const std::string& path, Image8& image);
bool SavePng(const std::string& path, const Image8& image);
// Pixels whose channels differ by more than `tolerance`, and the largest difference.
struct ImageDifference {
    std::size_t Pixels = 0;
    int Largest = 0;
};
ImageDifference Compare(const Image8& a, const Image8& b, int tolerance);
Image8 ReadFrame(const SdlApplication& app);

}  // namespace Engine::Testing
