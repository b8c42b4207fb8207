#pragma once
// A world with a 540 x 960 screen (half the 1080 x 1920 canvas: 1 canvas unit =
// 0.5 pixel) and helpers to build UI boxes and drive pointers as the back end does.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Rect.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiFrame.h"
#include "tests/support/WorldFixture.h"

namespace Engine::Testing {

class UiFixture : public WorldFixture {
protected:
    static constexpr int ScreenWidth = 540;
    static constexpr int ScreenHeight = 960;

    void SetUp() override {
        WorldFixture::SetUp();
        Device().Width = ScreenWidth;
        Device().Height = ScreenHeight;
        UiFrame::Reset();
    }
    void TearDown() override {
        UiFrame::Reset();
        WorldFixture::TearDown();
    }

    GameObject* MakeCanvas(std::string name = "Canvas", int sortingOrder = 0) {
        GameObject* canvas = GameObject::CreateUI(std::move(name));
        canvas->AddComponent<Canvas>()->SortingOrder = sortingOrder;
        Stretch(canvas);
        return canvas;
    }
    static void Stretch(GameObject* object) {
        RectTransform* r = object->GetRectTransform();
        r->SetAnchorMin({0, 0});
        r->SetAnchorMax({1, 1});
        r->SetSizeDelta({0, 0});
        r->SetAnchoredPosition({0, 0});
    }
    // A box at (x, y) from its parent's lower-left corner, w x h canvas units.
    static GameObject* Box(std::string name, GameObject* parent, float x, float y, float w, float h) {
        GameObject* box = GameObject::CreateUI(std::move(name), parent);
        RectTransform* r = box->GetRectTransform();
        r->SetAnchorMin({0, 0});
        r->SetAnchorMax({0, 0});
        r->SetPivot({0, 0});
        r->SetAnchoredPosition({x, y});
        r->SetSizeDelta({w, h});
        return box;
    }
    // Canvas units to screen pixels (scale 0.5).
    static Vector2 Screen(float canvasX, float canvasY) { return {canvasX * 0.5f, canvasY * 0.5f}; }

    void Frame(double seconds = 1.0 / 60.0) {
        UiFrame::Begin();
        Step(seconds);
    }
    void Press(int finger, Vector2 screen) { Input::State().TouchDown(finger, screen); }
    void MoveTo(int finger, Vector2 screen) { Input::State().TouchMove(finger, screen); }
    void Release(int finger, Vector2 screen) { Input::State().TouchUp(finger, screen); }
    void Tap(Vector2 screen) {
        Press(1, screen);
        Frame();
        Release(1, screen);
        Frame();
    }
};

}  // namespace Engine::Testing
