// The sound class every screen carries: background music, sound effects and the sound button.
// The button switches the music only (by its volume, so a track keeps playing silently);
// effects always play. The choice lives in the stored "soundState".
#pragma once

#include <string>

#include "engine/core/math.h"

namespace eng {
class MenuItemImage;
class Menu;
class Node;
class ParticleSystem;
class UserDefault;
}  // namespace eng

class Music {
public:
    Music();

    void playbackGroundMusic(const std::string& file);
    void stopbackGroundMusic();
    void setbackGroundMusicVolume(float volume);
    bool isBackGroundMusicPlaying() const;

    // Always plays, at full gain, whatever the sound choice.
    unsigned playEffect(const std::string& file, bool loop);
    // The layer waits the delay, then plays the effect once.
    void playEffectWithDelay(const std::string& file, float delay, eng::Node* layer);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    void stopAllEffect();

    // The button, its one-item menu and its particles go on `layer`, which must be the object
    // carrying this Music (or be outlived by it): the button's callback calls back here.
    void addSoundButton(eng::Vec2 position, eng::Node* layer);
    void addSoundButton(float x, float y, eng::Node* layer);
    void menuSoundCallback(eng::Node* sender);
    void toggleSound();
    // Frame a photo: the button leaves the picture and comes back afterwards.
    void hideSoundBtn();
    void showSoundBtn();

protected:
    bool soundState = false;
    bool effectState = false;
    eng::MenuItemImage* soundButton = nullptr;
    eng::Menu* soundMenu = nullptr;
    eng::UserDefault* settings = nullptr;
    eng::ParticleSystem* soundParticle = nullptr;

private:
    void runSoundParticleIfDue();
};
