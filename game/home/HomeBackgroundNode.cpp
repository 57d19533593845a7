/*
 * Builds the home screen's scenery of sky, sun, ground, stones and a grid of grass tufts, and
 * animates it when idle. setupUI creates everything once, and the tufts are kept in grass in grid
 * order, which the idle animation uses to find them again. Once the screen's transition has
 * finished the idle animation is scheduled; it pulses the sun and sends a wave through the grass.
 * updateWithCharacter hides the tufts that would stand in front of the character's feet.
 */
#include "game/home/HomeBackgroundNode.h"

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/app/RandomUtils.h"

namespace {

const engine::Color4B kGroundTop(0, 19, 1, 255);
const engine::Color4B kGroundBottom(35, 90, 45, 255);
constexpr float kStonesRaise = 32;
// A sixth of a second between neighbouring diagonals of the grass.
constexpr float kWaveStep = 0.16666667f;
constexpr float kSwayAngle = 10;
constexpr float kSwayDuration = 0.25f;
// The strip in front of the character's feet, in parts of its width and in points.
constexpr float kFeetStart = 0.45f;
constexpr float kFeetMargin = 12;
constexpr float kFeetHeight = 33;

const TextureName kGrassTextures[] = {TextureName::homeGrass1, TextureName::homeGrass2,
                                      TextureName::homeGrass3, TextureName::homeGrass4};

}  // namespace

HomeBackgroundNode* HomeBackgroundNode::create() {
    return engine::createInitialized<HomeBackgroundNode>();
}

bool HomeBackgroundNode::init() {
    if (!BaseNode::init())
        return false;
    setupUI();
    return true;
}

void HomeBackgroundNode::setupUI() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    sky = engine::LayerGradient::create(COLOR::BACKGROUND_TOP, COLOR::BACKGROUND_BOTTOM);
    sky->setContentSize(window);
    addChild(sky, -200);

    ground = engine::LayerGradient::create(kGroundTop, kGroundBottom);
    ground->setContentSize({window.width, window.height / 4});
    addChild(ground, -190);
    // Needs the ground with its size already set, as the grid is measured from it.
    setupGrass();

    NodeFactory* factory = NodeFactory::getInstance();
    stones = factory->createSprite(TextureName::homeStonehenge);
    stones->setPosition({window.width * 0.5f, window.height * 0.25f + kStonesRaise});
    addChild(stones, -185);
    sun = factory->createSprite(TextureName::homeSunrise);
    // Placed on the ground's top edge with a z between sky and ground (-200, -195, -190), so the
    // ground covers what reaches below the horizon.
    sun->setPosition({window.width * 0.5f, window.height * 0.25f});
    addChild(sun, -195);
}

void HomeBackgroundNode::setupGrass() {
    const engine::Size size = ground->getContentSize();
    const float column = size.width / GRASS_COLUMNS;
    const float row = size.height / GRASS_ROWS;
    NodeFactory* factory = NodeFactory::getInstance();
    for (int i = 0; i < GRASS_COLUMNS; ++i) {
        for (int j = 0; j < GRASS_ROWS; ++j) {
            // Going by i + j repeats the four pictures along diagonals, so direct neighbours
            // differ.
            engine::Sprite* tuft = factory->createSprite(kGrassTextures[(i + j) % 4]);
            // Anchored at the bottom centre, so a tuft sways about its root.
            tuft->setAnchorPoint({0.5f, 0});
            const float r1 = randomUnit();
            const float r2 = randomUnit();
            // The random shift keeps a tuft in the middle half of its column: with columns 40
            // wide, column 2 gives an x from 90 to 110.
            tuft->setPosition({column * 0.25f + column * static_cast<float>(i) + column * 0.5f * r1,
                               row * static_cast<float>(j) - 10 + row * 0.5f * r2});
            ground->addChild(tuft);
            // Pushed column by column, so the tuft at i, j has the index GRASS_ROWS * i + j;
            // showIdleAnimation relies on this.
            grass.push_back(tuft);
        }
    }
}

void HomeBackgroundNode::onEnterTransitionDidFinish() {
    BaseNode::onEnterTransitionDidFinish();
    scheduleIdleAnimation();
}

void HomeBackgroundNode::showIdleAnimation() {
    nodeScaleTwiceAnimation(sun, 1.2f, 2);
    for (int i = 0; i < GRASS_COLUMNS; ++i) {
        for (int j = 0; j < GRASS_ROWS; ++j) {
            engine::Sprite* tuft = grass[static_cast<size_t>(GRASS_ROWS * i + j)];
            // The delay grows with i + j, so the wave runs diagonally: the tuft at column 3, row 2
            // starts after 5 / 6, about 0.83 s.
            tuft->runAction(
                engine::Sequence::create(engine::Delay::create(static_cast<float>(i + j) * kWaveStep),
                                         engine::CallBack::create([tuft] { animateGrassNode(tuft); })));
        }
    }
}

void HomeBackgroundNode::animateGrassNode(engine::Sprite* tuft) {
    if (!tuft)
        return;
    // Both turns are to absolute angles, so the tuft ends upright after half a second whatever
    // angle it started from.
    tuft->runAction(engine::Sequence::create(engine::RotateTo::create(kSwayDuration, kSwayAngle),
                                             engine::RotateTo::create(kSwayDuration, 0)));
}

void HomeBackgroundNode::updateWithCharacter(BaseNode* character) {
    // Without a parent the character's position cannot be turned into a world point.
    if (!character || !character->getParent())
        return;
    // Goes through world space because character and tufts have different parents; the result is
    // in the ground's space, like the tufts' positions.
    const engine::Vec2 feet =
        ground->convertToNodeSpace(character->getParent()->convertToWorldSpace(character->getPosition()));
    const float width = character->getContentSize().width;
    // For a character 100 wide the strip runs from 45 - 12 = 33 to 33 + 57 = 90 right of its
    // position, and from 33 below it up to it.
    const engine::Rect strip(feet.x + kFeetStart * width - kFeetMargin, feet.y - kFeetHeight,
                             kFeetStart * width + kFeetMargin, kFeetHeight);
    for (engine::Sprite* tuft : grass) {
        // Tested by the tuft's root, not its whole picture. Tufts are only ever hidden here, so a
        // further call adds to those already gone.
        if (strip.containsPoint(tuft->getPosition()))
            tuft->setVisible(false);
    }
}
