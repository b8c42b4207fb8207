/*
 * Turns member pointers into type-erased setters. A class's table calls Field, Property and
 * Inherit on the collector, and each entry pairs the declared type's key with a lambda that writes
 * a void pointer into the member. Entries keep the order of the calls, so inherited members stand
 * where Inherit is called.
 */
#pragma once
// Reads the DescribeInjections table of concrete type C into its lists of
// injected fields and properties (see Injector.h for the table's form).

#include <type_traits>

#include "frame/InjectableMember.h"
#include "frame/TypeKey.h"
#include "platform/core/TypeName.h"

namespace Injection::Detail {

template <class C>
class MemberCollector {
public:
    MemberList Fields;
    MemberList Properties;

    template <class Owner, Engine::NamedType X>
        requires std::is_base_of_v<Owner, C>
    void Field(X* Owner::*member) {
        Fields.push_back(Entry(member));
    }

    template <class Owner, Engine::NamedType X>
        requires std::is_base_of_v<Owner, C>
    void Property(X* Owner::*member) {
        Properties.push_back(Entry(member));
    }

    template <class Owner, Engine::NamedType X>
        requires std::is_base_of_v<Owner, C>
    void Property(void (Owner::*setter)(X*)) {
        Properties.push_back(InjectableMember{TypeKey::Of<X>(), [setter](void* object, void* value) {
                                                  Owner& owner = *static_cast<C*>(object);
                                                  (owner.*setter)(static_cast<X*>(value));
                                              }});
    }

    template <class Base>
        requires std::is_base_of_v<Base, C>
    void Inherit() {
        // Hands on this same collector, so the entries from Base's table still cast the object to
        // C.
        Base::DescribeInjections(*this);
    }

private:
    template <class Owner, class X>
    static InjectableMember Entry(X* Owner::*member) {
        return InjectableMember{TypeKey::Of<X>(), [member](void* object, void* value) {
                                    // The void pointer must have been made from a C*. Casting back
                                    // to C before converting to Owner lets the compiler adjust the
                                    // address when Owner is a base at a non-zero offset.
                                    Owner& owner = *static_cast<C*>(object);
                                    owner.*member = static_cast<X*>(value);
                                }};
    }
};

// Whether C (or a base of it) has a table.
template <class C>
constexpr bool Describes = requires(MemberCollector<C>& m) { C::DescribeInjections(m); };

}  // namespace Injection::Detail
