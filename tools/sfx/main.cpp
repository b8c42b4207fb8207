// cw_sfx: renders every sound clip of the game into OUTPUT_DIR as mono 16-bit WAV files.
#include <CLI/CLI.hpp>
#include <cw/Version.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/sfx/SoundBank.h"
#include "tools/sfx/WavFile.h"

// Exits with 0 on success, 1 when a clip cannot be written and 2 for a bad command line. Clips are
// rendered and written one at a time, so those written before a failure stay on disk.
int main(int argc, char** argv) {
    using namespace Tools::Sfx;
    CLI::App cli("Renders the game's sound clips (the committed ones are in assets/sounds/).", "cw_sfx");
    cli.set_version_flag("--version", "cw_sfx " + std::string(Crosswords::ProjectVersion));
    std::string outDir;
    cli.add_option("OUTPUT_DIR", outDir, "the folder that receives one WAV file per clip")->required();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& failure) {
        // --help and --version end here with 0; a bad command line with 2.
        return cli.exit(failure) == 0 ? 0 : 2;
    }
    const std::filesystem::path out = outDir;
    std::error_code error;
    // With an error code this does not throw on a file system error; a folder that could not be
    // made shows up as a failed Write below.
    std::filesystem::create_directories(out, error);
    for (const auto& clip : SoundBank::All()) {
        auto wav = WavFile::FromFloats(clip.Render(SoundBank::SampleRate), SoundBank::SampleRate);
        std::string path = (out / (clip.Name + ".wav")).string();
        if (!wav.Write(path)) {
            std::fprintf(stderr, "cw_sfx: cannot write %s\n", path.c_str());
            return 1;
        }
        // The cast to double keeps the fraction: 8842 samples at 44100 Hz print as 0.200 s.
        std::printf("%s %.3f s\n", path.c_str(), static_cast<double>(wav.Samples.size()) / SoundBank::SampleRate);
    }
    return 0;
}
