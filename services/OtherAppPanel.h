#pragma once
// A panel that presents one of the maker's other apps: its title, its
// description and, once downloaded, its icon; tapping it opens the app's store
// page. OtherAppsManager::Refresh decides which app the panel shows.

#include <memory>
#include <string_view>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "services/OtherAppItem.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Crosswords {

class OtherAppsSystem;

class OtherAppPanel final : public Engine::Cloneable<OtherAppPanel> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.OtherAppPanel";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Property(&OtherAppPanel::OtherAppsSystem);
    }

    Crosswords::OtherAppsSystem* OtherAppsSystem = nullptr;
    // Editor values; Description may be absent.
    Engine::GameObject* Content = nullptr;
    Engine::Image* Icon = nullptr;
    Engine::Text* Title = nullptr;
    Engine::Text* Description = nullptr;

    // Shows the item's texts and hides the icon until BindIcon.
    void BindTexts(std::shared_ptr<const OtherAppItem> item);
    void BindIcon(Engine::Sprite* picture);
    // The panel's button: opens the store page of the app shown.
    void Redirect();

    const OtherAppItem* Item() const { return _item.get(); }

    void RemapReferences(const Engine::ObjectRemap& remap) override;

private:
    std::shared_ptr<const OtherAppItem> _item;
};

}  // namespace Crosswords
