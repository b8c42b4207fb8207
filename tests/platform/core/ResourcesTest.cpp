// Named assets from the assets folder: found, missing, malformed, refused names.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/core/Resources.h"

namespace Engine {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Root = std::filesystem::temp_directory_path() / ("cw_resources_" + std::to_string(::getpid()));
        std::filesystem::create_directories(Root / "targets");
        Write("targets/Targets.json", R"({"SelectedIndex": 1})");
        Write("Broken.json", R"({"SelectedIndex": )");
        Write("Notes.txt", "plain text");
        Resources::SetRoot(Root);
    }
    void TearDown() override {
        Resources::SetRoot({});
        std::filesystem::remove_all(Root);
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(Root / name) << text; }

    std::filesystem::path Root;
};

TEST_F(ResourcesTest, LoadsNamedJsonAndTextAssets) {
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
    for (const Case& c : {Case{"Missing", "Resource 'Missing' not found"},
                          Case{"Broken", "Resource 'Broken' is not valid JSON"},
                          Case{"../secret", "invalid name"}, Case{"/etc/passwd", "invalid name"},
                          Case{"", "invalid name"}}) {
        SCOPED_TRACE(c.Name);
        auto result = Resources::LoadJson(c.Name);
        EXPECT_FALSE(result.Ok());
        EXPECT_NE(result.Error().find(c.ErrorPart), std::string::npos) << result.Error();
        EXPECT_THROW(result.Value(), std::logic_error);
    }
}

TEST_F(ResourcesTest, DefaultRootIsTheSourceTreesAssetsFolder) {
    Resources::SetRoot({});
    EXPECT_EQ(Resources::Root(), std::filesystem::path(CW_SOURCE_DIR) / "assets");
}

}  // namespace
}  // namespace Engine
