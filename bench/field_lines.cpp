// One grid-lines redraw as a scroll movement triggers it, on the first
// Difficult puzzle of the English pool (10 x 14): grid, separation lines,
// clue-cell edges (clue style 3 only) and arrows rebuilt into both line
// objects and handed to them for drawing. Also counts the allocations a redraw
// makes once the crossword is laid out (there should be none).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>

#include "catalogue/CrosswordsPoolLoader.h"
#include "field/FieldLines.h"
#include "frame/MetagameEvents.h"
#include "look/GridStyle.h"
#include "look/GridStyleData.h"
#include "look/LayoutData.h"
#include "model/Crossword.h"
#include "persistence/GameState.h"
#include "platform/core/AwakeBatch.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/store/InMemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LineObject.h"

// Counts every allocation, to show that a redraw allocates nothing. The
// replacement pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
// Relaxed counting is enough, as no other data is ordered by this number. It is
// constant-initialised, so allocations made during static initialisation are counted too.
std::atomic<long> allocations{0};
}  // namespace

// Replaces the global operator for the whole program. The default new[] forwards here, so arrays
// count as well; direct malloc calls and over-aligned news do not.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhausted memory, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Assets::Scripts::Difficulty;
using Assets::Scripts::CrosswordModel::Crossword;
using Assets::Scripts::CrosswordModel::CrosswordData;

// The pool is parsed on the first call and kept for the life of the program, which keeps the
// returned reference valid across benchmark runs.
const CrosswordData& DifficultRecord() {
    static const auto pool = Assets::Scripts::CrosswordsPoolLoader::LoadFile(CW_SOURCE_DIR "/assets/puzzles/english.json");
    for (const CrosswordData& record : pool.Crosswords)
        if (record.Difficulty == Difficulty::Difficult && record.Number == 1) return record;
    throw std::runtime_error("The English pool has no Difficult puzzle number 1.");
}

// Anchors on the parent's opposite corners with no size delta make the rect follow the parent's
// size.
void Stretch(Engine::RectTransform* rect) {
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
}

void BM_GridLinesRedraw(benchmark::State& state) {
    const int clueStyle = static_cast<int>(state.range(0));
    // The previous store is held here and put back at the end, so the run leaves the installed
    // preferences as it found them.
    auto previousStore = Engine::PlayerPrefs::Install(std::make_unique<Engine::InMemoryPreferenceStore>());
    Engine::CanvasScaler::Apply(1080, 1920);
    const CrosswordData& record = DifficultRecord();
    auto crossword = std::make_unique<Crossword>(record, "");

    Crosswords::GridStyle style;
    Crosswords::GridStyleData styleData;
    // Components below keep the addresses of these locals, so World::Reset has to run before they
    // go out of scope.
    styleData.Current = &style;
    Assets::Scripts::GameState game;
    game.ClueStyleOptionNumber = clueStyle;

    // The scroll view between keyboard and header, the grid in it at the zoom of a phone.
    Engine::GameObject* views = Engine::GameObject::CreateUI("Views");
    Stretch(views->GetRectTransform());
    Engine::GameObject* scroll = Engine::GameObject::CreateUI("ScrollRect", views);
    Stretch(scroll->GetRectTransform());
    scroll->GetRectTransform()->SetOffsetMin({0.0f, 640.0f});
    scroll->GetRectTransform()->SetOffsetMax({0.0f, -160.0f});
    Engine::RectTransform* field = Engine::GameObject::CreateUI("Field", scroll)->GetRectTransform();
    field->SetAnchorMin({0.0f, 1.0f});
    field->SetAnchorMax({0.0f, 1.0f});
    field->SetPivot({0.0f, 1.0f});
    // 150 units a cell: 10 x 14 cells give 1500 x 2100, which the 0.72 scale brings to 1080 x
    // 1512.
    field->SetSizeDelta({150.0f * static_cast<float>(record.Width), 150.0f * static_cast<float>(record.Height)});
    field->SetLocalScale({0.72f, 0.72f, 1.0f});
    Engine::GameObject* lines = Engine::GameObject::CreateUI("Lines");
    auto* black = Engine::GameObject::CreateUI("BlackLines", lines)->AddComponent<Engine::LineObject>();
    auto* white = Engine::GameObject::CreateUI("WhiteLines", lines)->AddComponent<Engine::LineObject>();
    auto* layout = Engine::GameObject::CreateUI("Layout")->AddComponent<Crosswords::LayoutData>();
    layout->ScrollRect = scroll->GetRectTransform();

    Crosswords::FieldLines* fieldLines = nullptr;
    {
        // The scope closes the batch only when all references of FieldLines are set, and before
        // CrosswordStarted is published.
        Engine::AwakeBatch batch;
        fieldLines = Engine::GameObject::Create("FieldLines")->AddComponent<Crosswords::FieldLines>();
        fieldLines->LayoutData = layout;
        fieldLines->GameState = &game;
        fieldLines->GridStyleData = &styleData;
        fieldLines->BlackLines = black;
        fieldLines->WhiteLines = white;
        fieldLines->Field = field;
        fieldLines->ViewsCanvas = views->GetRectTransform();
    }
    Crosswords::MetagameEvents::CrosswordStarted.Publish(crossword.get());

    // Taken after the crossword has been announced, so the set-up's allocations stay out of the
    // count.
    const long before = allocations.load();
    float y = 0.0f;
    for (auto _ : state) {
        // Runs 1.5, 3.0 and so on up to 201, the first value above 200, then starts again at 0: a
        // cycle of 135 redraws in which no two neighbours share a position.
        y = y > 200.0f ? 0.0f : y + 1.5f;  // a finger dragging the grid up
        field->SetAnchoredPosition({-12.0f, y});
        fieldLines->OnValueChanged({0.0f, 0.0f});
        // Together with the clobber this makes the compiler treat the points as used, so it cannot
        // drop the work that produced them.
        benchmark::DoNotOptimize(black->DrawnPoints().data());
        benchmark::ClobberMemory();
    }
    // Read before the counters and the label are filled in, since their strings and map entries
    // may allocate too.
    const long made = allocations.load() - before;

    // Size of the last redraw only, not a sum or a mean over the run.
    state.counters["points"] = static_cast<double>(black->DrawnPoints().size() + white->DrawnPoints().size());
    // kAvgIterations divides by the iteration count: 500 allocations in 1000 redraws would show as
    // 0.5.
    state.counters["allocs_per_redraw"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    state.SetLabel("Difficult " + std::to_string(record.Width) + "x" + std::to_string(record.Height) +
                   ", clue style " + std::to_string(clueStyle));

    // The crossword was published as a raw pointer, so the close is announced and the world
    // emptied before it is freed.
    Crosswords::MetagameEvents::CrosswordClosed.Publish();
    Engine::World::Reset();
    crossword.reset();
    Engine::PlayerPrefs::Install(std::move(previousStore));
}

}  // namespace

// Style 3 also draws the clue-cell edges, so the gap between the two results is roughly their
// cost.
BENCHMARK(BM_GridLinesRedraw)->Arg(1)->Arg(3)->ArgName("clue_style")->Unit(benchmark::kMicrosecond);
