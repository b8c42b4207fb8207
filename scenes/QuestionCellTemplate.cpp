#include "scenes/QuestionCellTemplate.h"

#include <cstdint>
#include <string>
#include <vector>

#include "field/QuestionCellElement.h"
#include "field/QuestionCellSelection.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/RectLayout.h"

namespace Crosswords::Scenes {

using Assets::Scripts::Views::QuestionCellElement;
using Assets::Scripts::Views::Zorvik::QuestionCellSelection;
using Engine::GameObject;
using Engine::Text;
using Engine::Vector2;

namespace {

constexpr float Half = QuestionCellTemplate::CellSize * 0.5f;
// Margins of a clue text inside its part of the cell, and its distance from the separation line.
constexpr float SideMargin = 9.0f;
constexpr float EdgeMargin = 4.0f;
constexpr float LineGap = 2.0f;
// An arrow head: its length along the arrow and its width across it.
constexpr float HeadLength = 22.0f;
constexpr float HeadWidth = 28.0f;
// The head's picture: texels per canvas unit (about one texel per screen pixel
// at the usual zoom, so the soft edge survives the scaling), and the clear
// margin around the triangle that lets its edges fade out.
constexpr float HeadTexelsPerUnit = 1.25f;
constexpr int HeadPadding = 2;

// Where the bent arrow lines of the field end, from the cell's centre (they
// leave the cell 0.05 of it from its corner and reach 0.22 or 0.21 of a cell
// into the neighbour; the heads continue them).
constexpr float BentSideX = Half + 0.22f * QuestionCellTemplate::CellSize;   // RightDown, LeftDown
constexpr float BentSideY = Half - 0.15f * QuestionCellTemplate::CellSize;
constexpr float BentVerticalX = -Half + 0.15f * QuestionCellTemplate::CellSize;  // UpRight, DownRight
constexpr float BentVerticalY = Half + 0.21f * QuestionCellTemplate::CellSize;

// A white arrow head on clear texels, pointing right or down, with edges
// anti-aliased by sampling every texel 4 x 4 times; the images tint it.
Engine::Sprite* HeadPicture(bool pointsDown) {
    const int length = static_cast<int>(HeadLength * HeadTexelsPerUnit + 0.5f);
    const int width = static_cast<int>(HeadWidth * HeadTexelsPerUnit + 0.5f);
    const int w = (pointsDown ? width : length) + 2 * HeadPadding;
    const int h = (pointsDown ? length : width) + 2 * HeadPadding;
    // The triangle pointing right, in texels of the unpadded head (along, across).
    const float l = static_cast<float>(length), c = static_cast<float>(width);
    auto inside = [l, c](float along, float across) {
        if (along < 0.0f || along > l) return false;
        const float half = 0.5f * c * (1.0f - along / l);
        return across >= 0.5f * c - half && across <= 0.5f * c + half;
    };
    constexpr int Samples = 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h * 4), 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    const float px = static_cast<float>(x - HeadPadding) + (static_cast<float>(sx) + 0.5f) / Samples;
                    const float py = static_cast<float>(y - HeadPadding) + (static_cast<float>(sy) + 0.5f) / Samples;
                    // Row 0 is the top: pointing down, "along" runs downward.
                    if (pointsDown ? inside(py, px) : inside(px, py)) ++hits;
                }
            pixels[static_cast<std::size_t>((y * w + x) * 4 + 3)] =
                static_cast<std::uint8_t>(hits * 255 / (Samples * Samples));
        }
    return Engine::Sprite::Create(pointsDown ? "cells/arrow-head-down" : "cells/arrow-head-right", w, h,
                                  std::move(pixels));
}

Text* MakeText(const QuestionCellLook& look, GameObject* parent, std::string name, float bottom, float top) {
    auto* text = RectLayout::Inset(std::move(name), parent, SideMargin, bottom, SideMargin, top)->AddComponent<Text>();
    text->Font = look.Font;
    text->BestFit = true;
    text->MinSize = look.MinFontSize;
    text->MaxSize = look.MaxFontSize;
    text->FontSize = look.MaxFontSize;
    text->Alignment = Engine::TextAnchor::MiddleCenter;
    text->Wrap = true;
    text->LineSpacing = 0.95f;
    text->SetColor(look.Selection ? look.Selection->InvertedTextColor : look.TextColor);
    return text;
}

GameObject* MakeHighlight(const QuestionCellLook& look, GameObject* parent, std::string name, float bottom, float top) {
    GameObject* object = RectLayout::Inset(std::move(name), parent, 0, bottom, 0, top);
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor(look.Selection->HighlightColor);
    image->RaycastTarget = false;
    object->SetActive(false);
    return object;
}

GameObject* MakeArrow(std::string name, GameObject* container, Vector2 centre, bool pointsDown, Engine::Color color) {
    // The picture's clear margin lies around the head's own size.
    const float padding = 2.0f * static_cast<float>(HeadPadding) / HeadTexelsPerUnit;
    Vector2 size = pointsDown ? Vector2{HeadWidth, HeadLength} : Vector2{HeadLength, HeadWidth};
    GameObject* arrow = RectLayout::Centred(std::move(name), container, centre, size + Vector2{padding, padding});
    auto* head = arrow->AddComponent<Engine::Image>();
    head->SetSprite(HeadPicture(pointsDown));
    head->SetColor(color);
    head->RaycastTarget = false;  // heads reach into the neighbouring cells, whose taps they must not take
    arrow->SetActive(false);
    return arrow;
}

struct TwoClueLayout {
    GameObject* Layout;
    Text* Text1;
    Text* Text2;
};

// A two-clue layout whose separation line lies `split` units below the top edge.
TwoClueLayout MakeTwoClueLayout(const QuestionCellLook& look, GameObject* cell, std::string name, float split,
                                QuestionCellSelection* selection) {
    const float size = QuestionCellTemplate::CellSize;
    GameObject* layout = RectLayout::Inset(name, cell, 0, 0, 0, 0);
    if (selection != nullptr) {
        selection->Top.push_back(MakeHighlight(look, layout, "TopSelection", size - split, 0));
        selection->Bottom.push_back(MakeHighlight(look, layout, "BottomSelection", 0, split));
    }
    Text* text1 = MakeText(look, layout, name + "Text1", size - split + LineGap, EdgeMargin);
    Text* text2 = MakeText(look, layout, name + "Text2", EdgeMargin, split + LineGap);
    if (selection != nullptr) {
        selection->TopTexts.push_back(text1);
        selection->BottomTexts.push_back(text2);
    }
    layout->SetActive(false);
    return {layout, text1, text2};
}

}  // namespace

QuestionCellElement* QuestionCellTemplate::Build(const GridStyleRecord& style, const QuestionCellLook& look,
                                                 GameObject* parent, std::string name) {
    GameObject* cell = GameObject::CreateUI(std::move(name), parent);
    Engine::RectTransform* rect = cell->GetRectTransform();
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({CellSize, CellSize});
    rect->SetAnchoredPosition({CellSize * 0.5f, -CellSize * 0.5f});

    // The background takes the taps of the whole cell.
    RectLayout::Inset("Background", cell, 0, 0, 0, 0)->AddComponent<Engine::Image>()->SetColor(look.BackgroundColor);

    // Components are added before the parts so that the view and its selection
    // come first on the object; their references are filled in below.
    auto* element = cell->AddComponent<QuestionCellElement>();
    QuestionCellSelection* selection = look.Selection ? cell->AddComponent<QuestionCellSelection>() : nullptr;
    if (selection != nullptr) {
        selection->DefaultTextColor = look.Selection->DefaultTextColor;
        selection->InvertedTextColor = look.Selection->InvertedTextColor;
    }

    element->OneQuestion = RectLayout::Inset("OneQuestion", cell, 0, 0, 0, 0);
    if (selection != nullptr) selection->Top.push_back(MakeHighlight(look, element->OneQuestion, "Selection", 0, 0));
    element->OneQuestionText = MakeText(look, element->OneQuestion, "OneQuestionText", EdgeMargin, EdgeMargin);
    if (selection != nullptr) selection->TopTexts.push_back(element->OneQuestionText);
    element->OneQuestion->SetActive(false);

    TwoClueLayout above4 = MakeTwoClueLayout(look, cell, "TwoAbove1Div4", CellSize * 0.25f, selection);
    element->TwoAbove1Div4 = above4.Layout, element->TwoAbove1Div4Text1 = above4.Text1,
    element->TwoAbove1Div4Text2 = above4.Text2;
    TwoClueLayout above3 = MakeTwoClueLayout(look, cell, "TwoAbove1Div3", CellSize / 3.0f, selection);
    element->TwoAbove1Div3 = above3.Layout, element->TwoAbove1Div3Text1 = above3.Text1,
    element->TwoAbove1Div3Text2 = above3.Text2;
    TwoClueLayout middle = MakeTwoClueLayout(look, cell, "TwoMiddle", CellSize * 0.5f, selection);
    element->TwoMiddle = middle.Layout, element->TwoMiddleText1 = middle.Text1, element->TwoMiddleText2 = middle.Text2;
    TwoClueLayout below3 = MakeTwoClueLayout(look, cell, "TwoBelow1Div3", CellSize * 2.0f / 3.0f, selection);
    element->TwoBelow1Div3 = below3.Layout, element->TwoBelow1Div3Text1 = below3.Text1,
    element->TwoBelow1Div3Text2 = below3.Text2;
    TwoClueLayout below4 = MakeTwoClueLayout(look, cell, "TwoBelow1Div4", CellSize * 0.75f, selection);
    element->TwoBelow1Div4 = below4.Layout, element->TwoBelow1Div4Text1 = below4.Text1,
    element->TwoBelow1Div4Text2 = below4.Text2;

    // The arrows lie over everything else; the heads of the straight arrows sit
    // just outside the cell's edge, those of the bent arrows at the ends of the
    // field's arrow lines in the neighbouring cells.
    GameObject* arrows = RectLayout::Inset("Arrows", cell, 0, 0, 0, 0);
    const Engine::Color c = style.ArrowLinesColor == LinesColor::White ? Engine::Color::White() : Engine::Color::Black();
    const float side = Half + HeadLength * 0.5f;
    element->RightMiddleArrow = MakeArrow("RightMiddleArrow", arrows, {side, 0.0f}, false, c);
    element->RightTopArrow = MakeArrow("RightTopArrow", arrows, {side, Half * 0.5f}, false, c);
    element->RightBottomArrow = MakeArrow("RightBottomArrow", arrows, {side, -Half * 0.5f}, false, c);
    element->DownArrow = MakeArrow("DownArrow", arrows, {0.0f, -side}, true, c);
    element->RightDownArrow = MakeArrow("RightDownArrow", arrows, {BentSideX, BentSideY - HeadLength * 0.5f}, true, c);
    element->LeftDownArrow = MakeArrow("LeftDownArrow", arrows, {-BentSideX, BentSideY - HeadLength * 0.5f}, true, c);
    element->UpRightArrow =
        MakeArrow("UpRightArrow", arrows, {BentVerticalX + HeadLength * 0.5f, BentVerticalY}, false, c);
    element->DownRightArrow =
        MakeArrow("DownRightArrow", arrows, {BentVerticalX + HeadLength * 0.5f, -BentVerticalY}, false, c);
    return element;
}

}  // namespace Crosswords::Scenes
