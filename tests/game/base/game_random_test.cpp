/*
 * Covers how the start seed is chosen from a text and the kind of run, and how a random voice path
 * is built.
 */
#include "base/game_random.h"

#include <gtest/gtest.h>

namespace {

TEST(GameRandom, AHeadlessRunStartsFromAFixedSeedUnlessOneIsGiven) {
    EXPECT_EQ(startSeed("", true), 1u);
    EXPECT_EQ(startSeed("42", false), 42u);
    EXPECT_EQ(startSeed("42", true), 42u);
    EXPECT_TRUE(startSeed("", false).has_value()) << "a window takes the clock";
    // The whole text must be digits and fit the type; otherwise there is no seed, rather than a
    // fallback to 1.
    for (const char* bad : {"-1", "4x", " 4", "x", "99999999999999999999999"})
        EXPECT_FALSE(startSeed(bad, true).has_value()) << bad;
}

TEST(GameRandom, AVoiceIsANumberedFileOfItsFolder) {
    // Seeding makes the 20 draws repeatable. A count of 7 allows 0 to 6, and the digit stands at
    // index 19, right behind the 19 characters of the folder.
    gameRandom().seed(5);
    for (int i = 0; i < 20; ++i) {
        std::string voice = randomVoice("sounds/Shoppingexp/", 7);
        ASSERT_EQ(voice.size(), std::string("sounds/Shoppingexp/0.mp3").size()) << voice;
        EXPECT_EQ(voice.rfind("sounds/Shoppingexp/", 0), 0u);
        EXPECT_GE(voice[19], '0');
        EXPECT_LE(voice[19], '6');
    }
}

}  // namespace
