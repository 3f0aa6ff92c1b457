/*
 * Pins what the stored settings hand back through their typed keys: the default of a key with no
 * stored text, the text a write leaves under the key's own name, and a value limited on reading.
 * Writes go through set(), then get() gives the typed view while setting() gives the raw text, so
 * a fault in either direction shows up separately.
 */
#include "base/stored_settings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/support/frame_fixture.h"

namespace {

class StoredSettingsTest : public FrameTest {};

TEST_F(StoredSettingsTest, KeysNeverWrittenReadTheirRowsDefault) {
    EXPECT_TRUE(stored::touchState.get());
    EXPECT_FALSE(stored::soundState.get());
    EXPECT_FALSE(stored::bannerAllowed.get());
    EXPECT_FALSE(stored::scaleY.get());
    EXPECT_EQ(stored::HandPointerPosition.get(), 0);
    EXPECT_EQ(stored::adData.get(), 0);
    EXPECT_EQ(stored::useCase.get(), 2);
    EXPECT_EQ(stored::load.get(), 5);
    EXPECT_EQ(stored::show.get(), 1);
    EXPECT_EQ(stored::rulesMetaResponce.get(), "NULL");
    EXPECT_EQ(stored::newImagePath.get(), "NULL");
    EXPECT_FALSE(stored::laodingImages.get());
}

TEST_F(StoredSettingsTest, EachKeyWritesUnderItsOwnNameAndType) {
    stored::touchState.set(false);
    stored::HandPointerPosition.set(7);
    stored::exitImagePath.set("/tmp/x.png");
    EXPECT_EQ(setting("touchState"), "false");
    EXPECT_EQ(setting("HandPointerPosition"), "7");
    EXPECT_EQ(setting("exitImagePath"), "/tmp/x.png");
    EXPECT_FALSE(stored::touchState.get());
    EXPECT_EQ(stored::HandPointerPosition.get(), 7);
}

// A stored -1 or 11 once sent the map's hand to an animation that does not exist.
TEST_F(StoredSettingsTest, AProgressPointerOutOfRangeIsReadAsTheNearestLevel) {
    // Readable levels run from 0 to 10: a stored 11 reads as 10 with one warning, a stored 10
    // reads as itself with none. The lowest int is written as a subtraction because 2147483648
    // does not fit an int literal.
    const struct {
        int stored, read;
        size_t warnings;
    } cases[] = {{-1, 0, 1}, {11, 10, 1}, {2147483647, 10, 1}, {-2147483647 - 1, 0, 1}, {0, 0, 0}, {10, 10, 0}};
    for (const auto& c : cases) {
        // Drops the events of earlier cases, so the count below holds this case's warnings alone.
        events.clear();
        stored::HandPointerPosition.set(c.stored);
        EXPECT_EQ(stored::HandPointerPosition.get(), c.read) << c.stored;
        std::vector<std::string> levels = eventsOf("log", "level");
        EXPECT_EQ(size_t(std::count(levels.begin(), levels.end(), "warn")), c.warnings) << c.stored;
        EXPECT_EQ(setting("HandPointerPosition"), std::to_string(c.stored)) << "the stored value is left alone";
    }
}

}  // namespace
