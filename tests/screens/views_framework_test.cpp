// The view framework: showing, hiding and switching views with their events,
// the views controller's start, and the routing of the back key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/MetagameEvents.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ApplicationControl.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiFrame.h"
#include "screens/ViewBase.h"
#include "screens/ViewsController.h"
#include "tests/support/WorldFixture.h"

namespace ScreensTests {
namespace {

using Assets::Scripts::Views::ViewBase;
using Assets::Scripts::Views::ViewsController;
using Crosswords::MetagameEvents;

// A view that writes what happens to it into a shared journal.
class ProbeView final : public Engine::Cloneable<ProbeView, ViewBase> {
public:
    // Borrowed from the fixture, which MakeView sets up. While it is null the view writes nothing.
    std::vector<std::string>* Journal = nullptr;
    // When false, the back key falls through to the ViewBase default, so that default can be
    // tested with the same class.
    bool HandlesBack = true;

    void OnShow() override { Note("OnShow"); }
    void OnHide() override { Note("OnHide"); }
    void OnBackKey() override {
        if (HandlesBack)
            Note("OnBackKey");
        else
            ViewBase::OnBackKey();
    }

private:
    // Entries read "Menu OnShow": the object's name, then the step, so one list can hold several
    // views in their common order.
    void Note(const std::string& what) {
        if (Journal) Journal->push_back(GetGameObject()->Name() + " " + what);
    }
};

// Collects three sources in one journal: the overridden methods of each view, its own OnShown
// event and the global ViewShown event. Their relative order is what the tests compare.
class ViewsFrameworkTest : public Engine::Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::UiFrame::Reset();
        Engine::ApplicationControl::Reset();
        MetagameEvents::ViewShown.Subscribe([this](ViewBase* const& view) {
            Journal.push_back(view->GetGameObject()->Name() + " ViewShown");
        });
    }
    void TearDown() override {
        // The event is static and the lambda holds this fixture, so a subscription left behind
        // would write into a destroyed journal during the next test.
        MetagameEvents::ViewShown.UnSubscribe(Crosswords::GameEventBase::NoSubscriber);
        WorldFixture::TearDown();
        Engine::UiFrame::Reset();
        Engine::ApplicationControl::Reset();
    }

    // Builds a view with the Content child that showing and hiding switch on and off. Without a
    // parent it stands outside every controller's subtree.
    ProbeView* MakeView(const std::string& name, Engine::GameObject* parent = nullptr) {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent);
        auto* view = object->AddComponent<ProbeView>();
        view->Content = Engine::GameObject::Create("Content", object);
        view->Journal = &Journal;
        view->OnShown.AddListener([this](ViewBase* sender) { Journal.push_back(sender->GetGameObject()->Name() + " OnShown"); });
        return view;
    }

    void Frame() {
        Engine::UiFrame::Begin(1080, 1920);
        Step(1.0 / 60.0);
    }
    // Press and release need a frame each, because views hear the key on its release.
    void BackKey() {
        Engine::Input::State().KeyDown(Engine::KeyCode::Escape);
        Frame();
        Engine::Input::State().KeyUp(Engine::KeyCode::Escape);
        Frame();
    }
    // Hands over the entries and leaves the journal empty, so each check sees only what happened
    // since the last one.
    std::vector<std::string> Take() { return std::exchange(Journal, {}); }

    std::vector<std::string> Journal;
};

TEST_F(ViewsFrameworkTest, ShowHideAndSwitchRunTheirStepsInOrder) {
    ProbeView* menu = MakeView("Menu");
    ProbeView* options = MakeView("Options");
    menu->Show();
    EXPECT_TRUE(menu->IsActive());
    // The view's own method runs first, then its listeners, then the global event.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Menu OnShow", "Menu OnShown", "Menu ViewShown"}));

    menu->SwitchTo(options);
    EXPECT_FALSE(menu->IsActive());
    EXPECT_TRUE(options->IsActive());
    // The old view is hidden before the new one is shown, and hiding raises no event beyond
    // OnHide.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Menu OnHide", "Options OnShow", "Options OnShown", "Options ViewShown"}));

    // To itself: hidden and shown again, with every event.
    options->SwitchTo(options);
    EXPECT_TRUE(options->IsActive());
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"Options OnHide", "Options OnShow", "Options OnShown", "Options ViewShown"}));

    // IsActive is the content's own flag, not its visibility.
    options->GetGameObject()->SetActive(false);
    // The parent is now inactive, so the content cannot be seen, yet its own flag is still set.
    EXPECT_TRUE(options->IsActive());
}

TEST_F(ViewsFrameworkTest, TheControllerHidesItsViewsQuietlyAndShowsTheStartViewOnce) {
    Engine::GameObject* root = Engine::GameObject::Create("Views");
    auto* controller = root->AddComponent<ViewsController>();
    ProbeView* menu = MakeView("Menu", root);
    ProbeView* options = MakeView("Options", root);
    ProbeView* nested = MakeView("Nested", options->GetGameObject());
    ProbeView* hidden = MakeView("Hidden", root);
    hidden->GetGameObject()->SetActive(false);
    ProbeView* gameplay = MakeView("Gameplay");  // outside the subtree
    ProbeView* outside = MakeView("Outside");
    // All contents start switched on, so a view that is off afterwards must have been hidden by
    // the controller.
    for (ProbeView* view : {menu, options, nested, hidden, gameplay, outside}) view->Content->SetActive(true);
    controller->StartView = menu;
    controller->GameplayView = gameplay;

    Frame();
    // The inactive view is left out and the nested one is found. The gameplay view is added at the
    // end although it lies outside the subtree, while the other outside view is not taken in.
    EXPECT_EQ(controller->Views(), (std::vector<ViewBase*>{menu, options, nested, gameplay}));
    // No OnHide appears for the views that were switched off: the controller turns off their
    // content without running the hide steps.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Menu OnShow", "Menu OnShown", "Menu ViewShown"}));
    EXPECT_TRUE(menu->IsActive());
    for (ProbeView* view : {options, nested, gameplay}) EXPECT_FALSE(view->IsActive());
    // A view the controller does not list keeps its state.
    EXPECT_TRUE(outside->IsActive());
}

TEST_F(ViewsFrameworkTest, TheBackKeyGoesToTheFirstActiveViewOfTheList) {
    Engine::GameObject* root = Engine::GameObject::Create("Views");
    auto* controller = root->AddComponent<ViewsController>();
    ProbeView* menu = MakeView("Menu", root);
    ProbeView* options = MakeView("Options", root);
    ProbeView* gameplay = MakeView("Gameplay");
    controller->StartView = menu;
    controller->GameplayView = gameplay;
    Frame();
    // Drops the entries from showing the start view, so the checks below see back key entries
    // only.
    Take();

    // Nothing active: nobody hears it.
    menu->Content->SetActive(false);
    BackKey();
    EXPECT_TRUE(Take().empty());

    // Two active: only the first in list order; the gameplay view, last, only when alone.
    options->Content->SetActive(true);
    gameplay->Content->SetActive(true);
    BackKey();
    // The gameplay view is active too but stands later in the list, and the search stops at the
    // first active view.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Options OnBackKey"}));
    options->Content->SetActive(false);
    BackKey();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Gameplay OnBackKey"}));

    // Held down is not released: nothing yet.
    Engine::Input::State().KeyDown(Engine::KeyCode::Escape);
    // A frame with the key down, to show that pressing alone triggers nothing.
    Frame();
    EXPECT_TRUE(Take().empty());
    Engine::Input::State().KeyUp(Engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Gameplay OnBackKey"}));
}

TEST_F(ViewsFrameworkTest, TheDefaultBackKeyOnlyWritesALineAndTheMenuCanGoToTheBackground) {
    ProbeView* popup = MakeView("Popup");
    popup->HandlesBack = false;
    // Called directly, without a controller, so the line in the log can only come from the view's
    // own default.
    popup->OnBackKey();
    EXPECT_TRUE(Log().Contains("OnBackKey is not implemented for View: Popup"));

    int movedToBack = 0;
    Engine::ApplicationControl::SetMoveToBackgroundHandler([&] { ++movedToBack; });
    popup->AndroidMoveGameToBack();
    EXPECT_EQ(movedToBack, 1);
}

}  // namespace
}  // namespace ScreensTests
