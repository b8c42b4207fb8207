// cw_icons: paints both games' icons into OUTPUT_DIR/hicolor/<size>x<size>/apps/<app id>.png.
// The committed ones live in packaging/icons/; `cmake --build DIR --target icons` paints them again.
#include <CLI/CLI.hpp>
#include <cw/Version.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/icons/IconDesign.h"
#include "tools/icons/IconPainter.h"
#include "tools/icons/PngFile.h"

// Writes one file per design and size and prints each path once its file is written. The first
// failed write ends the run with 1, and the files written before it stay.
int main(int argc, char** argv) {
    using namespace Tools::Icons;
    CLI::App cli("Paints both games' icons in the hicolor theme's sizes.", "cw_icons");
    cli.set_version_flag("--version", "cw_icons " + std::string(Crosswords::ProjectVersion));
    std::string outDir;
    cli.add_option("OUTPUT_DIR", outDir, "the folder that receives hicolor/<size>x<size>/apps/<app id>.png")
        ->required();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& failure) {
        // --help and --version end here with 0; a bad command line with 2.
        return cli.exit(failure) == 0 ? 0 : 2;
    }

    constexpr std::array<int, 9> Sizes{16, 24, 32, 48, 64, 128, 192, 256, 512};
    for (const IconDesign& design : IconDesign::Games()) {
        // One painter serves all sizes of a design, since Paint is const and renders each size
        // afresh instead of scaling another.
        const IconPainter painter(design);
        for (int size : Sizes) {
            const std::string name = std::to_string(size) + "x" + std::to_string(size);
            const std::filesystem::path folder = std::filesystem::path(outDir) / "hicolor" / name / "apps";
            std::error_code failure;
            // The error_code overload reports instead of throwing, and an existing folder is no
            // error. If the folder is missing, the write below fails and its message is the one
            // shown.
            std::filesystem::create_directories(folder, failure);
            const std::string path = (folder / (design.AppId + ".png")).string();
            std::string error;
            if (!PngFile::Write(path, size, size, painter.Paint(size), error)) {
                std::fprintf(stderr, "cw_icons: cannot write %s: %s\n", path.c_str(), error.c_str());
                return 1;
            }
            std::printf("%s\n", path.c_str());
        }
    }
    return 0;
}
