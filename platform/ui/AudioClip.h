#pragma once
// A named sound clip: a WAV file of the assets folder ("sounds/key" is
// assets/sounds/key.wav). The back end loads the samples on first play.
// Clips live for the whole process; the library hands out stable pointers.

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AudioClip {
public:
    AudioClip(std::string name, std::string path) : _name(std::move(name)), _path(std::move(path)) {}
    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }

    // The clip of that name, created on first use; the name is relative to the
    // assets folder, without the ".wav".
    static AudioClip* Get(std::string_view name);

private:
    std::string _name;
    std::string _path;
};

}  // namespace Engine
