/*
 * Draws a frame into a DrawList: background first, then sprites, then canvases on top. The
 * hierarchy is flattened into a RenderPlan that is rebuilt only when HierarchyVersion changes,
 * while flags, alphas, orders and rectangles are read afresh each frame. DrawNode() walks the flat
 * node list recursively, passing alpha and clip down to the children. The plan holds raw pointers,
 * so the version check has to come before anything in it is used.
 */
#include "platform/ui/SceneRenderer.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/HierarchyVersion.h"
#include "platform/core/ObjectsOfTypeCache.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/SpriteRenderer.h"

namespace Engine {
namespace {

// One object of a canvas tree, with what drawing needs of its components.
// Nodes lie in hierarchy order; an object's subtree ends at SubtreeEnd.
struct Node {
    const GameObject* Object = nullptr;
    const CanvasGroup* Group = nullptr;
    const RectMask2D* Mask = nullptr;
    // FirstGraphic up to, but not including, GraphicEnd is this object's range in
    // RenderPlan::Graphics.
    std::uint32_t FirstGraphic = 0;
    std::uint32_t GraphicEnd = 0;
    // Index just past the last descendant, which lets drawing skip a whole subtree in one step.
    std::uint32_t SubtreeEnd = 0;
};

struct CanvasEntry {
    Canvas* Root = nullptr;
    // Only groups above the canvas object belong here; its own group is applied by DrawNode(), and
    // listing it here would apply its alpha twice.
    std::vector<const CanvasGroup*> GroupsAbove;   // nearest ancestor first
    std::uint32_t FirstNode = 0;
};

struct SpriteEntry {
    SpriteRenderer* Sprite = nullptr;
    std::vector<const CanvasGroup*> Groups;   // its own object's first, then the ancestors'
};

// The lists drawing walks, built from the hierarchy and kept while it is
// unchanged. Inactive objects are kept too: activity and enabled flags, alphas,
// sorting orders and rectangles are read as each frame is drawn.
struct RenderPlan {
    // The hierarchy version the lists were built from.
    std::uint64_t Version = 0;
    std::vector<Node> Nodes;
    std::vector<const Graphic*> Graphics;
    std::vector<CanvasEntry> Canvases;
    std::vector<SpriteEntry> Sprites;
    ObjectsOfTypeCache<Camera> Cameras;
    ObjectsOfTypeCache<Canvas> AllCanvases;
    ObjectsOfTypeCache<SpriteRenderer> AllSprites;
    // Scratch lists of one frame, kept for their capacity.
    std::vector<const SpriteEntry*> FrameSprites;
    // These point into Canvases, as FrameSprites does into Sprites, so both are refilled in each
    // Render() after any rebuild.
    std::vector<const CanvasEntry*> FrameCanvases;
};

RenderPlan& Plan() {
    static RenderPlan plan;
    return plan;
}

// No value for a means unclipped. Rectangles that do not meet give a zero size rather than no
// value, which would lift the clip: x ranges 0..10 and 20..30 give x0 = 20, x1 = 10 and W = 0.
std::optional<DrawRect> Intersect(const std::optional<DrawRect>& a, const DrawRect& b) {
    if (!a) return b;
    float x0 = std::max(a->X, b.X), y0 = std::max(a->Y, b.Y);
    float x1 = std::min(a->X + a->W, b.X + b.W), y1 = std::min(a->Y + a->H, b.Y + b.H);
    return DrawRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A canvas inside another is drawn as part of the outer tree, so only the outermost one gets an
// entry; otherwise its graphics would be drawn twice.
bool IsRootCanvas(const Canvas* canvas) {
    for (const GameObject* o = canvas->GetGameObject()->Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

// Accepts null, which a canvas without a parent passes, and then adds nothing.
void GroupsFrom(const GameObject* object, std::vector<const CanvasGroup*>& out) {
    for (const GameObject* o = object; o; o = o->Parent())
        if (auto* group = o->GetComponent<CanvasGroup>()) out.push_back(group);
}

// Stores the tree parent first. For a root with children A and C, where A has a child B, the order
// is root 0, A 1, B 2, C 3, and A's SubtreeEnd is 3, which is where C starts.
void AddTree(RenderPlan& plan, const GameObject& object) {
    const auto index = static_cast<std::uint32_t>(plan.Nodes.size());
    Node node;
    node.Object = &object;
    node.Group = object.GetComponent<CanvasGroup>();
    node.Mask = object.GetComponent<RectMask2D>();
    node.FirstGraphic = static_cast<std::uint32_t>(plan.Graphics.size());
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* graphic = dynamic_cast<const Graphic*>(object.GetComponentAt(i))) plan.Graphics.push_back(graphic);
    node.GraphicEnd = static_cast<std::uint32_t>(plan.Graphics.size());
    plan.Nodes.push_back(node);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) AddTree(plan, *object.GetChild(i));
    // Goes through the index because the recursion may have reallocated Nodes, and only now is the
    // end of the subtree known.
    plan.Nodes[index].SubtreeEnd = static_cast<std::uint32_t>(plan.Nodes.size());
}

void Rebuild(RenderPlan& plan) {
    plan.Nodes.clear();
    plan.Graphics.clear();
    plan.Canvases.clear();
    plan.Sprites.clear();
    for (SpriteRenderer* sprite : plan.AllSprites.All()) {
        SpriteEntry entry{sprite, {}};
        GroupsFrom(sprite->GetGameObject(), entry.Groups);
        plan.Sprites.push_back(std::move(entry));
    }
    for (Canvas* canvas : plan.AllCanvases.All()) {
        if (!IsRootCanvas(canvas)) continue;
        // The node count is taken before AddTree() runs, so it is the index the canvas object is
        // about to get.
        CanvasEntry entry{canvas, {}, static_cast<std::uint32_t>(plan.Nodes.size())};
        GroupsFrom(canvas->GetGameObject()->Parent(), entry.GroupsAbove);
        AddTree(plan, *canvas->GetGameObject());
        plan.Canvases.push_back(std::move(entry));
    }
    plan.Version = HierarchyVersion::Current();
}

// Leaves the component's own enabled flag out; Render() checks that separately for sprites.
bool Shown(const Component& component) {
    const GameObject* object = component.GetGameObject();
    return object->ActiveInHierarchy() && !object->IsDestroyed();
}

// Draws the node's object and its subtree; returns the node after the subtree.
std::uint32_t DrawNode(const RenderPlan& plan, std::uint32_t index, DrawList& list, DrawContext context,
                       std::optional<DrawRect> clip) {
    // Context and clip arrive by value, so changes made here reach the children but not the
    // siblings.
    const Node& node = plan.Nodes[index];
    const GameObject& object = *node.Object;
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return node.SubtreeEnd;
    if (node.Group) {
        context.Alpha *= node.Group->Alpha;
        // Alphas multiply downward, so nothing below a group at zero could become visible again.
        if (context.Alpha <= 0.0f) return node.SubtreeEnd;
    }
    if (node.Mask && node.Mask->IsEnabled() && object.GetRectTransform()) {
        clip = Intersect(clip, context.ToPixels(object.GetRectTransform()->WorldRect()));
        if (clip->W <= 0.0f || clip->H <= 0.0f) return node.SubtreeEnd;
    }
    bool clipSet = false;
    for (std::uint32_t i = node.FirstGraphic; i < node.GraphicEnd; ++i) {
        const Graphic* graphic = plan.Graphics[i];
        if (!graphic->IsEnabled() || graphic->IsDestroyed()) continue;
        // The clip is set just before the first graphic that draws, so objects with nothing to
        // draw add no clip change. Each drawing node sets its own, because the node before it may
        // have left a different one.
        if (!clipSet) {
            list.SetClip(clip);
            clipSet = true;
        }
        graphic->Draw(list, context);
    }
    // The first child directly follows its parent, and each call returns the index of the next
    // sibling.
    for (std::uint32_t child = index + 1; child < node.SubtreeEnd;)
        child = DrawNode(plan, child, list, context, clip);
    return node.SubtreeEnd;
}

}  // namespace

void SceneRenderer::Render(DrawList& list, int screenWidth, int screenHeight) {
    (void)screenWidth;
    RenderPlan& plan = Plan();
    if (plan.Version != HierarchyVersion::Current()) Rebuild(plan);
    list.Reset();
    DrawContext context;
    context.Scale = CanvasScaler::ScaleFactor();
    context.ScreenHeight = static_cast<float>(screenHeight);

    auto* camera = plan.Cameras.FirstActive();
    list.Clear(camera && camera->IsActiveAndEnabled() ? camera->BackgroundColor : Color::Black());

    plan.FrameSprites.clear();
    for (const SpriteEntry& entry : plan.Sprites)
        if (Shown(*entry.Sprite)) plan.FrameSprites.push_back(&entry);
    // Stable, so sprites with equal SortingOrder keep their order in the plan and do not swap
    // places between frames.
    std::stable_sort(plan.FrameSprites.begin(), plan.FrameSprites.end(),
                     [](const SpriteEntry* a, const SpriteEntry* b) {
                         return a->Sprite->SortingOrder < b->Sprite->SortingOrder;
                     });
    for (const SpriteEntry* entry : plan.FrameSprites) {
        if (!entry->Sprite->IsEnabled()) continue;
        DrawContext spriteContext = context;
        // Sprites are not drawn through DrawNode(), so the alphas of their own and all ancestor
        // groups are multiplied here.
        for (const CanvasGroup* group : entry->Groups) spriteContext.Alpha *= group->Alpha;
        entry->Sprite->Draw(list, spriteContext);
    }

    plan.FrameCanvases.clear();
    for (const CanvasEntry& entry : plan.Canvases)
        if (Shown(*entry.Root)) plan.FrameCanvases.push_back(&entry);
    std::stable_sort(plan.FrameCanvases.begin(), plan.FrameCanvases.end(),
                     [](const CanvasEntry* a, const CanvasEntry* b) {
                         return a->Root->SortingOrder < b->Root->SortingOrder;
                     });
    for (const CanvasEntry* entry : plan.FrameCanvases) {
        // A fresh copy for each canvas keeps one canvas's group alpha from carrying over to the
        // next.
        DrawContext canvasContext = context;
        for (const CanvasGroup* group : entry->GroupsAbove) canvasContext.Alpha *= group->Alpha;
        DrawNode(plan, entry->FirstNode, list, canvasContext, std::nullopt);
    }
    // Leaves the list unclipped, as the last node drawn may have set a mask's clip.
    list.SetClip(std::nullopt);
}

}  // namespace Engine
