// The two layouts and the safe area on a scene built like the gameplay canvas:
// the screen manager switches keyboards, scroll view, popups, scale and
// orientation elements when the screen changes shape, hides the gameplay
// screen while the device is turned but the screen has not followed, and
// allows landscape only on the gameplay screen; the layout offsets keep marked
// elements out of the unsafe areas and size the keyboards per game.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/BuildTargetsPool.h"
#include "frame/MetagameEvents.h"
#include "frame/TargetGame.h"
#include "look/LayoutData.h"
#include "look/LayoutOffsetSystem.h"
#include "look/OffsetItem.h"
#include "look/PlatformElement.h"
#include "look/PlatformElementsSystem.h"
#include "look/SafeAreaData.h"
#include "look/SafeAreaSystem.h"
#include "look/ScaleLayoutElement.h"
#include "look/ScreenManager.h"
#include "look/ScreenOrientationLayoutElement.h"
#include "platform/core/EnumNames.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "scenes/KeyboardBuilder.h"
#include "tests/support/WorldFixture.h"

namespace {

using Assets::Scripts::Build::BuildTargetsPool;
using Assets::Scripts::Build::TargetGame;
using Assets::Scripts::Build::TargetPlatform;
using Crosswords::LayoutData;
using Crosswords::LayoutOffsetSystem;
using Crosswords::MetagameEvents;
using Crosswords::OffsetItem;
using Crosswords::OffsetSize;
using Crosswords::SafeAreaData;
using Crosswords::ScreenManager;
using Crosswords::ScreenOrientation;
using Crosswords::ScreenOrientationLayout;
using Engine::DeviceOrientation;
using Engine::GameObject;

// Builds a small gameplay scene in code, lets the screen and offset systems work on it and
// compares the resulting sizes and active flags with worked values. Build makes the canvas and the
// manager for one game and screen size, Resize changes the simulated device, and stepping frames
// lets the manager notice. The LayoutOffsets tests reuse that scene but call the systems directly,
// so Build has to come before Offsets. The plain TEST cases check static functions and the safe
// area record without a scene.
GameObject* Stretched(const char* name, GameObject* parent) {
    GameObject* object = GameObject::CreateUI(name, parent);
    Engine::RectTransform* rect = object->GetRectTransform();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

// The scene pointers are null until Build has run, so a test calls it before anything else.
class ScreenLayouts : public Engine::Testing::WorldFixture {
protected:
    // Undoes what outlives a single test. The subscription goes first because its handler captures
    // this fixture and must not be called once the fixture is gone; the targets pool and the drag
    // threshold are reset so that the next test starts from the defaults.
    void TearDown() override {
        MetagameEvents::ScreenOrientationChanged.UnSubscribe(SubscriberId);
        WorldFixture::TearDown();
        BuildTargetsPool::UnloadForTests();
        Engine::EventSystem::Current().PixelDragThreshold = Engine::EventSystem::DefaultDragThreshold;
    }

    // A gameplay canvas with the three keyboards, the field's scroll view, the
    // popups' containers and one element per orientation layout, on a screen
    // of `width` x `height` pixels.
    void Build(TargetGame game, int width, int height) {
        // The pool is dropped before the folder is set, so that a pool loaded for an earlier game
        // does not serve this one. The keyboard height test builds for two games in turn and
        // depends on it.
        BuildTargetsPool::UnloadForTests();
        BuildTargetsPool::SetResourceFolder("targets/" + Engine::EnumToString(game));
        Resize(width, height);
        GameObject* canvas = Stretched("GameplayCanvas", nullptr);
        Layout = canvas->AddComponent<LayoutData>();
        Layout->GameplayCanvas = canvas->GetRectTransform();
        gameplay = Stretched("GameplayView", canvas);
        content = Stretched("Content", gameplay);
        Layout->ScrollRect = Stretched("FieldScrollRect", content)->GetRectTransform();
        // BuildAll has to run before the next lines, which pick HorizontalKeyboard from the
        // keyboards it stores in the layout record.
        Crosswords::Scenes::KeyboardBuilder::BuildAll(content, *Layout, true);
        Layout->HorizontalKeyboard = Layout->HorizontalKeyboardMobile;
        // The long side over the short side decides, so turning the screen does not change the
        // type: 2048 x 1536 gives 1.33 and is a tablet, 1080 x 1920 gives 1.78 and is a phone. The
        // cast keeps the division from being done in integers.
        Layout->IsTabletScreenType = static_cast<float>(std::max(width, height)) / std::min(width, height) < 1.4f;
        if (Layout->IsTabletScreenType) Layout->HorizontalKeyboard = Layout->HorizontalKeyboardTablet;
        GameObject* views = Stretched("ViewsRoot", nullptr);
        Layout->ViewsRoot = views->GetRectTransform();
        Layout->PopupsOffsetContainer = Stretched("PopupsOffset", views)->GetRectTransform();
        Layout->PopupsScaleContainer = Stretched("PopupsScale", Layout->PopupsOffsetContainer->GetGameObject())->GetRectTransform();
        for (ScreenOrientationLayout layout : {ScreenOrientationLayout::Vertical, ScreenOrientationLayout::Horizontal,
                                               ScreenOrientationLayout::HorizontalTablet,
                                               ScreenOrientationLayout::HorizontalMobile}) {
            GameObject* element = GameObject::CreateUI(Engine::EnumToString(layout), content);
            element->AddComponent<Crosswords::ScreenOrientationLayoutElement>()->Layout = layout;
            // The enum value is the index, and the tests read the array by number: 0 is Vertical,
            // 1 Horizontal, 2 HorizontalTablet and 3 HorizontalMobile.
            elements[static_cast<int>(layout)] = element;
        }
        scaled = GameObject::CreateUI("Scaled", content);
        // Left inactive for the whole test, to show that the manager scales hidden elements as
        // well.
        scaled->SetActive(false);
        scaled->AddComponent<Crosswords::ScaleLayoutElement>();
        lines = GameObject::Create("Lines");

        // Build steps no frame itself, so a test can still change the scene before the manager's
        // first update, as the landscape test does when it hides the content.
        manager = GameObject::Create("ScreenManager")->AddComponent<ScreenManager>();
        manager->LayoutData = Layout;
        manager->GameplayViewObject = gameplay;
        manager->GameplayViewContent = content;
        manager->Lines = lines;
        // With a height of zero the popups' scale is not held back by the room above the keyboard,
        // so the layout test can expect the plain ratio of the screen's sides.
        manager->PopupsHeight = 0.0f;
        MetagameEvents::ScreenOrientationChanged.Subscribe(SubscriberId, [this] { ++changes; });
    }
    // Sets the screen and the device together. Without a device argument the orientation follows
    // the shape, landscape when the width is greater and portrait otherwise, a square included.
    // Unknown therefore means "derive it" and cannot be set through this method; a test that needs
    // the device and the screen to disagree writes to Device() afterwards.
    void Resize(int width, int height, DeviceOrientation device = DeviceOrientation::Unknown) {
        Device().Width = width;
        Device().Height = height;
        Device().DeviceOrientationValue = device != DeviceOrientation::Unknown ? device
                                          : width > height                    ? DeviceOrientation::LandscapeLeft
                                                                              : DeviceOrientation::Portrait;
        // Brings the canvas scale in line with the new size at once, so that heights in canvas
        // units are right even in tests that step no frame.
        Engine::CanvasScaler::Apply(width, height);
    }
    bool Active(Engine::RectTransform* rect) const { return rect->GetGameObject()->ActiveSelf(); }

    // Build subscribes and TearDown unsubscribes with the same id, which is how the handler is
    // found again.
    static constexpr std::int32_t SubscriberId = 9002;
    LayoutData* Layout = nullptr;
    ScreenManager* manager = nullptr;
    GameObject* gameplay = nullptr;
    GameObject* content = nullptr;
    GameObject* lines = nullptr;
    GameObject* scaled = nullptr;
    GameObject* elements[4] = {};
    int changes = 0;
};

TEST_F(ScreenLayouts, AWideScreenSwitchesEverythingToTheHorizontalLayoutAndBack) {
    Build(TargetGame::ZorvikCrosswords, 1080, 2400);
    StepFrames(2);
    EXPECT_EQ(Layout->ScreenOrientation, ScreenOrientation::Vertical);
    EXPECT_EQ(changes, 1) << "published once before the first frame";
    EXPECT_TRUE(Active(Layout->VerticalKeyboard));
    EXPECT_FALSE(Active(Layout->HorizontalKeyboard));
    // The scroll view's lower edge is lifted by exactly the keyboard's height, so the field ends
    // where the keys begin.
    EXPECT_EQ(Layout->ScrollRect->OffsetMin().y, Layout->VerticalKeyboard->Height());

    Resize(2400, 1080);
    // Cleared here so that the count below covers only the messages of this one switch. Two frames
    // are stepped to show that the second one neither logs nor publishes again.
    Log().Clear();
    StepFrames(2);
    EXPECT_EQ(Layout->ScreenOrientation, ScreenOrientation::Horizontal);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Log().Texts(Engine::LogType::Info).size(), 1u);
    EXPECT_TRUE(Log().Contains("Change screen orientation: Horizontal"));
    EXPECT_TRUE(Active(Layout->HorizontalKeyboardMobile));
    EXPECT_FALSE(Active(Layout->VerticalKeyboard));
    EXPECT_EQ(Layout->ScrollRect->OffsetMin().y, Layout->HorizontalKeyboardMobile->Height());
    EXPECT_EQ(Layout->PopupsOffsetContainer->OffsetMin().y, Layout->HorizontalKeyboardMobile->Height());
    // The screen is 2400 wide and 1080 high, so popups grow by 2400 / 1080, about 2.22.
    EXPECT_NEAR(Layout->PopupsScaleContainer->LocalScale().x, 2400.0f / 1080.0f, 1e-4f);
    EXPECT_NEAR(scaled->GetTransform()->LocalScale().x, 2400.0f / 1080.0f, 1e-4f) << "inactive ones too";
    EXPECT_FALSE(elements[0]->ActiveSelf());
    EXPECT_TRUE(elements[1]->ActiveSelf());
    EXPECT_FALSE(elements[2]->ActiveSelf()) << "a phone hides the tablet elements";
    EXPECT_TRUE(elements[3]->ActiveSelf());

    Resize(1080, 2400);
    StepFrames(1);
    EXPECT_EQ(Layout->ScreenOrientation, ScreenOrientation::Vertical);
    // Going back must undo the landscape values as well: the offset returns to 0 and the scale to
    // 1 instead of keeping the keyboard's height and 2.22.
    EXPECT_EQ(Layout->PopupsOffsetContainer->OffsetMin().y, 0.0f);
    EXPECT_EQ(Layout->PopupsScaleContainer->LocalScale().x, 1.0f);
    EXPECT_TRUE(elements[0]->ActiveSelf());
    EXPECT_FALSE(elements[3]->ActiveSelf());
}

// 2048 / 1536 is 1.33, below the 1.4 limit in Build, so the tablet keyboard and element are
// expected in place of the mobile ones.
TEST_F(ScreenLayouts, ATabletInLandscapeShowsItsOwnElements) {
    Build(TargetGame::LumethCrosswords, 2048, 1536);
    StepFrames(2);
    EXPECT_EQ(Layout->ScreenOrientation, ScreenOrientation::Horizontal);
    EXPECT_TRUE(elements[2]->ActiveSelf());
    EXPECT_FALSE(elements[3]->ActiveSelf());
    EXPECT_TRUE(Active(Layout->HorizontalKeyboardTablet));
}

TEST_F(ScreenLayouts, WhileTheDeviceTurnsAheadOfTheScreenTheGameplayLinesAndKeyboardsHide) {
    Build(TargetGame::ZorvikCrosswords, 1080, 1920);
    StepFrames(2);
    struct Case {
        DeviceOrientation Device;
        bool Hidden;
    };
    // The screen stays upright throughout. Only the two landscape values hide the gameplay; FaceUp
    // and Unknown tell nothing about a turn and count as no conflict. The hiding cases come first,
    // so the later ones also prove that everything is shown again.
    for (const Case& c : {Case{DeviceOrientation::LandscapeLeft, true}, Case{DeviceOrientation::LandscapeRight, true},
                          Case{DeviceOrientation::FaceUp, false}, Case{DeviceOrientation::Unknown, false},
                          Case{DeviceOrientation::Portrait, false}}) {
        // Written directly because Resize would replace Unknown by an orientation derived from the
        // screen's shape.
        Device().DeviceOrientationValue = c.Device;
        StepFrames(1);
        EXPECT_EQ(gameplay->ActiveSelf(), !c.Hidden) << Engine::EnumToString(c.Device);
        EXPECT_EQ(lines->ActiveSelf(), !c.Hidden) << Engine::EnumToString(c.Device);
        EXPECT_EQ(Active(Layout->VerticalKeyboard), !c.Hidden) << Engine::EnumToString(c.Device);
        // The horizontal keyboard stays hidden in every case, since the layout itself has not
        // changed while the screen is still upright.
        EXPECT_FALSE(Active(Layout->HorizontalKeyboard));
    }
    // The screen follows: the horizontal layout shows everything again.
    Resize(1920, 1080);
    // Resize has set the device to LandscapeLeft along with the wide screen, so the two agree
    // again and one frame is enough.
    StepFrames(1);
    EXPECT_TRUE(gameplay->ActiveSelf());
    EXPECT_TRUE(Active(Layout->HorizontalKeyboard));
}

TEST_F(ScreenLayouts, LandscapeIsAllowedOnlyWhileTheGameplayScreenIsShown) {
    Build(TargetGame::ZorvikCrosswords, 1080, 1920);
    // The content object's active flag stands for the gameplay screen being shown; it is off
    // before the first frame, so landscape is refused from the start.
    content->SetActive(false);
    StepFrames(2);
    EXPECT_FALSE(Device().LandscapeLeftAllowed);
    content->SetActive(true);
    StepFrames(2);
    EXPECT_TRUE(Device().LandscapeLeftAllowed);
    EXPECT_TRUE(Device().LandscapeRightAllowed);
    EXPECT_EQ(Device().Requested, Engine::ScreenOrientationSetting::AutoRotation);
    content->SetActive(false);
    // Called directly, with no frame stepped, to show that the method applies the new state on its
    // own.
    manager->UpdateScreenOrientationSettings();
    EXPECT_FALSE(Device().LandscapeLeftAllowed);
    EXPECT_EQ(Device().Requested, Engine::ScreenOrientationSetting::Portrait);
    EXPECT_TRUE(Log().Contains("ScreenManager. Switch ON autorotate to landscape."));
    EXPECT_TRUE(Log().Contains("ScreenManager. Switch OFF autorotate to landscape."));
}

TEST(ScreenManagerRules, PopupsGrowInLandscapeAsFarAsTheyFitAboveTheKeyboard) {
    // Upright the scale is 1 whatever the other numbers are. In landscape it is the smaller of
    // width / height and, where given, room / popup height: 1288 / 1240 = 1.04 wins over 2.22 in
    // the third check, while 1.33 wins over 1400 / 1000 = 1.4 in the last.
    EXPECT_EQ(ScreenManager::PopupScale(ScreenOrientation::Vertical, 1080.0f, 2400.0f, 1920.0f, 1240.0f), 1.0f);
    EXPECT_NEAR(ScreenManager::PopupScale(ScreenOrientation::Horizontal, 2400.0f, 1080.0f), 2400.0f / 1080.0f, 1e-5f);
    EXPECT_NEAR(ScreenManager::PopupScale(ScreenOrientation::Horizontal, 2400.0f, 1080.0f, 1288.0f, 1240.0f),
                1288.0f / 1240.0f, 1e-5f);
    EXPECT_NEAR(ScreenManager::PopupScale(ScreenOrientation::Horizontal, 2048.0f, 1536.0f, 1400.0f, 1000.0f),
                2048.0f / 1536.0f, 1e-5f);
}

TEST(ScreenManagerRules, TheDragThresholdGrowsWithTheDensityOnly) {
    // The base is multiplied by the density over 160: 480 gives 10 * 3 = 30, and 200 gives 12.5,
    // which ends as 12. The result never drops below the base in these checks: 96 would give 6 but
    // stays at 10, as does a density of 0.
    EXPECT_EQ(ScreenManager::ScaledDragThreshold(10, 480.0f), 30);
    EXPECT_EQ(ScreenManager::ScaledDragThreshold(10, 200.0f), 12);
    EXPECT_EQ(ScreenManager::ScaledDragThreshold(10, 160.0f), 10);
    EXPECT_EQ(ScreenManager::ScaledDragThreshold(10, 96.0f), 10);
    EXPECT_EQ(ScreenManager::ScaledDragThreshold(10, 0.0f), 10);
}

// --- safe area and offsets ------------------------------------------------------

TEST(SafeAreaFractions, EachEdgeInPixelsAndAsAFractionOfTheScreen) {
    SafeAreaData data;
    data.ScreenWidth = 1125.0f;
    data.ScreenHeight = 2436.0f;
    // The rectangle is measured from the bottom left, so the top and right strips are what
    // remains: 2436 - 102 - 2202 = 132 and 1125 - 10 - 1095 = 20.
    data.SafeAreaRect = Engine::Rect(10.0f, 102.0f, 1095.0f, 2202.0f);
    EXPECT_NEAR(data.TopPercentage(), 132.0f / 2436.0f, 1e-6f);
    EXPECT_NEAR(data.BottomPercentage(), 102.0f / 2436.0f, 1e-6f);
    EXPECT_NEAR(data.LeftPercentage(), 10.0f / 1125.0f, 1e-6f);
    EXPECT_NEAR(data.RightPercentage(), 20.0f / 1125.0f, 1e-6f);
    EXPECT_EQ(data.TopPixels(), 132.0f);
    EXPECT_EQ(data.RightPixels(), 20.0f);
    EXPECT_EQ(data.ToString(), "(x:10.00, y:102.00, width:1095.00, height:2202.00)");
}

TEST(OffsetSizes, BannerIsNothingAndFullIsTheSafeArea) {
    EXPECT_EQ(LayoutOffsetSystem::Fraction(OffsetSize::None, 0.05f), 0.0f);
    EXPECT_EQ(LayoutOffsetSystem::Fraction(OffsetSize::Banner, 0.05f), 0.0f);
    EXPECT_EQ(LayoutOffsetSystem::Fraction(OffsetSize::SafeArea, 0.05f), 0.05f);
    EXPECT_EQ(LayoutOffsetSystem::Fraction(OffsetSize::Full, 0.05f), 0.05f);
    EXPECT_THROW(
        {
            try {
                // A value outside the enum must be refused with its number in the message. The
                // inner catch checks the text and throws again, because EXPECT_THROW has to see
                // the exception itself.
                LayoutOffsetSystem::Fraction(static_cast<OffsetSize>(7), 0.05f);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Not supported TopOffset: 7");
                throw;
            }
        },
        std::invalid_argument);
}

class LayoutOffsets : public ScreenLayouts {
protected:
    // The offsets system on the built scene with a safe area of insets (pixels).
    void Offsets(int left, int top, int right, int bottom) {
        // Turns the four insets into a rectangle measured from the bottom left. On 1125 x 2436,
        // insets of 30, 132, 60 and 102 give x 30, y 102, width 1035 and height 2202. It reads the
        // device's size, so Build must have run, and it must be set before the systems below are
        // initialized.
        Device().Safe = Engine::Rect(static_cast<float>(left), static_cast<float>(bottom),
                                     static_cast<float>(Device().Width - left - right),
                                     static_cast<float>(Device().Height - top - bottom));
        safeSystem.SafeAreaData = &safeArea;
        safeSystem.Initialize();
        offsets.Data = Layout;
        offsets.SafeAreaData = &safeArea;
        // Runs after the safe area system, because the offsets are worked out from the record that
        // system fills.
        offsets.Initialize();
    }
    // The object starts out filling the content, so whatever distance it shows from the edges
    // later comes from the offsets alone. One flag sets both the left and the right side.
    GameObject* Marked(const char* name, OffsetSize top, bool bottom, bool sides) {
        GameObject* object = Stretched(name, content);
        auto* item = object->AddComponent<OffsetItem>();
        item->TopOffset = top;
        item->HasBottomOffset = bottom;
        item->HasLeftOffset = sides;
        item->HasRightOffset = sides;
        return object;
    }

    // Declared before the two systems that keep its address, so it is destroyed after them.
    SafeAreaData safeArea;
    Crosswords::SafeAreaSystem safeSystem;
    LayoutOffsetSystem offsets;
};

TEST_F(LayoutOffsets, MarkedElementsKeepOutOfEveryUnsafeStripIncludingInactiveOnes) {
    Build(TargetGame::ZorvikCrosswords, 1125, 2436);
    GameObject* safe = Marked("Safe", OffsetSize::SafeArea, true, true);
    // Hidden before the offsets are applied, so the edges checked below were set while the element
    // was inactive.
    safe->SetActive(false);
    GameObject* banner = Marked("Banner", OffsetSize::Banner, false, false);
    Offsets(30, 132, 60, 102);
    // The canvas is 1920 units high, so one pixel is about 0.788 units: the 102-pixel strip at the
    // bottom ends near 80.4 and the top edge lies near 1816.
    const float units = 1920.0f / 2436.0f;  // canvas units per pixel
    const Engine::Rect rect = safe->GetRectTransform()->WorldRect();
    EXPECT_NEAR(rect.YMax(), (2436.0f - 132.0f) * units, 0.05f);
    EXPECT_NEAR(rect.YMin(), 102.0f * units, 0.05f);
    EXPECT_NEAR(rect.XMin(), 30.0f * units, 0.05f);
    EXPECT_NEAR(rect.XMax(), (1125.0f - 60.0f) * units, 0.05f);
    // The banner size reserves nothing, although the top strip is 132 pixels high.
    EXPECT_EQ(banner->GetRectTransform()->OffsetMax().y, 0.0f);
    EXPECT_TRUE(Log().Contains("Update Safe Area: (x:30.00, y:102.00, width:1035.00, height:2202.00)"));
    EXPECT_EQ(Layout->PopupsOffsetContainer->OffsetMax().y, 0.0f) << "no top offset for popups in portrait";
}

TEST_F(LayoutOffsets, KeyboardHeightsPerGameGrowOverABottomStrip) {
    struct Case {
        TargetGame Game;
        int Width, Height, Bottom;
        float Vertical, Tablet, Mobile;
    };
    // 60 pixels at the bottom of a 960-pixel screen are 120 canvas units.
    for (const Case& c : {Case{TargetGame::ZorvikCrosswords, 540, 960, 0, 436.0f, 520.0f, 632.0f},
                          Case{TargetGame::LumethCrosswords, 540, 960, 0, 426.0f, 570.0f, 680.0f},
                          Case{TargetGame::ZorvikCrosswords, 540, 960, 60, 556.0f, 640.0f, 752.0f},
                          Case{TargetGame::LumethCrosswords, 1080, 1920, 20, 538.0f, 590.0f, 730.0f}}) {
        SCOPED_TRACE(Engine::EnumToString(c.Game) + " bottom " + std::to_string(c.Bottom));
        Build(c.Game, c.Width, c.Height);
        Offsets(0, 0, 0, c.Bottom);
        EXPECT_EQ(Layout->VerticalKeyboard->Height(), c.Vertical);
        // Set by hand because no frame is stepped and the manager does not run. A refresh sizes
        // the keyboard of the current layout only, which is why the vertical height is checked
        // again afterwards.
        Layout->ScreenOrientation = ScreenOrientation::Horizontal;
        offsets.RefreshOffset();
        EXPECT_EQ(Layout->HorizontalKeyboardMobile->Height(), c.Mobile);
        EXPECT_EQ(Layout->VerticalKeyboard->Height(), c.Vertical) << "the other layout keeps its height";
        // The same horizontal layout now resolves to the tablet keyboard, whatever the proportions
        // of the screen.
        Layout->IsTabletScreenType = true;
        offsets.RefreshOffset();
        EXPECT_EQ(Layout->HorizontalKeyboardTablet->Height(), c.Tablet);
        // Each case builds a complete scene, so the old one is cleared first; Layout and the other
        // pointers are not to be used until the next Build sets them.
        Engine::World::Reset();
    }
}

TEST_F(LayoutOffsets, PopupsStartBelowTheTopStripOnlyInLandscape) {
    Build(TargetGame::ZorvikCrosswords, 2400, 1080);
    // Must be set before Offsets, which applies the offsets while initializing; no refresh follows
    // here.
    Layout->ScreenOrientation = ScreenOrientation::Horizontal;
    Offsets(0, 54, 0, 0);
    // The canvas is 1920 units high in landscape too, so 54 of 1080 pixels are 96 units, negative
    // because the top edge moves down.
    EXPECT_NEAR(Layout->PopupsOffsetContainer->OffsetMax().y, -1920.0f * 54.0f / 1080.0f, 0.01f);
}

TEST_F(LayoutOffsets, PlatformElementsShowOnlyOnTheirPlatform) {
    Build(TargetGame::ZorvikCrosswords, 1080, 1920);
    // Keeps its default platform, which the checks below expect to be Android. The two elements
    // sit under different roots, the gameplay canvas and ViewsRoot, so both have to be searched.
    auto* android = GameObject::CreateUI("Android", content)->AddComponent<Crosswords::PlatformElement>();
    auto* ios = GameObject::CreateUI("iOS", Layout->ViewsRoot->GetGameObject())->AddComponent<Crosswords::PlatformElement>();
    ios->Platform = TargetPlatform::iOS;
    // Starts hidden while the other starts shown, so the call has to switch one on and the other
    // off.
    android->GetGameObject()->SetActive(false);
    Crosswords::PlatformElementsSystem system;
    system.LayoutData = Layout;
    system.Apply(TargetPlatform::Android);
    EXPECT_TRUE(android->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(ios->GetGameObject()->ActiveSelf());
}

}  // namespace
