#pragma once
// What every main loop (the SDL back end, or a test stepping the world) does for
// the UI before a frame: the screen size reaches the canvas scaler, the input
// reported since the previous frame becomes this frame's, and the event system
// is queued to route it at the start of the frame (inside the frame, before
// Start and Update, so handlers see the frame's clock).
//
//     Engine::UiFrame::Begin(width, height);
//     Engine::FrameDriver::Tick(now);

namespace Engine {

class UiFrame {
public:
    // Returns true when any input arrived since the previous frame.
    static bool Begin(int screenWidth, int screenHeight);
    // The screen size of the installed device.
    static bool Begin();
    // Forgets all input, pointers and frame requests (between tests).
    static void Reset();
};

}  // namespace Engine
