#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

namespace engine {

// An entry of a menu: selected while a touch rests on it, activated (its callback) when the touch ends on it.
class MenuItem : public Node {
  public:
    using Callback = std::function<void(Ref* sender)>;

    bool init() override;
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

  private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// A menu item of images: the normal image, and the selected and disabled ones when given (the normal one
// otherwise). Its content size is the normal image's.
class MenuItemSprite : public MenuItem {
  public:
    static MenuItemSprite* create(Node* normal, Node* selected = nullptr, Node* disabled = nullptr,
                                  Callback callback = {});
    bool init() override;

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  private:
    void replaceImage(Node*& slot, Node* image);
    void updateImages();

    Node* normal_ = nullptr;  // children
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

// A menu item showing a label; its content size follows the label's.
class MenuItemLabel : public MenuItem {
  public:
    static MenuItemLabel* create(Label* label, Callback callback = {});

    Label* getLabel() const { return label_; }
    void setString(const std::string& text);

  private:
    void fitLabel();

    Label* label_ = nullptr;  // a child
};

// Holds menu items positioned relative to its own origin and routes one touch at a time to them. It claims
// and swallows touches that begin on an enabled, visible item; while disabled no item reacts.
class Menu : public Node {
  public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool init() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

  private:
    MenuItem* itemAt(Vec2 world) const;

    RefPtr<TouchListener> listener_;
    RefPtr<MenuItem> selectedItem_;
    bool enabled_ = true;
    bool tracking_ = false;
};

}  // namespace engine
