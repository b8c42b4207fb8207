/*
 * Fills a panel's widgets with one app and passes its tap on. BindTexts keeps the item, BindIcon
 * may follow later, and Redirect uses the id of the item kept last. Widgets that are null are
 * skipped.
 */
#include "services/OtherAppPanel.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/ObjectRemap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/OtherAppsSystem.h"

namespace Crosswords {

void OtherAppPanel::BindTexts(std::shared_ptr<const OtherAppItem> item) {
    _item = std::move(item);
    if (Title != nullptr) Title->SetText(_item ? _item->Title : std::string());
    if (Description != nullptr) Description->SetText(_item ? _item->Description : std::string());
    // The image may still hold the sprite of the app shown before; hiding it keeps that icon from
    // standing next to the new texts.
    if (Icon != nullptr) Icon->GetGameObject()->SetActive(false);
}

void OtherAppPanel::BindIcon(Engine::Sprite* picture) {
    if (Icon == nullptr) return;
    Icon->SetSprite(picture);
    Icon->GetGameObject()->SetActive(true);
}

void OtherAppPanel::Redirect() {
    if (_item != nullptr && OtherAppsSystem != nullptr) OtherAppsSystem->Redirect(_item->Id);
}

void OtherAppPanel::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(Content);
    remap(Icon);
    remap(Title);
    remap(Description);
}

}  // namespace Crosswords
