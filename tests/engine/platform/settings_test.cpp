/*
 * Tests UserDefault, a singleton that keeps typed settings in an SQLite file, for the values it
 * gives back, the trace events it sends and how it behaves when the file cannot be used. The
 * fixture opens a fresh file in a temporary folder and records the trace events, from which the
 * tests count warnings and errors. Bad conditions are made for real: wrong file contents,
 * withdrawn permissions, a full disk and a killed process. Where these need a forked child, it
 * works on its own copy of the fixture and reports by exit status, because a failed expectation
 * there would not reach the parent.
 */
#include "engine/platform/settings.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <regex>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/trace.h"
#include "full_disk.h"
#include "temp_dir.h"

using eng::UserDefault;
using eng::trace::Event;

namespace {

class StoredSettings : public ::testing::Test {
protected:
    void SetUp() override {
        // Listens before the file is opened, so that what open() itself logs is recorded too.
        listener_ = eng::trace::addListener([this](const Event& e) { events_.push_back(e); });
        settings->open(path);
    }
    void TearDown() override {
        eng::trace::removeListener(listener_);
        // The singleton outlives the test, so it has to let go of this file before the temporary
        // folder is removed and the next test opens its own.
        settings->close();
    }

    // Writes each event of one kind as its fields in order, such as "key=adData value=-100", so
    // that a test can compare whole lines.
    std::vector<std::string> eventsText(const std::string& kind) const {
        std::vector<std::string> out;
        for (const Event& e : events_) {
            if (e.ev != kind) continue;
            std::string line;
            for (auto& [name, value] : e.fields)
                line += (line.empty() ? "" : " ") + name + "=" + eng::trace::valueText(value);
            out.push_back(line);
        }
        return out;
    }
    // Counts log events of one level; an event without a level field is passed over, not read.
    size_t logLines(const std::string& level) const {
        size_t n = 0;
        for (const Event& e : events_)
            if (e.ev == "log" && e.field("level") && eng::trace::valueText(*e.field("level")) == level) ++n;
        return n;
    }

    UserDefault* settings = UserDefault::getInstance();
    test::TempDir dir;
    // Built from `dir`, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    std::string path = dir / "settings.sqlite";
    std::vector<Event> events_;

private:
    int listener_ = 0;
};

TEST_F(StoredSettings, AbsentKeysReadAsTheReadersDefault) {
    EXPECT_TRUE(settings->isPersistent());
    EXPECT_FALSE(settings->getBoolForKey("soundState"));
    EXPECT_TRUE(settings->getBoolForKey("touchState", true));
    EXPECT_EQ(settings->getIntegerForKey("adData"), 0);
    EXPECT_EQ(settings->getIntegerForKey("useCase", 2), 2);
    EXPECT_EQ(settings->getStringForKey("rulesMetaResponce"), "");
    EXPECT_EQ(settings->getStringForKey("adImagePath", "NULL"), "NULL");
    // textForKey() takes no default and tells an absent key by returning false, which the typed
    // readers cannot do.
    std::string text;
    EXPECT_FALSE(settings->textForKey("touchState", text));
}

TEST_F(StoredSettings, ValuesKeepTheirTypeAndBytesAcrossAReopen) {
    // Holds quotes and a piece of SQL, and must come back unchanged both as a value and, further
    // down, as a key. Text pasted into a statement would break at the first quote.
    const std::string awkward = "it's \"quoted\"'); DROP TABLE settings; --";
    // The length is given because a string made from a plain literal would end at the zero byte
    // and hold just "a". The six bytes are a, zero, b, the bar and the two bytes of one UTF-8
    // letter.
    const std::string bytes("a\0b|\xc3\xab", 6);
    settings->setBoolForKey("soundState", true);
    settings->setBoolForKey("scaleY", false);
    settings->setIntegerForKey("min", INT_MIN);
    settings->setIntegerForKey("max", INT_MAX);
    settings->setStringForKey("empty", "");
    settings->setStringForKey("awkward", awkward);
    settings->setStringForKey("bytes", bytes);
    settings->setStringForKey(awkward, "a key like that too");
    settings->setIntegerForKey("HandPointerPosition", 3);
    // Writing a key again replaces its value, so 4 must be read below and not 3.
    settings->setIntegerForKey("HandPointerPosition", 4);

    // Closing and opening again makes the values come from the file and not from memory.
    settings->close();
    settings->open(path);
    EXPECT_TRUE(settings->isPersistent());
    EXPECT_TRUE(settings->getBoolForKey("soundState"));
    // The default is the opposite of the stored value, so a lost entry would show. For the same
    // reason "empty" is read with "NULL": a stored empty string is not an absent key.
    EXPECT_FALSE(settings->getBoolForKey("scaleY", true));
    EXPECT_EQ(settings->getIntegerForKey("min", 1), INT_MIN);
    EXPECT_EQ(settings->getIntegerForKey("max"), INT_MAX);
    EXPECT_EQ(settings->getStringForKey("empty", "NULL"), "");
    EXPECT_EQ(settings->getStringForKey("awkward"), awkward);
    EXPECT_EQ(settings->getStringForKey("bytes"), bytes);
    EXPECT_EQ(settings->getStringForKey(awkward), "a key like that too");
    EXPECT_EQ(settings->getIntegerForKey("HandPointerPosition"), 4);
}

TEST_F(StoredSettings, EveryWriteIsTracedInItsTextForm) {
    settings->setBoolForKey("touchState", true);
    settings->setBoolForKey("touchState", true);  // unchanged, still a write the game made
    settings->setBoolForKey("isOnMain", false);
    settings->setIntegerForKey("adData", -100);
    settings->setStringForKey("exitImagePath", "NULL");
    settings->setStringForKey("rulesMetaResponce", "a=on|b=off");

    // Compares the full list, so a missing, doubled or reordered event fails. The last value has
    // "=" and "|" in it and is written without quoting.
    EXPECT_EQ(eventsText("setting"), (std::vector<std::string>{
                                         "key=touchState value=true",
                                         "key=touchState value=true",
                                         "key=isOnMain value=false",
                                         "key=adData value=-100",
                                         "key=exitImagePath value=NULL",
                                         "key=rulesMetaResponce value=a=on|b=off",
                                     }));
    // The text form that textForKey() gives must be the same one the trace shows.
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {
        {"touchState", "true"}, {"isOnMain", "false"}, {"adData", "-100"}, {"exitImagePath", "NULL"}};
    for (const Case& c : cases) {
        std::string text;
        EXPECT_TRUE(settings->textForKey(c.key, text)) << c.key;
        EXPECT_EQ(text, c.text) << c.key;
    }
}

// Values are not converted between types: the string "12" is no integer and the string "true" no
// bool. The six cases touch four keys and run twice, so twelve wrong reads must give four
// warnings; "flag" alone is read wrongly four times, as two different types.
TEST_F(StoredSettings, ReadingAKeyAsAnotherTypeGivesTheDefaultAndWarnsOnce) {
    settings->setBoolForKey("flag", true);
    settings->setIntegerForKey("number", 7);
    settings->setStringForKey("text", "true");
    settings->setStringForKey("digits", "12");

    struct Case {
        const char* key;
        std::function<bool()> readsDefault;
    } cases[] = {
        {"flag", [&] { return settings->getIntegerForKey("flag", -1) == -1; }},
        {"flag", [&] { return settings->getStringForKey("flag", "d") == "d"; }},
        {"number", [&] { return settings->getBoolForKey("number", false) == false; }},
        {"number", [&] { return settings->getStringForKey("number", "d") == "d"; }},
        {"text", [&] { return settings->getBoolForKey("text", false) == false; }},
        {"digits", [&] { return settings->getIntegerForKey("digits", -1) == -1; }},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.readsDefault()) << c.key;
    // The second pass shows that a key already warned about still gives the default.
    for (const Case& c : cases) EXPECT_TRUE(c.readsDefault()) << c.key << ", read again";
    EXPECT_EQ(logLines("warn"), 4u) << "one warning per key";
    EXPECT_TRUE(settings->getBoolForKey("flag")) << "the stored value is untouched";
}

TEST_F(StoredSettings, AnUnusableFileGivesOneWarningAndAnInMemoryTable) {
    // Neither path can be created: one has a plain file where a folder is needed, the other lies
    // in folders that do not exist.
    struct Case {
        const char* what;
        std::function<std::string()> prepare;  // the path to open
    } cases[] = {
        {"folder that is a file",
         [&] {
             test::writeFile(dir / "plain", "not a folder");
             return dir / "plain/settings.sqlite";
         }},
        {"missing folder", [&] { return dir / "gone/away/settings.sqlite"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops what earlier cases logged, so that the counts below belong to this open().
        events_.clear();
        settings->open(c.prepare());
        EXPECT_FALSE(settings->isPersistent());
        // Values written now have no file behind them, yet they must be readable and traced like
        // stored ones.
        settings->setIntegerForKey("load", 9);
        settings->setStringForKey("rulesMetaResponce", "x|y");
        EXPECT_EQ(settings->getIntegerForKey("load"), 9);
        EXPECT_EQ(settings->getStringForKey("rulesMetaResponce"), "x|y");
        EXPECT_EQ(logLines("warn"), 1u);
        EXPECT_EQ(logLines("error"), 0u) << "a broken install plays on";
        EXPECT_EQ(eventsText("setting").size(), 2u);
        std::vector<std::string> logs = eventsText("log");
        // Stops the test when nothing was logged, since front() on an empty vector is undefined.
        ASSERT_FALSE(logs.empty());
        EXPECT_NE(logs.front().find("using an in-memory table"), std::string::npos) << logs.front();
    }
}

// A file that was not a database was once left in place and never written again, so a child's
// progress was lost at every launch after.
TEST_F(StoredSettings, AFileThatIsNotADatabaseIsKeptAsideAndAFreshOneStarted) {
    settings->close();
    // A block of plain letters lacks the header that SQLite expects at the start of a database.
    test::writeFile(path, std::string(4096, 'x'));
    // Forgets the events of the good open() in SetUp, so the one warning below is about the bad
    // file.
    events_.clear();
    settings->open(path);
    EXPECT_TRUE(settings->isPersistent());
    EXPECT_EQ(logLines("warn"), 1u);
    EXPECT_EQ(logLines("error"), 0u);
    settings->setIntegerForKey("HandPointerPosition", 6);
    // Opened a second time to show that the new file is a working database which the next launch
    // can read.
    settings->close();
    settings->open(path);
    EXPECT_EQ(settings->getIntegerForKey("HandPointerPosition"), 6) << "the fresh file keeps what is written";

    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().rfind("settings.sqlite.broken-", 0) == 0)
            kept.push_back(entry.path().filename().string());
    std::sort(kept.begin(), kept.end());
    // Exactly one file set aside: the second open() must find the fresh database good and leave it
    // in place.
    ASSERT_EQ(kept.size(), 1u);
    // The suffix is eight digits, a dash and six digits.
    EXPECT_TRUE(std::regex_match(kept[0], std::regex(R"(settings\.sqlite\.broken-\d{8}-\d{6})"))) << kept[0];
    EXPECT_EQ(test::readFile(dir / kept[0]), std::string(4096, 'x')) << "the bad file is kept as it was";
}

// Runs the check as a user for whom read-only means read-only: root writes any file, so as root
// the check runs in a child that has given root up.
bool asPlainUser(const std::function<bool()>& check) {
    if (::geteuid() != 0) return check();
    pid_t child = ::fork();
    if (child == 0) {
        // The group has to change first, because a process that has given up root may no longer
        // change it. The check runs only if both calls worked; otherwise root would write the file
        // and the test would say nothing.
        bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && check();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Opens the file, expects its values read with one warning, then a write kept in memory.
bool readsAndPlaysOnInMemory(UserDefault* settings, const std::string& file, const std::function<size_t(const char*)>& lines) {
    settings->open(file);
    bool read = !settings->isPersistent() && lines("warn") == 1 && lines("error") == 0 &&
                settings->getIntegerForKey("HandPointerPosition") == 4 &&
                settings->getStringForKey("rulesMetaResponce") == "a|b";
    settings->setIntegerForKey("HandPointerPosition", 5);
    // Warnings and errors together must still be 1: the write that goes to memory may not complain
    // a second time.
    bool played =
        settings->getIntegerForKey("HandPointerPosition") == 5 && lines("warn") + lines("error") == 1;
    // When the tests do not run as root this works in the test's own process, and the next case
    // has to open the file anew.
    settings->close();
    return read && played;
}

// A file that could not be written was once not read at all ("attempt to write a readonly
// database"): the child's progress was there and not shown.
TEST_F(StoredSettings, AFileThatCannotBeWrittenIsReadAndTheRunPlaysOnInMemory) {
    settings->setIntegerForKey("HandPointerPosition", 4);
    settings->setStringForKey("rulesMetaResponce", "a|b");
    // Closed so that the values are in the database file itself before its permissions change.
    settings->close();
    auto lines = [this](const char* level) { return logLines(level); };
    struct Case {
        const char* what;
        // The bits for other users matter here, because under root the check runs as a user who
        // does not own the files. In the second case the file itself may be written, but SQLite
        // keeps its journal or log beside it and cannot create that in the folder.
        mode_t file, folder;
    } cases[] = {
        {"a read-only file", 0444, 0755},
        {"a writable file in a read-only folder", 0666, 0555},
    };
    for (const Case& c : cases) {
        // As a database closed by its last user leaves it: a plain user's read of a read-only
        // file may leave its log and index behind.
        for (const char* side : {"-wal", "-shm"}) std::filesystem::remove(path + side);
        ASSERT_EQ(::chmod(path.c_str(), c.file), 0);
        ASSERT_EQ(::chmod(dir.path().c_str(), c.folder), 0);
        // Cleared before the fork, so the child's copy of the list starts empty too.
        events_.clear();
        EXPECT_TRUE(asPlainUser([&] { return readsAndPlaysOnInMemory(settings, path, lines); }))
            << c.what << ": read what the file holds, play on in memory, one warning";
        ::chmod(dir.path().c_str(), 0755);
        ::chmod(path.c_str(), 0644);
    }
    // The permissions are back to normal by now. Reading 4 shows that the 5 written during the
    // checks never reached the file.
    settings->open(path);
    EXPECT_EQ(settings->getIntegerForKey("HandPointerPosition"), 4) << "the file is untouched";
}

// Runs the check in a child that has a full disk of its own at `folder` holding a copy of `file`;
// 77 when this machine lets the child make no such disk.
int onFullFilesystem(const std::string& folder, const std::string& file, const std::function<bool(const std::string&)>& check) {
    pid_t child = ::fork();
    if (child == 0) {
        // The separate exit code lets the caller skip the test for a missing privilege, where 1
        // would report a failed check.
        if (!test::makeOwnFullDisk(folder, file)) ::_exit(77);
        ::_exit(check(folder + "/settings.sqlite") ? 0 : 1);
    }
    int status = 0;
    // A failed fork or a child ended by a signal counts as a failure and not as a reason to skip.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 1;
    return WEXITSTATUS(status);
}

// A settings file on a full disk was once not read ("disk I/O error").
TEST_F(StoredSettings, AFileOnAFullDiskIsReadAndTheRunPlaysOnInMemory) {
    settings->setIntegerForKey("HandPointerPosition", 4);
    settings->setStringForKey("rulesMetaResponce", "a|b");
    // The values must be in the one file that gets copied. SQLite folds its write-ahead log into
    // the database when the last connection closes, and the log is not copied.
    settings->close();
    // The mount needs an existing folder to cover; in the parent it stays empty.
    std::filesystem::create_directories(dir / "full");
    events_.clear();
    int outcome = onFullFilesystem(dir / "full", path, [&](const std::string& copy) {
        return readsAndPlaysOnInMemory(settings, copy, [this](const char* level) { return logLines(level); });
    });
    if (outcome == 77) GTEST_SKIP() << "no mount namespace of our own on this machine";
    EXPECT_EQ(outcome, 0) << "read what the file holds, play on in memory, one warning";
}

// The durability promise: once a write has returned, killing the process cannot lose it.
TEST_F(StoredSettings, AWriteThatReturnedSurvivesKillingTheProcess) {
    settings->close();  // no open connection may cross the fork
    // The pipe tells the parent when the child's writes have returned. A kill before that moment
    // would not test the promise.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        // After the fork this is the child's own copy of the singleton, already closed by the
        // parent, so it opens a connection of its own.
        UserDefault* own = UserDefault::getInstance();
        own->open(path);
        own->setIntegerForKey("HandPointerPosition", 7);
        own->setStringForKey("rulesExitMetaResponce", "<ids>a,b,c,d</ids><img>u</img>");
        own->setBoolForKey("soundState", false);
        char done = 'w';
        (void)!::write(ready[1], &done, 1);
        ::sleep(30);  // killed long before this
        ::_exit(3);
    }
    ::close(ready[1]);
    // The parent has closed its writing end, so a child that dies early also wakes the poll; the
    // read then gets 0 bytes and the next assertion fails at once. The 20 s limit ends before the
    // child's 30 s sleep does.
    pollfd p{ready[0], POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 20000), 1) << "the child never reported its writes";
    char done = 0;
    ASSERT_EQ(::read(ready[0], &done, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(ready[0]);
    // An exit by the child itself would have given it a chance to tidy up, which the kill must
    // deny it.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    settings->open(path);
    EXPECT_TRUE(settings->isPersistent());
    EXPECT_EQ(settings->getIntegerForKey("HandPointerPosition"), 7);
    EXPECT_EQ(settings->getStringForKey("rulesExitMetaResponce"), "<ids>a,b,c,d</ids><img>u</img>");
    // Read with the opposite default, so false can only come from the file.
    EXPECT_FALSE(settings->getBoolForKey("soundState", true));
}

}  // namespace
