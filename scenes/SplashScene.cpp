/*
 * Puts together a camera, a full-screen canvas with the game's title, and the startup manager.
 * Colours and title come from the profile of the given game, so the games share this one layout.
 * The scene argument is not used; the objects are created through GameObject alone.
 */
#include "scenes/SplashScene.h"

#include <string>

#include "frame/GameProfile.h"
#include "frame/ScreenPalette.h"
#include "frame/StartupManager.h"
#include "localization/LanguageSystem.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "scenes/ScreenKit.h"

namespace Crosswords::Scenes {

using Assets::Scripts::Build::TargetGame;

void SplashScene::Build(Engine::Scene&, TargetGame game, Assets::Scripts::Managers::ICrashReporter* crashReporter) {
    const Assets::Scripts::Build::GameProfile& profile = Assets::Scripts::Build::GameProfile::For(game);
    const ScreenPalette& palette = profile.Palette;
    Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>()->BackgroundColor = palette.Accent;
    Engine::GameObject* canvas = Engine::GameObject::CreateUI("SplashCanvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::CanvasScaler>();
    Engine::RectTransform* rect = canvas->GetRectTransform();
    // Anchors in opposite corners with no size difference make the canvas fill the screen.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    Engine::Text* label = ScreenKit::Term(ScreenKit::Stretched("Title", canvas, 60.0f, 0.0f, 60.0f, 0.0f),
                                          std::string(profile.TitleTerm),
                                           Engine::FontFace::SemiBold, 120, palette.AccentInk);
    // Lets a long title break into lines between the side margins of 60 units.
    label->Wrap = true;
    // Localization is handed over as a callable, so the startup manager decides when it runs.
    Engine::GameObject::Create("StartupManager")
        ->AddComponent<Assets::Scripts::Managers::StartupManager>(
            crashReporter, [] { LanguageSystem().InitializeLocalizationForSplashScreen(); });
}

}  // namespace Crosswords::Scenes
