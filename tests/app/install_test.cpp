// The installed games: `cmake --install` into a temporary prefix lays out the
// games, their assets, desktop entries, icons and metadata; the installed
// ZorvikCrosswords, started from the root folder with the source tree out of
// reach, draws its first screen from the assets under the prefix, pixel for
// pixel as the build tree's game draws it from the source tree's assets.
//
// Out of reach: where the system allows a private mount namespace (root, as in
// CI), the game runs in one in which an empty file system covers the source
// tree (and the build tree inside it); elsewhere it runs from / as it is.
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "cw-install-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) Path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!Path.empty() && std::getenv("CW_KEEP_TEST_FOLDERS") == nullptr) fs::remove_all(Path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    fs::path Path;
};

// One word for the shell, whatever it holds.
std::string Quoted(const std::string& text) {
    std::string word = "'";
    for (char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Picture {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Rgba;
    std::set<std::uint32_t> Colours;
};

bool LoadPng(const fs::path& file, Picture& picture) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t>& rgba = picture.Rgba;
    rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return false;
    picture.Width = static_cast<int>(image.width);
    picture.Height = static_cast<int>(image.height);
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        picture.Colours.insert(static_cast<std::uint32_t>(rgba[i]) << 24 | static_cast<std::uint32_t>(rgba[i + 1]) << 16 |
                               static_cast<std::uint32_t>(rgba[i + 2]) << 8 | rgba[i + 3]);
    return true;
}

TEST(Install, InstalledGameStartsFromTheRootFolderAndDrawsFromItsOwnAssets) {
    TemporaryFolder folder;
    ASSERT_FALSE(folder.Path.empty());
    const fs::path prefix = folder.Path / "usr";
    const fs::path log = folder.Path / "log.txt";
    ASSERT_EQ(Shell(Quoted(CW_CMAKE_COMMAND) + " --install " + Quoted(CW_BUILD_DIR) + " --prefix " +
                  Quoted(prefix.string()) + " --strip >" + Quoted(log.string()) + " 2>&1"),
              0)
        << ReadFile(log);

    for (const char* file :
         {"bin/ZorvikCrosswords", "bin/LumethCrosswords", "share/ZorvikCrosswords/targets/ZorvikCrosswords/Targets.json",
          "share/ZorvikCrosswords/targets/DebugSettings.json", "share/ZorvikCrosswords/puzzles/english.json",
          "share/ZorvikCrosswords/sounds/key.wav", "share/LumethCrosswords/targets/LumethCrosswords/Targets.json",
          "share/LumethCrosswords/styles/grid/LumethCrosswords.json", "share/applications/com.zorvik.crosswords.desktop",
          "share/applications/com.lumeth.crosswords.desktop", "share/metainfo/com.zorvik.crosswords.metainfo.xml",
          "share/metainfo/com.lumeth.crosswords.metainfo.xml", "share/icons/hicolor/16x16/apps/com.zorvik.crosswords.png",
          "share/icons/hicolor/256x256/apps/com.lumeth.crosswords.png", "share/doc/crosswords-games/NOTICE"})
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    // Each game's folder holds every asset folder but the word lists, and its own build targets only.
    for (const auto& entry : fs::directory_iterator(fs::path(CW_SOURCE_DIR) / "assets")) {
        const std::string name = entry.path().filename().string();
        for (const char* game : {"ZorvikCrosswords", "LumethCrosswords"})
            EXPECT_EQ(fs::exists(prefix / "share" / game / name), name != "lexicon") << game << " " << name;
    }
    EXPECT_FALSE(fs::exists(prefix / "share/ZorvikCrosswords/targets/LumethCrosswords"));
    EXPECT_FALSE(fs::exists(prefix / "share/LumethCrosswords/targets/ZorvikCrosswords"));
#if CW_CHECK_NO_SOURCE_PATH
    // Nothing installed knows where it was built (sanitizer builds name their sources).
    for (const char* game : {"ZorvikCrosswords", "LumethCrosswords"})
        EXPECT_EQ(ReadFile(prefix / "bin" / game).find(CW_SOURCE_DIR), std::string::npos) << game;
#endif

    const std::string options = " --headless --frames 5 --screenshot ";
    const fs::path shot = folder.Path / "s.png";
    std::string game = Quoted((prefix / "bin/ZorvikCrosswords").string()) + options + Quoted(shot.string()) +
                       " --data-dir " + Quoted((folder.Path / "data").string());
    const bool hidden = Shell("unshare --mount true >/dev/null 2>&1") == 0;
    if (hidden)
        game = "unshare --mount sh -c " +
               Quoted("mount -t tmpfs none " + Quoted(CW_SOURCE_DIR) + " && cd / && exec " + game);
    RecordProperty("source_tree_hidden", hidden ? "yes" : "no");
    ASSERT_EQ(Shell("cd / && HOME=" + Quoted(folder.Path.string()) + " " + game + " 2>" + Quoted(log.string())), 0)
        << ReadFile(log);

    const fs::path reference = folder.Path / "build-tree.png";
    ASSERT_EQ(Shell("HOME=" + Quoted(folder.Path.string()) + " " + Quoted(CW_ZORVIK_EXECUTABLE) + options +
                    Quoted(reference.string()) + " --data-dir " + Quoted((folder.Path / "data-build").string()) +
                    " 2>>" + Quoted(log.string())),
              0)
        << ReadFile(log);

    Picture installed, built;
    ASSERT_TRUE(LoadPng(shot, installed)) << ReadFile(log);
    ASSERT_TRUE(LoadPng(reference, built)) << ReadFile(log);
    EXPECT_EQ(installed.Width, 540);
    EXPECT_EQ(installed.Height, 960);
    // The first screen, not an empty one: shapes and anti-aliased texts.
    EXPECT_GT(installed.Colours.size(), 32u);
    EXPECT_TRUE(installed.Rgba == built.Rgba) << "the installed game draws another first screen than the build tree's";
}

}  // namespace
