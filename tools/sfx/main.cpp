// cw_sfx: renders every sound clip of the game into OUTPUT_DIR as mono 16-bit WAV files.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "tools/sfx/SoundBank.h"
#include "tools/sfx/WavFile.h"

int main(int argc, char** argv) {
    using namespace Tools::Sfx;
    if (argc != 2 || std::strcmp(argv[1], "--help") == 0) {
        std::fprintf(stderr, "usage: cw_sfx OUTPUT_DIR\n  renders the game's sound clips (the committed ones are in assets/sounds/)\n");
        return argc == 2 ? 0 : 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    std::filesystem::create_directories(out, error);
    for (const auto& clip : SoundBank::All()) {
        auto wav = WavFile::FromFloats(clip.Render(SoundBank::SampleRate), SoundBank::SampleRate);
        std::string path = (out / (clip.Name + ".wav")).string();
        if (!wav.Write(path)) {
            std::fprintf(stderr, "cw_sfx: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s %.3f s\n", path.c_str(), static_cast<double>(wav.Samples.size()) / SoundBank::SampleRate);
    }
    return 0;
}
