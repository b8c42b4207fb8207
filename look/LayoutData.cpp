/*
 * Hands the pointers and pointer lists of the layout record to the given remap; plain values such
 * as AspectRatio are left out. A pointer field added to LayoutData needs its own line here, or the
 * remap will not reach it.
 */
#include "look/LayoutData.h"

#include "field/keyboard/Keyboard.h"
#include "look/KeyboardHeight.h"
#include "look/OffsetItem.h"

namespace Crosswords {

void LayoutData::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(ViewsRoot);
    remap(GameplayCanvas);
    remap(LinesCanvas);
    remap(OffsetItems);
    remap(KeyboardHeightItems);
    remap(ViewsContainer);
    remap(FieldBannerPlaceholder);
    remap(ScrollRect);
    remap(PopupsOffsetContainer);
    remap(PopupsScaleContainer);
    remap(VerticalKeyboard);
    remap(HorizontalKeyboard);
    remap(HorizontalKeyboardTablet);
    remap(HorizontalKeyboardMobile);
    remap(HorizontalKeyboardRowsMobile);
    remap(Keyboards);
}

}  // namespace Crosswords
