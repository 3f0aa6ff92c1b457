// Image buttons and the menu that holds them. The menu has its own swallowing touch listener:
// it claims a touch that begins on an enabled, visible item, shows the selected picture while
// the finger stays on it, and calls the item's callback when the touch ends on it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../core/scene.h"
#include "../core/sprite.h"

namespace eng {

class EventListenerTouchOneByOne;

class MenuItemImage : public Node {
public:
    using Callback = std::function<void(Node* sender)>;
    static std::shared_ptr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                                 Callback callback);
    static std::shared_ptr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                                 const std::string& disabled, Callback callback);

    void setNormalImage(std::shared_ptr<Sprite> image);
    void setSelectedImage(std::shared_ptr<Sprite> image);
    void setDisabledImage(std::shared_ptr<Sprite> image);
    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return selected_; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setCallback(Callback cb) { callback_ = std::move(cb); }

    void selected();
    void unselected();
    void activate();  // calls the callback when enabled

    MenuItemImage();

private:
    void showCurrent();
    Sprite* normal_ = nullptr;
    Sprite* selected_ = nullptr;
    Sprite* disabled_ = nullptr;
    bool enabled_ = true;
    bool isSelected_ = false;
    Callback callback_;
};

class Menu : public Layer {
public:
    static std::shared_ptr<Menu> create();
    static std::shared_ptr<Menu> createWithItems(std::vector<std::shared_ptr<MenuItemImage>> items);
    Menu();
    ~Menu() override;

    void addItem(std::shared_ptr<MenuItemImage> item);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void onEnter() override;

private:
    MenuItemImage* itemAt(Vec2 worldPoint) const;
    bool isOwnItem(const MenuItemImage* item) const;
    bool enabled_ = true;
    MenuItemImage* active_ = nullptr;
    std::shared_ptr<EventListenerTouchOneByOne> listener_;
};

}  // namespace eng
