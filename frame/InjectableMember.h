#pragma once
// One injected member of a concrete type: its declared type and how to set it.

#include <functional>
#include <vector>

#include "frame/TypeKey.h"

namespace Injection {

struct InjectableMember {
    TypeKey DeclaredType;
    std::function<void(void* object, void* value)> Set;
};

using MemberList = std::vector<InjectableMember>;

}  // namespace Injection
