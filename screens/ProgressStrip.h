#pragma once
// A bar with the filled share of the current crossword: the filled part, a
// marker one percent beyond it, and a tip with the percentage that fades in
// and out again on every change.

#include <cstdint>
#include <string_view>

#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Assets::Scripts::CrosswordModel {
class Crossword;
}  // namespace Assets::Scripts::CrosswordModel

namespace Assets::Scripts::Managers {
class CrosswordProgressManager;
}  // namespace Assets::Scripts::Managers

namespace Assets::Scripts::Views::Zorvik {

class ProgressStrip final : public Engine::Cloneable<ProgressStrip> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.Zorvik.ProgressStrip";
    static constexpr float TipFadeDuration = 0.5f;
    static constexpr float TipShowDuration = 2.0f;

    Managers::CrosswordProgressManager* CrosswordProgressManager = nullptr;
    Engine::RectTransform* RedStrip = nullptr;
    Engine::RectTransform* BlackStrip = nullptr;
    Engine::GameObject* Tip = nullptr;
    Engine::Text* Percentage = nullptr;

    void Refresh(std::int32_t progress);

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Awake() override;

private:
    void PlayTipAnimation();

    CrosswordModel::Crossword* _crossword = nullptr;  // not owned
    std::int32_t _lastProgress = -1;
};

}  // namespace Assets::Scripts::Views::Zorvik
