/*
 * Opens links through UrlOpener and checks what reaches the trace and what reaches the desktop's
 * opener program. The fixture points PATH at an empty temporary folder, so xdg-open is found only
 * after installOpener() has written a script of that name there. The script leaves its arguments
 * in a file, and the tests step the Director until that file or a log entry turns up. Trace events
 * fill links and logs along the way. The table of store addresses needs none of this and runs
 * without the fixture.
 */
#include "engine/platform/url_opener.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/trace.h"
#include "step_until.h"
#include "temp_dir.h"

using eng::UrlOpener;

namespace {

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A log event becomes one entry, its level and message, with the text field joined on
        // after a colon when there is one. The second log branch extends the entry that the first
        // has just added, so their order matters.
        listener_ = eng::trace::addListener([this](const eng::trace::Event& e) {
            if (e.ev == "url") links.push_back(e.mainValue());
            if (e.ev == "log" && e.field("level"))
                logs.push_back(eng::trace::valueText(*e.field("level")) + " " + e.mainValue());
            if (e.ev == "log" && e.field("text"))
                logs.back() += ": " + eng::trace::valueText(*e.field("text"));
        });
        // getenv gives null for an unset variable, which a std::string cannot be built from. The
        // value is copied because the setenv below may invalidate the pointer.
        savedPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        // The desktop opener is a stand-in that writes down the arguments it was given.
        ::setenv("PATH", dir.path().c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", savedPath_.c_str(), 1);
        // The mode is static and outlives the fixture, and the headless test expects to start in
        // RecordOnly. The listener captures this, so it has to go before the fixture does.
        UrlOpener::setMode(UrlOpener::Mode::RecordOnly);
        eng::trace::removeListener(listener_);
    }

    void installOpener(int exitStatus) {
        std::string script = dir / "xdg-open";
        // The arguments are written to args.tmp and then renamed to args, so a test that waits for
        // args to exist never reads it half written. mv needs its full path because PATH holds
        // only the temporary folder.
        test::writeFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                                    (dir / "args.tmp") + "\"\n/bin/mv \"" + (dir / "args.tmp") + "\" \"" +
                                    (dir / "args") + "\"\nexit " + std::to_string(exitStatus) + "\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    test::TempDir dir;
    std::vector<std::string> links;
    std::vector<std::string> logs;

private:
    int listener_ = 0;
    std::string savedPath_;
};

TEST_F(UrlOpenerTest, HeadlessRecordsEveryLinkAndOpensNone) {
    // The opener is installed although nothing should start it: a link handed over by mistake
    // would leave the args file checked at the end.
    installOpener(0);
    EXPECT_EQ(UrlOpener::mode(), UrlOpener::Mode::RecordOnly);
    EXPECT_FALSE(UrlOpener::open("market://details?id=com.example.game"));
    EXPECT_FALSE(UrlOpener::open("https://example.org/"));
    test::stepFor(0.2);
    EXPECT_EQ(links,
              (std::vector<std::string>{"market://details?id=com.example.game", "https://example.org/"}));
    EXPECT_FALSE(std::filesystem::exists(dir / "args"));
}

TEST_F(UrlOpenerTest, DesktopHandsWebLinksOverAsOneArgument) {
    installOpener(0);
    UrlOpener::setMode(UrlOpener::Mode::Desktop);
    // Spaces, quotes, a semicolon, ${IFS}, $(id) and backticks would each be split or expanded by
    // a shell. The script prints one line per argument, so the link plus a single newline means
    // one unaltered argument.
    const std::string link = "https://example.org/a b?q=\"x\";touch${IFS}pwned&r=$(id)`id`";
    EXPECT_TRUE(UrlOpener::open(link));
    ASSERT_TRUE(test::stepUntil([&] { return std::filesystem::exists(dir / "args"); }));
    EXPECT_EQ(test::readFile(dir / "args"), link + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    EXPECT_EQ(links, std::vector<std::string>{link});
}

TEST_F(UrlOpenerTest, DesktopOpensAStoreLinkAsTheStoresWebPageAndRecordsTheLinkAsked) {
    installOpener(0);
    UrlOpener::setMode(UrlOpener::Mode::Desktop);
    EXPECT_TRUE(UrlOpener::open("market://details?id=com.example.game"));
    ASSERT_TRUE(test::stepUntil([&] { return std::filesystem::exists(dir / "args"); }));
    EXPECT_EQ(test::readFile(dir / "args"), "https://play.google.com/store/apps/details?id=com.example.game\n");
    EXPECT_EQ(links, std::vector<std::string>{"market://details?id=com.example.game"});
}

TEST(UrlOpenerAddress, StoreLinksBecomeTheStoresWebPagesAndOthersStay) {
    // The parameter's value is escaped so that it cannot end early: in a.b&referrer=x#top the &, =
    // and # become %26, %3D and %23. An escape that is already valid, such as %20, stays, while
    // the % of %zz becomes %25.
    struct Case {
        const char* link;
        const char* opened;
    } cases[] = {
        {"market://details?id=net.vexa.Pellavine", "https://play.google.com/store/apps/details?id=net.vexa.Pellavine"},
        {"market://search?q=pub:Tiny%20Hands", "https://play.google.com/store/search?q=pub:Tiny%20Hands&c=apps"},
        {"market://details?id=", "https://play.google.com/store/apps/details?id="},
        {"market://details?id=a.b&referrer=x#top", "https://play.google.com/store/apps/details?id=a.b%26referrer%3Dx%23top"},
        {"market://search?q=pub:a b&x=1%zz", "https://play.google.com/store/search?q=pub:a%20b%26x%3D1%25zz&c=apps"},
        {"https://example.org/", "https://example.org/"},
        {"market://other", "market://other"},
        {"file:///etc/hostname", "file:///etc/hostname"},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlOpener::desktopAddressOf(c.link), c.opened) << c.link;
}

TEST_F(UrlOpenerTest, DesktopLogsWhatItCannotOpen) {
    UrlOpener::setMode(UrlOpener::Mode::Desktop);
    struct Case {
        const char* what;
        std::string link;
        const char* logged;
    } cases[] = {
        {"another scheme", "mailto:someone@example.org", "no handler for mailto:someone@example.org"},
        {"control character", "https://example.org/\nsecond line", "control characters"},
        {"no opener installed", "http://example.org/", "cannot start xdg-open"},
    };
    // No opener is installed yet, which the last case depends on. These failures are logged before
    // open() returns, so no stepping is needed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logs.clear();
        EXPECT_FALSE(UrlOpener::open(c.link));
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].find(c.logged), std::string::npos) << logs[0];
    }
    EXPECT_EQ(links.size(), 3u) << "every link is recorded, opened or not";

    // Here the program does start, so open() returns true; its exit status 4 is only known later
    // and is logged while the Director steps.
    installOpener(4);
    logs.clear();
    EXPECT_TRUE(UrlOpener::open("https://example.org/broken"));
    ASSERT_TRUE(test::stepUntil([&] { return !logs.empty(); }));
    EXPECT_NE(logs[0].find("xdg-open could not open https://example.org/broken (status 4)"),
              std::string::npos)
        << logs[0];
}

}  // namespace
