/*
 * Turns raw pointer events into handler calls on scene objects, keeping one record per pressed
 * pointer from Down to Up. Process first settles a scene change, then routes held events, the
 * frame's own events and the wheel. Raycast picks the graphic under a point, HandlerObject climbs
 * from it to the object that takes the event, and Execute calls the handlers there. Handlers can
 * change the scene and the pointer list, so records are found again by id instead of being held by
 * reference across calls.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <optional>

#include "platform/core/Objects.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/RectMask2D.h"

namespace Engine {
namespace {

bool IsLive(const Component* component) { return component && component->IsActiveAndEnabled(); }

// The first object from `start` upward with a live component implementing H.
template <class H>
GameObject* HandlerObject(GameObject* start) {
    for (GameObject* o = start; o; o = o->Parent()) {
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            // A disabled handler does not hide one higher up: the climb goes on past it.
            if (dynamic_cast<H*>(c) && IsLive(c)) return o;
        }
    }
    return nullptr;
}

// Calls every live H on the object itself; true when one was called.
template <class H, class F>
bool Execute(GameObject* object, F&& call) {
    if (!object) return false;
    bool any = false;
    // Handlers may add components; index against the current count.
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* c = object->GetComponentAt(i);
        // Checked right before each call, so a component disabled by an earlier handler on the
        // same object is passed over.
        if (auto* handler = dynamic_cast<H*>(c); handler && IsLive(c)) {
            call(*handler);
            any = true;
        }
    }
    return any;
}

bool ContainsObject(const GameObject* root, const GameObject* target) {
    if (root == target) return true;
    for (std::size_t i = 0; i < root->ChildCount(); ++i)
        if (ContainsObject(root->GetChild(i), target)) return true;
    return false;
}

// Whether the object still exists in a loaded scene (pointers may outlive objects).
bool IsAlive(const GameObject* object) {
    if (!object) return false;
    // The search compares addresses only; `object` itself is read once it has been found in a
    // tree, so a stale pointer is not followed.
    for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::DontDestroyOnLoadScene()})
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            if (ContainsObject(scene->GetRoot(i), object)) return !object->IsDestroyed();
    return false;
}

// Raycast starts from root canvases alone, because the walk down from a root reaches the nested
// ones; starting there too would visit their graphics twice.
bool IsRootCanvas(const Canvas* canvas) {
    for (const GameObject* o = canvas->GetGameObject()->Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

// Visits a parent before its children and the children in order, each match overwriting `hit`, so
// the last one visited counts as topmost. `blocks` is passed by value: a group that turns it off
// affects its own subtree, not its siblings, and nothing deeper can turn it on again.
void RaycastObject(const GameObject& object, Vector2 world, bool blocks, Graphic*& hit) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    if (auto* group = object.GetComponent<CanvasGroup>(); group && !group->BlocksRaycasts) blocks = false;
    if (auto* mask = object.GetComponent<RectMask2D>(); mask && mask->IsEnabled() && object.GetRectTransform()) {
        Rect r = object.GetRectTransform()->WorldRect();
        // A point outside the mask rules out this object and its whole subtree; a point exactly on
        // the edge is still inside.
        if (world.x < r.XMin() || world.x > r.XMax() || world.y < r.YMin() || world.y > r.YMax()) return;
    }
    if (blocks) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(object.GetComponentAt(i));
            if (graphic && graphic->RaycastTarget && graphic->IsEnabled() && !graphic->IsDestroyed() &&
                graphic->HitTest(world))
                hit = graphic;
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) RaycastObject(*object.GetChild(i), world, blocks, hit);
}

}  // namespace

EventSystem& EventSystem::Current() {
    static EventSystem system;
    return system;
}

Graphic* EventSystem::Raycast(Vector2 screenPoint) {
    Vector2 world = CanvasScaler::ScreenToCanvas(screenPoint);
    static std::vector<Canvas*> canvases;
    canvases.clear();
    FindObjectsOfType<Canvas>(false, canvases);
    std::erase_if(canvases, [](const Canvas* c) { return !IsRootCanvas(c); });
    // Ascending order lets the highest SortingOrder run last and overwrite hits from lower
    // canvases; equal ones stay in the order found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder < b->SortingOrder; });
    Graphic* hit = nullptr;
    for (auto* canvas : canvases) {
        // RaycastObject sees groups from the canvas object downward, so the ones above it are
        // checked here.
        bool blocks = true;
        for (const GameObject* o = canvas->GetGameObject()->Parent(); o; o = o->Parent())
            if (auto* group = o->GetComponent<CanvasGroup>(); group && !group->BlocksRaycasts) blocks = false;
        RaycastObject(*canvas->GetGameObject(), world, blocks, hit);
    }
    return hit;
}

PointerEventData* EventSystem::Find(int pointerId) {
    for (auto& p : _pointers)
        if (p.PointerId == pointerId) return &p;
    return nullptr;
}

void EventSystem::Process() { Process(Input::State()); }

void EventSystem::Process(const InputState& input) {
    if (SceneManager::HasPendingLoad()) {
        // The scene under the pointers is about to go: run them in the next one.
        _held.insert(_held.end(), input.PointerEvents().begin(), input.PointerEvents().end());
        // Only pointer events are held; wheel movement during such a frame is not.
        return;
    }
    FollowSceneChange();
    std::vector<PointerEvent> held;
    // Emptied before routing, so each held event runs once, and ahead of newer ones: a held Down
    // still precedes its Up.
    held.swap(_held);
    for (const PointerEvent& event : held) Route(event);
    for (const PointerEvent& event : input.PointerEvents()) Route(event);
    if (input.ScrollDelta() != Vector2{}) Scroll(input.ScrollPosition(), input.ScrollDelta());
}

void EventSystem::Route(const PointerEvent& event) {
    switch (event.Type) {
        case PointerEventType::Down: Down(event); break;
        case PointerEventType::Move: Move(event); break;
        case PointerEventType::Up: Up(event, false); break;
        case PointerEventType::Cancel: Up(event, true); break;
    }
}

void EventSystem::FollowSceneChange() {
    const Scene& active = SceneManager::GetActiveScene();
    std::vector<PointerEventData> moved;
    for (const PressScene& press : _pressScenes) {
        // The build index is compared as well as the address, so a Scene object reused for another
        // scene still counts as a change.
        if (press.Scene == &active && press.BuildIndex == active.BuildIndex()) continue;
        const PointerEventData* data = Find(press.PointerId);
        // Copied for a second loop, because Down edits both _pointers and _pressScenes.
        if (data != nullptr && data->PointerPress == nullptr && data->PointerDrag == nullptr) moved.push_back(*data);
    }
    for (const PointerEventData& data : moved) {
        // Taken out first, or Down would find the old record and cancel it.
        std::erase_if(_pointers, [&](const PointerEventData& p) { return p.PointerId == data.PointerId; });
        Down({PointerEventType::Down, data.PointerId, data.PressPosition});
        // Replays the movement since the press. Pressed at x 100 and now at 130, the pointer gets
        // a Down at 100 and a Move of 30, past the default threshold of 10, so a drag can begin at
        // once.
        if (data.Position != data.PressPosition) Move({PointerEventType::Move, data.PointerId, data.Position});
    }
    // Pointers that were not pressed again are marked too, so each is considered once per scene
    // change.
    for (PressScene& press : _pressScenes) {
        press.Scene = &active;
        press.BuildIndex = active.BuildIndex();
    }
}

void EventSystem::StartGesture() {
    std::vector<std::pair<int, GameObject*>> released;
    // Every record is settled before any handler runs, since a handler may alter _pointers; the
    // second loop works from copied ids and objects.
    for (PointerEventData& p : _pointers) {
        p.EligibleForClick = false;
        if (p.PointerPress != nullptr && p.PointerPress != p.PointerDrag) released.emplace_back(p.PointerId, p.PointerPress);
        // An object that is both pressed and dragged keeps its press, which Up releases later.
        if (p.PointerPress != p.PointerDrag) p.PointerPress = nullptr;
    }
    for (const auto& [id, press] : released)
        if (IsAlive(press))
            Execute<IPointerUpHandler>(press, [&, id = id](IPointerUpHandler& h) { if (auto* p = Find(id)) h.OnPointerUp(*p); });
}

void EventSystem::Reset() {
    _pointers.clear();
    _pressScenes.clear();
    _held.clear();
    PixelDragThreshold = DefaultDragThreshold;
}

bool EventSystem::IsPointerOverGameObject() const {
    // PointerEnter is set in Down and not updated by Move, so this tells where pointers were
    // pressed, not where they are now.
    return std::any_of(_pointers.begin(), _pointers.end(), [](const auto& p) { return p.PointerEnter != nullptr; });
}

// Runs at the start of Move and Up, because stored objects may have been destroyed since the
// pointer's last event.
void EventSystem::ForgetDestroyed(PointerEventData& data) {
    if (data.PointerPress && !IsAlive(data.PointerPress)) data.PointerPress = nullptr;
    if (data.PointerDrag && !IsAlive(data.PointerDrag)) {
        data.PointerDrag = nullptr;
        data.Dragging = false;
    }
    if (data.PointerEnter && !IsAlive(data.PointerEnter)) data.PointerEnter = nullptr;
}

void EventSystem::Down(const PointerEvent& event) {
    // A second Down with the same id ends the earlier press as a cancel at its last position:
    // released, but not clicked.
    if (PointerEventData* stale = Find(event.PointerId)) Up({PointerEventType::Cancel, event.PointerId, stale->Position}, true);
    PointerEventData data;
    data.PointerId = event.PointerId;
    data.Position = data.PressPosition = event.Position;
    Graphic* hit = Raycast(event.Position);
    GameObject* target = hit ? hit->GetGameObject() : nullptr;
    data.PointerEnter = target;
    data.EligibleForClick = true;
    _pointers.push_back(data);
    std::erase_if(_pressScenes, [&](const PressScene& p) { return p.PointerId == event.PointerId; });
    const Scene& active = SceneManager::GetActiveScene();
    _pressScenes.push_back({event.PointerId, &active, active.BuildIndex()});
    // Handlers run now and may press other pointers: use the id, not the reference.
    GameObject* pressed = HandlerObject<IPointerDownHandler>(target);
    if (pressed) {
        // The stored PointerPress and PointerDrag are filled in only after these calls return.
        Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { if (auto* p = Find(event.PointerId)) h.OnPointerDown(*p); });
    } else {
        pressed = HandlerObject<IPointerClickHandler>(target);
    }
    GameObject* drag = HandlerObject<IDragHandler>(target);
    PointerEventData* current = Find(event.PointerId);
    // A press handler may have dropped the pointer, for instance through Reset.
    if (!current) return;
    current->PointerPress = pressed;
    current->PointerDrag = drag;
    if (drag)
        Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { if (auto* p = Find(event.PointerId)) h.OnInitializePotentialDrag(*p); });
}

void EventSystem::Move(const PointerEvent& event) {
    PointerEventData* data = Find(event.PointerId);
    if (!data) return;
    ForgetDestroyed(*data);
    // Taken before Position is overwritten: Delta is the step since the last event, while `moved`
    // below is the distance from the press.
    data->Delta = event.Position - data->Position;
    data->Position = event.Position;
    const int id = event.PointerId;
    // Once EligibleForClick is off, through StartGesture or a drag that took over the press, this
    // pointer starts no further gesture.
    if (_pointers.size() >= 2 && data->EligibleForClick) {
        const Vector2 moved = event.Position - data->PressPosition;
        const float threshold = static_cast<float>(PixelDragThreshold);
        // Squared lengths spare a square root: with threshold 10, a move of (6, 8) gives 36 + 64 =
        // 100 and just counts.
        if (moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
            StartGesture();
            data = Find(id);
            if (!data) return;
        }
    }
    if (data->PointerDrag && !data->Dragging) {
        Vector2 moved = event.Position - data->PressPosition;
        float threshold = static_cast<float>(PixelDragThreshold);
        // With UseDragThreshold off, the first Move begins the drag whatever its distance.
        if (!data->UseDragThreshold || moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
            data->Dragging = true;
            GameObject* drag = data->PointerDrag;
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { if (auto* p = Find(id)) h.OnBeginDrag(*p); });
            data = Find(id);
            if (!data) return;
            // The drag takes over from another object's press. PointerPress is cleared before
            // OnPointerUp is called, so Up does not release it a second time.
            if (data->PointerPress && data->PointerPress != data->PointerDrag) {
                GameObject* press = data->PointerPress;
                data->PointerPress = nullptr;
                data->EligibleForClick = false;
                Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { if (auto* p = Find(id)) h.OnPointerUp(*p); });
                data = Find(id);
                if (!data) return;
            }
        }
    }
    // Also reached in the Move that began the drag, so OnBeginDrag is followed by a first OnDrag
    // at once.
    if (data->Dragging && data->PointerDrag)
        Execute<IDragHandler>(data->PointerDrag, [&](IDragHandler& h) { if (auto* p = Find(id)) h.OnDrag(*p); });
}

void EventSystem::Up(const PointerEvent& event, bool canceled) {
    PointerEventData* data = Find(event.PointerId);
    if (!data) return;
    ForgetDestroyed(*data);
    data->Delta = event.Position - data->Position;
    data->Position = event.Position;
    const int id = event.PointerId;
    GameObject* press = data->PointerPress;
    // A drag that never began had no OnBeginDrag and so gets no OnEndDrag.
    GameObject* drag = data->Dragging ? data->PointerDrag : nullptr;
    // Settled before OnPointerUp can change the record. A canceled pointer still gets its release
    // and drag end, but no click.
    bool click = !canceled && data->EligibleForClick && press;
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { if (auto* p = Find(id)) h.OnPointerUp(*p); });
    if (click && IsAlive(press)) {
        Graphic* hit = Raycast(event.Position);
        GameObject* under = HandlerObject<IPointerClickHandler>(hit ? hit->GetGameObject() : nullptr);
        // If a child has only a press handler and its parent the click handler, the child took the
        // press, the lookup finds the parent, and no click is sent.
        if (under == press)
            Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { if (auto* p = Find(id)) h.OnPointerClick(*p); });
    }
    if (drag && IsAlive(drag)) Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { if (auto* p = Find(id)) h.OnEndDrag(*p); });
    // Removed last, because the calls above reach the record through Find and would be skipped
    // without it.
    std::erase_if(_pointers, [id](const PointerEventData& p) { return p.PointerId == id; });
    std::erase_if(_pressScenes, [id](const PressScene& p) { return p.PointerId == id; });
}

void EventSystem::Scroll(Vector2 position, Vector2 delta) {
    Graphic* hit = Raycast(position);
    GameObject* target = HandlerObject<IScrollHandler>(hit ? hit->GetGameObject() : nullptr);
    if (!target) return;
    PointerEventData data;
    // The wheel is no pressed pointer: this record stays out of _pointers and is handed to the
    // handlers directly, not through Find.
    data.PointerId = -1;
    data.Position = position;
    data.ScrollDelta = delta;
    data.PointerEnter = hit->GetGameObject();
    Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
}

}  // namespace Engine
