/*
 * Runs a push button from touches to click: the listener made in init() turns touch positions into
 * setPressed() calls and fires the callback on release. The enabled and pressed flags are the
 * shared state, and updateImages() derives from them which sprite shows and at what scale. Sprites
 * and the title are created on demand, so whatever adds one then calls updateImages() and
 * layoutChildren() to bring it into line.
 */
#include "engine/ui/Button.h"

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/TextureCache.h"

namespace engine {

namespace {

// Gives null for an empty name or a texture that didn't load; the frame setters ignore null, so
// that slot stays as it was.
SpriteFrame* frameOf(const std::string& image) {
    if (image.empty())
        return nullptr;
    Texture* texture = TextureCache::instance().addImage(image);
    return texture ? SpriteFrame::create(texture) : nullptr;
}

}  // namespace

Button* Button::create() {
    return createInitialized<Button>();
}

Button* Button::create(const std::string& normalImage, const std::string& pressedImage,
                       const std::string& disabledImage) {
    Button* button = create();
    if (!button)
        return nullptr;
    button->setNormalSpriteFrame(frameOf(normalImage));
    button->setPressedSpriteFrame(frameOf(pressedImage));
    button->setDisabledSpriteFrame(frameOf(disabledImage));
    return button;
}

bool Button::init() {
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](const Touch& touch) {
        if (!enabled_ || !hitsTouch(touch.location))
            return false;
        setPressed(true);
        return true;
    };
    listener_->onTouchMoved = [this](const Touch& touch) { setPressed(hitsTouch(touch.location)); };
    listener_->onTouchEnded = [this](const Touch& touch) {
        // Read before setPressed(false) clears the flag. The button is thus already back to normal
        // when the callback runs.
        const bool inside = pressed_ && hitsTouch(touch.location);
        setPressed(false);
        if (inside && enabled_ && click_) {
            RefPtr<Button> keep(this);  // the callback may remove the button
            // Called through a copy, because the callback may set a new listener and so destroy
            // the function object held in click_ while it is running.
            ClickCallback callback = click_;
            callback(this);
        }
    };
    listener_->onTouchCancelled = [this](const Touch&) { setPressed(false); };
    Director::getInstance()->getTouchDispatcher()->addListener(listener_.get(), this);
    return true;
}

bool Button::hitsTouch(Vec2 world) const {
    // Visibility is asked on each call, so a button hidden during a press loses it on the next
    // move and doesn't click on release.
    return isVisibleUpToRoot() && hitTest(world);
}

void Button::setSwallowTouches(bool swallow) {
    // The listener is created in init(), so this must not be called earlier.
    listener_->setSwallowTouches(swallow);
}

bool Button::showFrameIn(Sprite*& image, SpriteFrame* frame) {
    if (!frame)
        return false;
    if (!image) {
        // The slot is a reference to the member, so the new sprite is stored there for later calls
        // to reuse. Order -1 keeps images behind the title, which is added at 1.
        image = Sprite::createWithSpriteFrame(frame);
        addChild(image, -1);
    } else {
        image->setSpriteFrame(frame);
    }
    return true;
}

void Button::setNormalSpriteFrame(SpriteFrame* frame) {
    if (!showFrameIn(normal_, frame))
        return;
    // The normal image sets the button's size, replacing one given earlier through
    // setContentSize(); the other two images leave it alone. The base version is called because
    // layoutChildren() follows below anyway.
    Node::setContentSize(normal_->getContentSize());
    updateImages();
    layoutChildren();
}

void Button::setPressedSpriteFrame(SpriteFrame* frame) {
    if (!showFrameIn(pressedImage_, frame))
        return;
    // A pressed image added while the button is idle has to be hidden at once, and one added
    // during a press takes over from the zoom.
    updateImages();
    layoutChildren();
}

void Button::setDisabledSpriteFrame(SpriteFrame* frame) {
    if (!showFrameIn(disabled_, frame))
        return;
    updateImages();
    layoutChildren();
}

void Button::setContentSize(const Size& size) {
    Node::setContentSize(size);
    layoutChildren();
}

void Button::layoutChildren() {
    const Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    for (Node* child : {static_cast<Node*>(normal_), static_cast<Node*>(pressedImage_),
                        static_cast<Node*>(disabled_), static_cast<Node*>(title_)}) {
        if (child)
            child->setPosition(centre);
    }
}

void Button::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Cleared directly rather than through setPressed(), so that disabling a held button runs only
    // the disabled hook and not the normal one as well.
    pressed_ = false;
    updateImages();
    if (enabled_) {
        onPressStateChangedToNormal();
    } else {
        onPressStateChangedToDisabled();
    }
}

void Button::setPressed(bool pressed) {
    // Touch moves call this repeatedly; returning early keeps the hooks to real changes.
    if (pressed_ == pressed)
        return;
    pressed_ = pressed;
    updateImages();
    if (pressed_) {
        onPressStateChangedToPressed();
    } else {
        onPressStateChangedToNormal();
    }
}

void Button::updateImages() {
    // With no normal image this may stay null, which leaves a button that shows only its title.
    Sprite* shown = normal_;
    if (!enabled_ && disabled_)
        shown = disabled_;
    if (enabled_ && pressed_ && pressedImage_)
        shown = pressedImage_;
    for (Sprite* image : {normal_, pressedImage_, disabled_}) {
        if (image)
            image->setVisible(image == shown);
    }
    // The zoom stands in for a missing pressed image: the default 0.1 gives a scale of 1.1 while
    // held. In other states the scale is put back to 1.
    const float scale = enabled_ && pressed_ && !pressedImage_ ? 1 + zoomScale_ : 1;
    if (shown)
        shown->setScale(scale);
    if (title_)
        title_->setScale(scale);
}

void Button::onPressStateChangedToNormal() {}
void Button::onPressStateChangedToPressed() {}
void Button::onPressStateChangedToDisabled() {}

Label* Button::getTitleLabel() {
    if (!title_) {
        title_ = Label::create();
        title_->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
        addChild(title_, 1);
        layoutChildren();
        // A title made in the middle of a press picks up the current zoom here.
        updateImages();
    }
    return title_;
}

void Button::setTitleText(const std::string& text) {
    getTitleLabel()->setString(text);
}

std::string Button::getTitleText() const {
    // Reads without getTitleLabel(), so asking for the text doesn't create a label.
    return title_ ? title_->getString() : std::string();
}

void Button::setTitleFontName(const std::string& fontFile) {
    getTitleLabel()->setFontFile(fontFile);
}

void Button::setTitleFontSize(float size) {
    getTitleLabel()->setFontSize(size);
}

void Button::setTitleColor(Color3B color) {
    getTitleLabel()->setColor(color);
}

}  // namespace engine
