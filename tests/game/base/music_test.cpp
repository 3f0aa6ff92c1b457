/*
 * Checks the music switch and its button on a layer, by real touches and by direct calls. The
 * tests set the stored soundState first and make the layer after, because the layer has taken the
 * setting on by the time it is on the stage. What follows is read from the button's picture, the
 * notes, the engine's music volume, the stored setting and the events the fixture records.
 * Switching off means volume 0, not a stopped track, and effects go on playing.
 */
#include "base/music.h"

#include <gtest/gtest.h>

#include "base/stored_settings.h"
#include "engine/core/sprite.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/menu.h"
#include "engine/render/particle_system.h"
#include "game/support/frame_fixture.h"

namespace {

// Joins Music to a layer so that it can stand on a stage, and lets the tests read the members
// Music keeps for its subclasses.
class SoundLayer : public eng::Layer, public Music {
public:
    eng::MenuItemImage* button() const { return soundButton; }
    eng::ParticleSystem* particles() const { return soundParticle; }
    eng::Menu* menu() const { return soundMenu; }
    bool musicOn() const { return soundState; }
};

class MusicTest : public FrameTest {
protected:
    SoundLayer* makeLayer() { return putOnStage(std::make_shared<SoundLayer>()); }
    // Press and release are a frame apart, and another frame passes before the caller checks
    // anything.
    void tap(eng::Vec2 at) {
        eng::EventDispatcher* input = director()->getEventDispatcher();
        input->dispatchTouch(eng::TouchPhase::Began, 0, at, at);
        advance(1.0 / 30.0);
        input->dispatchTouch(eng::TouchPhase::Ended, 0, at, at);
        advance(1.0 / 30.0);
    }
    // The picture's file name is how the tests read which state the button shows.
    static std::string picture(SoundLayer* layer) { return layer->button()->getNormalImage()->getFileName(); }
    size_t countEvents(const std::string& kind) const {
        size_t n = 0;
        for (const auto& e : events) n += e.ev == kind;
        return n;
    }
};

TEST_F(MusicTest, TwoTapsOnTheSoundButtonEndWhereTheyStarted) {
    // Both starting states are tried, so a switch that works in one direction alone would fail.
    for (bool startOn : {true, false}) {
        stored::soundState.set(startOn);
        SoundLayer* layer = makeLayer();
        layer->addSoundButton(60.f, 870.f, layer);
        const std::string startPicture = startOn ? "soundOn.png" : "soundOff.png";
        const std::string otherPicture = startOn ? "soundOff.png" : "soundOn.png";
        EXPECT_EQ(picture(layer), startPicture);
        EXPECT_EQ(layer->button()->getName(), "soundButton");
        EXPECT_EQ(layer->button()->getPosition(), eng::Vec2(60.f, 870.f));
        EXPECT_EQ(layer->particles()->getPosition(), eng::Vec2(60.f, 870.f));
        // The notes are drawn at 3, above the menu with the button at 2.
        EXPECT_EQ(layer->particles()->getLocalZOrder(), 3);
        EXPECT_EQ(layer->menu()->getLocalZOrder(), 2);

        tap({60.f, 870.f});
        EXPECT_EQ(picture(layer), otherPicture);
        // The pressed picture changes along with the normal one; otherwise the next press would
        // show the old state.
        EXPECT_EQ(layer->button()->getSelectedImage()->getFileName(), otherPicture);
        EXPECT_EQ(setting("soundState"), startOn ? "false" : "true");
        EXPECT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), startOn ? 0.f : 1.f);

        // Time for the button to settle before it is tapped again. The last check of the loop
        // wants its scale back at exactly 1.
        advance(0.5);
        tap({60.f, 870.f});
        EXPECT_EQ(picture(layer), startPicture);
        EXPECT_EQ(setting("soundState"), startOn ? "true" : "false");
        EXPECT_EQ(layer->musicOn(), startOn);
        EXPECT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), startOn ? 1.f : 0.f);
        advance(0.5);
        EXPECT_FLOAT_EQ(layer->button()->getScale(), 1.f);
    }
}

// The notes float over the button only while it can be seen and the music plays: not over a
// popup or in a photo where the button was hidden, and not beside a button that says "off".
TEST_F(MusicTest, TheButtonsNotesRunWhileItIsShownWithTheMusicOn) {
    for (bool startOn : {true, false}) {
        SCOPED_TRACE(startOn ? "music on" : "music off");
        stored::soundState.set(startOn);
        SoundLayer* layer = makeLayer();
        layer->addSoundButton(60.f, 870.f, layer);
        EXPECT_EQ(layer->particles()->getName(), "soundParticle");
        EXPECT_EQ(layer->particles()->isActive(), startOn) << "as built";
        layer->hideSoundBtn();
        EXPECT_FALSE(layer->particles()->isActive()) << "hidden";
        EXPECT_FALSE(layer->particles()->isVisible()) << "the notes in the air go too";
        layer->showSoundBtn();
        EXPECT_EQ(layer->particles()->isActive(), startOn) << "shown again";
        EXPECT_TRUE(layer->particles()->isVisible());
        // Called directly, so the notes must follow the switch itself and not a tap on the button.
        layer->toggleSound();
        EXPECT_EQ(layer->particles()->isActive(), !startOn) << "switched";
        layer->hideSoundBtn();
        // The second switch brings the sound back to startOn while the button is hidden. Starting
        // with music on, the state goes on, off, on: the notes must stay still here although the
        // music is on again, and start when the button is shown.
        layer->toggleSound();
        EXPECT_FALSE(layer->particles()->isActive()) << "switched while hidden";
        layer->showSoundBtn();
        EXPECT_EQ(layer->particles()->isActive(), startOn) << "shown after that";
    }
}

TEST_F(MusicTest, MusicOffStillPlaysEffectsButStartsNoMusic) {
    stored::soundState.set(false);
    SoundLayer* layer = makeLayer();
    // Already silent before anything is played: the stored setting was applied without a call from
    // the test.
    EXPECT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.f);
    layer->playbackGroundMusic("bg.mp3");
    EXPECT_EQ(countEvents("music"), 0u);
    layer->playEffect("sounds/selection.mp3", false);
    EXPECT_EQ(countEvents("effect"), 1u);
    // Due after 0.5 s: at 0.4 s the count is still 1, and at 0.6 s it is 2.
    layer->playEffectWithDelay(std::string("sounds/selection.mp3"), 0.5f, layer);
    advance(0.4);
    EXPECT_EQ(countEvents("effect"), 1u);
    advance(0.2);
    EXPECT_EQ(countEvents("effect"), 2u);
}

TEST_F(MusicTest, MusicOnPlaysAndStops) {
    stored::soundState.set(true);
    SoundLayer* layer = makeLayer();
    layer->playbackGroundMusic("bg.mp3");
    EXPECT_EQ(countEvents("music"), 1u);
    // With the music on a stop really ends the track, unlike a stop while it is switched off.
    layer->stopbackGroundMusic();
    EXPECT_EQ(countEvents("music_stopped"), 1u);
}

// Off only mutes: the track goes on silently, a stop with the music off leaves it running, and
// switching on again brings it back where it has got to.
TEST_F(MusicTest, MusicSwitchedOffLeavesTheSilentTrackRunning) {
    stored::soundState.set(true);
    SoundLayer* layer = makeLayer();
    layer->playbackGroundMusic("bg.mp3");
    layer->toggleSound();
    EXPECT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.f);
    // With the music off this call is passed over: no stop is recorded and the track still counts
    // as playing.
    layer->stopbackGroundMusic();
    EXPECT_EQ(countEvents("music_stopped"), 0u);
    EXPECT_TRUE(layer->isBackGroundMusicPlaying());
    layer->toggleSound();
    EXPECT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 1.f);
    EXPECT_TRUE(layer->isBackGroundMusicPlaying());
    // One start in all, so switching on again raised the volume and did not play the file from its
    // beginning.
    EXPECT_EQ(countEvents("music"), 1u) << "not started again";
}

TEST_F(MusicTest, WithoutAButtonHideShowAndForeignTapsDoNothing) {
    stored::soundState.set(true);
    SoundLayer* layer = makeLayer();
    // No button has been added yet, so both calls must cope with there being nothing to hide or
    // show.
    layer->hideSoundBtn();
    layer->showSoundBtn();
    layer->addSoundButton(eng::Vec2(60.f, 870.f), layer);
    // A live node that is not the sound button: the callback has to look at its sender before it
    // switches anything.
    auto stranger = eng::Node::create();
    layer->menuSoundCallback(stranger.get());
    layer->menuSoundCallback(nullptr);
    EXPECT_TRUE(layer->musicOn());
    layer->hideSoundBtn();
    // Hiding takes the menu out of sight and also disables it, and showing has to undo both, or
    // the button would come back dead to taps.
    EXPECT_FALSE(layer->menu()->isVisible());
    EXPECT_FALSE(layer->menu()->isEnabled());
    layer->showSoundBtn();
    EXPECT_TRUE(layer->menu()->isVisible());
    EXPECT_TRUE(layer->menu()->isEnabled());
}

}  // namespace
