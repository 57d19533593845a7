/*
 * Routes one touch at a time to the items of a menu and runs the callback of the item it ends on.
 * The listener's handlers look the item up through itemAt, keep it in selectedItem_ and tell it
 * when it gains or loses the touch; image items answer by changing which image is visible.
 * tracking_ spans a claimed touch from its start to its end or cancellation, while selectedItem_
 * may become null and be filled again in between.
 */
#include "engine/ui/Menu.h"

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"

namespace engine {

bool MenuItem::init() {
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_)
        return;
    RefPtr<MenuItem> keep(this);  // the callback may remove the item
    // A copy is called, so a callback that sets another callback on this item doesn't destroy the
    // function while it runs.
    Callback callback = callback_;
    callback(this);
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    MenuItemSprite* item = createInitialized<MenuItemSprite>();
    if (!item)
        return nullptr;
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    item->setCallback(std::move(callback));
    return item;
}

bool MenuItemSprite::init() {
    return MenuItem::init();
}

// The slot is one of the three image members, passed by reference so that removal and assignment
// stay together. Null empties the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (slot == image)
        return;
    if (slot)
        removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    // The new image comes with its own visibility, so the choice is made again; otherwise two
    // images could show at once.
    updateImages();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    if (normal_)
        setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

// Disabled beats selected: an item that is both shows the disabled image, or the normal one if it
// has none.
void MenuItemSprite::updateImages() {
    Node* shown = normal_;
    if (!isEnabled() && disabled_)
        shown = disabled_;
    if (isEnabled() && isSelected() && selectedImage_)
        shown = selectedImage_;
    for (Node* image : {normal_, selectedImage_, disabled_}) {
        if (image)
            image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected() {
    // The flag changes first because updateImages reads it through isSelected.
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}

MenuItemLabel* MenuItemLabel::create(Label* label, Callback callback) {
    MenuItemLabel* item = createInitialized<MenuItemLabel>();
    if (!item || !label)
        return item;
    item->label_ = label;
    label->setAnchorPoint({0, 0});
    label->setPosition(0, 0);
    item->addChild(label);
    item->fitLabel();
    item->setCallback(std::move(callback));
    return item;
}

void MenuItemLabel::setString(const std::string& text) {
    if (!label_)
        return;
    label_->setString(text);
    fitLabel();
}

// Reads label_ unchecked, so call it only once a label is set.
void MenuItemLabel::fitLabel() {
    setContentSize(label_->getContentSize());
}

Menu* Menu::create() {
    return createInitialized<Menu>();
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    return createWithArray(std::vector<MenuItem*>(items));
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    Menu* menu = create();
    if (!menu)
        return nullptr;
    for (MenuItem* item : items) {
        if (item)
            menu->addChild(item);
    }
    return menu;
}

bool Menu::init() {
    if (!Node::init())
        return false;
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](const Touch& touch) {
        // tracking_ turns away a second finger while the first is still claimed.
        if (!enabled_ || tracking_ || !isVisibleUpToRoot())
            return false;
        MenuItem* item = itemAt(touch.location);
        if (!item)
            return false;
        tracking_ = true;
        selectedItem_ = item;
        item->selected();
        return true;
    };
    listener_->onTouchMoved = [this](const Touch& touch) {
        MenuItem* item = enabled_ ? itemAt(touch.location) : nullptr;
        // Staying on the same item must not call selected again, which would restart effects such
        // as a zoom.
        if (item == selectedItem_.get())
            return;
        if (selectedItem_)
            selectedItem_->unselected();
        // Sliding off every item leaves null here, but the touch stays claimed and can select an
        // item again when it comes back.
        selectedItem_ = item;
        if (item)
            item->selected();
    };
    listener_->onTouchEnded = [this](const Touch&) {
        tracking_ = false;
        RefPtr<MenuItem> item = std::move(selectedItem_);
        if (!item)
            return;
        // Unselecting comes before the callback, which may disable the item; a subclass may ignore
        // unselected while disabled, as ActionItem does.
        item->unselected();
        if (enabled_)
            item->activate();
    };
    listener_->onTouchCancelled = [this](const Touch&) {
        tracking_ = false;
        RefPtr<MenuItem> item = std::move(selectedItem_);
        if (item)
            item->unselected();
    };
    Director::getInstance()->getTouchDispatcher()->addListener(listener_.get(), this);
    return true;
}

// Disabling during a touch drops the selection but leaves tracking_ set until the touch ends, and
// that end then activates nothing.
void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && selectedItem_) {
        selectedItem_->unselected();
        selectedItem_ = nullptr;
    }
}

MenuItem* Menu::itemAt(Vec2 world) const {
    // The item drawn last wins where items overlap.
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        // Hidden and disabled items are passed over, so an enabled item beneath them can still be
        // found.
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(world))
            return item;
    }
    return nullptr;
}

}  // namespace engine
