#pragma once
// The history screen: what arrow-word puzzles are and how they are played. It
// only leads back to the menu.

#include <string_view>

#include "platform/core/Cloneable.h"
#include "screens/ViewBase.h"

namespace Assets::Scripts::Views {

class HistoryView final : public Engine::Cloneable<HistoryView, ViewBase> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Views.HistoryView";

    ViewBase* MenuView = nullptr;

    void OnBack() { SwitchTo(MenuView); }
    void OnBackKey() override { OnBack(); }

    void RemapReferences(const Engine::ObjectRemap& remap) override {
        ViewBase::RemapReferences(remap);
        remap(MenuView);
    }
};

}  // namespace Assets::Scripts::Views
