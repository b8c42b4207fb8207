#pragma once
// Type names for messages and stored keys. C++ has no reflection, so every
// class that the injector binds or the preference mapper stores declares
//     static constexpr std::string_view TypeFullName = "Crosswords.LayoutData";
// (its namespace path with dots, then the class name). The short name is the
// part after the last dot.

#include <concepts>
#include <string_view>

namespace Engine {

template <class T>
concept NamedType = requires {
    { T::TypeFullName } -> std::convertible_to<std::string_view>;
};

constexpr std::string_view ShortNameOf(std::string_view fullName) {
    auto dot = fullName.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

template <NamedType T>
constexpr std::string_view FullTypeName() {
    return T::TypeFullName;
}

template <NamedType T>
constexpr std::string_view ShortTypeName() {
    return ShortNameOf(T::TypeFullName);
}

}  // namespace Engine
