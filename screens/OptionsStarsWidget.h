#pragma once
// The star rating of the options: choosing stars shows the panel of that
// rating and stores it; writing a review opens the store page of the build.

#include <string_view>
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Assets::Scripts {
class GameState;
}  // namespace Assets::Scripts

namespace Assets::Scripts::Views {

class OptionsStarsWidget final : public Engine::Cloneable<OptionsStarsWidget> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.OptionsStarsWidget";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Property(&OptionsStarsWidget::GameState);
    }

    ::Assets::Scripts::GameState* GameState = nullptr;
    Engine::GameObject* YourReviewTip = nullptr;
    Engine::Sprite* StarActive = nullptr;
    Engine::Sprite* StarInactive = nullptr;
    std::vector<Engine::Image*> Stars;
    Engine::GameObject* StarStatesRoot = nullptr;
    // Element k belongs to a rating of k + 1 stars.
    std::vector<Engine::GameObject*> StarStates;
    Engine::GameObject* NoThanksButton = nullptr;

    void OnStarsSelected(int index);
    void OnWriteReview();
    void OnNoThanks() { HideStarStates(); }
    void OnEmailCustomerServices() { HideStarStates(); }

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void OnEnable() override;

private:
    void HideStarStates();
};

}  // namespace Assets::Scripts::Views
