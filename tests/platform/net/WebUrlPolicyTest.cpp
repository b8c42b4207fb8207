/*
 * Puts a table of addresses through two policies, one built with the default argument and one
 * built with true, and compares each verdict with the flag in its row. Check answers with a
 * message, so an empty result means the address is allowed.
 */
#include "platform/net/WebUrlPolicy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::WebUrlPolicy;

struct PolicyCase {
    const char* Url;
    bool AllowedShipped;
    bool AllowedWithLoopbackHttp;
};

TEST(WebUrlPolicyTest, HttpsOnlyAndPlainHttpOnlyToTheLoopbackAddressWhenATestAsks) {
    const PolicyCase cases[] = {
        {"https://www.zorvik-crosswords.example/", true, true},
        {"HTTPS://Example.org/a?b=c", true, true},
        {"http://www.zorvik-crosswords.example/", false, false},
        {"http://127.0.0.1:8080/good", false, true},
        {"http://127.0.0.1/good", false, true},
        {"http://127.0.0.1", false, true},
        // Look-alikes of the loopback address are other hosts.
        {"http://127.0.0.10:80/", false, false},
        {"http://127.0.0.1.example.org/", false, false},
        {"http://127.0.0.1@example.org/", false, false},
        {"http://localhost:8080/good", false, false},
        {"ftp://example.org/file", false, false},
        {"file:///etc/passwd", false, false},
        {"https://", false, false},
        {"https:///path", false, false},
        {"https://exa mple.org/", false, false},
        {"https://example.org/\n", false, false},
        {"", false, false},
    };
    const WebUrlPolicy shipped;
    const WebUrlPolicy tests(true);
    for (const auto& c : cases) {
        // Streaming the address names the failing row, and EXPECT lets the remaining rows run.
        EXPECT_EQ(shipped.Check(c.Url).empty(), c.AllowedShipped) << c.Url;
        EXPECT_EQ(tests.Check(c.Url).empty(), c.AllowedWithLoopbackHttp) << c.Url;
    }
    EXPECT_EQ(shipped.Check("http://example.org/"), "only https addresses are requested");
}

}  // namespace
