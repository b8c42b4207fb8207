#pragma once
// The CRTP base that makes a component copyable by Instantiate:
//
//     class Spinner : public Engine::Cloneable<Spinner> { ... };
//     class MenuView : public Engine::Cloneable<MenuView, ViewBase> { ... };
//
// Clone() copy-constructs the derived class, so every member value is copied;
// pointers to other scene objects are then fixed up by RemapReferences
// (ObjectRemap.h). Abstract intermediate bases derive from Component (or another
// abstract base) directly and leave Clone() to their concrete classes. A class
// that cannot be copied overrides Clone() to return nullptr: Instantiate then
// logs an error and leaves that component out of the copy.

#include <memory>
#include <type_traits>

#include "platform/core/Component.h"

namespace Engine {

template <class Derived, class Base = Component>
class Cloneable : public Base {
    static_assert(std::is_base_of_v<Component, Base>, "Cloneable: Base must be a Component");

public:
    using Base::Base;

    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new Derived(static_cast<const Derived&>(*this)));
    }

protected:
    Cloneable() = default;
    Cloneable(const Cloneable&) = default;
};

}  // namespace Engine
