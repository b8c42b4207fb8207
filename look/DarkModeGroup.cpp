/*
 * Recolours a group's elements for the light or dark look, skipping empty slots and keeping no
 * record of the look.
 */
#include "look/DarkModeGroup.h"

#include "platform/core/ObjectRemap.h"
#include "platform/ui/Graphic.h"

namespace Crosswords {

void DarkModeGroup::Apply(bool dark) {
    for (Engine::Graphic* item : Items)
        if (item != nullptr) item->SetColor(dark ? DarkModeColor : DefaultColor);
}

void DarkModeGroup::RemapReferences(const Engine::ObjectRemap& remap) { remap(Items); }

}  // namespace Crosswords
