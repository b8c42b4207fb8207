#pragma once
// Lays out the keys of one keyboard row side by side in their sibling order,
// centred in the row: Columns letter-key widths span the row (less Padding on
// each side), each key takes its WidthUnits of them (1 for an object without a
// KeyboardKey) less Spacing, and the row's full height. Inactive children take
// no room. The row lays itself out when it is enabled and whenever its size,
// its children or their order change, so moving a key to another place in the
// row (as the language's key layout does) moves it on screen.

#include <cstddef>
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vector2.h"

namespace Assets::Scripts {

class KeyRowLayout final : public Engine::Cloneable<KeyRowLayout> {
public:
    float Columns = 10.0f;
    float Spacing = 12.0f;
    float Padding = 0.0f;

    // Lays the row out now.
    void Refresh();

    KeyRowLayout() = default;
    // A copy lays itself out afresh.
    KeyRowLayout(const KeyRowLayout& other)
        : Engine::Cloneable<KeyRowLayout>(other), Columns(other.Columns), Spacing(other.Spacing), Padding(other.Padding) {}

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Entry {
        const Engine::GameObject* Child;
        bool Active;
        float Units;
        bool operator==(const Entry&) const = default;
    };
    void Collect(std::vector<Entry>& out) const;

    std::vector<Entry> _laidOut;
    Engine::Vector2 _laidOutSize{-1.0f, -1.0f};
    std::vector<Entry> _scratch;
};

}  // namespace Assets::Scripts
