/*
 * Turns a two-finger pinch into a zoom level from 0 to 1, kept in the game state, and derives the
 * field's scale from it. Update recognises the gesture, Zoom changes the level, UpdateZoomScale
 * converts it to a scale within the range RangeFor allows for the present sizes, and
 * CentreAndClamp places the grid. Because the level and not the scale is kept, Refit can apply it
 * again after a rotation, a resize or a new crossword. Listeners hear FieldZoomChanged only after
 * the field has its new scale and position. Saving waits until the pinch ends, the application
 * pauses or the component is destroyed.
 */
#include "field/FieldZoomManager.h"

#include <algorithm>
#include <cmath>

#include "field/CrosswordField.h"
#include "frame/ComponentSubscribeExtensions.h"
#include "frame/EventsListener.h"
#include "frame/MetagameEvents.h"
#include "look/LayoutData.h"
#include "persistence/GameState.h"
#include "platform/core/Clock.h"
#include "platform/core/ObjectRemap.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Input.h"

namespace Crosswords {

using Engine::Vector2;

FieldZoomManager::FieldZoomManager() = default;

// A pinch in progress and an unsaved level are not carried over, and the game state is fetched by
// the copy's own Awake.
FieldZoomManager::FieldZoomManager(const FieldZoomManager& other)
    : Engine::Cloneable<FieldZoomManager>(other),
      Field(other.Field),
      Area(other.Area),
      FieldScrollRect(other.FieldScrollRect),
      ZoomSpeed(other.ZoomSpeed),
      ZoomFactor(other.ZoomFactor),
      SmallestClueTextUnits(other.SmallestClueTextUnits),
      ReadablePixels(other.ReadablePixels) {}

void FieldZoomManager::RemapReferences(const Engine::ObjectRemap& remap) {
    remap(Field);
    remap(Area);
    remap(FieldScrollRect);
}

void FieldZoomManager::Awake() {
    _gameState = &Assets::Scripts::GameState::Instance();
    using Subscriptions = ComponentSubscribeExtensions;
    Subscriptions::Subscribe(*this, MetagameEvents::ScreenOrientationChanged, [this] { Refit(); });
    Subscriptions::Subscribe(*this, MetagameEvents::RectTransformDimensionChanged, [this] { Refit(); });
    Subscriptions::Subscribe(*this, MetagameEvents::CrosswordStarted,
                             [this](MetagameEvents::Crossword* const& crossword) {
                                 if (crossword != nullptr) Refit();
                             });
    _subscribed = true;
}

void FieldZoomManager::OnDestroy() {
    // Placed before the early return, so a changed level is saved even when there are no
    // subscriptions to remove.
    StoreLevel();
    if (!_subscribed) return;
    _subscribed = false;
    if (auto* listener = GetComponent<EventsListener>()) {
        listener->UnSubscribe(MetagameEvents::ScreenOrientationChanged);
        listener->UnSubscribe(MetagameEvents::RectTransformDimensionChanged);
        listener->UnSubscribe(MetagameEvents::CrosswordStarted);
    }
}

void FieldZoomManager::OnApplicationPause(bool paused) {
    // A paused application can be ended by the system without OnDestroy, so a pending level is
    // saved now.
    if (paused) StoreLevel();
}

// The circle has the line from a to b as its diameter. For (0,0) and (10,0) the squared radius is
// 25: (5,4) is inside with 16, (5,6) outside with 36. Comparing squares avoids a square root.
bool FieldZoomManager::IsWithinCircle(Vector2 point, Vector2 a, Vector2 b) {
    const Vector2 centre = (a + b) * 0.5f;
    const Vector2 half = (b - a) * 0.5f;
    const Vector2 d = point - centre;
    return d.x * d.x + d.y * d.y <= half.x * half.x + half.y * half.y;
}

void FieldZoomManager::Update() {
    if (Engine::Input::TouchCount() != 2) {
        if (_isZoomRunning) FinishZoom();
        return;
    }
    const Engine::Touch t0 = Engine::Input::GetTouch(0);
    const Engine::Touch t1 = Engine::Input::GetTouch(1);
    const Vector2 p0 = t0.Position, p1 = t1.Position;
    // Subtracting the movement since the last frame gives each finger's previous position.
    const Vector2 q0 = p0 - t0.DeltaPosition, q1 = p1 - t1.DeltaPosition;
    const float now = (p0 - p1).Magnitude();
    const float before = (q0 - q1).Magnitude();
    const Vector2 centre = GetFieldPoint((p0 + p1) * 0.5f);
    // A growing distance is not enough: both old positions must lie inside the circle of the new
    // ones. Fingers going from 40 and 60 to 30 and 70 qualify; two that slide together from 0 and
    // 10 to 30 and 42 do not, though their distance grew by 2. Zooming out swaps the roles.
    if (now - before > 0.0f && IsWithinCircle(q0, p0, p1) && IsWithinCircle(q1, p0, p1))
        ZoomIn(centre);
    else if (now - before < 0.0f && IsWithinCircle(p0, q0, q1) && IsWithinCircle(p1, q0, q1))
        ZoomOut(centre);
    // Two fingers suspend scrolling even when neither test passed, so the field does not scroll
    // under a pinch.
    if (!_isZoomRunning) StartZoom();
}

void FieldZoomManager::StartZoom() {
    if (FieldScrollRect != nullptr) FieldScrollRect->SetEnabled(false);
    _isZoomRunning = true;
}

void FieldZoomManager::FinishZoom() {
    if (FieldScrollRect != nullptr) FieldScrollRect->SetEnabled(true);
    _isZoomRunning = false;
    StoreLevel();
}

void FieldZoomManager::StoreLevel() {
    // The flag keeps a pinch that left the level unchanged from causing a save.
    if (!_levelChanged || _gameState == nullptr) return;
    _levelChanged = false;
    _gameState->Save();
}

void FieldZoomManager::Zoom(float sign, Vector2 centerPoint) {
    if (_gameState == nullptr) return;
    // The frame time makes the speed independent of the frame rate: a ZoomSpeed of 0.5 and a frame
    // of 0.02 seconds move the level by 0.01.
    const float level = std::clamp(_gameState->ZoomLevel + ZoomSpeed * Engine::Clock::DeltaTime() * sign, 0.0f, 1.0f);
    if (level != _gameState->ZoomLevel) _levelChanged = true;
    _gameState->ZoomLevel = level;
    UpdateZoomScale(centerPoint);
    MetagameEvents::FieldZoomChanged.Publish();
}

FieldZoomManager::Range FieldZoomManager::RangeFor(Vector2 areaSize, Vector2 gridSize, float pixelsPerUnit) const {
    Range range;
    if (gridSize.x <= 0.0f || gridSize.y <= 0.0f || areaSize.x <= 0.0f || areaSize.y <= 0.0f) return range;
    const float acrossWidth = areaSize.x / gridSize.x;
    // In a wide area the whole grid must fit: 400 by 300 with a grid of 200 by 300 gives the
    // smaller of 2 and 1. Otherwise only the width counts, and a tall grid is scrolled.
    range.Min = areaSize.x > areaSize.y ? std::min(acrossWidth, areaSize.y / gridSize.y) : acrossWidth;
    const float readable = pixelsPerUnit > 0.0f && SmallestClueTextUnits > 0.0f
                               ? ReadablePixels / (SmallestClueTextUnits * pixelsPerUnit)
                               : range.Min;
    // The maximum also reaches the scale at which the smallest clue text is ReadablePixels high.
    // Repeating Min keeps the range from turning round when ZoomFactor is below 1.
    range.Max = std::max({range.Min * ZoomFactor, readable, range.Min});
    return range;
}

Vector2 FieldZoomManager::FullAreaSize() const {
    if (Area == nullptr) return {};
    // The width comes from the parent because CentreAndClamp narrows Area itself; measuring Area
    // would feed that inset into the next scale.
    return {Area->ParentSize().x, Area->Height()};
}

float FieldZoomManager::GetMinScale() const {
    if (Field == nullptr) return 1.0f;
    return RangeFor(FullAreaSize(), Field->GetRect().Size(), Engine::CanvasScaler::ScaleFactor()).Min;
}

float FieldZoomManager::GetMaxScale() const {
    if (Field == nullptr) return 1.0f;
    return RangeFor(FullAreaSize(), Field->GetRect().Size(), Engine::CanvasScaler::ScaleFactor()).Max;
}

Vector2 FieldZoomManager::GetFieldPoint(Vector2 screenPoint) const {
    if (Field == nullptr) return screenPoint;
    const Vector2 canvas = Engine::CanvasScaler::ScreenToCanvas(screenPoint);
    return Field->InverseTransformPoint({canvas.x, canvas.y, 0.0f}).XY();
}

void FieldZoomManager::UpdateZoomScale(Vector2 centerPoint) {
    if (Field == nullptr || _gameState == nullptr) return;
    const Range range = RangeFor(FullAreaSize(), Field->GetRect().Size(), Engine::CanvasScaler::ScaleFactor());
    const float scale = range.Min + (range.Max - range.Min) * _gameState->ZoomLevel;
    const float old = Field->LocalScale().x;
    Field->SetLocalScale({scale, scale, 1.0f});
    // Keeps centerPoint, given in the field's own units, where it is on the screen. With the point
    // at 100, the position at -20 and the scale going from 1 to 1.5, the position becomes -70, and
    // the point stays at 80.
    Field->SetAnchoredPosition(Field->AnchoredPosition() - centerPoint * (scale - old));
    CentreAndClamp();
}

void FieldZoomManager::CentreAndClamp() {
    if (Area == nullptr || Field == nullptr) return;
    const float scale = Field->LocalScale().x;
    const Vector2 grid = Field->GetRect().Size() * scale;
    const float full = FullAreaSize().x;
    // A grid narrower than the room is centred: the area shrinks to it, so the
    // drags and the clipping follow.
    const float inset = grid.x > 0.0f && grid.x < full ? std::floor((full - grid.x) * 0.5f) : 0.0f;
    Area->SetOffsetMin({inset, Area->OffsetMin().y});
    Area->SetOffsetMax({-inset, Area->OffsetMax().y});
    const Vector2 area = Area->GetRect().Size();
    Vector2 position = Field->AnchoredPosition();
    // A grid 600 wide in an area of 400 may move between -200 and 0. The inner min and max keep
    // the limits in order when the grid is smaller than the area, which pins it at 0. The area is
    // measured after its offsets were set.
    position.x = std::clamp(position.x, std::min(0.0f, area.x - grid.x), 0.0f);
    position.y = std::clamp(position.y, 0.0f, std::max(0.0f, grid.y - area.y));
    Field->SetAnchoredPosition(position);
}

void FieldZoomManager::Refit() {
    if (Field == nullptr) return;
    // A zero centre adds no shift of its own, so the position changes only as far as the clamping
    // requires.
    UpdateZoomScale({0.0f, 0.0f});
    if (CrosswordField != nullptr) CrosswordField->ShowSelectedWord();
    MetagameEvents::FieldZoomChanged.Publish();
}

}  // namespace Crosswords
