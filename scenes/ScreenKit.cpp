/*
 * Builds UI pieces in two steps: the placement helpers create a child and set its rectangle, and
 * the graphic, label and button helpers add components to an object that already exists. Callers
 * chain them, as Icon does when it places a square, fills it and then sets its picture. Rounded
 * and ShadowFor take their pictures from ScreenSprites, where the radius picks the sprite. No
 * state is kept here; the results are pointers to the new object or component.
 */
#include "scenes/ScreenKit.h"

#include "platform/localization/LocalizedText.h"

#include <cmath>

#include "scenes/ScreenSprites.h"

namespace Crosswords::Scenes {

using Engine::GameObject;

GameObject* ScreenKit::Stretched(std::string name, GameObject* parent, float left, float bottom, float right,
                                 float top) {
    GameObject* object = GameObject::CreateUI(std::move(name), parent);
    Engine::RectTransform* rect = object->GetRectTransform();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    // The offsets come last because they fix the final edges, over the size and position set
    // above. Right and top are negated since the maximum offset is measured outward from the upper
    // right corner: margins of 10 left and 20 right in a parent 100 wide leave 70.
    rect->SetOffsetMin({left, bottom});
    rect->SetOffsetMax({-right, -top});
    return object;
}

GameObject* ScreenKit::Placed(std::string name, GameObject* parent, Engine::Vector2 anchor, Engine::Vector2 pivot,
                              Engine::Vector2 offset, Engine::Vector2 size) {
    GameObject* object = GameObject::CreateUI(std::move(name), parent);
    Engine::RectTransform* rect = object->GetRectTransform();
    // Both anchors are the same point, so the size delta below is the full size and does not
    // follow the parent's size.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return object;
}

GameObject* ScreenKit::TopStrip(std::string name, GameObject* parent, float top, float height, float sideMargin) {
    GameObject* object = GameObject::CreateUI(std::move(name), parent);
    Engine::RectTransform* rect = object->GetRectTransform();
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    // The width here is relative to the parent, as the anchors span it: a side margin of 40 gives
    // -80, so a parent 1000 wide holds a strip of 920. The height is absolute because both anchors
    // lie on the top edge.
    rect->SetSizeDelta({-2.0f * sideMargin, height});
    rect->SetAnchoredPosition({0.0f, -top});
    return object;
}

Engine::Image* ScreenKit::Fill(GameObject* object, Engine::Color color, bool tapTarget) {
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor(color);
    image->RaycastTarget = tapTarget;
    return image;
}

Assets::Scripts::Views::RoundedPanel* ScreenKit::Rounded(GameObject* object, Engine::Color color, int radius,
                                                         bool tapTarget) {
    auto* panel = object->AddComponent<Assets::Scripts::Views::RoundedPanel>();
    panel->SetColor(color);
    panel->RaycastTarget = tapTarget;
    panel->Picture = ScreenSprites::RoundedRect(radius);
    panel->Radius = static_cast<float>(radius);
    return panel;
}

Engine::Image* ScreenKit::Disc(GameObject* object, Engine::Color color, bool tapTarget) {
    Engine::Image* image = Fill(object, color, tapTarget);
    image->SetSprite(ScreenSprites::Disc());
    image->PreserveAspect = true;
    return image;
}

// Copies the card's anchors, pivot, size and position as they are at the call, so lay the card out
// first; a later move or resize of the card does not reach the shadow.
Assets::Scripts::Views::RoundedPanel* ScreenKit::ShadowFor(GameObject* card, int radius, float offsetY) {
    // Must equal the blur in ScreenSprites::Shadow, or the soft rim no longer lines up with the
    // card's edges.
    constexpr float Blur = 24.0f;
    const Engine::RectTransform* source = card->GetRectTransform();
    GameObject* shadow = GameObject::CreateUI(card->Name() + "Shadow", card->Parent());
    Engine::RectTransform* rect = shadow->GetRectTransform();
    rect->SetAnchorMin(source->AnchorMin());
    rect->SetAnchorMax(source->AnchorMax());
    rect->SetPivot(source->Pivot());
    rect->SetSizeDelta(source->SizeDelta() + Engine::Vector2{2.0f * Blur, 2.0f * Blur});
    // Growth spreads from the pivot, so an off-centre pivot needs a shift to keep the rim even.
    // With pivot y = 1 the extra 48 units would all go below; (1 - 0.5) * 48 moves the shadow up
    // 24. A centred pivot gives no shift. The drop by offsetY is separate.
    rect->SetAnchoredPosition(source->AnchoredPosition() + Engine::Vector2{0.0f, -offsetY} +
                              Engine::Vector2{(source->Pivot().x - 0.5f) * 2.0f * Blur,
                                              (source->Pivot().y - 0.5f) * 2.0f * Blur});
    // Taking the card's own index puts the shadow just before it, so the card is drawn on top.
    shadow->SetSiblingIndex(card->SiblingIndex());
    auto* panel = shadow->AddComponent<Assets::Scripts::Views::RoundedPanel>();
    panel->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.22f));
    panel->RaycastTarget = false;
    panel->Picture = ScreenSprites::Shadow(radius);
    // Matches the border of the shadow sprite, which is the corner radius plus the blur.
    panel->Radius = static_cast<float>(radius) + Blur;
    return panel;
}

Engine::Image* ScreenKit::Icon(GameObject* parent, Engine::Sprite* sprite, float size, Engine::Color color) {
    Engine::Image* image = Fill(Placed("Icon", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {size, size}), color);
    image->SetSprite(sprite);
    image->PreserveAspect = true;
    return image;
}

Engine::Text* ScreenKit::Label(GameObject* object, std::string text, Engine::FontFace face, int size,
                               Engine::Color color, Engine::TextAnchor alignment) {
    auto* label = object->AddComponent<Engine::Text>();
    label->SetText(std::move(text));
    label->Font = face;
    label->FontSize = size;
    label->MaxSize = size;
    label->Alignment = alignment;
    label->Wrap = false;
    label->SetColor(color);
    return label;
}

Engine::Text* ScreenKit::FittedLabel(GameObject* object, std::string text, Engine::FontFace face, int size, int minSize,
                                     Engine::Color color, Engine::TextAnchor alignment) {
    Engine::Text* label = Label(object, std::move(text), face, size, color, alignment);
    // Label has already set the font size; best fit then chooses between the two limits, with
    // `size` as the upper one.
    label->BestFit = true;
    label->MinSize = minSize;
    label->MaxSize = size;
    return label;
}

// The face must already have the `normal` colour: this method only computes tints from it and
// never colours the face.
Engine::Button* ScreenKit::MakeButton(GameObject* object, Engine::Graphic* face, Engine::Color normal,
                                      Engine::Color pressed, std::function<void()> onClick) {
    auto* button = object->AddComponent<Engine::Button>();
    button->TargetGraphic = face;
    // The tint multiplies the face's own colour: pressed / normal per channel.
    auto ratio = [](float p, float n) { return n > 0.0f ? std::fmin(p / n, 1.0f) : 1.0f; };
    button->NormalColor = Engine::Color::White();
    // For a normal channel of 200 and a pressed one of 150 the tint is 0.75. A zero normal channel
    // gives 1, which avoids dividing by zero, and the cap at 1 means a press can darken a channel
    // but not brighten it.
    button->PressedColor = {ratio(pressed.r, normal.r), ratio(pressed.g, normal.g), ratio(pressed.b, normal.b), 1.0f};
    button->OnClick.AddListener(std::move(onClick));
    return button;
}

Engine::Text* ScreenKit::Term(GameObject* object, std::string term, Engine::FontFace face, int size, Engine::Color color,
                              Engine::TextAnchor alignment) {
    // The term is translated first and moved into the LocalizedText component only afterwards;
    // swapping the two would translate a moved-from string.
    Engine::Text* text = Label(object, Engine::Localization::Translate(term), face, size, color, alignment);
    object->AddComponent<Engine::LocalizedText>(std::move(term));
    return text;
}

Engine::Text* ScreenKit::FittedTerm(GameObject* object, std::string term, Engine::FontFace face, int size, int minSize,
                                    Engine::Color color, Engine::TextAnchor alignment) {
    Engine::Text* text =
        FittedLabel(object, Engine::Localization::Translate(term), face, size, minSize, color, alignment);
    // As in Term, the move has to follow the translation above.
    object->AddComponent<Engine::LocalizedText>(std::move(term));
    return text;
}

}  // namespace Crosswords::Scenes
