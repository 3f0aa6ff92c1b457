/*
 * Image buttons that swap between up to three child sprites, and a menu that turns touches into
 * presses on them. An item holds bare pointers to its pictures, which stay alive as its children,
 * and each change of state goes through showCurrent(). The menu remembers the pressed item in
 * active_ from the start of a touch to its end. That pointer may outlive the item, so the later
 * touch handlers check it against the children with isOwnItem() before using it.
 */
#include "menu.h"

#include "../core/director.h"
#include "../input/event_dispatcher.h"

namespace eng {

namespace {

// Disabled items without a picture of their own show their normal one greyed.
constexpr Color3B kGreyed{128, 128, 128};

// An empty file name means no picture, which leaves that role unset.
std::shared_ptr<Sprite> pictureOf(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}

// A node's flag says nothing of its parents, so the whole chain is walked; one hidden ancestor is
// enough to keep the menu from claiming touches.
bool shownWithAncestors(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

}  // namespace

// --- MenuItemImage ------------------------------------------------------------------------------

MenuItemImage::MenuItemImage() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

std::shared_ptr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected,
                                                     Callback callback) {
    return create(normal, selected, "", std::move(callback));
}

std::shared_ptr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected,
                                                     const std::string& disabled, Callback callback) {
    auto item = std::make_shared<MenuItemImage>();
    item->setNormalImage(pictureOf(normal));
    item->setSelectedImage(pictureOf(selected));
    item->setDisabledImage(pictureOf(disabled));
    item->setCallback(std::move(callback));
    return item;
}

// One sprite may serve as several of the pictures; it is a child once and leaves only when no
// role holds it any more.
static void swapPicture(MenuItemImage* item, Sprite*& slot, std::shared_ptr<Sprite> image, Sprite* other1,
                        Sprite* other2) {
    if (slot == image.get()) return;
    Sprite* old = slot;
    slot = image.get();
    // Say A is both the normal and the selected picture: setting B as selected leaves A a child,
    // since the normal role still holds it. A null image just empties the slot.
    if (old && old != other1 && old != other2) item->removeChild(old);
    if (image && image->getParent() != item) {
        image->setAnchorPoint(Vec2(0.f, 0.f));
        image->setPosition(Vec2(0.f, 0.f));
        item->addChild(image);
    }
}

void MenuItemImage::setNormalImage(std::shared_ptr<Sprite> image) {
    // The item's size follows the normal picture alone; a null picture leaves the size as it was.
    // Read here, before the pointer is moved away.
    if (image) setContentSize(image->getContentSize());
    swapPicture(this, normal_, std::move(image), selected_, disabled_);
    showCurrent();
}

void MenuItemImage::setSelectedImage(std::shared_ptr<Sprite> image) {
    swapPicture(this, selected_, std::move(image), normal_, disabled_);
    showCurrent();
}

void MenuItemImage::setDisabledImage(std::shared_ptr<Sprite> image) {
    swapPicture(this, disabled_, std::move(image), normal_, selected_);
    showCurrent();
}

void MenuItemImage::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Otherwise an item disabled while pressed would look pressed again once enabled.
    if (!enabled) isSelected_ = false;
    showCurrent();
}

void MenuItemImage::selected() {
    if (!enabled_) return;
    isSelected_ = true;
    showCurrent();
}

void MenuItemImage::unselected() {
    isSelected_ = false;
    showCurrent();
}

void MenuItemImage::activate() {
    if (!enabled_ || !callback_) return;
    // A copy: the callback may replace itself or remove this item.
    Callback callback = callback_;
    callback(this);
}

void MenuItemImage::showCurrent() {
    // The normal picture is the fallback: a disabled item without a disabled picture, or a pressed
    // one without a selected picture, still shows it. With no normal picture either, nothing is
    // shown.
    Sprite* shown = normal_;
    if (!enabled_ && disabled_) shown = disabled_;
    else if (enabled_ && isSelected_ && selected_) shown = selected_;
    // Compared by address, so a sprite serving two roles is visible when either of them is shown.
    for (Sprite* picture : {normal_, selected_, disabled_})
        if (picture) picture->setVisible(picture == shown);
    // Runs on each change of state and also sets white again, so a tint given to the normal
    // picture from outside does not last.
    if (normal_) normal_->setColor(!enabled_ && !disabled_ ? kGreyed : Color3B::white());
}

// --- Menu -----------------------------------------------------------------------------------------

Menu::Menu() { setPosition(Vec2(0.f, 0.f)); }

Menu::~Menu() {
    // The listener's functions hold a bare pointer to this menu, so it must not stay registered
    // after the menu is gone.
    if (listener_)
        if (EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher())
            dispatcher->removeEventListenersForTarget(this);
}

std::shared_ptr<Menu> Menu::create() { return std::make_shared<Menu>(); }

std::shared_ptr<Menu> Menu::createWithItems(std::vector<std::shared_ptr<MenuItemImage>> items) {
    auto menu = create();
    for (auto& item : items) menu->addItem(std::move(item));
    return menu;
}

void Menu::addItem(std::shared_ptr<MenuItemImage> item) {
    if (item) addChild(std::move(item));
}

void Menu::onEnter() {
    Layer::onEnter();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!dispatcher) return;
    // A cleanup (removal from the stage) drops the listener; a menu that comes back listens again.
    if (listener_ && listener_->isRegistered()) return;

    auto listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        // Answering false leaves the touch unclaimed, so it is not swallowed.
        if (!enabled_ || !shownWithAncestors(this)) return false;
        active_ = itemAt(touch->getLocation());
        if (!active_) return false;
        active_->selected();
        return true;
    };
    listener->onTouchMoved = [this](Touch* touch, Event*) {
        MenuItemImage* under = itemAt(touch->getLocation());
        if (under == active_) return;
        // The item may have been removed since the last event; then it is only forgotten. Sliding
        // onto another item presses that one instead.
        if (active_ && isOwnItem(active_)) active_->unselected();
        active_ = under;
        if (active_) active_->selected();
    };
    listener->onTouchEnded = [this](Touch* touch, Event*) {
        MenuItemImage* item = active_;
        // Cleared before the callback runs, as the menu may no longer exist afterwards.
        active_ = nullptr;
        if (!item || !isOwnItem(item)) return;
        item->unselected();
        // An item disabled or hidden during the press is not found here, so its callback does not
        // run.
        if (itemAt(touch->getLocation()) == item) item->activate();  // may remove this menu: last
    };
    listener->onTouchCancelled = [this](Touch*, Event*) {
        if (active_ && isOwnItem(active_)) active_->unselected();
        active_ = nullptr;
    };
    listener_ = listener;
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
}

bool Menu::isOwnItem(const MenuItemImage* item) const {
    // Compares addresses only: the item may already be gone.
    for (const auto& child : getChildren())
        if (child.get() == item) return true;
    return false;
}

MenuItemImage* Menu::itemAt(Vec2 worldPoint) const {
    Vec2 local = convertToNodeSpace(worldPoint);
    const auto& children = sortedChildren();
    // Walked from the end, so where items overlap the last in sorted order gets the touch.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (item && item->isEnabled() && item->isVisible() && item->getBoundingBox().containsPoint(local))
            return item;
    }
    return nullptr;
}

}  // namespace eng
