/*
 * Builds a fixed tree of objects covering the toolkit's drawing features, using small helpers that
 * place a box and add a fill or a text to it. Two pictures are generated in memory, so the scene
 * loads no image files. Build runs once; afterwards DemoGridLines recomputes the grid's borders in
 * each late update from the field's current rectangle.
 */
#include "platform/sdl/ToolkitDemoScene.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineObject.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/TriangleShape.h"

namespace Engine {
namespace {

// Side of a square cell in canvas units. Six columns and five rows make a field of 900 by 750.
constexpr float Cell = 150.0f;
constexpr int GridColumns = 6, GridRows = 5;

// Keeps the line object on the grid's borders, in screen pixels, every frame.
class DemoGridLines : public Cloneable<DemoGridLines> {
public:
    // Both pointers are set by Build and not owned here; while either is null, no lines are drawn.
    RectTransform* Field = nullptr;
    LineObject* Lines = nullptr;

protected:
    // The field's rectangle is in canvas units, so each coordinate is multiplied by the scale
    // factor to get screen pixels. Every border adds its two end points: 6 horizontal and 7
    // vertical borders give 26 points.
    void LateUpdate() override {
        if (!Field || !Lines) return;
        const float scale = CanvasScaler::ScaleFactor();
        Rect r = Field->WorldRect();
        // The same line object is filled again each time, so the previous points have to go first.
        Lines->ClearPoints();
        for (int row = 0; row <= GridRows; ++row) {
            // Row 0 is the top border and row 5 the bottom one. The cast keeps the fraction;
            // integer division would put the borders in between on the top edge.
            float y = (r.YMax() - r.height * static_cast<float>(row) / GridRows) * scale;
            Lines->AddPoint({r.XMin() * scale, y});
            Lines->AddPoint({r.XMax() * scale, y});
        }
        for (int column = 0; column <= GridColumns; ++column) {
            float x = (r.XMin() + r.width * static_cast<float>(column) / GridColumns) * scale;
            Lines->AddPoint({x, r.YMax() * scale});
            Lines->AddPoint({x, r.YMin() * scale});
        }
        Lines->Draw();
    }
};

// Anchors and pivot sit in the lower left corner, so x and y are the distance from the parent's
// corner to the box's own, with y pointing up. Because the two anchors coincide, the size delta is
// the box's actual size.
GameObject* Box(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    GameObject* box = GameObject::CreateUI(name, parent);
    RectTransform* r = box->GetRectTransform();
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({0, 0});
    r->SetPivot({0, 0});
    r->SetAnchoredPosition({x, y});
    r->SetSizeDelta({w, h});
    return box;
}

// Returns the image so that a caller can go on to set a sprite or a drawing type.
Image* Fill(GameObject* object, Color color) {
    auto* image = object->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Text* Label(GameObject* object, const std::string& text, FontFace face, int size, Color color,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto* label = object->AddComponent<Text>();
    label->SetText(text);
    label->Font = face;
    label->FontSize = size;
    label->SetColor(color);
    label->Alignment = alignment;
    return label;
}

// The squares are 4 pixels wide, so the picture has 4 by 4 of them. A pixel is dark when its
// column and row of squares add up to an even number: (5, 2) lies in square (1, 0) and is light.
Sprite* Checker() {
    constexpr int Size = 16;
    std::vector<std::uint8_t> pixels(Size * Size * 4);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            bool dark = ((x / 4) + (y / 4)) % 2 == 0;
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * Size + x) * 4)];
            p[0] = dark ? 40 : 230;
            p[1] = dark ? 90 : 200;
            p[2] = dark ? 160 : 90;
            p[3] = 255;
        }
    return Sprite::Create("demo/checker", Size, Size, std::move(pixels));
}

// A rounded frame for sliced drawing: 12-pixel borders around a flat middle.
Sprite* RoundedFrame() {
    constexpr int Size = 32, Radius = 12;
    // Colour channels stay white everywhere and only alpha is changed below, which leaves the
    // visible colour to the image's tint.
    std::vector<std::uint8_t> pixels(Size * Size * 4, 255);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // Clamps the pixel to the range 12 to 19, which gives the nearest corner's centre, or
            // the pixel itself along the flat middle. Pixel (0, 0) is 12 away on both axes, and
            // 288 exceeds 144, so it is transparent; (0, 12) gives exactly 144 and stays opaque.
            int cx = x < Radius ? Radius : (x >= Size - Radius ? Size - Radius - 1 : x);
            int cy = y < Radius ? Radius : (y >= Size - Radius ? Size - Radius - 1 : y);
            int dx = x - cx, dy = y - cy;
            bool inside = dx * dx + dy * dy <= Radius * Radius;
            pixels[static_cast<std::size_t>((y * Size + x) * 4 + 3)] = inside ? 255 : 0;
        }
    Sprite* sprite = Sprite::Create("demo/rounded", Size, Size, std::move(pixels));
    // Must match Radius, so that the curves lie wholly inside the corners, which slicing does not
    // stretch.
    sprite->Border = {12, 12, 12, 12};
    return sprite;
}

}  // namespace

void ToolkitDemoScene::Build(Scene&) {
    GameObject::Create("Camera")->AddComponent<Camera>()->BackgroundColor = Color::FromRgba8(236, 233, 224);

    // A world sprite behind the canvas.
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetPosition({900.0f, 180.0f, 0.0f});
    auto* sunSprite = sun->AddComponent<SpriteRenderer>();
    sunSprite->SetSprite(Sprite::WhiteCircle());
    sunSprite->SetColor(Color::FromRgba8(250, 200, 40));
    sunSprite->Size = {260.0f, 260.0f};

    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    RectTransform* root = canvas->GetRectTransform();
    // Anchors at opposite corners with a zero size delta make the canvas fill its whole parent.
    root->SetAnchorMin({0, 0});
    root->SetAnchorMax({1, 1});
    root->SetSizeDelta({0, 0});

    // The header's top edge is at 1720 + 200 = 1920. The boxes placed directly on the canvas all
    // fit in an area of 1080 by 1920.
    GameObject* header = Box("Header", canvas, 0, 1720, 1080, 200);
    Fill(header, Color::FromRgba8(38, 70, 140));
    Label(Box("Title", header, 0, 0, 1080, 200), "Toolkit", FontFace::SemiBold, 96, Color::White());

    // Pictures and alpha.
    Fill(Box("Checker", canvas, 60, 1420, 240, 240), Color::White())->SetSprite(Checker());
    // Overlaps the checker between x = 200 and x = 300, so blending shows both over the picture
    // and over the plain background.
    Fill(Box("HalfRed", canvas, 200, 1480, 240, 160), Color(0.85f, 0.1f, 0.1f, 0.5f));
    Fill(Box("Disc", canvas, 480, 1420, 240, 240), Color::FromRgba8(30, 150, 90))->SetSprite(Sprite::WhiteCircle());
    GameObject* group = Box("Group", canvas, 760, 1420, 260, 240);
    group->AddComponent<CanvasGroup>()->Alpha = 0.4f;
    Fill(group, Color::FromRgba8(20, 20, 20));
    // A child of the group rather than of the canvas, so the group's alpha fades the text along
    // with the fill.
    Label(Box("GroupText", group, 0, 0, 260, 240), "40 %", FontFace::SemiBold, 80, Color::White());

    // Texts at fitted sizes, in the three font styles.
    const char* clues[] = {"Hauptstadt von Frankreich", "Fluss", "Kurzes+Wort"};
    for (int i = 0; i < 3; ++i) {
        // A step of 170 leaves gaps of 20 between the cells. The arrow starts at 146 inside its
        // cell and is 24 wide, so its box ends exactly where the next cell begins.
        GameObject* cell = Box("Clue" + std::to_string(i), canvas, 60.0f + 170.0f * static_cast<float>(i), 1230, Cell, Cell);
        Fill(cell, Color::FromRgba8(250, 236, 170));
        std::string text = clues[i];
        // A plus sign marks a forced line break, so the third clue becomes two lines.
        for (char& c : text)
            if (c == '+') c = '\n';
        Text* clue = Label(Box("Text", cell, 6, 6, Cell - 12, Cell - 12), text, FontFace::Light, 40, Color::Black());
        clue->BestFit = true;
        clue->MinSize = 12;
        clue->MaxSize = 44;
        // An arrow head on the right edge.
        auto* arrow = Box("Arrow", cell, Cell - 4, Cell - 40, 24, 28)->AddComponent<TriangleShape>();
        arrow->SetColor(Color::FromRgba8(30, 30, 30));
    }
    GameObject* pencil = Box("Pencil", canvas, 600, 1230, Cell, Cell);
    Fill(pencil, Color::White());
    // The letter is given as escaped UTF-8 bytes, so it does not depend on the encoding of the
    // source. Text and fill share one object here.
    Label(pencil, "\xC3\x84", FontFace::Handwriting, 110, Color::FromRgba8(60, 60, 60));
    Text* paragraph = Label(Box("Paragraph", canvas, 780, 1230, 260, 150),
                            "Lines break at spaces and fit the box", FontFace::Regular, 30, Color::FromRgba8(30, 30, 30),
                            TextAnchor::UpperLeft);
    paragraph->LineSpacing = 1.1f;

    // A clipped scroll view holding a grid of letter cells, lines over it.
    GameObject* view = Box("ScrollView", canvas, 120, 480, 840, 640);
    Fill(view, Color::FromRgba8(200, 200, 200));
    view->AddComponent<RectMask2D>();
    // Larger than the view on every side, and within its scroll limits: it stays put.
    GameObject* field = Box("Field", view, -30, -60, Cell * GridColumns, Cell * GridRows);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->Content = field->GetRectTransform();
    // Needs at least one character for each of the 30 cells, as it is indexed by cell number
    // without a check.
    const char* letters = "KREUZWORTRAETSELARROWSGRIDCELLS";
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column) {
            int index = row * GridColumns + column;
            GameObject* cell = Box("Cell" + std::to_string(index), field, Cell * static_cast<float>(column),
                                   Cell * static_cast<float>(GridRows - 1 - row), Cell, Cell);
            // Marks diagonals of clue cells, such as (0, 0), (0, 4) and (1, 3). Their index still
            // counts, so the letter at that place in the string is skipped.
            bool clue = (row + column) % 4 == 0;
            Fill(cell, clue ? Color::FromRgba8(250, 236, 170) : Color::White());
            if (!clue)
                Label(Box("Letter", cell, 0, 0, Cell, Cell), std::string(1, letters[index]),
                      index % 3 == 0 ? FontFace::Handwriting : FontFace::SemiBold, 84, Color::FromRgba8(20, 20, 90));
            else
            {
                auto* arrow = Box("Arrow", cell, 110, 12, 30, 34)->AddComponent<TriangleShape>();
                // Two upper corners and the middle of the lower edge, as fractions of the box: the
                // arrow points down.
                arrow->Vertices = {{0, 1}, {1, 1}, {0.5f, 0}};
                arrow->SetColor(Color::FromRgba8(30, 30, 30));
            }
        }
    // Added to the view after the field so that the lines come on top. The size of this box does
    // not matter to them, since their points are taken from the field.
    GameObject* linesObject = Box("Lines", view, 0, 0, 10, 10);
    auto* lines = linesObject->AddComponent<LineObject>();
    lines->SetColor(Color::FromRgba8(10, 10, 10));
    lines->Width = 3.0f;
    auto* grid = view->AddComponent<DemoGridLines>();
    grid->Field = field->GetRectTransform();
    grid->Lines = lines;

    // A button with a sliced picture and a slider.
    GameObject* buttonObject = Box("Button", canvas, 60, 200, 460, 150);
    Fill(buttonObject, Color::FromRgba8(38, 70, 140))->Type = ImageType::Sliced;
    buttonObject->GetComponent<Image>()->SetSprite(RoundedFrame());
    buttonObject->AddComponent<Button>();
    Label(Box("Label", buttonObject, 0, 0, 460, 150), "Weiter", FontFace::SemiBold, 60, Color::White());

    GameObject* sliderObject = Box("Slider", canvas, 60, 80, 700, 60);
    Fill(sliderObject, Color::FromRgba8(180, 180, 180));
    GameObject* fillArea = Box("FillArea", sliderObject, 0, 0, 700, 60);
    GameObject* fill = Box("Fill", fillArea, 0, 0, 0, 60);
    Fill(fill, Color::FromRgba8(38, 70, 140));
    RectTransform* fillRect = fill->GetRectTransform();
    fillRect->SetAnchorMax({0, 1});
    // The anchors now span the full height, so the 60 that Box set would be added on top of it.
    fillRect->SetSizeDelta({0, 0});
    auto* slider = sliderObject->AddComponent<Slider>();
    // Assigned before the value, so the slider already knows its bar when 0.65 is set.
    slider->FillRect = fillRect;
    slider->SetValueWithoutNotify(0.65f);
}

}  // namespace Engine
