#include "activities/photo.h"

#include "activities/activity_scene.h"
#include "base/photo_folder.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/core/view.h"
#include "engine/render/renderer.h"

namespace act = eng::act;

void Photo::take() {
    scene_.disableSceneTouch();
    scene_.playEffect("sounds/camera.mp3", false);
    if (cheer) scene_.playEffect(cheer, false);
    showButtons(false);
    if (beforeCapture) beforeCapture();
    for (eng::Node* node : alsoHidden) node->setVisible(false);
    // The photo shows the whole design frame, not the banner-fitted one; and the sprite made from
    // the new file must not find an earlier photo of the same name in the cache.
    scene_.setScale(1.f, 1.f);
    eng::Director::getInstance()->getTextureCache()->removeAllTextures();
    if (captureDelay <= 0.f) {
        capture();
        return;
    }
    scene_.runAction(act::sequence({act::delay(captureDelay), act::call([this] { capture(); })}));
}

void Photo::capture() {
    // Answered after the next frame: by then the scene may have been left and freed.
    std::weak_ptr<eng::Node> alive = scene_.weakHandle();
    eng::ScreenCapture::request(kFile, [this, alive](bool ok, const std::string& path) {
        if (alive.lock()) onScreenShot(ok, path);
    });
}

void Photo::showButtons(bool shown) {
    for (eng::Node* button : {scene_.cameraButton, scene_.homeButton, scene_.nextButton})
        if (button) button->setVisible(shown);
    if (shown) scene_.showSoundBtn();
    else scene_.hideSoundBtn();
}

void Photo::onScreenShot(bool succeeded, const std::string& file) {
    if (succeeded && onTaken) {
        onTaken(keepPhoto(file));
        return;
    }
    scene_.enableSceneTouch();
    if (scene_.cameraButton) scene_.cameraButton->stopAllActions();
    scene_.setSceneScale(&scene_);
    // Left without its buttons after a failed capture, the child could not leave the level.
    showButtons(true);
    for (eng::Node* node : alsoHidden) node->setVisible(true);
    if (!succeeded) {
        if (onFailed) onFailed();
        return;
    }

    keepPhoto(file);
    // Read from where the capture went: not always the writable folder.
    auto photo = eng::Sprite::create(file);
    photo->setPosition(eng::Vec2(320.f, 480.f));
    eng::Director* director = eng::Director::getInstance();
    eng::Size frame = director->getOpenGLView()->getFrameSize();
    eng::Rect box = photo->getBoundingBox();
    if (box.size.width > 0.f && box.size.height > 0.f)
        photo->setScale(frame.width / box.size.width * 0.5f, frame.height / box.size.height * 0.5f);
    float viewScaleY = director->getOpenGLView()->getScaleY();
    auto* sprite = static_cast<eng::Sprite*>(scene_.addChild(std::move(photo), 5));
    sprite->runAction(act::sequence({
        act::delay(2.f),
        act::spawn({act::ease(eng::Ease::CubicIn, act::moveTo(0.5f, eng::Vec2(480.f, -130.f))),
                    act::scaleTo(1.f, viewScaleY > 0.f ? 0.15f / viewScaleY : 0.15f)}),
        act::delay(0.2f),
        act::call([sprite] { sprite->setLocalZOrder(0); }),
    }));
    sprites_.push_back(sprite);
    while (sprites_.size() > kKeptSprites) {
        sprites_.front()->removeFromParent();
        sprites_.pop_front();
    }
}
