#include "tools/icons/IconDesign.h"

namespace Tools::Icons {

std::vector<IconDesign> IconDesign::Games() {
    // The colours of each game's buttons and selection on the playing field.
    return {
        IconDesign{"com.zorvik.crosswords", Rgb{0x2F, 0x6F, 0xCC}, Rgb{0x4A, 0x8C, 0xE6}, Rgb{0xCF, 0xE2, 0xFA}},
        IconDesign{"com.lumeth.crosswords", Rgb{0x17, 0x86, 0x74}, Rgb{0x2A, 0xA8, 0x92}, Rgb{0xC9, 0xEE, 0xE8}},
    };
}

}  // namespace Tools::Icons
