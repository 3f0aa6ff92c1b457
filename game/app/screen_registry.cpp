#include "app/screen_registry.h"

#include "activities/GamePlayScene1st.h"
#include "app/test_frame_screen.h"
#include "screens/GamePlaySceneSelection.h"
#include "screens/PopupTestScreen.h"
#include "screens/MainMenu.h"
#include "screens/Policy.h"
#include "screens/Splash.h"

std::vector<ScreenEntry> screenRegistry() {
    return {
        {"Policy", [] { return Policy::createScene(); }},
        {"Splash", [] { return Splash::createScene(); }},
        {"MainMenu", [] { return MainMenu::createScene(); }},
        // For the application frame's script tests only; no flow of the game leads here.
        {"TestFrameScreen", [] { return TestFrameScreen::createScene(); }},
        {"GamePlaySceneSelection", [] { return GamePlaySceneSelection::createScene(); }},
        {"GamePlayScene1st", [] { return GamePlayScene1st::createScene(); }},
        // For the level-complete popup's script tests only.
        {"PopupTestScreen", [] { return PopupTestScreen::createScene(); }},
    };
}

void registerScreens(eng::Runner& runner) {
    for (ScreenEntry& entry : screenRegistry()) runner.addScreen(entry.className, std::move(entry.factory));
}
