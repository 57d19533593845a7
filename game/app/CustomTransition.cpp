/*
 * Runs a scene change as a timed chain of actions with one wait in the middle. onEnter builds the
 * overlay above both scenes and starts the closing half; when that ends, the scenes are swapped
 * behind the cover and both are asked to prepare. The opening half has no fixed start: it begins
 * when the pendingScenes_ countdown reaches zero, so slow preparation lengthens the covered phase
 * and does not cut into the animation. finish() comes last, after the iris has opened.
 */
#include "game/app/CustomTransition.h"

#include "engine/actions/ActionInstants.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/scene/Animation.h"
#include "game/app/AnimationUtils.h"
#include "game/app/BaseScene.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"

namespace {
constexpr float kTransitionDuration = 1.0f;
}

GearWheelNode* GearWheelNode::create() {
    return engine::createInitialized<GearWheelNode>();
}

bool GearWheelNode::init() {
    if (!BaseNode::init())
        return false;
    wheelSprite_ = NodeFactory::getInstance()->createSprite(TextureName::transitionWheel1);
    addChild(wheelSprite_);
    setContentSize(wheelSprite_->getContentSize());
    return true;
}

void GearWheelNode::onEnter() {
    BaseNode::onEnter();
    engine::Animation* turning = animationCreateFromTextures(
        {TextureName::transitionWheel1, TextureName::transitionWheel2, TextureName::transitionWheel3,
         TextureName::transitionWheel4, TextureName::transitionWheel5},
        TIME::GAME_OBJECT_IDLE_ANIMATION_DURATION);
    wheelSprite_->runAction(engine::RepeatForever::create(engine::Animate::create(turning)));
}

CustomTransition* CustomTransition::create(float duration, BaseScene* scene, bool forward) {
    // Built by hand because init takes arguments. The new object holds one reference: a failed
    // init releases it here, and success hands it to the autorelease pool, so a caller that wants
    // to keep the transition must retain it or give it to the director.
    auto* transition = new CustomTransition;
    if (!transition->init(duration, scene)) {
        transition->release();
        return nullptr;
    }
    transition->forward_ = forward;
    transition->autorelease();
    return transition;
}

CustomTransition* TransitionManager::createTansition(bool forward, BaseScene* scene) {
    return CustomTransition::create(kTransitionDuration, scene, forward);
}

void CustomTransition::onEnter() {
    engine::TransitionScene::onEnter();
    const engine::Size window = engine::Director::getInstance()->getWinSize();

    gearWheel_ = GearWheelNode::create();
    const engine::Size wheel = gearWheel_->getContentSize();
    // The position is the wheel's centre, hence the half sizes: in a window 320 wide, a wheel 40
    // wide gets x = 320 - 20 - 5 = 295.
    gearWheel_->setPosition(window.width - wheel.width / 2 - POS::BORDER_OFFSET,
                            BaseScene::safeArea.origin.y + POS::BORDER_OFFSET + wheel.height / 2);
    // The wheel node draws nothing itself; its picture is a child sprite. Without the cascade the
    // fades on gearWheel_ would not reach that sprite and the wheel would show from the start.
    gearWheel_->setCascadeOpacityEnabled(true);
    gearWheel_->setOpacity(0);
    addChild(gearWheel_, 1010);

    iconSprite_ = NodeFactory::getInstance()->createSprite(TextureName::transitionIcon);
    iconSprite_->setScale(10);
    iconSprite_->setRotation(-90);
    iconSprite_->setPosition(window.width / 2, window.height / 2);

    // The icon is the stencil and not an ordinary child, so it is never drawn, and scaling or
    // turning it reshapes the hole. Inverting the clip keeps the white layer outside the icon's
    // shape; the alpha threshold makes the hole follow the picture and not its rectangle.
    irisClip_ = engine::ClippingNode::create(iconSprite_);
    irisClip_->setAlphaThreshold(0.5f);
    irisClip_->setInverted(true);
    irisClip_->setContentSize(window);
    whiteLayer_ =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), window.width, window.height);
    irisClip_->addChild(whiteLayer_);
    addChild(irisClip_, 1000);

    // Lies just under the white layer (999 against 1000), so it darkens what is seen through the
    // hole. At full opacity it hides the scenes even though the hole never closes completely.
    blackLayer_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), window.width, window.height);
    blackLayer_->setOpacity(0);
    addChild(blackLayer_, 999);

    const float half = getDuration() / 2;
    // For a duration of 1 s the closing takes 0.5 s. The scenes are swapped only after that wait,
    // when the black and white layers together cover the window; an earlier swap would be visible
    // through the hole.
    runAction(engine::Sequence::create(engine::CallBack::create([this, half] { animate(true, half); }),
                                       engine::Delay::create(half),
                                       engine::CallBack::create([this] { hideOutShowIn(); }),
                                       engine::CallBack::create([this] { prepareTopScene(); })));
    SoundManager::getInstance()->stopMusic(false);
}

void CustomTransition::animate(bool closing, float t) {
    if (closing) {
        blackLayer_->runAction(engine::FadeTo::create(t, 255));
        // With t = 0.5 the wheel waits 0.375 s and fades in over the last 0.125 s, so it is fully
        // visible just as the iris closes.
        gearWheel_->runAction(engine::Sequence::create(engine::Delay::create(0.75f * t),
                                                       engine::FadeTo::create(0.25f * t, 255)));
        iconSprite_->runAction(
            engine::Spawn::create(engine::ScaleTo::create(t, 0.5f), engine::RotateTo::create(t, 0)));
        return;
    }
    blackLayer_->runAction(engine::FadeTo::create(t, 0));
    // With t = 0.5 the wheel waits 0.15 s, then is gone after another 0.0875 s, well before the
    // iris is fully open.
    gearWheel_->runAction(engine::Sequence::create(engine::Delay::create(0.3f * t),
                                                   engine::FadeTo::create(0.7f * t * 0.25f, 0)));
    // The hole first tightens from 0.5 to 0.35, then grows to 10 while turning back to -90
    // degrees. Both branches split t at 0.3, which keeps the turn in step with the growth; change
    // the two splits together.
    iconSprite_->runAction(engine::Spawn::create(
        engine::Sequence::create(engine::ScaleTo::create(0.3f * t, 0.35f),
                                 engine::ScaleTo::create(0.7f * t, 10)),
        engine::Sequence::create(engine::Delay::create(0.3f * t), engine::RotateTo::create(0.7f * t, -90))));
}

void CustomTransition::prepareTopScene() {
    nodeCallBlock(this, 0.1f, [this] {
        // Set before either scene is asked, because a scene may report back at once from inside
        // the call. Setting it later, or counting up per scene, could start the opening after the
        // first report.
        pendingScenes_ = 2;
        const auto prepare = [this](engine::Scene* scene, SceneFuture future) {
            if (auto* prepared = dynamic_cast<BaseScene*>(scene))
                prepared->prepareScene(future, [this] { showOutAnimationIfNeeded(); });
            else
                showOutAnimationIfNeeded();
        };
        prepare(getInScene(), forward_ ? SceneFuture::pushedIn : SceneFuture::poppedBackIn);
        prepare(getOutScene(), forward_ ? SceneFuture::pushedOut : SceneFuture::poppedOut);
    });
}

void CustomTransition::showOutAnimationIfNeeded() {
    // Two reports take the counter from 2 to 1 to 0, and only the second passes. A scene that
    // never calls back keeps the window covered; a surplus call goes to -1 and is ignored.
    if (--pendingScenes_ != 0)
        return;
    const float half = getDuration() / 2;
    runAction(engine::Sequence::create(engine::CallBack::create([this, half] { animate(false, half); }),
                                       engine::Delay::create(half),
                                       engine::CallBack::create([this] { finish(); })));
    if (auto* incoming = dynamic_cast<BaseScene*>(getInScene()))
        SoundManager::getInstance()->playMusic(incoming->getMusic());
}
