// A script beside the monkey leads the game to where the monkey starts: the party's completion
// menu, which no monkey reaches by chance. The lead's lines open the record, so the record alone
// replays the run; a lead that cannot be followed fails the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Blank lines and comment lines are dropped, so a lead and a record compare by their commands
// alone. A file that cannot be opened gives an empty list.
std::vector<std::string> commandLines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

std::string readAll(const std::string& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST(MonkeyLead, ALeadBringsTheMonkeyToItsStartAndOpensTheRecord) {
    char pattern[] = "/tmp/pellavine-lead-XXXXXX";
    std::string dir = mkdtemp(pattern);
    const std::string lead = TEST_SOURCE_DIR "/../tools/monkey-leads/completion-menu.pvs";
    std::ofstream(dir + "/impossible.pvs") << "until anim NoSuchAnimation within 1\n";
    struct Case {
        std::string script;
        int status;
    } cases[] = {{lead, 0}, {dir + "/impossible.pvs", 1}};
    // Both runs share the folder and the record file, so the second one passes only if its record
    // opens with its own lead and not with the first run's.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::string record = dir + "/record.pvs", err = dir + "/err.txt";
        // The leak setting is appended to whatever options the environment already holds, so those
        // still apply. Error output goes to a file because the failing lead is recognised by its
        // message there.
        std::string command = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" '" PELLAVINE_BINARY
                              "' --headless --host-mode no-ads --start GamePlaySceneLast --data-dir '" + dir +
                              "/data' --monkey 3 --events 20 --record '" + record + "' --script '" + c.script +
                              "' --trace '" + dir + "/trace.jsonl' 2>'" + err + "'";
        int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.status) << readAll(err);
        std::vector<std::string> wanted = commandLines(c.script), recorded = commandLines(record);
        // The comparison below takes as many recorded lines as the lead has; a shorter record
        // would make it read past the end. The failing lead's line has to be in the record as
        // well.
        ASSERT_GE(recorded.size(), wanted.size());
        EXPECT_EQ(std::vector<std::string>(recorded.begin(), recorded.begin() + wanted.size()), wanted);
        if (c.status == 0) {
            // Exit status 0 alone would not show that the lead arrived; the trace must hold the
            // menu's own animation.
            EXPECT_NE(readAll(dir + "/trace.jsonl").find(R"("name":"TextAni","node":"completionMenu")"), std::string::npos)
                << "the menu came in";
            EXPECT_GT(recorded.size(), wanted.size()) << "the monkey played on from there";
        } else {
            EXPECT_NE(readAll(err).find("the lead stopped at"), std::string::npos) << readAll(err);
        }
    }
    fs::remove_all(dir);
}

}  // namespace
