#pragma once
// Counts solved crosswords for a later review request: AppearDelayAfterWin
// seconds after each solve the stored WinsAmount grows by one (a scene left
// before that loses the count). No review request is made.

#include <cstdint>
#include <string_view>

#include "frame/ManagerBase.h"
#include "platform/core/Cloneable.h"

namespace Crosswords {

class ReviewManager final : public Engine::Cloneable<ReviewManager, Assets::Scripts::Managers::ManagerBase> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Managers.ReviewManager";

    template <class Members>
    static void DescribePrefs(Members& m) {
        m.Property("WinsAmount", &ReviewManager::WinsAmount);
    }

    std::int32_t WinsAmount = 0;
    // Editor value.
    float AppearDelayAfterWin = 2.0f;

    void ShowReviewPopup() {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCrosswordSolved();
};

}  // namespace Crosswords
