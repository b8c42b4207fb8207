#pragma once
// A font asked for by family name and weight, as fontconfig knows them
// (`fc-list : family style` lists the installed ones).

#include <string>

namespace Engine {

struct FontRequest {
    enum class Weight { Light, Regular, SemiBold, Bold };

    std::string Family;
    Weight Thickness = Weight::Regular;
};

}  // namespace Engine
