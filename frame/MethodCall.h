#pragma once
// A method of a component named for a timed call: the member function, its
// bare name and whether the call expression passed arguments. Written with
// CW_CALL, which takes the name from the expression itself:
//
//     UtilsExtensions::Invoke(*this, CW_CALL(ReviewManager::ShowPopup), 2.0f);
//     CW_CALL(ReviewManager::SetCount, 3)   // passes an argument: Invoke refuses it

#include <functional>
#include <string_view>
#include <type_traits>

namespace Assets::Scripts::Utils {

template <class C>
struct MethodCall {
    std::string_view Name;
    bool HasArguments = false;
    std::function<void(C&)> Call;  // empty when the expression passed arguments
};

constexpr std::string_view BareMethodName(std::string_view qualified) {
    const auto colon = qualified.rfind("::");
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 2);
}

template <class C, class R, class... Params, class... Args>
MethodCall<C> MakeMethodCall(R (C::*method)(Params...), std::string_view qualifiedName, Args&&...) {
    static_assert(std::is_invocable_v<R (C::*)(Params...), C&, Args...>, "the arguments do not fit the method");
    if constexpr (sizeof...(Args) > 0)
        return {BareMethodName(qualifiedName), true, {}};
    else
        return {BareMethodName(qualifiedName), false, [method](C& c) { (c.*method)(); }};
}

template <class C, class R, class... Params, class... Args>
MethodCall<C> MakeMethodCall(R (C::*method)(Params...) const, std::string_view qualifiedName, Args&&...) {
    static_assert(std::is_invocable_v<R (C::*)(Params...) const, C&, Args...>, "the arguments do not fit the method");
    if constexpr (sizeof...(Args) > 0)
        return {BareMethodName(qualifiedName), true, {}};
    else
        return {BareMethodName(qualifiedName), false, [method](C& c) { (c.*method)(); }};
}

}  // namespace Assets::Scripts::Utils

#define CW_CALL(method, ...) ::Assets::Scripts::Utils::MakeMethodCall(&method, #method __VA_OPT__(, ) __VA_ARGS__)
