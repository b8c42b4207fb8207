#pragma once
// A scene that shows every drawing feature of the toolkit at once: pictures
// (plain and sliced), colours, alpha and group alpha, texts at fitted sizes in
// the three font styles, a clipped scroll view with a grid of cells, line
// objects over the grid, triangles for arrow heads, a button, a slider and a
// world sprite. The rendering tests, the end-to-end test and the frame-time
// benchmark draw it; nothing in it moves, so every frame looks the same.

#include "platform/core/Scene.h"

namespace Engine {

class ToolkitDemoScene {
public:
    static void Build(Scene& scene);
};

}  // namespace Engine
