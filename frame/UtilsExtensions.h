#pragma once
// Shared helpers: timed calls of a component's methods, iteration, colour
// alpha and edits of anchored UI rectangles.
//
// Rectangle edits change only the named values. Right and top values are
// distances inward from the right and top anchors (or, for anchors, from the
// parent's right and top edges); left and bottom ones inward from the left and
// bottom.

#include <concepts>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "frame/MethodCall.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

namespace Assets::Scripts::Utils {

// A UI graphic or sprite: a colour read with Color() or GetColor() and written with SetColor.
template <class G>
concept Colored = requires(G& g, Engine::Color c) {
    g.SetColor(c);
} && (requires(const G& g) {
    { g.GetColor() } -> std::convertible_to<Engine::Color>;
} || requires(const G& g) {
    { g.Color() } -> std::convertible_to<Engine::Color>;
});

class UtilsExtensions {
public:
    UtilsExtensions() = delete;

    // --- Timed calls, run by the component's own timers (dropped with its object).

    // Calls the method once after `time` seconds. A call expression that passes
    // arguments throws std::invalid_argument
    // "Can't invoke method '<name>' with parameters.'" and schedules nothing.
    template <class C, class M>
        requires std::is_base_of_v<M, C> && std::is_base_of_v<Engine::Component, C>
    static void Invoke(C& component, const MethodCall<M>& call, float time) {
        CheckNoArguments(call);
        component.Invoke(call.Name, Bound(component, call), time);
    }

    // Calls the method after `time` seconds, then every `repeatRate` seconds.
    template <class C, class M>
        requires std::is_base_of_v<M, C> && std::is_base_of_v<Engine::Component, C>
    static void InvokeRepeating(C& component, const MethodCall<M>& call, float time, float repeatRate) {
        CheckNoArguments(call);
        component.InvokeRepeating(call.Name, Bound(component, call), time, repeatRate);
    }

    template <class C, class M>
        requires std::is_base_of_v<M, C> && std::is_base_of_v<Engine::Component, C>
    static bool IsInvoking(const C& component, const MethodCall<M>& call) {
        return component.IsInvoking(call.Name);
    }

    template <class C, class M>
        requires std::is_base_of_v<M, C> && std::is_base_of_v<Engine::Component, C>
    static void CancelInvoke(C& component, const MethodCall<M>& call) {
        component.CancelInvoke(call.Name);
    }

    // --- Iteration

    template <class Items, class Action>
    static void ForEach(Items&& items, Action&& action) {
        for (auto&& item : items) action(item);
    }

    // --- Colours

    static constexpr Engine::Color SetAlpha(Engine::Color color, float alpha) { return color.WithAlpha(alpha); }

    // Replaces the alpha of a graphic's or sprite's colour, keeping red, green and blue.
    template <Colored G>
    static void SetAlpha(G& graphic, float alpha) {
        if constexpr (requires { graphic.GetColor(); })
            graphic.SetColor(Engine::Color(graphic.GetColor()).WithAlpha(alpha));
        else
            graphic.SetColor(Engine::Color(graphic.Color()).WithAlpha(alpha));
    }

    // --- Rectangle edits

    static void SetLeft(Engine::RectTransform& r, float left);
    static void SetBottom(Engine::RectTransform& r, float bottom);
    static void SetRight(Engine::RectTransform& r, float right);
    static void SetTop(Engine::RectTransform& r, float top);
    static void SetLeftTopRightBottom(Engine::RectTransform& r, float left, float top, float right, float bottom);

    static void SetPosX(Engine::RectTransform& r, float x);
    static void SetPosY(Engine::RectTransform& r, float y);
    static void SetPosXY(Engine::RectTransform& r, float x, float y);

    static void SetWidth(Engine::RectTransform& r, float width);
    static void SetHeight(Engine::RectTransform& r, float height);
    static void SetWidthHeight(Engine::RectTransform& r, float width, float height);
    static void SetPosAndSize(Engine::RectTransform& r, float x, float y, float width, float height);

    static float GetWidth(const Engine::RectTransform& r);
    static float GetHeight(const Engine::RectTransform& r);

    static void SetLeftAnchorOffset(Engine::RectTransform& r, float p);
    static void SetBottomAnchorOffset(Engine::RectTransform& r, float p);
    static void SetRightAnchorOffset(Engine::RectTransform& r, float p);
    static void SetTopAnchorOffset(Engine::RectTransform& r, float p);
    static void SetAnchorOffset(Engine::RectTransform& r, float left, float top, float right, float bottom);

private:
    template <class M>
    static void CheckNoArguments(const MethodCall<M>& call) {
        if (call.HasArguments || !call.Call)
            throw std::invalid_argument("Can't invoke method '" + std::string(call.Name) + "' with parameters.'");
    }

    template <class C, class M>
    static std::function<void()> Bound(C& component, const MethodCall<M>& call) {
        return [target = static_cast<M*>(&component), method = call.Call] { method(*target); };
    }
};

}  // namespace Assets::Scripts::Utils
