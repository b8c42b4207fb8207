/*
 * Recomputes the width from the authored delta on each call, so the limit lifts again once the
 * parent narrows.
 */
#include "look/WidthLimit.h"

#include <algorithm>

#include "platform/core/RectTransform.h"

namespace Crosswords {

void WidthLimit::Apply() {
    Engine::RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    if (!_authoredDelta) _authoredDelta = rect->SizeDelta().x;
    const float span = rect->ParentSize().x * (rect->AnchorMax().x - rect->AnchorMin().x);
    // With a span of 1400, an authored delta of -100 and a maximum of 1200, the width is 1200 and
    // the new delta -200.
    const float width = std::min(span + *_authoredDelta, MaxWidth);
    rect->SetSizeDelta({width - span, rect->SizeDelta().y});
}

}  // namespace Crosswords
