#include "base/music.h"

#include "base/stored_settings.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/action.h"
#include "engine/core/sprite.h"
#include "engine/platform/settings.h"
#include "engine/render/menu.h"
#include "engine/render/particle_system.h"

namespace act = eng::act;

namespace {
eng::AudioEngine* audio() { return eng::AudioEngine::getInstance(); }
const char* buttonPicture(bool musicOn) { return musicOn ? "soundOn.png" : "soundOff.png"; }
}  // namespace

Music::Music() : settings(eng::UserDefault::getInstance()) {
    soundState = stored::soundState.get();
    effectState = stored::effectState.get();
    // The audio engine is shared, so each new object sets the volume afresh from the stored
    // choice, replacing whatever volume was set before.
    audio()->setBackgroundMusicVolume(soundState ? 1.f : 0.f);
}

void Music::playbackGroundMusic(const std::string& file) {
    // With the music off the file is not started, and toggleSound changes just the volume, so
    // turning the music on later does not start it either.
    if (soundState) audio()->playBackgroundMusic(file, true);
}

void Music::stopbackGroundMusic() {
    if (soundState) audio()->stopBackgroundMusic(false);
}

void Music::setbackGroundMusicVolume(float volume) { audio()->setBackgroundMusicVolume(volume); }

bool Music::isBackGroundMusicPlaying() const { return audio()->isBackgroundMusicPlaying(); }

unsigned Music::playEffect(const std::string& file, bool loop) {
    // Neither soundState nor effectState is looked at here, so effects sound with the music off
    // too. The returned id is what the pause, resume and stop calls take.
    return audio()->playEffect(file, loop, 1.f, 0.f, 1.f);
}

// The action runs on layer but calls back into this object, which must still exist when the delay
// ends.
void Music::playEffectWithDelay(const std::string& file, float delay, eng::Node* layer) {
    // The name is copied: a caller's buffer need not outlive the delay.
    layer->runAction(
        act::sequence({act::delay(delay), act::call([this, file] { playEffect(file, false); })}));
}

void Music::pauseEffect(unsigned id) { audio()->pauseEffect(id); }
void Music::resumeEffect(unsigned id) { audio()->resumeEffect(id); }
void Music::stopEffect(unsigned id) { audio()->stopEffect(id); }
void Music::stopAllEffect() { audio()->stopAllEffects(); }

void Music::addSoundButton(eng::Vec2 position, eng::Node* layer) {
    const char* picture = buttonPicture(soundState);
    auto button = eng::MenuItemImage::create(picture, picture,
                                             [this](eng::Node* sender) { menuSoundCallback(sender); });
    button->setName("soundButton");
    button->setPosition(position);
    soundButton = button.get();

    auto menu = eng::Menu::createWithItems({button});
    menu->setName("soundMenu");
    // With the menu at the origin, the button's position counts in the layer's coordinates, the
    // same as for the particles, which hang on the layer directly.
    menu->setPosition(eng::Vec2(0.f, 0.f));
    soundMenu = menu.get();

    auto particle = eng::ParticleSystem::create("particles/tinySound.plist");
    particle->setName("soundParticle");
    particle->setPosition(position);
    soundParticle = particle.get();

    layer->addChild(particle, 3);
    layer->addChild(menu, 2);
    // Born emitting: a button that says "off" gets no notes.
    if (!soundState) soundParticle->stopSystem();
}

// The notes float only while the button can be seen and the music plays: hidden for a photo or
// under the level-complete popup, or with the music off, there are none.
void Music::runSoundParticleIfDue() {
    if (!soundParticle) return;
    // Notes already in the air go with a hidden button too: a photo must not show them.
    soundParticle->setVisible(soundMenu && soundMenu->isVisible());
    if (soundState && soundMenu && soundMenu->isVisible()) soundParticle->resetSystem();
    else soundParticle->stopSystem();
}

void Music::addSoundButton(float x, float y, eng::Node* layer) { addSoundButton(eng::Vec2(x, y), layer); }

void Music::menuSoundCallback(eng::Node* sender) {
    if (sender && sender == soundButton) toggleSound();
}

void Music::toggleSound() {
    if (soundButton)
        soundButton->runAction(act::sequence({act::ease(eng::Ease::CubicInOut, act::scaleTo(0.2f, 0.8f)),
                                              act::ease(eng::Ease::CubicInOut, act::scaleTo(0.2f, 1.f))}));
    // Turning the music off mutes it rather than stopping it, so a track that is playing can be
    // heard again without being restarted.
    if (soundState) {
        stored::soundState.set(false);
        soundState = false;
        audio()->setBackgroundMusicVolume(0.f);
    } else {
        stored::soundState.set(true);
        soundState = true;
        audio()->setBackgroundMusicVolume(1.f);
    }
    // Has to follow the switch above, because it decides by the new soundState.
    runSoundParticleIfDue();
    if (!soundButton) return;
    // One sprite each: a picture is a child of the button and cannot hang in two places.
    const char* picture = buttonPicture(soundState);
    soundButton->setNormalImage(eng::Sprite::create(picture));
    soundButton->setSelectedImage(eng::Sprite::create(picture));
}

void Music::hideSoundBtn() {
    if (!soundMenu) return;
    soundMenu->setVisible(false);
    soundMenu->setEnabled(false);
    // Comes after the menu is hidden, since it reads the menu's visibility to stop the notes.
    runSoundParticleIfDue();
}

void Music::showSoundBtn() {
    if (!soundMenu) return;
    soundMenu->setVisible(true);
    soundMenu->setEnabled(true);
    // Brings the notes back only if the music is on; otherwise they stay stopped beside the
    // visible button.
    runSoundParticleIfDue();
}
