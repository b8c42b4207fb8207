/*
 * Sorts the graphics of the built scene by colour, so that each light colour in use is tied to its
 * dark counterpart. Attach pairs up the two palettes and lets one Grouper walk the screens and
 * another the keyboards. Walk goes down the tree and chooses a pair list for each graphic, Add
 * looks for the graphic's current colour in it, and Group finds or creates the DarkModeGroup that
 * collects the match. The graphics must therefore already have their light colours when Attach
 * runs.
 */
#include "scenes/DarkModeBuilder.h"

#include <algorithm>
#include <string>
#include <utility>

#include "look/DarkModeGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace Crosswords::Scenes {
namespace {

using Engine::Color;
using Engine::GameObject;
using Pairs = std::vector<std::pair<Color, Color>>;

bool Same(Color a, Color b) {
    // The tolerance is half of one 8-bit step: rounding errors pass, but neighbouring values such
    // as 100 and 101 differ by a full 1/255 and stay apart. Alpha has to match too.
    auto close = [](float x, float y) { return std::abs(x - y) < 0.5f / 255.0f; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// The keyboard's own colours and their dark counterparts.
const Pairs& KeyboardColors() {
    static const Pairs pairs{
        {Color::FromRgba8(0xD4, 0xD8, 0xDF), Color::FromRgba8(0x1A, 0x1E, 0x25)},  // background
        {Color::FromRgba8(0xB9, 0xBF, 0xC9), Color::FromRgba8(0x2A, 0x2F, 0x39)},  // top edge
        {Color::FromRgba8(0xFF, 0xFF, 0xFF), Color::FromRgba8(0x3A, 0x40, 0x4B)},  // letter caps
        {Color::FromRgba8(0xAE, 0xB6, 0xC3), Color::FromRgba8(0x4A, 0x51, 0x60)},  // special caps
        {Color::FromRgba8(0x96, 0x9D, 0xAA), Color::FromRgba8(0x0D, 0x0F, 0x13)},  // cap shadows
        {Color::FromRgba8(0x2B, 0x3A, 0x55), Color::FromRgba8(0xE3, 0xE7, 0xEE)},  // key ink
        {Color::FromRgba8(0xDC, 0xEB, 0xFF), Color::FromRgba8(0x26, 0x33, 0x48)},  // clue bar
        {Color::FromRgba8(0x22, 0x30, 0x4A), Color::FromRgba8(0xDC, 0xE6, 0xF5)},  // clue bar ink
        {Color::FromRgba8(0x3B, 0x7B, 0xD8), Color::FromRgba8(0x4F, 0x8F, 0xEA)},  // accent
    };
    return pairs;
}

class Grouper {
public:
    Grouper(GameObject* parent, std::string prefix, std::vector<GameObject*> skip)
        : _parent(parent), _prefix(std::move(prefix)), _skip(std::move(skip)) {}

    void Walk(GameObject* root, const Pairs& surfaces, const Pairs& inks) {
        // A skipped object takes its whole subtree with it, because the walk ends before its
        // children.
        if (root == nullptr || std::find(_skip.begin(), _skip.end(), root) != _skip.end()) return;
        for (std::size_t i = 0; i < root->ComponentCount(); ++i) {
            auto* graphic = dynamic_cast<Engine::Graphic*>(root->GetComponentAt(i));
            if (graphic == nullptr) continue;
            // Text and objects whose name starts with "Icon" use the ink list, so one light colour
            // can turn into different dark ones as ink and as surface. Renaming an icon object can
            // change its dark colour.
            const bool ink = dynamic_cast<Engine::Text*>(graphic) != nullptr || root->Name().starts_with("Icon");
            Add(graphic, ink ? inks : surfaces);
        }
        for (std::size_t i = 0; i < root->ChildCount(); ++i) Walk(root->GetChild(i), surfaces, inks);
    }

private:
    void Add(Engine::Graphic* graphic, const Pairs& pairs) {
        // The first matching pair wins, so list order decides when two entries share a light
        // colour. A graphic that matches none joins no group.
        for (const auto& [light, dark] : pairs) {
            if (!Same(graphic->GetColor(), light)) continue;
            Group(light, dark)->Items.push_back(graphic);
            return;
        }
    }

    DarkModeGroup* Group(Color light, Color dark) {
        for (DarkModeGroup* group : _groups)
            if (Same(group->DefaultColor, light) && Same(group->DarkModeColor, dark)) return group;
        // Groups are made on first use and numbered from 1, as in ScreenColours1, so unused pairs
        // create no object.
        auto* group = GameObject::Create(_prefix + std::to_string(_groups.size() + 1), _parent)
                          ->AddComponent<DarkModeGroup>();
        group->DefaultColor = light;
        group->DarkModeColor = dark;
        _groups.push_back(group);
        return group;
    }

    GameObject* _parent;
    std::string _prefix;
    std::vector<GameObject*> _skip;
    std::vector<DarkModeGroup*> _groups;
};

}  // namespace

void DarkModeBuilder::Attach(GameObject* darkModeData, const std::vector<GameObject*>& screens, GameObject* keyboards,
                             const std::vector<GameObject*>& skip, const ScreenPalette& light,
                             const ScreenPalette& dark) {
    const Pairs surfaces{{light.Background, dark.Background}, {light.Header, dark.Header},
                         {light.Divider, dark.Divider},       {light.Soft, dark.Soft},
                         {light.SoftPressed, dark.SoftPressed}, {light.Accent, dark.Accent},
                         {light.AccentPressed, dark.AccentPressed}, {light.Dim, dark.Dim},
                         {light.Success, dark.Success}};
    const Pairs inks{{light.Ink, dark.Ink},           {light.SoftInk, dark.SoftInk}, {light.AccentInk, dark.AccentInk},
                     {light.Accent, dark.Accent},     {light.Success, dark.Success}};
    std::vector<GameObject*> skipped = skip;
    // The keyboards may hang below a screen; skipping them here keeps the screen palette off their
    // colours.
    if (keyboards != nullptr) skipped.push_back(keyboards);
    Grouper grouper(darkModeData, "ScreenColours", skipped);
    for (GameObject* root : screens) grouper.Walk(root, surfaces, inks);
    Grouper keys(darkModeData, "KeyboardColours", skip);
    // The same list serves as surfaces and inks, so the kind of graphic makes no difference here.
    // Without keyboards Walk returns at once.
    keys.Walk(keyboards, KeyboardColors(), KeyboardColors());
}

}  // namespace Crosswords::Scenes
