/*
 * Builds the notice's canvas, strip and two labels, and stores them in the StoreNotice component
 * that is returned. The labels start empty.
 */
#include "scenes/StoreNoticeBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "scenes/ScreenKit.h"
#include "screens/StoreNotice.h"

namespace Crosswords::Scenes {

Assets::Scripts::Views::StoreNotice* StoreNoticeBuilder::Build() {
    using K = ScreenKit;
    Engine::GameObject* canvas = Engine::GameObject::CreateUI("StoreNoticeCanvas");
    // The value comes from the class constant of the same name, 50.
    canvas->AddComponent<Engine::Canvas>()->SortingOrder = SortingOrder;
    canvas->AddComponent<Engine::CanvasScaler>();
    Engine::RectTransform* rect = canvas->GetRectTransform();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});

    auto* notice = canvas->AddComponent<Assets::Scripts::Views::StoreNotice>();
    Engine::GameObject* content = K::TopStrip("Content", canvas, 0.0f, Height);
    K::Fill(content, Engine::Color(0.12f, 0.12f, 0.14f, 0.88f));
    // The two labels share the strip without overlapping: with a height of 110 the headline starts
    // 52.8 units above the bottom, and the reason ends at 110 - 57.2 = 52.8.
    Engine::GameObject* headline = K::Stretched("Headline", content, 24.0f, Height * 0.48f, 24.0f, 8.0f);
    Engine::GameObject* reason = K::Stretched("Reason", content, 24.0f, 8.0f, 24.0f, Height * 0.52f);
    notice->Headline = K::FittedLabel(headline, "", Engine::FontFace::SemiBold, 34, 20, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    notice->Reason = K::FittedLabel(reason, "", Engine::FontFace::Regular, 28, 18, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    notice->Content = content;
    // Only the content is hidden; the canvas that carries the component stays active.
    content->SetActive(false);
    return notice;
}

}  // namespace Crosswords::Scenes
