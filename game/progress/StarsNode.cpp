/*
 * Shows three blank stars and fills them in turn on a scheduler timer. Each tick takes the next
 * index, pops that star and swaps its picture at the peak, then sets off sparkles, confetti and
 * lasting shines around it. The star index and the interval are shared by these steps, and animate
 * sets both before the timer starts. Draw order matters throughout: stars sit at 1000, the flash
 * just behind at 990, and the effects at 900 or 1100.
 */
#include "game/progress/StarsNode.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Random.h"
#include "engine/scene/DrawNode.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/app/RandomUtils.h"

namespace {

const char* const kTimerKey = "starsNodeTimerKey";
// For a float, min() is the smallest positive normal number, not a negative one, so the sprite is
// too small to see while its scale stays above zero.
constexpr float kInvisibleScale = std::numeric_limits<float>::min();
constexpr TextureName kBlankStars[] = {TextureName::starLeftBlank, TextureName::starCenterBlank,
                                       TextureName::starRightBlank};
constexpr TextureName kFullStars[] = {TextureName::starLeftFull, TextureName::starCenterFull,
                                      TextureName::starRightFull};
const engine::Color4F kConfettiColors[] = {
    {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {1, 0.5f, 0, 1},
};
const engine::Vec2 kStarPositions[] = {{-63, 0}, {0, 20}, {63, 0}};

}  // namespace

StarsNode* StarsNode::create() {
    return engine::createInitialized<StarsNode>();
}

StarsNode::~StarsNode() {
    // The timer's callback holds a bare this, so it must not outlive the node.
    engine::Director::getInstance()->getScheduler()->unschedule(kTimerKey, this);
}

bool StarsNode::init() {
    if (!BaseNode::init())
        return false;
    setupUI();
    return true;
}

void StarsNode::setupUI() {
    setContentSize({189, 120});
    // The index also runs through the texture and position arrays above, so their lengths must
    // keep up with getStarCount().
    for (int i = 0; i < getStarCount(); ++i) {
        auto* star = NodeFactory::getInstance()->createSprite(kBlankStars[i]);
        star->setPosition(kStarPositions[i]);
        addChild(star, 1000);
        stars.push_back(star);
    }
    flash = NodeFactory::getInstance()->createSprite(TextureName::starFlash);
    flash->setScale(kInvisibleScale);
    addChild(flash, 990);
}

// With a duration of 2 and a count of 3 the interval is 0.5: the stars start at 0.5, 1.0 and 1.5,
// and the last pop ends at 2.0, just as the duration runs out.
void StarsNode::animate(float duration, int count) {
    starIndex = 0;
    interval = duration * 0.25f;
    starCount = count;
    // Stops here because count - 1 is cast to unsigned below, where 0 would turn into a huge
    // number of repeats.
    if (count < 1)
        return;
    // The repeat number leaves out the first tick, hence count - 1.
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float) { starFrame(); }, static_cast<engine::Ref*>(this), interval,
        static_cast<unsigned int>(count - 1), 0, false, kTimerKey);
}

void StarsNode::starFrame() {
    // A count above three only brings further ticks, which end here instead of reading past the
    // star vector.
    if (starIndex >= getStarCount())
        return;
    animateStar(starIndex);
    // Moves on when the pop starts, so getFilledCount() already includes a star that still looks
    // blank for half an interval.
    starIndex += 1;
}

void StarsNode::animateStar(int index) {
    engine::Sprite* star = stars[index];
    // Runs between the two scalings, when the star is at 1.5 times its size. The full sprite is
    // made only to borrow its frame and is not added to the scene.
    auto* fill = engine::CallBack::create([star, index] {
        engine::Sprite* full = NodeFactory::getInstance()->createSprite(kFullStars[index]);
        star->setSpriteFrame(full->getSpriteFrame());
    });
    star->runAction(engine::Sequence::create(engine::ScaleTo::create(interval * 0.5f, 1.5f), fill,
                                             engine::ScaleTo::create(interval * 0.5f, 1.0f)));
    // Waits one interval, the length of the whole pop, so the bursts come from a star that is
    // already full.
    nodeCallBlock(this, interval, [this, index] {
        spreadParticles(index);
        spreadConfetti(index);
        addShine(index);
    });
    // One flash serves all the stars, so it is moved to the current one before it is scaled.
    flash->setPosition(star->getPosition());
    nodeScaleAnimations(flash, {1.0f, kInvisibleScale}, interval);
}

void StarsNode::spreadParticles(int index) {
    const engine::Vec2 centre = stars[index]->getPosition();
    std::vector<engine::Node*> sparkles;
    for (int i = 0; i < 20; ++i) {
        auto* sparkle = NodeFactory::getInstance()->createSprite(TextureName::moneyShine);
        const float spin = randomUniform(0, 360);
        const float spinTime = randomUniform(0, TIME::GAME_OBJECT_DESTROY_ANIMATION);
        sparkle->runAction(engine::RotateBy::create(spinTime, spin));
        // The 20 directions are 18 degrees apart. Separate radii for x and y scatter the sparkles
        // inside a circle of 50 instead of on a ring; at i = 5 the angle is 90 degrees and the
        // offset is about (r1, 0).
        const double angle = 2 * std::numbers::pi * i / 20;
        const float r1 = randomUniform(0, 50);
        const float r2 = randomUniform(0, 50);
        sparkle->setPosition(centre + engine::Vec2{r1 * static_cast<float>(std::sin(angle)),
                                                   r2 * static_cast<float>(std::cos(angle))});
        // Even sparkles go behind the stars, odd ones in front.
        addChild(sparkle, i % 2 == 0 ? 900 : 1100);
        sparkles.push_back(sparkle);
    }
    nodeShowExplosionAnimation(sparkles);
}

void StarsNode::spreadConfetti(int index) {
    const engine::Vec2 centre = stars[index]->getPosition();
    const float destroyTime = TIME::GAME_OBJECT_DESTROY_ANIMATION;
    std::vector<engine::Node*> pieces;
    for (int k = 0; k < 30; ++k) {
        auto* dot = engine::DrawNode::create();
        // Thirty pieces over five colours make six of each.
        dot->drawDot({0, 0}, 5, kConfettiColors[k % 5]);
        const double angle = 2 * std::numbers::pi * k / 30;
        const float r1 = randomUniform(0, 60);
        const float r2 = randomUniform(0, 60);
        dot->setPosition(centre + engine::Vec2{r1 * static_cast<float>(std::sin(angle)),
                                               r2 * static_cast<float>(std::cos(angle))});
        addChild(dot, 900);
        const float delay = randomUniform(0, destroyTime / 2);
        const float flipTime = randomUniform(0, destroyTime) / 2;
        const bool vertical = engine::Random::uniformInt(0, 1) == 1;
        // After a random wait the piece is squeezed flat along one axis and opened again, which
        // looks like a turning scrap of paper. The random bit picks height or width.
        dot->runAction(engine::Sequence::create(
            engine::Delay::create(delay),
            engine::ScaleTo::create(flipTime, vertical ? 1.0f : 0.0f, vertical ? 0.0f : 1.0f),
            engine::ScaleTo::create(flipTime, 1.0f, 1.0f)));
        pieces.push_back(dot);
    }
    nodeShowExplosionAnimation(pieces);
}

void StarsNode::addShine(int index) {
    for (int i = 0; i < 5; ++i) {
        auto* shine = NodeFactory::getInstance()->createSprite(TextureName::moneyShine);
        shine->setScale(kInvisibleScale);
        addChild(shine, 1100);
        scheduleShineAnimation(index, shine);
    }
}

// Places the shine, plays one twinkle and calls itself again from the last action, so the loop
// goes on while the shine lives. One round takes 1.25 to 1.5 seconds. The shine is moved only at
// the invisible scale, so no jump is seen. The captured pointers hold because the shine runs the
// action itself and is a child of this node.
void StarsNode::scheduleShineAnimation(int index, engine::Sprite* shine) {
    const engine::Vec2 centre = stars[index]->getPosition();
    const float angle = randomUniform(0, 2 * std::numbers::pi_v<float>);
    const float r1 = randomUniform(0, 50);
    const float r2 = randomUniform(0, 50);
    shine->setPosition(centre + engine::Vec2{r1 * std::sin(angle), r2 * std::cos(angle)});
    shine->runAction(engine::Sequence::create(
        engine::Delay::create(randomUniform(0.25f, 0.5f)), engine::ScaleTo::create(0.5f, 1.0f),
        engine::ScaleTo::create(0.5f, kInvisibleScale),
        engine::CallBack::create([this, index, shine] { scheduleShineAnimation(index, shine); })));
}
