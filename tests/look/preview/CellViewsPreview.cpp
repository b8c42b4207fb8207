// Draws a real puzzle with the cell views of every grid style, clue style and
// font style headlessly and writes one PNG per combination, to look at the
// styles the way a player sees them. The field is laid out as the game lays
// it out (views from the templates, clue views last, arrow colour from the
// style), with a selected word, a few typed, solved and wrong letters, and
// the grid, separation and arrow lines drawn over it.
//
//     look_cellviews_preview OUT_DIR [PUZZLE_FILE] [DIFFICULTY] [NUMBER]

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/CrosswordsPoolLoader.h"
#include "field/LetterCellElement.h"
#include "field/QuestionCellElement.h"
#include "frame/MetagameEvents.h"
#include "look/GridStyle.h"
#include "look/GridStyleSystem.h"
#include "model/Crossword.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Objects.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineObject.h"
#include "scenes/GridStyleAssets.h"
#include "scenes/UISettingsBuilder.h"

namespace {

using namespace Assets::Scripts::CrosswordModel;
using Assets::Scripts::Views::LetterCellElement;
using Assets::Scripts::Views::QuestionCellElement;
using Crosswords::GridStyle;
using Crosswords::LinesColor;

constexpr float CellSize = 150.0f;
constexpr float Margin = 40.0f;
constexpr float PixelsPerUnit = 0.6f;

struct Combination {
    const GridStyle* Style;
    int ClueStyle;
    int FontStyle;
};

Engine::GameObject* Stretched(std::string name, Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::CreateUI(std::move(name), parent);
    auto* rect = object->GetRectTransform();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return object;
}

// The lines of the field, as the grid lines draw them over the views.
void DrawLines(const Crossword& crossword, Engine::RectTransform& field, const GridStyle& style, int clueStyle,
               Engine::LineObject& black, Engine::LineObject& white) {
    const float k = Engine::CanvasScaler::ScaleFactor();
    const Engine::Rect area = field.WorldRect();
    const float left = area.x * k, top = area.YMax() * k, width = area.width * k, height = area.height * k;
    const int W = crossword.Width, H = crossword.Height;
    const float cw = width / static_cast<float>(W), ch = height / static_cast<float>(H);
    auto segment = [](Engine::LineObject& line, float x1, float y1, float x2, float y2) {
        line.AddPoint({x1, y1});
        line.AddPoint({x2, y2});
    };
    Engine::LineObject& grid = style.GridLinesColor == LinesColor::White ? white : black;
    Engine::LineObject& arrows = style.ArrowLinesColor == LinesColor::White ? white : black;
    for (int i = 0; i <= H; ++i) segment(grid, left, top - ch * i, left + width, top - ch * i);
    for (int i = 0; i <= W; ++i) segment(grid, left + cw * i, top, left + cw * i, top - height);
    for (int row = 1; row <= H; ++row) {
        for (int column = 1; column <= W; ++column) {
            auto* cell = dynamic_cast<QuestionCell*>(crossword.Cells[column][row]);
            if (cell == nullptr) continue;
            const float x0 = left + cw * (column - 1), y0 = top - ch * (row - 1);
            if (cell->HasSeparationLine()) {
                float d = ch * 0.5f;
                switch (cell->GetSeparationLinePosition()) {
                    case Crosswords::SeparationLinePosition::Above1Div4: d = ch * 0.25f; break;
                    case Crosswords::SeparationLinePosition::Above1Div3: d = ch / 3.0f; break;
                    case Crosswords::SeparationLinePosition::Middle: d = ch * 0.5f; break;
                    case Crosswords::SeparationLinePosition::Below1Div3: d = (ch + ch) / 3.0f; break;
                    case Crosswords::SeparationLinePosition::Below1Div4: d = ch * 3.0f * 0.25f; break;
                }
                segment(clueStyle == 3 ? white : black, x0 + cw * 0.02f, y0 - d, x0 + cw * 0.98f, y0 - d);
            }
            if (clueStyle == 3 && column < W && dynamic_cast<QuestionCell*>(crossword.Cells[column + 1][row]))
                segment(white, x0 + cw, y0, x0 + cw, y0 - ch);
            if (clueStyle == 3 && row < H && dynamic_cast<QuestionCell*>(crossword.Cells[column][row + 1]))
                segment(white, x0, y0 - ch, x0 + cw, y0 - ch);
            auto bent = [&](float ax, float ay, float bx, float by, float cx, float cy) {
                segment(arrows, ax, ay, bx, by);
                segment(arrows, bx, by, cx, cy);
            };
            if (cell->HasLeftDownArrow())
                bent(x0, y0 - 0.05f * ch, x0 - 0.22f * cw, y0 - 0.05f * ch, x0 - 0.22f * cw, y0 - 0.15f * ch);
            if (cell->HasRightDownArrow())
                bent(x0 + cw, y0 - 0.05f * ch, x0 + 1.22f * cw, y0 - 0.05f * ch, x0 + 1.22f * cw, y0 - 0.15f * ch);
            if (cell->HasDownRightArrow())
                bent(x0 + 0.05f * cw, y0 - ch, x0 + 0.05f * cw, y0 - 1.21f * ch, x0 + 0.15f * cw, y0 - 1.21f * ch);
            if (cell->HasUpRightArrow())
                bent(x0 + 0.05f * cw, y0, x0 + 0.05f * cw, y0 + 0.21f * ch, x0 + 0.15f * cw, y0 + 0.21f * ch);
        }
    }
    black.Draw();
    white.Draw();
}

class Preview {
public:
    Preview(const CrosswordData& data, std::vector<Combination> combinations)
        : _data(data), _combinations(std::move(combinations)) {}

    // Builds the scene of one combination.
    void Build(std::size_t index) {
        const Combination& c = _combinations[index];
        _crossword = std::make_unique<Crossword>(_data, "_preview");

        Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>()->BackgroundColor =
            c.Style->IsDarkMode ? Engine::Color::FromRgba8(0x12, 0x14, 0x18) : Engine::Color::FromRgba8(0xE9, 0xEC, 0xF1);
        Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::CanvasScaler>()->ReferenceHeight =
            CellSize * static_cast<float>(_data.Height) + 2 * Margin;
        auto* canvasRect = canvas->GetRectTransform();
        canvasRect->SetAnchorMin({0, 0});
        canvasRect->SetAnchorMax({1, 1});
        canvasRect->SetSizeDelta({0, 0});

        Engine::GameObject* field = Engine::GameObject::CreateUI("Field", canvas);
        auto* rect = field->GetRectTransform();
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        rect->SetAnchoredPosition({Margin, -Margin});
        rect->SetSizeDelta({CellSize * static_cast<float>(_data.Width), CellSize * static_cast<float>(_data.Height)});

        // As the field controller lays out its cells.
        std::vector<QuestionCellElement*> clueViews;
        const Engine::Color arrowColor =
            c.Style->ArrowLinesColor == LinesColor::White ? Engine::Color::White() : Engine::Color::Black();
        for (int y = 1; y <= _crossword->Height; ++y) {
            for (int x = 1; x <= _crossword->Width; ++x) {
                CellBase* cell = _crossword->Cells[x][y];
                Engine::GameObject* view = nullptr;
                if (auto* letter = dynamic_cast<LetterCell*>(cell)) {
                    auto* element = Engine::Instantiate(*c.Style->LetterCellTemplates[c.FontStyle - 1], field);
                    element->SetLetterCell(letter);
                    letter->CellElement = element;
                    view = element->GetGameObject();
                } else if (auto* clue = dynamic_cast<QuestionCell*>(cell)) {
                    auto* element = Engine::Instantiate(*c.Style->QuestionCellTemplates[c.ClueStyle - 1], field);
                    element->SetQuestionCell(clue);
                    element->SetArrowsColor(arrowColor);
                    clue->CellElement = element;
                    clueViews.push_back(element);
                    view = element->GetGameObject();
                }
                if (view == nullptr) continue;
                view->GetTransform()->SetLocalScale({1, 1, 1});
                view->GetTransform()->SetLocalPosition({CellSize * (x - 0.5f), -CellSize * (y - 0.5f), 0});
            }
        }
        for (QuestionCellElement* view : clueViews) view->GetGameObject()->SetAsLastSibling();

        // Some letters in each state, and a selected word.
        std::vector<LetterCell*> letters = _crossword->GetLetterCells();
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (i % 3 == 0) letters[i]->PutLetter(letters[i]->CorrectLetter);
            if (i % 11 == 4) letters[i]->SetCorrectLetter();
        }
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (i % 7 == 5) {
                letters[i]->PutLetter(letters[i]->CorrectLetter == "X" ? "Y" : "X");
                letters[i]->MarkError();
            }
        }
        _selected = _crossword->Questions[1]->Word;
        for (LetterCell* cell : _selected->Cells)
            static_cast<LetterCellElement*>(cell->CellElement)->BackgroundImage->SetColor(c.Style->HighlightedColor);
        static_cast<LetterCellElement*>(_selected->Cells[1]->CellElement)->BackgroundImage->SetColor(c.Style->SelectedColor);

        auto makeLines = [&](const char* name, Engine::Color color) {
            auto* line = Stretched(name, canvas)->AddComponent<Engine::LineObject>();
            line->SetColor(color);
            line->Width = 2.0f;
            return line;
        };
        _black = makeLines("BlackLines", Engine::Color::FromRgba8(0x1C, 0x1F, 0x26));
        _white = makeLines("WhiteLines", Engine::Color::FromRgba8(0xF4, 0xF6, 0xF9));
        _field = rect;
        _style = &c;
    }

    // After the first frame: the lines and the clue mark of the selected word.
    void Decorate() {
        DrawLines(*_crossword, *_field, *_style->Style, _style->ClueStyle, *_black, *_white);
        Crosswords::MetagameEvents::WordSelected.Publish(_selected);
    }

    std::size_t Count() const { return _combinations.size(); }
    const Combination& At(std::size_t i) const { return _combinations[i]; }

private:
    const CrosswordData& _data;
    std::vector<Combination> _combinations;
    std::unique_ptr<Crossword> _crossword;
    Word* _selected = nullptr;
    Engine::RectTransform* _field = nullptr;
    Engine::LineObject* _black = nullptr;
    Engine::LineObject* _white = nullptr;
    const Combination* _style = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [PUZZLE_FILE] [DIFFICULTY] [NUMBER]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::filesystem::path puzzles =
        argc > 2 ? std::filesystem::path(argv[2]) : Engine::Resources::DefaultRoot() / "puzzles/english.json";
    const std::string difficulty = argc > 3 ? argv[3] : "Easy";
    const int number = argc > 4 ? std::stoi(argv[4]) : 1;
    std::filesystem::create_directories(out);

    Assets::Scripts::CrosswordsPool pool = Assets::Scripts::CrosswordsPoolLoader::LoadFile(puzzles);
    const CrosswordData* data = nullptr;
    for (const CrosswordData& record : pool.Crosswords)
        if (Engine::EnumToString(record.Difficulty) == difficulty && record.Number == number) data = &record;
    if (data == nullptr) {
        std::fprintf(stderr, "no puzzle %s %d in %s\n", difficulty.c_str(), number, puzzles.string().c_str());
        return 1;
    }

    Engine::AppOptions options;
    options.Headless = true;
    options.Width = static_cast<int>((CellSize * data->Width + 2 * Margin) * PixelsPerUnit);
    options.Height = static_cast<int>((CellSize * data->Height + 2 * Margin) * PixelsPerUnit);
    options.Frames = 1000000;  // the frames are run one by one below
    options.DataDir = (std::filesystem::temp_directory_path() / "cw_cellviews_preview").string();
    Engine::SdlApplication app({"CellViewsPreview", "1.0.0", "Cell views"}, options);

    Crosswords::Scenes::GridStyleAssets assets;
    std::vector<Combination> combinations;
    // Built inside the first scene, so that the templates exist before the views are copied.
    std::unique_ptr<Preview> preview;
    app.RegisterScene(0, "Start", [&](Engine::Scene&) {
        Engine::GameObject* settings = Engine::GameObject::Create("UISettings");
        Crosswords::Scenes::UISettingsBuilder::AddTo(settings);
        Engine::DontDestroyOnLoad(settings);
        for (const GridStyle* style : assets.LoadAll())
            for (int clue = 1; clue <= 3; ++clue)
                for (int font = 1; font <= 3; ++font) combinations.push_back({style, clue, font});
        preview = std::make_unique<Preview>(*data, combinations);
    });
    for (int i = 0; i < 27; ++i)
        app.RegisterScene(i + 1, "Preview" + std::to_string(i), [&, i](Engine::Scene&) { preview->Build(i); });
    if (!app.Start(0)) return 1;
    app.RunFrame();

    int failures = 0;
    for (std::size_t i = 0; i < preview->Count(); ++i) {
        Engine::SceneManager::LoadScene(static_cast<int>(i) + 1);
        app.RunFrame();
        preview->Decorate();
        app.RunFrame();
        app.RunFrame();
        const Combination& c = preview->At(i);
        std::string name = c.Style->Name.substr(c.Style->Name.rfind('/') + 1) + "-clue" + std::to_string(c.ClueStyle) +
                           "-font" + std::to_string(c.FontStyle) + ".png";
        if (!app.Screenshot((out / name).string())) ++failures;
    }
    preview.reset();
    app.Finish();
    return failures == 0 ? 0 : 1;
}
