/*
 * Builds an alert's panel and turns presses on its two buttons into a single answer. init()
 * creates the title and the hidden buttons; setContentSize() then draws the background for the
 * rounded height and places the content, so it needs init() to have run. Buttons asked for ahead
 * of time wait as flags until animationFinished() pops them up. A press has to pass
 * acceptsPress(), marks the alert answered and runs its callback, or close() when there is none.
 */
#include "game/app/BaseAlert.h"

#include <cmath>
#include <numbers>

#include "engine/core/Director.h"
#include "engine/platform/Random.h"
#include "game/app/AnimationUtils.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"

namespace {

constexpr int kContentZOrder = 1000;
constexpr int kButtonZOrder = 9000;
constexpr int kFlyingIconZOrder = 9600;

// Walks the enum values from alertBackground1 to alertBackground12, so those enumerators have to
// stay consecutive: another one put between them would join the pattern.
const std::vector<TextureName>& patternTiles() {
    static const std::vector<TextureName> tiles = [] {
        std::vector<TextureName> names;
        for (int value = static_cast<int>(TextureName::alertBackground1);
             value <= static_cast<int>(TextureName::alertBackground12); ++value)
            names.push_back(static_cast<TextureName>(value));
        return names;
    }();
    return tiles;
}

// n points on a circle around the origin, the first straight above it, then clockwise.
std::vector<engine::Vec2> pointsOnCircle(int count, float radius) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < count; ++i) {
        // Sine gives x and cosine gives y, which starts the circle at the top: with count 4 and
        // radius 10 the points are (0, 10), (10, 0), (0, -10) and (-10, 0). A count of 0 gives an
        // empty list and never reaches the division.
        const double angle = 2 * std::numbers::pi * i / count;
        points.emplace_back(radius * static_cast<float>(std::sin(angle)),
                            radius * static_cast<float>(std::cos(angle)));
    }
    return points;
}

}  // namespace

bool BaseAlert::init() {
    if (!BaseNode::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});

    titleLabel_ = labelCreateShadowed("", 18);
    titleLabel_->setWidth(SIZE::ALERT_WIDTH - 2 * POS::BORDER_OFFSET);
    addChild(titleLabel_, kContentZOrder);

    okButton_ = NodeFactory::getInstance()->createBaseButton(TextureName::alertButtonOk);
    okButton_->setVisible(false);
    okButton_->addClickEventListener([this](engine::Ref*) { okPressed(); });
    addChild(okButton_, kButtonZOrder);

    cancelButton_ = NodeFactory::getInstance()->createBaseButton(TextureName::alertButtonCancel);
    cancelButton_->setVisible(false);
    cancelButton_->addClickEventListener([this](engine::Ref*) { cancelPressed(); });
    addChild(cancelButton_, kButtonZOrder);
    return true;
}

// The node keeps the rounded height, so getContentSize() may answer more than the caller asked
// for. The base is set before updatePositions(), which reads the size back from the node.
void BaseAlert::setContentSize(const engine::Size& size) {
    const engine::Size rounded(size.width, backgroundHeightRoundedUp(size.height));
    BaseNode::setContentSize(rounded);
    buildBackground(rounded);
    updatePositions();
}

// Tiles and flashes are children of the clip and go with it. The members are plain pointers, so
// they are cleared here; highlightPos() takes a null clip to mean that there is no background.
void BaseAlert::removeBackground() {
    if (colorLayer_)
        colorLayer_->removeFromParent(true);
    if (patternClip_)
        patternClip_->removeFromParent(true);
    for (engine::Sprite* strip : strips_)
        strip->removeFromParent(true);
    colorLayer_ = nullptr;
    patternClip_ = nullptr;
    strips_.clear();
}

void BaseAlert::buildBackground(engine::Size size) {
    // A second size replaces the background instead of stacking another one under it.
    removeBackground();
    const float s = POS::SHADOW_OFFSET;
    colorLayer_ = engine::LayerColor::create(alertBackgroundColorGetColor(backgroundColor),
                                             size.width - 4 * s, size.height - 7 * s);
    colorLayer_->setPosition(s, 4 * s);
    addChild(colorLayer_, kBackgroundZOrder);

    NodeFactory* factory = NodeFactory::getInstance();
    const BackgroundStrips layout = backgroundStripsForHeight(size.height);
    const auto addStrip = [&](TextureName name, float y, int z) {
        engine::Sprite* strip = factory->createSprite(name);
        strip->setPosition(size.width / 2, y);
        addChild(strip, z);
        strips_.push_back(strip);
    };
    // From the back to the front: colour layer -200, top and bottom strips -199, pattern -195,
    // middle strips -190. The pattern can therefore cover the outer strips but runs under the
    // middle ones.
    addStrip(TextureName::alertTop, layout.topY, -199);
    addStrip(TextureName::alertBottom, layout.bottomY, -199);
    for (float y : layout.middleYs)
        addStrip(TextureName::alertMiddle, y, -190);

    // The clip leaves out half a strip at the bottom, half a strip at the top and 5 points at the
    // right, so tiles that reach past it are cut off there.
    patternClip_ = engine::ClippingRectangleNode::create(
        engine::Rect(0, kBackgroundStripHeight / 2, size.width - 5, size.height - kBackgroundStripHeight));
    addChild(patternClip_, -195);
    const auto& tiles = patternTiles();
    for (engine::Vec2 centre : alertPatternTileCentres(size)) {
        // The upper bound can be drawn too, hence the size less one. Each draw is independent, so
        // neighbours may get the same tile, and every new layout mixes the pattern afresh.
        const int pick = engine::Random::uniformInt(0, static_cast<int>(tiles.size()) - 1);
        engine::Sprite* tile = factory->createSprite(tiles[static_cast<size_t>(pick)]);
        tile->setBlendFunc(engine::BlendFunc::Premultiplied);
        tile->setPosition(centre);
        patternClip_->addChild(tile);
    }
}

void BaseAlert::updatePositions() {
    const engine::Size size = getContentSize();
    const float s = POS::SHADOW_OFFSET;
    titleLabel_->setPosition(size.width / 2 - s, size.height - 27);
    if (cornerNode_)
        cornerNode_->setPosition(alertCornerTypeGetPos(cornerType_, size));
    okButton_->setPosition(size.width / 2 - s, 2 * s);
    cancelButton_->setPosition(size.width - 2 * s, size.height - 2 * s);
}

void BaseAlert::setTitle(const std::string& title) {
    titleLabel_->setString(title);
}

// The earlier node is removed first, so one decoration stands at most; null just removes it. The
// type is kept for updatePositions().
void BaseAlert::setCornerNode(engine::Node* node, AlertCornerType type) {
    if (cornerNode_)
        cornerNode_->removeFromParent(true);
    cornerNode_ = node;
    cornerType_ = type;
    if (!node)
        return;
    // An alert already laid out places its corner now; a later layout moves it with the size.
    node->setPosition(alertCornerTypeGetPos(type, getContentSize()));
    addChild(node, kContentZOrder);
}

void BaseAlert::popButton(BaseButton* button) {
    // The scale shrinks before the button becomes visible, so it is not drawn at full size ahead
    // of its animation.
    button->setScale(kVanishedScale);
    button->setVisible(true);
    nodeScaleAnimations(button, ANIMATON::APPEAR_SCALES, 0.5f);
}

void BaseAlert::showOkButton(bool now) {
    if (now)
        popButton(okButton_);
    else
        okButtonDue_ = true;
}

void BaseAlert::animationFinished(bool appeared) {
    if (cancelButtonDue_)
        popButton(cancelButton_);
    if (okButtonDue_)
        popButton(okButton_);
}

// A press that passes uses up its frame: after one in frame 120, another in frame 120 is refused
// and one in 121 passes. pressFrame_ starts at the largest uint64_t, so the first press is not
// taken for a repeat.
bool BaseAlert::acceptsPress() {
    const uint64_t frame = engine::Director::getInstance()->getFrameCount();
    if (leaving_ || frame == pressFrame_)
        return false;
    pressFrame_ = frame;
    return true;
}

void BaseAlert::okPressed() {
    if (buttonPressed_ || !acceptsPress())
        return;
    // Set before the callback runs, so a press made from inside it is ignored. Cancel shares the
    // flag: whichever button comes first is the answer.
    buttonPressed_ = true;
    if (okCallback)
        okCallback(this);
    else
        close();
}

void BaseAlert::cancelPressed() {
    if (buttonPressed_ || !acceptsPress())
        return;
    buttonPressed_ = true;
    // A callback replaces the default close(), here as for OK, so it has to close the alert itself
    // if the alert is to go.
    if (cancelCallback)
        cancelCallback(this);
    else
        close();
}

void BaseAlert::close() {
    if (closeHandler)
        closeHandler();
}

// A request made while the alert is in progress is dropped, not kept for later.
void BaseAlert::closeAlert() {
    if (!inProgress_)
        close();
}

void BaseAlert::highlightPos(engine::Vec2 point) {
    if (!patternClip_)
        return;
    engine::Sprite* flash = NodeFactory::getInstance()->createSprite(TextureName::alertFlash);
    flash->setPosition(point);
    patternClip_->addChild(flash);
}

void BaseAlert::showFlyAnimation(TextureName texture, int count, engine::Vec2 from, engine::Vec2 to) {
    engine::Node* parent = getParent();
    if (!parent)
        return;
    std::vector<engine::Node*> icons;
    // The icons join the alert's parent, not the alert, so they share the coordinates of both end
    // points. A single icon starts straight above `from`, not on it.
    for (engine::Vec2 offset : pointsOnCircle(count, GAME::OBJECT_SIZE)) {
        engine::Sprite* icon = NodeFactory::getInstance()->createSprite(texture);
        icon->setPosition(from + offset);
        parent->addChild(icon, kFlyingIconZOrder);
        icons.push_back(icon);
    }
    nodesFly(icons, to, 360, TIME::ALERT_FLY_ANIMATION_DURATION);
}
