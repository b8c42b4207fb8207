/*
 * Checks which links reach the installed opener and how text is percent-encoded. The link test
 * swaps in an opener and a log handler that write to local vectors, so both must be taken out
 * again before the test returns.
 */
#include "platform/ui/Url.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace Engine {
namespace {

// Writes to the caller's vector, which must outlive the opener.
class RecordingOpener final : public IUrlOpener {
public:
    explicit RecordingOpener(std::vector<std::string>& opened) : _opened(opened) {}
    void Open(std::string_view url) override { _opened.emplace_back(url); }

private:
    std::vector<std::string>& _opened;
};

TEST(Url, OpensOnlyWebAndMailLinks) {
    std::vector<std::string> opened, logged;
    auto previous = Url::Install(std::make_unique<RecordingOpener>(opened));
    Log::SetEchoToStderr(false);
    auto handler = Log::AddHandler([&](const LogMessage& m) { logged.push_back(m.Text); });

    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/app", true}, {"HTTP://example.org", true}, {"mailto:help@example.org?subject=x", true},
        {"file:///etc/passwd", false},     {"javascript:alert(1)", false}, {"market://details?id=1", false},
        {"https://", false},               {"", false},                    {"httpsx://example.org", false},
    };
    for (auto [url, allowed] : cases) EXPECT_EQ(Url::Open(url), allowed) << url;

    // The capitals of HTTP survive: the scheme is matched without regard to case, but the link is
    // handed on unchanged.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/app", "HTTP://example.org",
                                                "mailto:help@example.org?subject=x"}));
    ASSERT_FALSE(logged.empty());
    // The file link is the first refused case, so its message has to be the first one logged.
    EXPECT_NE(logged.front().find("file:///etc/passwd"), std::string::npos);

    Log::RemoveHandler(handler);
    Log::SetEchoToStderr(true);
    Url::Install(std::move(previous));
}

TEST(Url, EscapesAsDataString) {
    EXPECT_EQ(Url::Escape("Hello World"), "Hello%20World");
    EXPECT_EQ(Url::Escape("a-b_c.d~e"), "a-b_c.d~e");
    EXPECT_EQ(Url::Escape("1/2?x=&y#"), "1%2F2%3Fx%3D%26y%23");
    // Escaping works on UTF-8 bytes, so ü becomes two escapes, C3 and BC.
    EXPECT_EQ(Url::Escape("Grüße\n"), "Gr%C3%BC%C3%9Fe%0A");
}

}  // namespace
}  // namespace Engine
