#pragma once
// The colour the screen is cleared to before anything is drawn (the first
// active camera's; black without one).

#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Color.h"

namespace Engine {

class Camera : public Cloneable<Camera> {
public:
    Color BackgroundColor = Color::Black();
};

}  // namespace Engine
