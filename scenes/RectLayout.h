#pragma once
// Small helpers for laying out template objects inside their parent's rectangle.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Vector2.h"

namespace Crosswords::Scenes {

class RectLayout {
public:
    RectLayout() = delete;

    // A UI child filling its parent, inset by the given margins (canvas units).
    static Engine::GameObject* Inset(std::string name, Engine::GameObject* parent, float left, float bottom,
                                     float right, float top) {
        Engine::GameObject* object = Engine::GameObject::CreateUI(std::move(name), parent);
        Engine::RectTransform* rect = object->GetRectTransform();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->SetOffsetMin({left, bottom});
        rect->SetOffsetMax({-right, -top});
        return object;
    }

    // A UI child of a fixed size whose centre lies at `centre` from the parent's centre.
    static Engine::GameObject* Centred(std::string name, Engine::GameObject* parent, Engine::Vector2 centre,
                                       Engine::Vector2 size) {
        Engine::GameObject* object = Engine::GameObject::CreateUI(std::move(name), parent);
        Engine::RectTransform* rect = object->GetRectTransform();
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        return object;
    }
};

}  // namespace Crosswords::Scenes
