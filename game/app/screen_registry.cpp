/*
 * Collects the startable screens in one list and hands them to the runner by name. The list starts
 * with the fixed screens, then takes the levels in order, then the test screens when asked for.
 * Entries carry factories, so registering creates no screen.
 */
#include "app/screen_registry.h"

#include "activities/level_table.h"
#include "app/test_frame_screen.h"
#include "screens/GamePlaySceneSelection.h"
#include "screens/GamePlaySceneSnapShot.h"
#include "screens/PopupTestScreen.h"
#include "screens/MainMenu.h"
#include "screens/Policy.h"
#include "screens/Splash.h"

std::vector<ScreenEntry> screenRegistry() {
    return {
        {"Policy", [] { return Policy::createScene(); }},
        {"Splash", [] { return Splash::createScene(); }},
        {"MainMenu", [] { return MainMenu::createScene(); }},
        {"GamePlaySceneSelection", [] { return GamePlaySceneSelection::createScene(); }},
        {"GamePlaySceneSnapShot", [] { return GamePlaySceneSnapShot::createScene(); }},
    };
}

// Screens that no flow of the game leads to: the application frame's and the popup's script
// tests start them by name.
std::vector<ScreenEntry> testScreenRegistry() {
    return {
        {"TestFrameScreen", [] { return TestFrameScreen::createScene(); }},
        {"PopupTestScreen", [] { return PopupTestScreen::createScene(); }},
    };
}

void registerScreens(eng::Runner& runner, bool withTestScreens) {
    std::vector<ScreenEntry> entries = screenRegistry();
    // Levels count from 1 up to and including kLevelCount, and each needs a row in the table. A
    // row with a null factory is skipped, so that level cannot be started by name.
    for (int level = 1; level <= kLevelCount; ++level)
        if (const ActivityRow* row = activityRow(level); row->createScene)
            entries.push_back({row->className, row->createScene});
    if (withTestScreens)
        for (ScreenEntry& entry : testScreenRegistry()) entries.push_back(std::move(entry));
    // The list is local and not used again, so the factories can be moved out of it.
    for (ScreenEntry& entry : entries) runner.addScreen(entry.className, std::move(entry.factory));
}
