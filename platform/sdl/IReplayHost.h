#pragma once
// What a replay needs from the application that runs it.

#include <SDL.h>

#include <string>

namespace Engine {

class IReplayHost {
public:
    virtual ~IReplayHost() = default;
    // Window size in pixels (replay coordinates are window pixels, origin top-left).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Queues an event as SDL would deliver it.
    virtual void Push(const SDL_Event& event) = 0;
    virtual void Resize(int width, int height) = 0;
    // False when the file cannot be written.
    virtual bool Screenshot(const std::string& path) = 0;
    virtual bool DumpScene(const std::string& path) = 0;
};

}  // namespace Engine
