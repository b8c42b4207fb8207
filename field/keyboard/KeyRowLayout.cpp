/*
 * Places a row's children from a snapshot of their order, active state and width units. Each late
 * update takes a fresh snapshot and compares it, with the row's size, to the one last laid out; a
 * difference triggers a new layout.
 */
#include "field/keyboard/KeyRowLayout.h"

#include <algorithm>

#include "field/keyboard/KeyboardKey.h"
#include "platform/core/RectTransform.h"

namespace Assets::Scripts {

void KeyRowLayout::OnEnable() { Refresh(); }

void KeyRowLayout::LateUpdate() {
    Engine::RectTransform* row = GetRectTransform();
    if (row == nullptr) return;
    Collect(_scratch);
    const Engine::Vector2 size = row->GetRect().Size();
    if (_scratch == _laidOut && size.x == _laidOutSize.x && size.y == _laidOutSize.y) return;
    Refresh();
}

void KeyRowLayout::Collect(std::vector<Entry>& out) const {
    out.clear();
    const Engine::GameObject* object = GetGameObject();
    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
        const Engine::GameObject* child = object->GetChild(i);
        const auto* key = child->GetComponent<KeyboardKey>();
        out.push_back({child, child->ActiveSelf(), key != nullptr ? key->WidthUnits : 1.0f});
    }
}

void KeyRowLayout::Refresh() {
    Engine::RectTransform* row = GetRectTransform();
    if (row == nullptr) return;
    // The snapshot and size are stored before any key moves, so the next LateUpdate compares
    // against exactly what this layout used.
    Collect(_laidOut);
    _laidOutSize = row->GetRect().Size();

    const float available = std::max(0.0f, _laidOutSize.x - 2.0f * Padding);
    const float unit = Columns > 0.0f ? available / Columns : 0.0f;
    float total = 0.0f;
    for (const Entry& entry : _laidOut)
        if (entry.Active) total += entry.Units * unit;

    // Centres what the active keys occupy: a row 1000 wide with 10 columns and no padding has a
    // unit of 100, so nine plain keys total 900 and start at x = 50. With Spacing 12 the first is
    // 88 wide, centred at 100.
    float x = (_laidOutSize.x - total) * 0.5f;
    for (const Entry& entry : _laidOut) {
        if (!entry.Active) continue;
        Engine::RectTransform* key = entry.Child->GetRectTransform();
        const float width = entry.Units * unit;
        if (key != nullptr) {
            // Anchored to the left edge and stretched vertically, so x counts from the row's left
            // side and a zero height delta means full row height.
            key->SetAnchorMin({0.0f, 0.0f});
            key->SetAnchorMax({0.0f, 1.0f});
            key->SetPivot({0.5f, 0.5f});
            key->SetSizeDelta({std::max(0.0f, width - Spacing), 0.0f});
            key->SetAnchoredPosition({x + width * 0.5f, 0.0f});
        }
        x += width;
    }
}

}  // namespace Assets::Scripts
