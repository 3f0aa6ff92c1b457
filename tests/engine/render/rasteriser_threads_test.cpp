/*
 * Checks that a thread count already in LP_NUM_THREADS is kept and a missing one filled in, then
 * puts the variable back as it was found.
 */
#include "engine/render/rasteriser_threads.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace eng {
namespace {

TEST(RasteriserThreads, ChosenOnlyWhereTheUserHasNotSaidAndNeverOnOneCore) {
    const char* before = std::getenv("LP_NUM_THREADS");
    // Copied, because setenv may overwrite the text that getenv points to.
    const std::string kept = before ? before : "";
    setenv("LP_NUM_THREADS", "7", 1);
    limitRasteriserThreads();
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "7");
    unsetenv("LP_NUM_THREADS");
    limitRasteriserThreads();
    ASSERT_NE(std::getenv("LP_NUM_THREADS"), nullptr);
    const int chosen = std::atoi(std::getenv("LP_NUM_THREADS"));
    // The test does not know this machine's cores, so either answer will do.
    EXPECT_TRUE(chosen == rasteriserThreadsFor(1) || chosen == rasteriserThreadsFor(64)) << chosen;
    EXPECT_EQ(rasteriserThreadsFor(64), 2) << "not one a core";
    EXPECT_EQ(rasteriserThreadsFor(1), 0) << "one core: the drawing thread rasterises, nothing to hand over";
    if (before) setenv("LP_NUM_THREADS", kept.c_str(), 1);
    else unsetenv("LP_NUM_THREADS");
}

}  // namespace
}  // namespace eng
