// libFuzzer target: any bytes as a puzzle pool file. The loader must refuse
// what is unsound without crashing, hanging or recursing, and every record it
// lets in must build a crossword.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "catalogue/CrosswordsPoolLoader.h"
#include "model/Crossword.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto pool = Assets::Scripts::CrosswordsPoolLoader::Parse(text, "fuzz.json");
    for (const auto& record : pool.Crosswords) Assets::Scripts::CrosswordModel::Crossword crossword(record, pool.IdPostfix);
    return 0;
}
