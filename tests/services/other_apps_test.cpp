// Other apps and product links against the scripted web: what a list file
// may hold, which member each platform reads, the rotation over the panels,
// one icon download per app, downloads that replace the shipped copies only
// when they pass, and store links that open only when they are https.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/BuildTargetsPool.h"
#include "frame/MetagameEvents.h"
#include "model/LanguageData.h"
#include "platform/core/AwakeBatch.h"
#include "platform/core/GameObject.h"
#include "platform/image/ImageDecoders.h"
#include "platform/net/FakeWebRequests.h"
#include "platform/net/WebRequests.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Url.h"
#include "services/OtherAppPanel.h"
#include "services/OtherAppsManager.h"
#include "services/OtherAppsSystem.h"
#include "services/ProductLinksManager.h"
#include "tests/support/WorldFixture.h"

namespace {

using Assets::Scripts::Build::BuildTargetsPool;
using Assets::Scripts::Build::TargetPlatform;
using Crosswords::OtherAppPanel;
using Crosswords::OtherAppsManager;
using Crosswords::ProductLinksManager;

// Builds a list file with one entry for each id; the ids go in unescaped, so they must not hold
// quotes or backslashes. For the id solo the icon address ends in /solo.png, which is the address
// a test has to script for the icon to arrive. The member is android because the desktop target
// reads that one.
std::string Apps(const std::vector<std::string>& ids, const std::string& language = "en") {
    std::string list;
    for (const auto& id : ids) {
        if (!list.empty()) list += ",";
        list += R"({"id":")" + id + R"(","title":"Title )" + id + R"(","description":"About )" + id +
                R"(","icon_url":"https://icons.example/)" + id + R"(.png"})";
    }
    return R"({"android":{")" + language + R"(":[)" + list + "]}}";
}

// Decodes any body of "PNG" into a 2 x 2 picture and nothing else.
class TinyDecoder final : public Engine::IImageDecoder {
public:
    std::optional<Engine::DecodedImage> Decode(std::string_view bytes, const Engine::ImageLimits&,
                                               std::string& error) override {
        if (bytes != "PNG") {
            error = "not a picture";
            return std::nullopt;
        }
        return Engine::DecodedImage{2, 2, std::vector<std::uint8_t>(16, 255)};
    }
};

// Notes the address instead of opening it. It writes into the fixture's own vector, which must
// outlive it; TearDown puts the former opener back while that vector still exists.
class RecordingOpener final : public Engine::IUrlOpener {
public:
    explicit RecordingOpener(std::vector<std::string>& opened) : _opened(opened) {}
    void Open(std::string_view url) override { _opened.emplace_back(url); }

private:
    std::vector<std::string>& _opened;
};

// Replaces the web, the picture decoder and the link opener with scripted ones, so answers come
// from the test and arrive as it steps frames. The three are process-wide; SetUp keeps the former
// ones for TearDown.
class OtherAppsTest : public Engine::Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        BuildTargetsPool::UnloadForTests();
        BuildTargetsPool::SetResourceFolder("targets/ZorvikCrosswords");  // the desktop target
        auto fake = std::make_unique<Engine::FakeWebRequests>();
        Web = fake.get();
        _previousWeb = Engine::WebRequests::Install(std::move(fake));
        _previousDecoder = Engine::ImageDecoders::Install(std::make_unique<TinyDecoder>());
        _previousOpener = Engine::Url::Install(std::make_unique<RecordingOpener>(Opened));
    }
    void TearDown() override {
        WorldFixture::TearDown();
        Engine::WebRequests::Install(std::move(_previousWeb));
        Engine::ImageDecoders::Install(std::move(_previousDecoder));
        Engine::Url::Install(std::move(_previousOpener));
        BuildTargetsPool::UnloadForTests();
    }

    OtherAppsManager* Manager(const std::string& shipped, const std::string& url = {}) {
        auto* manager = Engine::GameObject::Create("OtherAppsManager")->AddComponent<OtherAppsManager>();
        manager->LanguageData = &Language;
        manager->OtherAppsData = shipped;
        manager->OtherAppsUrl = url;
        manager->Initialize();
        return manager;
    }
    OtherAppPanel* Panel() {
        Engine::GameObject* content = Engine::GameObject::CreateUI("Panel");
        auto* panel = content->AddComponent<OtherAppPanel>();
        panel->Content = content;
        panel->Title = Engine::GameObject::CreateUI("Title", content)->AddComponent<Engine::Text>();
        panel->Icon = Engine::GameObject::CreateUI("Icon", content)->AddComponent<Engine::Image>();
        return panel;
    }
    static std::string Shown(const OtherAppPanel* panel) { return panel->Item() ? panel->Item()->Id : "-"; }
    static bool HasIcon(const OtherAppPanel* panel) {
        return panel->Icon->GetGameObject()->ActiveSelf() && panel->Icon->GetSprite() != nullptr;
    }

    Crosswords::LanguageData Language;
    Engine::FakeWebRequests* Web = nullptr;
    std::vector<std::string> Opened;

private:
    std::unique_ptr<Engine::IWebRequests> _previousWeb;
    std::unique_ptr<Engine::IImageDecoder> _previousDecoder;
    std::unique_ptr<Engine::IUrlOpener> _previousOpener;
};

struct ListCase {
    const char* Name;
    std::string Json;
    bool Accepted;
    std::vector<std::string> Ids;  // accepted: the apps in order
};

// Broken JSON or a member of the wrong type refuses the whole file. A platform or language that is
// merely absent is accepted and gives an empty list, and an entry with an unusable id is left out
// without harm to the others.
TEST_F(OtherAppsTest, AListFileIsReadOrRefusedAsAWhole) {
    // The two long ids mark the limit: 34 letters are left out and 33 are kept. Of the four ids in
    // the case before, just ok passes, so an accented letter does not count as a letter.
    const std::vector<ListCase> cases{
        {"good", Apps({"one", "two_2"}), true, {"one", "two_2"}},
        {"no platform member", R"({"ios":{"en":[{"id":"x"}]}})", true, {}},
        {"no language member", Apps({"one"}, "de"), true, {}},
        {"members missing or extra", R"({"android":{"en":[{"id":"a","extra":5}]}})", true, {"a"}},
        {"an id that is not letters, digits and _", Apps({"ok", "evil-id;x", "", "é"}), true, {"ok"}},
        {"an id too long for an event name", Apps({std::string(34, 'a'), std::string(33, 'b')}), true,
         {std::string(33, 'b')}},
        {"captive portal page", "<!DOCTYPE html><html><body>Sign in</body></html>", false, {}},
        {"empty body", "", false, {}},
        {"cut short", R"({"android":{"en":[{"id":"one",)", false, {}},
        {"root is an array", "[]", false, {}},
        {"platform is a string", R"({"android":"en"})", false, {}},
        {"language is an object", R"({"android":{"en":{"id":"one"}}})", false, {}},
        {"app is a number", R"({"android":{"en":[5]}})", false, {}},
        {"title is a number", R"({"android":{"en":[{"id":"one","title":7}]}})", false, {}},
    };
    for (const ListCase& c : cases) {
        std::string error;
        const auto items = OtherAppsManager::ParseOtherAppItems(c.Json, "android", "en", error);
        ASSERT_EQ(items.has_value(), c.Accepted) << c.Name << ": " << error;
        if (!items) {
            // The reason goes into the log line about a refused file, so a refusal must bring one.
            EXPECT_FALSE(error.empty()) << c.Name;
            continue;
        }
        std::vector<std::string> ids;
        for (const auto& item : *items) ids.push_back(item.Id);
        EXPECT_EQ(ids, c.Ids) << c.Name;
    }
}

TEST_F(OtherAppsTest, EachPlatformReadsItsMemberAndTheDesktopReadsAndroid) {
    EXPECT_EQ(OtherAppsManager::PlatformMember(TargetPlatform::Android), "android");
    EXPECT_EQ(OtherAppsManager::PlatformMember(TargetPlatform::iOS), "ios");
    EXPECT_EQ(OtherAppsManager::PlatformMember(TargetPlatform::Desktop), "android");
    // EXPECT_THROW checks the type alone. The inner catch compares the text and then throws the
    // exception on, without which the outer check would see nothing.
    EXPECT_THROW(
        {
            try {
                OtherAppsManager::PlatformMember(static_cast<TargetPlatform>(7));
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Not supported platform: 7");
                throw;
            }
        },
        std::invalid_argument);
}

TEST_F(OtherAppsTest, TheLanguageOfThePuzzlesPicksTheList) {
    const std::string both = R"({"android":{"en":[{"id":"english"}],"de":[{"id":"deutsch"}]}})";
    // The list is chosen by the language part, de, of the id de_DE, whereas the region links use
    // the whole id as their key. The language is set before the manager is made, so its first
    // reading of the list already takes the German one.
    Language.LanguageId = "de_DE";
    OtherAppsManager* manager = Manager(both);
    EXPECT_EQ(manager->ItemsCount(), 1u);
    OtherAppPanel* panel = Panel();
    manager->Refresh(*panel);
    EXPECT_EQ(Shown(panel), "deutsch");
}

// The turn belongs to the manager and is shared by its panels. With a, b and c the first round
// shows a and b; the second goes on with c and wraps round to a, giving "ca".
TEST_F(OtherAppsTest, RefreshesTakeTheAppsInTurnAcrossPanels) {
    Web->Hold(true);
    OtherAppsManager* manager = Manager(Apps({"a", "b", "c"}));
    OtherAppPanel* first = Panel();
    OtherAppPanel* second = Panel();
    manager->Refresh(*first);
    manager->Refresh(*second);
    EXPECT_EQ(Shown(first) + Shown(second), "ab");
    manager->Refresh(*first);
    manager->Refresh(*second);
    EXPECT_EQ(Shown(first) + Shown(second), "ca");
}

TEST_F(OtherAppsTest, OneAppOnTwoPanelsIsDownloadedOnceAndBothShowIt) {
    Web->RespondOk("https://icons.example/solo.png", "PNG");
    OtherAppsManager* manager = Manager(Apps({"solo"}));
    OtherAppPanel* first = Panel();
    OtherAppPanel* second = Panel();
    manager->Refresh(*first);
    // With one app in the list the turn comes back to solo at once. Its icon is still on the way,
    // so this panel joins the waiting request instead of starting another.
    manager->Refresh(*second);
    EXPECT_FALSE(HasIcon(first));
    StepFrames(3);
    EXPECT_EQ(manager->IconRequests(), 1u);
    EXPECT_TRUE(HasIcon(first));
    EXPECT_TRUE(HasIcon(second));
    EXPECT_EQ(first->Icon->GetSprite(), second->Icon->GetSprite());
    // Later shows take the kept picture at once.
    manager->Refresh(*first);
    EXPECT_TRUE(HasIcon(first));
    EXPECT_EQ(manager->IconRequests(), 1u);
}

TEST_F(OtherAppsTest, APanelShowingAnotherAppMeanwhileDoesNotGetTheOldIcon) {
    Web->RespondOk("https://icons.example/a.png", "PNG");
    Web->RespondOk("https://icons.example/b.png", "PNG");
    Web->Hold(true);
    OtherAppsManager* manager = Manager(Apps({"a", "b"}));
    OtherAppPanel* panel = Panel();
    manager->Refresh(*panel);  // a, its icon on the way
    manager->Refresh(*panel);  // b
    Web->Hold(false);
    // Both answers are let go while the panel shows b. The one for a comes to a panel that has
    // moved on, so the app it belongs to has to be compared with the one now shown.
    Web->ReleaseHeld();
    StepFrames(3);
    EXPECT_EQ(Shown(panel), "b");
    ASSERT_TRUE(HasIcon(panel));
    // The decoded pictures are identical, so the sprite's name, which carries the app's id, is
    // what proves whose icon it is.
    EXPECT_NE(panel->Icon->GetSprite()->Name().find("/b/"), std::string::npos);
}

TEST_F(OtherAppsTest, AnIconThatDoesNotDecodeLeavesThePanelWithoutOneAndIsNotFetchedAgain) {
    Web->RespondOk("https://icons.example/a.png", "<html>portal</html>");
    OtherAppsManager* manager = Manager(Apps({"a"}));
    OtherAppPanel* panel = Panel();
    manager->Refresh(*panel);
    StepFrames(3);
    EXPECT_FALSE(HasIcon(panel));
    EXPECT_TRUE(Log().Contains("Other App Icon download error: not a picture. Url: https://icons.example/a.png "));
    // The failure is remembered for the app: showing it once more adds no request, so the count
    // stays at 1.
    manager->Refresh(*panel);
    StepFrames(3);
    EXPECT_EQ(manager->IconRequests(), 1u);
}

TEST_F(OtherAppsTest, AGoodDownloadReplacesTheShippedListAndAFaultyOneKeepsIt) {
    const std::string url = "https://www.example/other_apps.json";
    Web->RespondOk(url, Apps({"fresh_1", "fresh_2"}));
    OtherAppsManager* manager = Manager(Apps({"shipped"}), url);
    OtherAppPanel* panel = Panel();
    manager->Refresh(*panel);
    EXPECT_EQ(Shown(panel), "shipped");
    StepFrames(3);
    EXPECT_EQ(manager->ItemsCount(), 2u);
    manager->Refresh(*panel);
    EXPECT_EQ(Shown(panel), "fresh_1") << "the rotation starts again with the new list";

    // The same address now answers with a web page. A second manager, with a shipped list of its
    // own, is what asks for it again.
    Web->RespondOk(url, "<!DOCTYPE html><html>Sign in</html>");
    OtherAppsManager* second = Manager(Apps({"shipped"}), url);
    StepFrames(3);
    EXPECT_EQ(second->ItemsCount(), 1u);
    EXPECT_TRUE(Log().Contains("OtherAppsManager. Other apps file is refused (not valid JSON); the apps in use stay."));
}

TEST_F(OtherAppsTest, ADownloadWithNoAppsForThisLanguageHidesThePanels) {
    const std::string url = "https://www.example/other_apps.json";
    // A valid file without the language is an accepted, empty list, so it replaces the shipped app
    // instead of being refused. With nothing to show, Refresh switches off the panel's whole
    // content.
    Web->RespondOk(url, R"({"android":{}})");
    OtherAppsManager* manager = Manager(Apps({"shipped"}), url);
    StepFrames(3);
    OtherAppPanel* panel = Panel();
    manager->Refresh(*panel);
    EXPECT_FALSE(panel->Content->ActiveSelf());
}

struct LinksCase {
    const char* Name;
    std::string Json;
    bool Accepted;
};

// Stricter than the list of apps: there an absent platform or language gives an empty list, here a
// file without products is refused. An entry of the wrong type, such as a number for a link,
// refuses the file too.
TEST_F(OtherAppsTest, ARegionLinksFileIsReadOrRefusedAsAWhole) {
    const std::vector<LinksCase> cases{
        {"good", R"({"products":[{"name":"a","default":"https://s/a"}]})", true},
        {"no products", R"({"items":[]})", false},
        {"products is an object", R"({"products":{}})", false},
        {"a link is a number", R"({"products":[{"name":"a","default":5}]})", false},
        {"a product is a string", R"({"products":["a"]})", false},
        {"captive portal page", "<html><body>Sign in</body></html>", false},
        {"empty body", "", false},
    };
    for (const LinksCase& c : cases) {
        std::string error;
        EXPECT_EQ(ProductLinksManager::ParseRegionLinks(c.Json, error).has_value(), c.Accepted) << c.Name << ": " << error;
    }
}

TEST_F(OtherAppsTest, TheLinkFollowsTheLanguageAndOnlyHttpsIsOpened) {
    auto* links = Engine::GameObject::Create("ProductLinksManager")->AddComponent<ProductLinksManager>();
    links->LanguageData = &Language;
    // The delimiter J is needed because the text holds a closing bracket followed by a quote,
    // after alert(1, which would end a plain raw string there.
    const std::string file = R"J({"products":[
        {"name":"game","default":"https://store/game","de_DE":"https://store/game?hl=de"},
        {"name":"plain","default":"http://store/plain"},
        {"name":"scheme","default":"javascript:alert(1)"},
        {"name":"bad name!","default":"https://store/bad"}]})J";
    ASSERT_TRUE(links->ApplyRegionLinks(file));
    // Of the four products, the one named "bad name!" is dropped. The plain http and script links
    // stay in the table, since their scheme is checked when a link is opened, not when the file is
    // read.
    EXPECT_EQ(links->ProductsCount(), 3u);
    EXPECT_EQ(links->GetApplicationUrl("game"), "https://store/game");
    Language.LanguageId = "de_DE";
    // The language is looked up at the call, so the same table gives another address without being
    // applied again. A language without its own member gets the default link.
    EXPECT_EQ(links->GetApplicationUrl("game"), "https://store/game?hl=de");

    Crosswords::OtherAppsSystem system;
    system.ProductLinksManager = links;
    std::vector<std::string> taps;
    // The event outlives this test and the handler writes into a local vector, so the handler has
    // to be removed before the test ends; -7 is the key that UnSubscribe finds it by.
    Crosswords::MetagameEvents::OtherAppItemOpened.Subscribe(-7, [&taps](const std::string& id) { taps.push_back(id); });
    EXPECT_TRUE(system.Redirect("game"));
    EXPECT_FALSE(system.Redirect("plain"));
    EXPECT_FALSE(system.Redirect("scheme"));
    EXPECT_FALSE(system.Redirect("unknown"));
    Crosswords::MetagameEvents::OtherAppItemOpened.UnSubscribe(-7);
    EXPECT_EQ(Opened, std::vector<std::string>{"https://store/game?hl=de"});
    // The event is raised for refused and unknown ids as well: four taps are told, one address is
    // opened.
    EXPECT_EQ(taps, (std::vector<std::string>{"game", "plain", "scheme", "unknown"}));
    EXPECT_TRUE(Log().Contains("ProductLinksManager. Can't find product with id: unknown"));
}

TEST_F(OtherAppsTest, ARegionLinksDownloadWithoutProductsKeepsTheShippedTable) {
    const std::string url = "https://www.example/region_links.json";
    Web->RespondOk(url, R"({"items":[]})");
    Engine::GameObject* object = Engine::GameObject::Create("ProductLinksManager");
    ProductLinksManager* links = nullptr;
    {
        // The component starts when the batch ends with this block, by which time both the shipped
        // table and the address are set. The refused download then leaves that table in use.
        Engine::AwakeBatch batch;
        links = object->AddComponent<ProductLinksManager>();
        links->DefaultRegionLinks = R"({"products":[{"name":"a","default":"https://s/a"}]})";
        links->RegionLinksUrl = url;
    }
    StepFrames(3);
    EXPECT_EQ(links->GetApplicationUrl("a"), "https://s/a");
    EXPECT_TRUE(Log().Contains("Region links are refused (\"products\" is missing or not an array)"));
}

}  // namespace
