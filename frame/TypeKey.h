#pragma once
// The identity of a type for binding and lookup in the injector: the C++ type
// and the name that messages use.

#include <string_view>
#include <typeindex>

#include "platform/core/TypeName.h"

namespace Injection {

struct TypeKey {
    std::type_index Type;
    std::string_view FullName;

    template <Engine::NamedType T>
    static TypeKey Of() {
        return TypeKey{std::type_index(typeid(T)), T::TypeFullName};
    }
};

}  // namespace Injection
