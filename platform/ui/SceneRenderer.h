#pragma once
// Turns the loaded scene into a draw list: clear to the camera's colour, world
// sprite renderers by SortingOrder, then each root canvas by SortingOrder. A
// canvas is drawn in hierarchy order (an object's graphics in component order,
// then its children), skipping inactive objects and disabled graphics; group
// alphas multiply down the tree and RectMask2D clips its subtree. What it finds
// in the hierarchy (the canvases and their objects' graphics, groups and masks,
// the sprites, the camera) is kept between frames and found again only when
// HierarchyVersion has moved.

#include "platform/ui/DrawList.h"

namespace Engine {

class SceneRenderer {
public:
    // Screen size in pixels; the canvas scale is CanvasScaler's.
    static void Render(DrawList& list, int screenWidth, int screenHeight);
};

}  // namespace Engine
