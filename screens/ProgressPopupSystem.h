#pragma once
// A short popup each time the solved share of the crossword enters a new ten
// percent (10 %, 20 %, ... 90 %), showing the value rounded down to the ten;
// at 100 % it gives way to the solved popups.

#include <cstdint>
#include <memory>
#include <string_view>

namespace Assets::Scripts::CrosswordModel {
class Crossword;
}  // namespace Assets::Scripts::CrosswordModel

namespace Assets::Scripts::Managers {
class CrosswordProgressManager;
}  // namespace Assets::Scripts::Managers

namespace Assets::Scripts::Views {

class ProgressPopupData;

class ProgressPopupSystem {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.ProgressPopupSystem";
    static constexpr float FadeOutDuration = 2.0f;

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Property(&ProgressPopupSystem::Data);
        m.Property(&ProgressPopupSystem::CrosswordProgressManager);
    }

    ProgressPopupData* Data = nullptr;
    Managers::CrosswordProgressManager* CrosswordProgressManager = nullptr;

    void Initialize();
    void HideAll();
    void ShowPercentageSolved(std::int32_t roundedPercentage);

private:
    void OnCrosswordStarted(CrosswordModel::Crossword* crossword);
    void OnCrosswordStateChanged();

    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace Assets::Scripts::Views
