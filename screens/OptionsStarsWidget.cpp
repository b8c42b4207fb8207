/*
 * Runs the star rating: a chosen star opens the panel of that rating, fills the stars up to it and
 * stores the number. HideStarStates brings back the resting state with only the tip showing, and a
 * new choice, a refusal and the way to the store all pass through it. It leaves the star sprites
 * alone; OnEnable is what empties them.
 */
#include "screens/OptionsStarsWidget.h"

#include <string>

#include "frame/Static.h"
#include "persistence/GameState.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectRemap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Url.h"

namespace Assets::Scripts::Views {

void OptionsStarsWidget::OnEnable() {
    HideStarStates();
    for (Engine::Image* star : Stars)
        if (star != nullptr) star->SetSprite(StarInactive);
}

void OptionsStarsWidget::HideStarStates() {
    if (StarStatesRoot != nullptr) StarStatesRoot->SetActive(false);
    for (Engine::GameObject* state : StarStates)
        if (state != nullptr) state->SetActive(false);
    if (NoThanksButton != nullptr) NoThanksButton->SetActive(false);
    if (YourReviewTip != nullptr) YourReviewTip->SetActive(true);
}

void OptionsStarsWidget::OnStarsSelected(int index) {
    // The index counts from 0, so 0 means one star. With five panels 4 is the last valid index; 5
    // or -1 is logged and changes nothing. The check also covers the access to StarStates below.
    if (index < 0 || static_cast<std::size_t>(index) >= StarStates.size()) {
        Engine::Log::Warning("OptionsStarsWidget. No rating of " + std::to_string(index + 1) + " stars.");
        return;
    }
    // Closes the panel of an earlier choice, so that two ratings are not shown together.
    HideStarStates();
    if (StarStatesRoot != nullptr) StarStatesRoot->SetActive(true);
    if (StarStates[static_cast<std::size_t>(index)] != nullptr) StarStates[static_cast<std::size_t>(index)]->SetActive(true);
    if (YourReviewTip != nullptr) YourReviewTip->SetActive(false);
    if (NoThanksButton != nullptr) NoThanksButton->SetActive(true);
    // Index 2 with five stars makes elements 0 to 2 active and 3 and 4 inactive.
    for (std::size_t i = 0; i < Stars.size(); ++i)
        if (Stars[i] != nullptr) Stars[i]->SetSprite(static_cast<int>(i) <= index ? StarActive : StarInactive);
    // Without a game state the rating is shown but not stored.
    if (GameState == nullptr) return;
    GameState->StarsSelected = index + 1;
    GameState->Save();
}

void OptionsStarsWidget::OnWriteReview() {
    const std::string url = Static::Target().StoreUrl;
    Engine::Log::Info("OptionsView. Rate game by url: " + url);
    HideStarStates();
    // The desktop has no store to rate in: only a secure page of the build is opened.
    if (!url.starts_with("https://")) {
        Engine::Log::Info("OptionsStarsWidget. The store link is not an https link; nothing is opened.");
        return;
    }
    Engine::Url::Open(url);
}

void OptionsStarsWidget::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(YourReviewTip);
    remap(Stars);
    remap(StarStatesRoot);
    remap(StarStates);
    remap(NoThanksButton);
}

}  // namespace Assets::Scripts::Views
