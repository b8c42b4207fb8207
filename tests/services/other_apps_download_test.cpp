// Other apps and product links downloaded through the libcurl back end from a
// local server, icons decoded by SDL2_image: a good download replaces the
// shipped lists and the panels show the new apps with their icons; every
// fault leaves the shipped copies in use and says so in one log line.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "frame/BuildTargetsPool.h"
#include "model/LanguageData.h"
#include "platform/core/AwakeBatch.h"
#include "platform/core/GameObject.h"
#include "platform/curl/CurlWebRequests.h"
#include "platform/image/ImageDecoders.h"
#include "platform/net/WebRequests.h"
#include "platform/sdlimage/SdlImageDecoder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "services/OtherAppPanel.h"
#include "services/OtherAppsManager.h"
#include "services/ProductLinksManager.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/WorldFixture.h"

namespace {

using Crosswords::OtherAppPanel;
using Crosswords::OtherAppsManager;
using Crosswords::ProductLinksManager;
using TestSupport::LocalHttpServer;

// Holds one app, where the good download holds two, so ItemsCount tells the lists apart: 1 is the
// shipped list, 2 the downloaded one. It sits under android because that is the member the desktop
// target reads.
const std::string Shipped = R"({"android":{"en":[{"id":"shipped","title":"Shipped app"}]}})";
const std::string ShippedLinks = R"({"products":[{"name":"shipped","default":"https://store.example/shipped"}]})";

// Reads a real icon from the source tree under CW_SOURCE_DIR. A file that can't be opened raises
// nothing here: the result is an empty string, and the failure shows up later as a missing icon.
std::string IconPng() {
    std::ifstream in(std::string(CW_SOURCE_DIR) + "/packaging/icons/hicolor/64x64/apps/com.zorvik.crosswords.png",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PNG header that claims 20000 x 20000 pixels in a few bytes.
std::string HugePngHeader() {
    // The length is given because the literal holds zero bytes, at which a string made from the
    // bare literal would end. It counts 8 bytes of signature, 4 of chunk length, 4 of chunk name
    // and 13 of header data, 29 in all; 0x4e20 is 20000.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0", 29);
    return png + std::string(64, '\0');
}

// Runs the real web access and picture decoder against two local servers, one for icons and one
// for the lists. Both are installed process-wide, so SetUp keeps what was there before and
// TearDown puts it back. Transfers take wall time while the world moves on by Step, which is why
// the tests wait through RunUntil.
class OtherAppsDownloadTest : public Engine::Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Assets::Scripts::Build::BuildTargetsPool::UnloadForTests();
        Assets::Scripts::Build::BuildTargetsPool::SetResourceFolder("targets/ZorvikCrosswords");
        // Icons come from a server of their own, started first, so the list can name its addresses.
        Icons.Serve("/one.png", IconPng(), "image/png");
        // A real header, then bytes that are no picture.
        Icons.Serve("/garbage.png", IconPng().substr(0, 33) + std::string(200, 'x'), "image/png");
        // The body is tiny, so what gets refused is the size the header claims, not the size of
        // the download.
        Icons.Serve("/huge.png", HugePngHeader(), "image/png");
        ASSERT_TRUE(Icons.Start());
        // The icon of fresh_two points at /html, a page the server provides by itself, to give a
        // download that succeeds but is no picture.
        Server.Serve("/apps.json", R"({"android":{"en":[
            {"id":"fresh_one","title":"Fresh one","description":"New","icon_url":")" + Icons.Url("/one.png") + R"("},
            {"id":"fresh_two","title":"Fresh two","icon_url":")" + Icons.Url("/html") + R"("}]}})");
        Server.Serve("/links.json", R"({"products":[{"name":"fresh_one","default":"https://store.example/one"}]})");
        Server.Serve("/no-products.json", R"({"items":[]})");
        Server.Serve("/wrong-type.json", R"({"android":{"en":"fresh"}})");
        ASSERT_TRUE(Server.Start());
        // Plain http to 127.0.0.1 is let through for the local server only.
        _previousWeb = Engine::WebRequests::Install(std::make_unique<Engine::CurlWebRequests>(Engine::WebUrlPolicy(true)));
        _previousDecoder = Engine::ImageDecoders::Install(std::make_unique<Engine::SdlImageDecoder>());
    }
    void TearDown() override {
        // Install hands back the libcurl access, which is dropped at the end of this statement.
        // Both servers are fixture members and still exist then, so no transfer outlives the
        // server it waits on.
        Engine::WebRequests::Install(std::move(_previousWeb));
        Engine::ImageDecoders::Install(std::move(_previousDecoder));
        WorldFixture::TearDown();
        Assets::Scripts::Build::BuildTargetsPool::UnloadForTests();
    }

    // Sets the fields first and then calls Initialize, which takes in the shipped list and starts
    // the download. The answer needs frames to arrive, so right after this call the manager still
    // works from Shipped.
    OtherAppsManager* Apps(const std::string& url) {
        auto* manager = Engine::GameObject::Create("OtherAppsManager")->AddComponent<OtherAppsManager>();
        manager->LanguageData = &Language;
        manager->OtherAppsData = Shipped;
        manager->OtherAppsUrl = url;
        manager->Initialize();
        return manager;
    }
    // There is no Initialize to call here: the component starts by itself once the batch ends. The
    // batch lives until the function returns, so the links and the address are set by then.
    ProductLinksManager* Links(const std::string& url) {
        Engine::AwakeBatch batch;
        auto* links = Engine::GameObject::Create("ProductLinksManager")->AddComponent<ProductLinksManager>();
        links->LanguageData = &Language;
        links->DefaultRegionLinks = ShippedLinks;
        links->RegionLinksUrl = url;
        return links;
    }
    OtherAppPanel* Panel() {
        Engine::GameObject* content = Engine::GameObject::CreateUI("Panel");
        auto* panel = content->AddComponent<OtherAppPanel>();
        panel->Content = content;
        panel->Title = Engine::GameObject::CreateUI("Title", content)->AddComponent<Engine::Text>();
        panel->Icon = Engine::GameObject::CreateUI("Icon", content)->AddComponent<Engine::Image>();
        return panel;
    }
    // Frames of the frame clock until `done` or about `seconds` of wall time.
    template <class Done>
    void RunUntil(Done done, double seconds = 5.0) {
        // With the default 5.0 this makes at most 500 turns of 10 ms; the frame clock gains 1/60 s
        // a turn, about 8.3 s in all. The sleep gives the transfer real time and the step lets its
        // answer reach the components. Running out of turns is not reported, so callers check the
        // result themselves.
        for (int i = 0; i < static_cast<int>(seconds * 100) && !done(); ++i) {
            Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // The log so far, for failure messages.
    std::string Lines() {
        std::string all;
        for (const auto& line : Log().Texts(Engine::LogType::Info)) all += line + "\n";
        return all;
    }

    LocalHttpServer Icons{30.0};
    LocalHttpServer Server{30.0};
    Crosswords::LanguageData Language;

private:
    std::unique_ptr<Engine::IWebRequests> _previousWeb;
    std::unique_ptr<Engine::IImageDecoder> _previousDecoder;
};

TEST_F(OtherAppsDownloadTest, AGoodDownloadReplacesTheShippedListsAndThePanelShowsTheNewAppWithItsIcon) {
    OtherAppsManager* apps = Apps(Server.Url("/apps.json"));
    ProductLinksManager* links = Links(Server.Url("/links.json"));
    RunUntil([&] { return apps->ItemsCount() == 2 && links->GetApplicationUrl("fresh_one") != ""; });
    ASSERT_EQ(apps->ItemsCount(), 2u);
    EXPECT_EQ(links->GetApplicationUrl("fresh_one"), "https://store.example/one");

    OtherAppPanel* panel = Panel();
    // The title is set within this call, while the icon's object becomes active only after a
    // download of its own, hence the second wait.
    apps->Refresh(*panel);
    EXPECT_EQ(panel->Title->GetText(), "Fresh one");
    RunUntil([&] { return panel->Icon->GetGameObject()->ActiveSelf(); });
    ASSERT_TRUE(panel->Icon->GetGameObject()->ActiveSelf()) << Lines();
    ASSERT_NE(panel->Icon->GetSprite(), nullptr);
    EXPECT_EQ(panel->Icon->GetSprite()->Width(), 64);
    EXPECT_EQ(panel->Icon->GetSprite()->Pixels().size(), 64u * 64u * 4u);

    // The second app's icon address answers with a web page: no icon, one line.
    OtherAppPanel* second = Panel();
    apps->Refresh(*second);
    RunUntil([&] { return Log().Contains("Other App Icon download error: "); });
    EXPECT_FALSE(second->Icon->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Log().Contains("Other App Icon download error: not a PNG or JPEG picture. Url: " + Icons.Url("/html")));
}

struct Fault {
    const char* Path;
    // The log line that says what happened.
    const char* Line;
};

// The log tells two kinds of fault apart: a body that arrives but fails the check is refused, and
// a transfer that fails is a loading error. Either way the list in use is not touched.
TEST_F(OtherAppsDownloadTest, EveryFaultOfTheListDownloadLeavesTheShippedListInUse) {
    const std::vector<Fault> faults{
        {"/html", "Other apps file is refused (not valid JSON)"},
        {"/empty", "Other apps file is refused (not valid JSON)"},
        {"/malformed", "Other apps file is refused (not valid JSON)"},
        {"/wrong-type.json", "Other apps file is refused (android.en is not an array)"},
        {"/missing", "Other apps file loading error: "},
        {"/huge", "Other apps file loading error: "},
        {"/huge-chunked", "Other apps file loading error: "},
        {"/redirect-http", "Other apps file loading error: "},
        {"/loop", "Other apps file loading error: "},
    };
    for (const Fault& fault : faults) {
        // Several faults share one log line, so a line left from the round before would end the
        // wait at once.
        Log().Clear();
        OtherAppsManager* apps = Apps(Server.Url(fault.Path));
        RunUntil([&] { return Log().Contains(fault.Line); }, 20.0);
        EXPECT_TRUE(Log().Contains(fault.Line)) << fault.Path;
        EXPECT_EQ(apps->ItemsCount(), 1u) << fault.Path;
        OtherAppPanel* panel = Panel();
        apps->Refresh(*panel);
        EXPECT_EQ(panel->Title->GetText(), "Shipped app") << fault.Path;
    }
    Log().Clear();
    OtherAppsManager* refused = Apps(LocalHttpServer::RefusedUrl());
    RunUntil([&] { return Log().Contains("Other apps file loading error: "); });
    EXPECT_EQ(refused->ItemsCount(), 1u);
}

TEST_F(OtherAppsDownloadTest, ARegionLinksFileWithoutProductsOrAFaultKeepsTheShippedLinks) {
    for (const char* path : {"/no-products.json", "/html", "/empty", "/huge", "/redirect-http"}) {
        Log().Clear();
        ProductLinksManager* links = Links(Server.Url(path));
        RunUntil([&] {
            return Log().Contains("Region links are refused") || Log().Contains("Region links loading error: ");
        }, 20.0);
        EXPECT_EQ(links->GetApplicationUrl("shipped"), "https://store.example/shipped") << path;
    }
}

TEST_F(OtherAppsDownloadTest, AnIconThatDoesNotDecodeOrIsTooLargeLeavesThePanelWithoutOne) {
    const std::vector<Fault> faults{
        {"/garbage.png", "the picture does not decode"},
        {"/huge.png", "the picture is 20000 x 20000 pixels, more than 512 x 512"},
        {"/huge", "Other App Icon download error: "},
        // Plain http anywhere but the test's own 127.0.0.1 is refused before it is sent.
        {"http://localhost/one.png", "Other App Icon download error: "},
    };
    for (const Fault& fault : faults) {
        Log().Clear();
        // Made by hand instead of through Apps, because the icon address has to go into the
        // shipped list itself. No list address is set, so the single app in that list stays in
        // use.
        auto* apps = Engine::GameObject::Create("OtherAppsManager")->AddComponent<OtherAppsManager>();
        apps->LanguageData = &Language;
        const std::string url = fault.Path[0] == '/' ? Icons.Url(fault.Path) : std::string(fault.Path);
        apps->OtherAppsData = R"({"android":{"en":[{"id":"a","icon_url":")" + url + R"("}]}})";
        apps->Initialize();
        OtherAppPanel* panel = Panel();
        apps->Refresh(*panel);
        // Waits for the beginning that these faults share; the exact reason is compared
        // afterwards, so a wrong one fails with the log printed.
        RunUntil([&] { return Log().Contains("Other App Icon download error: "); }, 20.0);
        EXPECT_TRUE(Log().Contains(fault.Line)) << fault.Path << "\n" << Lines();
        EXPECT_FALSE(panel->Icon->GetGameObject()->ActiveSelf()) << fault.Path;
    }
}

TEST_F(OtherAppsDownloadTest, AServerThatNeverAnswersHoldsBackNothing) {
    OtherAppsManager* apps = Apps(Server.Url("/hang"));
    OtherAppPanel* panel = Panel();
    // The condition is never true, so all 100 turns pass with the request still open before the
    // panel is filled.
    RunUntil([] { return false; }, 1.0);
    apps->Refresh(*panel);
    EXPECT_EQ(panel->Title->GetText(), "Shipped app");
}

}  // namespace
