#include "platform/ui/SceneRenderer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/Objects.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/SpriteRenderer.h"

namespace Engine {
namespace {

std::optional<DrawRect> Intersect(const std::optional<DrawRect>& a, const DrawRect& b) {
    if (!a) return b;
    float x0 = std::max(a->X, b.X), y0 = std::max(a->Y, b.Y);
    float x1 = std::min(a->X + a->W, b.X + b.W), y1 = std::min(a->Y + a->H, b.Y + b.H);
    return DrawRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void DrawObject(const GameObject& object, DrawList& list, DrawContext context, std::optional<DrawRect> clip) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    if (auto* group = object.GetComponent<CanvasGroup>()) {
        context.Alpha *= group->Alpha;
        if (context.Alpha <= 0.0f) return;
    }
    if (auto* mask = object.GetComponent<RectMask2D>(); mask && mask->IsEnabled() && object.GetRectTransform()) {
        clip = Intersect(clip, context.ToPixels(object.GetRectTransform()->WorldRect()));
        if (clip->W <= 0.0f || clip->H <= 0.0f) return;
    }
    bool clipSet = false;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* graphic = dynamic_cast<const Graphic*>(object.GetComponentAt(i));
        if (!graphic || !graphic->IsEnabled() || graphic->IsDestroyed()) continue;
        if (!clipSet) {
            list.SetClip(clip);
            clipSet = true;
        }
        graphic->Draw(list, context);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) DrawObject(*object.GetChild(i), list, context, clip);
}

bool IsRootCanvas(const Canvas* canvas) {
    for (const GameObject* o = canvas->GetGameObject()->Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace

void SceneRenderer::Render(DrawList& list, int screenWidth, int screenHeight) {
    (void)screenWidth;
    list.Reset();
    DrawContext context;
    context.Scale = CanvasScaler::ScaleFactor();
    context.ScreenHeight = static_cast<float>(screenHeight);

    auto* camera = FindObjectOfType<Camera>();
    list.Clear(camera && camera->IsActiveAndEnabled() ? camera->BackgroundColor : Color::Black());

    static std::vector<SpriteRenderer*> sprites;
    sprites.clear();
    FindObjectsOfType<SpriteRenderer>(false, sprites);
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const SpriteRenderer* a, const SpriteRenderer* b) { return a->SortingOrder < b->SortingOrder; });
    for (auto* sprite : sprites) {
        if (!sprite->IsEnabled()) continue;
        DrawContext spriteContext = context;
        for (const GameObject* o = sprite->GetGameObject(); o; o = o->Parent())
            if (auto* group = o->GetComponent<CanvasGroup>()) spriteContext.Alpha *= group->Alpha;
        sprite->Draw(list, spriteContext);
    }

    static std::vector<Canvas*> canvases;
    canvases.clear();
    FindObjectsOfType<Canvas>(false, canvases);
    std::erase_if(canvases, [](const Canvas* c) { return !IsRootCanvas(c); });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder < b->SortingOrder; });
    for (auto* canvas : canvases) {
        DrawContext canvasContext = context;
        for (const GameObject* o = canvas->GetGameObject()->Parent(); o; o = o->Parent())
            if (auto* group = o->GetComponent<CanvasGroup>()) canvasContext.Alpha *= group->Alpha;
        DrawObject(*canvas->GetGameObject(), list, canvasContext, std::nullopt);
    }
    list.SetClip(std::nullopt);
}

}  // namespace Engine

