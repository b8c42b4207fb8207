#pragma once
// Zooms the playing field with two fingers (on a desktop also Ctrl + wheel and
// the touchpad pinch, which the back end turns into two touches). The zoom is
// one stored number, GameState.ZoomLevel from 0 to 1, mapped linearly onto the
// scale range of the field area in force:
//   - the smallest scale fits the grid into the area: across the area's width
//     when the area is taller than wide, the whole grid otherwise;
//   - the largest is ZoomFactor times that, and at least the scale at which the
//     smallest clue text is ReadablePixels high on this screen.
// While a pinch is recognised the level moves at ZoomSpeed per second, outwards
// when the fingers spread and inwards when they close, and the grid is scaled
// around the point between the fingers; each step publishes FieldZoomChanged
// (the grid lines are redrawn, a running scroll is broken off). Two fingers
// switch the field's scroll view off until the gesture ends.
//
// The level is stored when a gesture ends and when the game goes to the
// background, once, not at every step.
//
// When a crossword opens, the layout turns or the field area changes size, the
// level is applied to the new range, a grid narrower than the area is centred
// in it, and the selected word is brought into view.

#include <string_view>

#include "platform/core/GameObject.h"  // before Cloneable.h (include order of the core)
#include "platform/core/Cloneable.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Vector2.h"
#include "platform/ui/ScrollRect.h"

namespace Assets::Scripts {
class CrosswordField;
class GameState;
}  // namespace Assets::Scripts

namespace Crosswords {

class LayoutData;

class FieldZoomManager final : public Engine::Cloneable<FieldZoomManager> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.FieldZoomManager";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Field(&FieldZoomManager::LayoutData);
        m.Field(&FieldZoomManager::CrosswordField);
    }

    FieldZoomManager();
    FieldZoomManager(const FieldZoomManager& other);

    // Injected.
    Crosswords::LayoutData* LayoutData = nullptr;
    Assets::Scripts::CrosswordField* CrosswordField = nullptr;

    // Editor values: the grid (the scroll view's content; its scale is the
    // zoom), the scroll view's rectangle (the field area) and the scroll view.
    Engine::RectTransform* Field = nullptr;
    Engine::RectTransform* Area = nullptr;
    Engine::ScrollRect* FieldScrollRect = nullptr;
    // Level change per second of pinching.
    float ZoomSpeed = 0.5f;
    float ZoomFactor = 2.5f;
    // The smallest clue text of the cell views (canvas units at scale 1) and
    // the height in screen pixels that counts as readable.
    float SmallestClueTextUnits = 18.0f;
    float ReadablePixels = 16.0f;

    void ZoomIn(Engine::Vector2 centerPoint) { Zoom(1.0f, centerPoint); }
    void ZoomOut(Engine::Vector2 centerPoint) { Zoom(-1.0f, centerPoint); }
    // Moves the level one frame's worth towards `sign` and applies it around
    // `centerPoint` (field coordinates); publishes FieldZoomChanged.
    void Zoom(float sign, Engine::Vector2 centerPoint);
    // Applies the level to the field, keeping `centerPoint` (field coordinates) in place.
    void UpdateZoomScale(Engine::Vector2 centerPoint);
    float GetMinScale() const;
    float GetMaxScale() const;
    // A screen point (pixels, origin lower-left) in the field's own coordinates.
    Engine::Vector2 GetFieldPoint(Engine::Vector2 screenPoint) const;
    void StartZoom();
    void FinishZoom();
    bool IsZoomRunning() const { return _isZoomRunning; }
    // Applies the level to the range of the area in force, centres a narrow
    // grid and brings the selected word into view; publishes FieldZoomChanged.
    void Refit();

    // The scale range for a grid of `gridSize` (unscaled) in an area of
    // `areaSize`, both canvas units, at `pixelsPerUnit`.
    struct Range {
        float Min = 1.0f;
        float Max = 1.0f;
    };
    Range RangeFor(Engine::Vector2 areaSize, Engine::Vector2 gridSize, float pixelsPerUnit) const;
    // Whether the point lies within the circle with the diameter from `a` to `b`, edge included.
    static bool IsWithinCircle(Engine::Vector2 point, Engine::Vector2 a, Engine::Vector2 b);

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    // The area as wide as its parent: the room a centred grid is placed in.
    Engine::Vector2 FullAreaSize() const;
    void CentreAndClamp();
    void StoreLevel();

    Assets::Scripts::GameState* _gameState = nullptr;
    bool _isZoomRunning = false;
    bool _levelChanged = false;
    bool _subscribed = false;
};

}  // namespace Crosswords
