/*
 * Turns crossword events into anchors, a text and an animated tip. A start remembers the crossword
 * and refreshes at once; a state change recomputes the percentage and refreshes only if it differs
 * from _lastProgress. Closing drops the pointer, so later changes are ignored until the next
 * start.
 */
#include "screens/ProgressStrip.h"

#include <algorithm>
#include <string>

#include "catalogue/CrosswordProgressManager.h"
#include "frame/ComponentSubscribeExtensions.h"
#include "frame/MetagameEvents.h"
#include "platform/core/ObjectRemap.h"
#include "platform/core/Objects.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tweens/FadeInTween.h"
#include "tweens/FadeOutTween.h"
#include "tweens/TweenBase.h"

namespace Assets::Scripts::Views::Zorvik {

using ::Crosswords::ComponentSubscribeExtensions;
using ::Crosswords::MetagameEvents;

void ProgressStrip::Awake() {
    ComponentSubscribeExtensions::Subscribe(*this, MetagameEvents::CrosswordStarted,
                                            [this](CrosswordModel::Crossword* const& crossword) {
                                                _crossword = crossword;
                                                // A start refreshes without comparing, so the strip
                                                // is redrawn even when the new crossword has the
                                                // same percentage as the last one.
                                                if (crossword != nullptr && CrosswordProgressManager != nullptr)
                                                    Refresh(CrosswordProgressManager->GetProgressPercentage(*crossword));
                                            });
    ComponentSubscribeExtensions::Subscribe(*this, MetagameEvents::CrosswordStateChanged, [this] {
        if (_crossword == nullptr || CrosswordProgressManager == nullptr) return;
        const std::int32_t progress = CrosswordProgressManager->GetProgressPercentage(*_crossword);
        // Skips changes that leave the percentage as it was; each would otherwise restart the
        // tip's fades.
        if (progress != _lastProgress) Refresh(progress);
    });
    ComponentSubscribeExtensions::Subscribe(*this, MetagameEvents::CrosswordClosed, [this] { _crossword = nullptr; });
}

// Each part is optional and skipped when unset. The tip's pivot follows the progress: at 0 it
// hangs by its left edge, at 100 by its right edge, and at 40 from a point 0.4 along its width.
void ProgressStrip::Refresh(std::int32_t progress) {
    if (RedStrip != nullptr)
        RedStrip->SetAnchorMax({static_cast<float>(progress) / 100.0f, RedStrip->AnchorMax().y});
    // The same as the red strip with one percent added: at progress 40 the red anchor is 0.40 and
    // this one 0.41.
    if (BlackStrip != nullptr)
        BlackStrip->SetAnchorMax({static_cast<float>(progress + 1) / 100.0f, BlackStrip->AnchorMax().y});
    if (Percentage != nullptr) Percentage->SetText(std::to_string(progress) + "%");
    // The tip hangs from the end of the filled part and stays on the screen at both ends.
    if (Tip != nullptr)
        if (Engine::RectTransform* tip = Tip->GetRectTransform())
            tip->SetPivot({std::clamp(static_cast<float>(progress) / 100.0f, 0.0f, 1.0f), tip->Pivot().y});
    PlayTipAnimation();
    _lastProgress = progress;
}

// Fades still running on the tip are finished first, so two quick changes do not leave two pairs
// of fades working on one alpha. Both new fades are started together and the second waits: with
// 0.5 seconds to fade in and a delay of 2, the tip is fully shown for about 1.5 seconds.
void ProgressStrip::PlayTipAnimation() {
    // ActiveInHierarchy also counts the parents, so no fades start while the strip is hidden with
    // its screen. Refresh has already set the anchors and the text by then.
    if (Tip == nullptr || RedStrip == nullptr || !RedStrip->GetGameObject()->ActiveInHierarchy()) return;
    ::Tweens::TweenBase::FinishAll(Tip);
    // A fresh group alpha for every fade.
    if (auto* group = Tip->GetComponent<Engine::CanvasGroup>()) Engine::DestroyImmediate(group);
    ::Tweens::FadeInTween::Run(Tip, TipFadeDuration);
    ::Tweens::FadeOutTween::Run(Tip, TipFadeDuration)->SetDelay(TipShowDuration);
}

void ProgressStrip::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(CrosswordProgressManager);
    remap(RedStrip);
    remap(BlackStrip);
    remap(Tip);
    remap(Percentage);
}

}  // namespace Assets::Scripts::Views::Zorvik
