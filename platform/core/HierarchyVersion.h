#pragma once
// A count of the changes to the scene hierarchy: an object created, moved,
// reordered, activated or deactivated, kept across loads or destroyed; a
// component added or destroyed (tweens aside, Component.h); a scene loaded or
// emptied. What is derived from
// the hierarchy (the renderer's lists, the scaler found for a frame) keeps the
// count it was built at and is built again once the count has moved.

#include <cstdint>

namespace Engine {

class HierarchyVersion {
public:
    // Never 0: a cache that starts at 0 is out of date before its first use.
    static std::uint64_t Current() { return Counter(); }
    static void Bump() { ++Counter(); }

private:
    static std::uint64_t& Counter() {
        static std::uint64_t count = 1;
        return count;
    }
};

}  // namespace Engine
