// Draws a real puzzle on the playing field headlessly in every grid style,
// clue style and font style and writes one PNG per combination, to look at the
// styles the way a player sees them. The field is the game's own: the field
// controller lays out the views from the style's templates, the selection
// paints them, the grid lines are drawn over them by the line component, all
// in the scene set-up the lines expect (a scroll view across the screen's
// width with the grid as its direct child, the line objects in a canvas above
// it clipped to the same area). The grid fills the width, as at the start of a
// game, and the puzzle is half played through taps, typed letters and hints:
// whole and part words, a solved letter and word, a wrong letter marked as an
// error, and at the end the player's tap on the wrong letter.
//
//     look_cellviews_preview OUT_DIR [PUZZLE_FILE] [DIFFICULTY] [NUMBER] [WIDTH]
//     look_cellviews_preview --clue-sizes [PUZZLE_FILE]
//
// It also lists every clue text that does not fit its box at the smallest
// font size of its style.

#include <CLI/CLI.hpp>
#include <cw/Version.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/CrosswordsPoolLoader.h"
#include "field/CrosswordField.h"
#include "field/CrosswordSelection.h"
#include "field/FieldLines.h"
#include "field/LetterCellElement.h"
#include "field/QuestionCellElement.h"
#include "frame/MetagameEvents.h"
#include "look/GridStyle.h"
#include "look/GridStyleData.h"
#include "look/LayoutData.h"
#include "model/Crossword.h"
#include "model/CurrentCrosswordData.h"
#include "model/Question.h"
#include "persistence/GameState.h"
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
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/GridStyleAssets.h"
#include "scenes/UISettingsBuilder.h"

namespace {

using namespace Assets::Scripts::CrosswordModel;
using Assets::Scripts::CrosswordField;
using Assets::Scripts::CrosswordSelection;
using Assets::Scripts::GameState;
using Assets::Scripts::Views::LetterCellElement;
using Assets::Scripts::Views::QuestionCellElement;
using Crosswords::GridStyle;
using Crosswords::MetagameEvents;

constexpr float CellSize = 150.0f;

struct Combination {
    const GridStyle* Style;
    int ClueStyle;
    int FontStyle;

    std::string FileName() const {
        return Style->Name.substr(Style->Name.rfind('/') + 1) + "-clue" + std::to_string(ClueStyle) + "-font" +
               std::to_string(FontStyle) + ".png";
    }
};

Engine::GameObject* Stretched(std::string name, Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::CreateUI(std::move(name), parent);
    auto* rect = object->GetRectTransform();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return object;
}

Engine::GameObject* RootCanvas(std::string name, int sortingOrder) {
    Engine::GameObject* canvas = Stretched(std::move(name), nullptr);
    canvas->AddComponent<Engine::Canvas>()->SortingOrder = sortingOrder;
    return canvas;
}

// The colours of the two line objects (the scene's values).
constexpr Engine::Color BlackLinesColor = Engine::Color::FromRgba8(0x1C, 0x1F, 0x26);
constexpr Engine::Color WhiteLinesColor = Engine::Color::FromRgba8(0xF4, 0xF6, 0xF9);

// The field of one combination and the player's moves on it.
class Preview {
public:
    Preview(std::string idPostfix, float screenHeight) : _idPostfix(std::move(idPostfix)), _screenHeight(screenHeight) {}

    void SetPuzzle(const CrosswordData& data) { _data = &data; }

    void Build(const Combination& c) {
        _combination = c;
        GameState& game = GameState::Instance();
        game.ClueStyleOptionNumber = c.ClueStyle;
        game.FontStyleOptionNumber = c.FontStyle;
        _styleData.Current = c.Style;
        _selection.GridStyleData = &_styleData;
        _selection.SelectedCell = nullptr;
        _selection.SelectedWord = nullptr;

        Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>()->BackgroundColor = c.Style->DefaultColor;

        // The screens' canvas: the scroll view across the screen, the grid in it.
        Engine::GameObject* views = RootCanvas("ViewsCanvas", 0);
        views->AddComponent<Engine::CanvasScaler>()->ReferenceHeight = _screenHeight;
        Engine::GameObject* area = Stretched("FieldScrollRect", views);
        area->AddComponent<Engine::Image>()->SetColor(c.Style->DefaultColor);
        area->AddComponent<Engine::RectMask2D>();
        Engine::GameObject* field = Engine::GameObject::CreateUI("Field", area);
        Engine::RectTransform* fieldRect = field->GetRectTransform();
        fieldRect->SetAnchorMin({0, 1});
        fieldRect->SetAnchorMax({0, 1});
        fieldRect->SetPivot({0, 1});
        fieldRect->SetSizeDelta({0, 0});
        fieldRect->SetAnchoredPosition({0, 0});
        auto* scroll = area->AddComponent<Engine::ScrollRect>();
        scroll->Content = fieldRect;
        scroll->Movement = Engine::MovementType::Elastic;

        auto* layout = Engine::GameObject::Create("LayoutData")->AddComponent<Crosswords::LayoutData>();
        layout->ScrollRect = area->GetRectTransform();

        _field = Engine::GameObject::Create("CrosswordField")->AddComponent<CrosswordField>();
        _field->Data = &_holder;
        _field->Selection = &_selection;
        _field->GridStyleData = &_styleData;
        _field->FieldScrollRect = area->GetRectTransform();
        _field->Field = fieldRect;

        // The lines' canvas over it, clipped to the same area.
        Engine::GameObject* linesCanvas = RootCanvas("LinesCanvas", 1);
        Engine::GameObject* viewport = Stretched("LinesViewport", linesCanvas);
        viewport->AddComponent<Engine::RectMask2D>();
        layout->LinesCanvas = linesCanvas->GetRectTransform();
        auto makeLines = [&](const char* name, Engine::Color color) {
            auto* lines = Stretched(name, viewport)->AddComponent<Engine::LineObject>();
            lines->SetColor(color);
            lines->Width = std::max(1.5f, 3.0f * Engine::CanvasScaler::ScaleFactor());
            return lines;
        };
        auto* lines = linesCanvas->AddComponent<Crosswords::FieldLines>();
        lines->LayoutData = layout;
        lines->GameState = &game;
        lines->GridStyleData = &_styleData;
        lines->BlackLines = makeLines("BlackLines", BlackLinesColor);
        lines->WhiteLines = makeLines("WhiteLines", WhiteLinesColor);
        lines->Field = fieldRect;
        lines->ViewsCanvas = views->GetRectTransform();
        lines->ScrollView = scroll;
        lines->KeepBorderInside = true;
    }

    // Opens the puzzle as the gameplay does: the field is laid out, the lines
    // hear of the new crossword, and the grid is scaled to fill the width.
    void Open() {
        _holder.SetCrossword(std::make_shared<Crossword>(*_data, _idPostfix));
        _field->Initialize();
        Crossword* crossword = _holder.Crossword();
        MetagameEvents::CrosswordStarted.Publish(crossword);
        Engine::RectTransform* field = _field->Field;
        const float scale = _field->FieldScrollRect->Width() / field->GetRect().width;
        field->SetLocalScale({scale, scale, 1.0f});
        MetagameEvents::FieldZoomChanged.Publish();
    }

    // The player's moves, once the views have seen their first frame.
    void Play() {
        Crossword& crossword = *_holder.Crossword();
        const auto& questions = crossword.Questions;
        auto question = [&](std::size_t i) { return questions[i % questions.size()].get(); };

        // Whole words, typed right.
        for (std::size_t i : {0u, 2u, 3u, 6u, 10u, 13u, 17u, 21u})
            TypeWord(*question(i), -1, question(i)->Word->Cells.size());
        // The start of a word.
        TypeWord(*question(8), -1, 2);
        // Two words with one wrong letter each.
        TypeWord(*question(4), 1, question(4)->Word->Cells.size());
        TypeWord(*question(19), 0, question(19)->Word->Cells.size());
        // Hints: one letter, one whole word, then the check for wrong letters.
        SelectWord(*question(11));
        _field->SolveSelectedLetter();
        SelectWord(*question(15));
        _field->SolveSelectedWord();
        _field->MarkError();
        // The player taps the wrong letter to correct it.
        for (LetterCell* cell : crossword.GetLetterCells())
            if (cell->State == LetterCellState::Error) {
                Tap(*cell);
                break;
            }
    }

    // Clue texts that do not fit their boxes at the style's smallest size.
    void ReportCrampedClues() const {
        const std::string name = _combination.FileName();
        for (const auto& question : _holder.Crossword()->Questions) {
            auto* view = static_cast<QuestionCellElement*>(question->QuestionCell->CellElement);
            for (Engine::Text* text : view->GetGameObject()->GetComponentsInChildren<Engine::Text>()) {
                const Engine::TextLayoutResult& layout = text->Layout();
                if (!layout.Fits || layout.BrokeWord)
                    std::printf("%s: clue \"%s\" %s at size %d\n", name.c_str(), text->GetText().c_str(),
                                layout.Fits ? "breaks a word" : "does not fit", layout.Size);
            }
        }
    }

    // Adds the fitted size of every clue text to `sizes` (index: size), and
    // lists the texts that end at the style's smallest size.
    void CountClueSizes(std::vector<int>& sizes) const {
        for (const auto& question : _holder.Crossword()->Questions) {
            auto* view = static_cast<QuestionCellElement*>(question->QuestionCell->CellElement);
            for (Engine::Text* text : view->GetGameObject()->GetComponentsInChildren<Engine::Text>()) {
                if (text->GetText() != question->GetFormatedText()) continue;  // the other clue of the cell
                const Engine::TextLayoutResult& layout = text->Layout();
                const auto size = static_cast<std::size_t>(layout.Size);
                if (sizes.size() <= size) sizes.resize(size + 1, 0);
                ++sizes[size];
                if (layout.Size <= text->MinSize || !layout.Fits || layout.BrokeWord)
                    std::printf("%s %d: size %d%s%s \"%s\"\n", Engine::EnumToString(_data->Difficulty).c_str(),
                                _data->Number, layout.Size, layout.Fits ? "" : ", does not fit",
                                layout.BrokeWord ? ", breaks a word" : "", text->GetText().c_str());
            }
        }
    }

private:
    void SelectWord(const Question& question) {
        for (int tap = 0; tap < 2 && _selection.SelectedWord != question.Word; ++tap) {
            Engine::PointerEventData event;
            static_cast<QuestionCellElement*>(question.QuestionCell->CellElement)->OnPointerClick(event);
        }
    }

    static void Tap(const LetterCell& cell) {
        Engine::PointerEventData event;
        static_cast<LetterCellElement*>(cell.CellElement)->OnPointerClick(event);
    }

    // Types `count` letters into the word from its start; the letter at `wrongAt` is a wrong one.
    void TypeWord(const Question& question, int wrongAt, std::size_t count) {
        SelectWord(question);
        for (std::size_t i = 0; i < count && _selection.SelectedCell != nullptr; ++i) {
            const std::string& right = _selection.SelectedCell->CorrectLetter;
            const std::string wrong = right == "E" ? "A" : "E";
            MetagameEvents::LetterKeyClicked.Publish(static_cast<int>(i) == wrongAt ? wrong : right);
        }
    }

    const CrosswordData* _data = nullptr;
    std::string _idPostfix;
    float _screenHeight;
    Combination _combination{};
    Crosswords::GridStyleData _styleData;
    Crosswords::CrosswordData _holder;
    CrosswordSelection _selection;
    CrosswordField* _field = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Draws a half-played puzzle on the field in every grid, clue and font style.",
                 "look_cellviews_preview");
    cli.set_version_flag("--version", "look_cellviews_preview " + std::string(Crosswords::ProjectVersion));
    std::string outDir;
    std::string puzzleFile;
    std::string difficulty = "Normal";
    int number = 5;
    int width = 1080;
    std::vector<std::string> surveyFile;
    auto* surveyOption = cli.add_option("--clue-sizes", surveyFile,
                                        "list the clue texts that do not fit at their style's smallest size "
                                        "(in PUZZLE_FILE, default the English pool) instead of drawing")
                             ->expected(0, 1)
                             ->type_name("[PUZZLE_FILE]");
    cli.add_option("OUT_DIR", outDir, "the folder that receives one PNG per combination");
    cli.add_option("PUZZLE_FILE", puzzleFile, "the puzzle pool (default: the English pool of the assets)");
    cli.add_option("DIFFICULTY", difficulty, "Easy, Normal (default) or Difficult");
    cli.add_option("NUMBER", number, "the puzzle's number in its difficulty (default 5)")->check(CLI::PositiveNumber);
    cli.add_option("WIDTH", width, "the screen's width in pixels (default 1080)")->check(CLI::Range(64, 8192));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& failure) {
        // --help and --version end here with 0; a bad command line with 2.
        return cli.exit(failure) == 0 ? 0 : 2;
    }
    const bool survey = surveyOption->count() > 0;
    if (survey && !surveyFile.empty()) puzzleFile = surveyFile.front();
    if (!survey && outDir.empty()) {
        std::fprintf(stderr, "OUT_DIR is required (or --clue-sizes)\nRun with --help for more information.\n");
        return 2;
    }
    const std::filesystem::path out = outDir;
    const std::filesystem::path puzzles = !puzzleFile.empty() ? std::filesystem::path(puzzleFile)
                                                              : Engine::Resources::Root() / "puzzles/english.json";

    Assets::Scripts::CrosswordsPool pool = Assets::Scripts::CrosswordsPoolLoader::LoadFile(puzzles);
    const CrosswordData* data = nullptr;
    for (const CrosswordData& record : pool.Crosswords)
        if (Engine::EnumToString(record.Difficulty) == difficulty && record.Number == number) data = &record;
    if (survey && !pool.Crosswords.empty()) data = &pool.Crosswords.front();
    if (data == nullptr) {
        std::fprintf(stderr, "no puzzle %s %d in %s\n", difficulty.c_str(), number, puzzles.string().c_str());
        return 1;
    }
    if (!survey) std::filesystem::create_directories(out);

    // The grid fills the width; the screen is as high as the grid.
    const int height = static_cast<int>(static_cast<float>(width) * static_cast<float>(data->Height) /
                                        static_cast<float>(data->Width));
    Engine::AppOptions options;
    options.Headless = true;
    options.Width = width;
    options.Height = height;
    options.Frames = 1000000;  // the frames are run one by one below
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "cw_cellviews_preview";
    std::filesystem::remove_all(dataDir);  // no saved letters from an earlier run
    options.DataDir = dataDir.string();
    Engine::SdlApplication app({"CellViewsPreview", "1.0.0", "Cell views"}, options);

    Crosswords::Scenes::GridStyleAssets assets;
    std::vector<Combination> combinations;
    Preview preview(pool.IdPostfix, static_cast<float>(height));
    // The templates are made inside the first scene; they and the letter-state
    // colours are kept across the loads of the combinations' scenes.
    app.RegisterScene(0, "Start", [&](Engine::Scene&) {
        Engine::GameObject* settings = Engine::GameObject::Create("UISettings");
        Crosswords::Scenes::UISettingsBuilder::AddTo(settings);
        Engine::DontDestroyOnLoad(settings);
        for (const GridStyle* style : assets.LoadAll())
            for (int clue = 1; clue <= 3; ++clue)
                for (int font = 1; font <= 3; ++font) combinations.push_back({style, clue, font});
    });
    // One scene per field, built as a scene is, so that every component wakes
    // with its references set.
    const Combination* current = nullptr;
    app.RegisterScene(1, "Field", [&](Engine::Scene&) { preview.Build(*current); });
    if (!app.Start(0)) return 1;
    app.RunFrame();
    if (combinations.empty()) return 1;

    if (survey) {
        // Every puzzle of the pool in the first style: how large the clue texts end up.
        current = &combinations.front();
        std::vector<int> sizes;
        for (const CrosswordData& record : pool.Crosswords) {
            preview.SetPuzzle(record);
            Engine::SceneManager::LoadScene(1);
            app.RunFrame();
            preview.Open();
            app.RunFrame();
            preview.CountClueSizes(sizes);
        }
        std::printf("clue texts by fitted size (%s):\n", current->Style->Name.c_str());
        for (std::size_t size = 0; size < sizes.size(); ++size)
            if (sizes[size] > 0) std::printf("  %2zu: %d\n", size, sizes[size]);
        app.Finish();
        return 0;
    }

    int failures = 0;
    preview.SetPuzzle(*data);
    for (const Combination& c : combinations) {
        current = &c;
        Engine::SceneManager::LoadScene(1);
        app.RunFrame();
        preview.Open();
        app.RunFrame();
        preview.Play();
        for (int frame = 0; frame < 45; ++frame) app.RunFrame();  // the scroll settles
        preview.ReportCrampedClues();
        if (!app.Screenshot((out / c.FileName()).string())) ++failures;
    }
    app.Finish();
    return failures == 0 ? 0 : 1;
}
