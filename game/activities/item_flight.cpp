/*
 * Sends a picture from a touch point to a target sprite, then hands the result to a callback.
 * flyItem starts two parallel action sequences of the same travel time, one for the optional
 * particle and one for the item. When the item's sequence ends it passes an Arrival to the
 * callback, which can give it to applyArrival to dress the target and remove the flyer.
 */
#include "activities/item_flight.h"

#include "activities/activity_scene.h"
#include "base/game_random.h"
#include "engine/core/action.h"
#include "engine/core/sprite.h"
#include "engine/render/particle_system.h"

namespace act = eng::act;

void flyItem(ActivityScene& scene, eng::ParticleSystem* particle, const std::string& path, eng::Sprite* target,
             eng::Vec2 point, std::function<void(const Arrival&)> arrive) {
    // The target's position is in its parent's space, but the flyer is a child of the scene, so
    // the point goes through world space.
    eng::Vec2 world = target->getParent()->convertToWorldSpace(target->getPosition());
    eng::Vec2 landing = scene.convertToNodeSpace(world);
    scene.hideItemGrid();

    auto item = eng::Sprite::create(path);
    item->setPosition(point);
    item->setScale(0.5f);
    eng::Sprite* flying = static_cast<eng::Sprite*>(scene.addChild(std::move(item), 5));

    // Without a particle the item still flies and arrives.
    if (particle) {
        particle->resetSystem();
        particle->setPosition(point);
        particle->runAction(act::sequence({
            act::moveTo(kFlightSeconds, landing),
            act::call([particle] { particle->stopSystem(); }),
            act::delay(1.f),
            act::call([] {}),
        }));
    }
    // Captured by value below, because the caller's path string may be gone when the flight ends
    // 0.7 seconds later.
    Arrival arrival{target, path, flying};
    flying->runAction(act::sequence({
        act::ease(eng::Ease::CubicInOut,
                  act::spawn({act::moveTo(kFlightSeconds, landing), act::scaleTo(kFlightSeconds, 0.5f)})),
        act::call([arrival, arrive = std::move(arrive)] { arrive(arrival); }),
    }));
}

void applyArrival(ActivityScene& scene, const Arrival& arrival, const char* applySound,
                  const std::string& voiceFolder, int voices) {
    arrival.target->setTexture(arrival.path);
    arrival.target->setVisible(true);
    scene.playEffect(applySound, false);
    arrival.flyingItem->removeFromParent();
    scene.playEffect(randomVoice(voiceFolder, voices), false);
    scene.burst();
}
