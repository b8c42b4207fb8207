// Named assets from the assets folder: found, missing, malformed, refused names.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "platform/core/Resources.h"

namespace Engine {
namespace {

// Runs Resources against a temporary folder on the real file system. SetUp writes a few assets and
// points the static root there, and TearDown undoes both. The tests cover loading by name,
// failures returned as values, and how a root is found when none is set.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        Root = std::filesystem::temp_directory_path() / ("cw_resources_" + std::to_string(::getpid()));
        // The subfolder must exist before Write is called, because an ofstream creates files but
        // no folders.
        std::filesystem::create_directories(Root / "targets");
        Write("targets/Targets.json", R"({"SelectedIndex": 1})");
        // The JSON stops after the colon, so the file is found but fails to parse.
        Write("Broken.json", R"({"SelectedIndex": )");
        Write("Notes.txt", "plain text");
        Resources::SetRoot(Root);
    }
    void TearDown() override {
        // The root is static, so it is cleared for later tests; an empty path brings back the
        // default.
        Resources::SetRoot({});
        std::filesystem::remove_all(Root);
    }
    // The temporary stream closes at the end of the statement, so the text can be read as soon as
    // this returns.
    void Write(const std::string& name, const std::string& text) { std::ofstream(Root / name) << text; }

    std::filesystem::path Root;
};

TEST_F(ResourcesTest, LoadsNamedJsonAndTextAssets) {
    // Load calls take the name without its extension, which each adds for its own type; PathOf
    // below takes the full file name.
    auto targets = Resources::LoadJson("targets/Targets");
    ASSERT_TRUE(targets.Ok()) << targets.Error();
    EXPECT_EQ(targets.Value()["SelectedIndex"], 1);
    auto notes = Resources::LoadText("Notes");
    ASSERT_TRUE(notes.Ok());
    EXPECT_EQ(notes.Value(), "plain text");
    EXPECT_EQ(Resources::PathOf("Notes.txt"), Root / "Notes.txt");
}

TEST_F(ResourcesTest, FailuresGiveAClearErrorValue) {
    struct Case {
        const char* Name;
        const char* ErrorPart;
    };
    // Parent steps, absolute paths and the empty name are refused as names, and are not reported
    // as missing files.
    for (const Case& c : {Case{"Missing", "Resource 'Missing' not found"},
                          Case{"Broken", "Resource 'Broken' is not valid JSON"},
                          Case{"../secret", "invalid name"}, Case{"/etc/passwd", "invalid name"},
                          Case{"", "invalid name"}}) {
        SCOPED_TRACE(c.Name);
        auto result = Resources::LoadJson(c.Name);
        EXPECT_FALSE(result.Ok());
        EXPECT_NE(result.Error().find(c.ErrorPart), std::string::npos) << result.Error();
        // A failed result throws when its value is read, so callers have to check Ok first.
        EXPECT_THROW(result.Value(), std::logic_error);
    }
}

TEST_F(ResourcesTest, DefaultRootIsTheAssetsFolderBesideTheExecutable) {
    // The build tree links assets/ beside every executable to the source tree's.
    Resources::SetRoot({});
    // Compares which folder the paths lead to, not their text, because the one beside the
    // executable is a link.
    EXPECT_TRUE(std::filesystem::equivalent(Resources::Root(), std::filesystem::path(CW_SOURCE_DIR) / "assets"));
    // The default applies while no explicit root is set, and clearing it returns to the folder
    // beside the executable.
    Resources::SetDefaultRoot(Root);
    EXPECT_EQ(Resources::Root(), Root);
    Resources::SetDefaultRoot({});
    EXPECT_TRUE(std::filesystem::equivalent(Resources::Root(), std::filesystem::path(CW_SOURCE_DIR) / "assets"));
}

// Folders beside a made-up executable: bin/assets, share/<game>; each case
// creates some and names the one found.
TEST_F(ResourcesTest, RootBesideTheExecutableIsFoundInOrder) {
    struct Case {
        std::vector<std::string> Folders;
        std::string Found;  // empty: none
    };
    const std::filesystem::path prefix = Root / "prefix";
    // The first case has both folders and shows that bin/assets wins; the third has only another
    // game's folder, which must not be taken.
    for (const Case& c : {Case{{"bin/assets", "share/ZorvikCrosswords"}, "bin/assets"},
                          Case{{"share/ZorvikCrosswords"}, "share/ZorvikCrosswords"},
                          Case{{"share/LumethCrosswords"}, ""},
                          Case{{}, ""}}) {
        SCOPED_TRACE(c.Folders.empty() ? "nothing" : c.Folders.front());
        // Folders left by the previous case would otherwise be found in this one.
        std::filesystem::remove_all(prefix);
        std::filesystem::create_directories(prefix / "bin");
        for (const std::string& folder : c.Folders) std::filesystem::create_directories(prefix / folder);
        const std::filesystem::path found = Resources::FindRoot(prefix / "bin", "ZorvikCrosswords");
        EXPECT_EQ(found, c.Found.empty() ? std::filesystem::path() : prefix / c.Found);
    }
    // A file named like the folder is no assets folder; SDL's base path ends with a slash.
    std::filesystem::remove_all(prefix);
    std::filesystem::create_directories(prefix / "bin");
    std::filesystem::create_directories(prefix / "share/ZorvikCrosswords");
    std::ofstream(prefix / "bin/assets") << "not a folder";
    // For std::filesystem the parent of "bin/" is "bin" itself, so the trailing slash must be
    // dealt with before share can be found next to bin.
    EXPECT_EQ(Resources::FindRoot(prefix.string() + "/bin/", "ZorvikCrosswords"), prefix / "share/ZorvikCrosswords");
    // The candidates are listed in search order, whether or not they exist.
    EXPECT_EQ(Resources::RootCandidates("/opt/cw/bin/", "ZorvikCrosswords"),
              (std::vector<std::filesystem::path>{"/opt/cw/bin/assets", "/opt/cw/share/ZorvikCrosswords"}));
}

}  // namespace
}  // namespace Engine
