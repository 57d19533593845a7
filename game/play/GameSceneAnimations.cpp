/*
 * Drives the motion of the play scene, all of it through engine actions and delayed blocks. The
 * moon, the witch and the stars loop by ending each sequence with a callback that starts the next
 * round. A diagonal wave over the columns serves both the first appearance of the board and its
 * idle animation. The sparks of the word hint are shared through hintParticles: one method fills
 * the ring, and either of two others empties it, depending on whether a word gets typed.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/app/RandomUtils.h"
#include "game/play/GameNode.h"
#include "game/play/GameScene.h"
#include "game/play/HintButton.h"
#include "game/play/LetterNode.h"

namespace {
// For a float, min() is the smallest positive normal value, about 1.18e-38, not the most negative
// one. It is too small to see yet not zero, and it also serves as a near-instant duration for the
// sparks.
constexpr float kInvisibleScale = std::numeric_limits<float>::min();
}

// A fading swing: the angles are 45 divided by 1, 2, 3 and 4 with the sign flipping, then rest.
// The method calls itself instead of repeating one action, so each round draws a new random pause.
void GameScene::animateMoon() {
    moonSprite->runAction(engine::Sequence::create(
        engine::RotateTo::create(0.4f, 45), engine::RotateTo::create(0.4f, -22.5f),
        engine::RotateTo::create(0.4f, 15), engine::RotateTo::create(0.4f, -11.25f),
        engine::RotateTo::create(0.4f, 0), engine::Delay::create(5 + 5 * randomUnit()),
        engine::CallBack::create([this] { animateMoon(); })));
}

// Each target lies one sprite width beyond the edge: with a scene 640 wide and a sprite 100 wide,
// x runs between -100 and 740. The negative x scale mirrors the sprite for the trip to the right.
void GameScene::moveWitch(bool toLeft) {
    const float width = witchSprite->getContentSize().width;
    const float targetX = toLeft ? -width : getContentSize().width + width;
    witchSprite->setScaleX(toLeft ? 1.0f : -1.0f);
    witchSprite->setScaleY(1.0f);
    witchSprite->runAction(
        engine::Sequence::create(engine::MoveTo::create(15, {targetX, witchSprite->getPositionY()}),
                                 engine::CallBack::create([this, toLeft] { moveWitch(!toLeft); })));
}

void GameScene::scheduleStarAnimation(engine::Sprite* star) {
    // Read as the resting scale that the pulse returns to. Starting a second round in the middle
    // of a pulse would take the swollen scale as the new resting one.
    const float scale = star->getScale();
    const engine::Size size = getContentSize();
    const float u1 = randomUnit();
    const float u2 = randomUnit();
    star->setPosition({size.width * u1, size.height / 2 + size.height / 2 * u2});
    star->runAction(
        engine::Sequence::create(engine::Delay::create(3 + 2 * randomUnit()),
                                 engine::ScaleTo::create(0.1f, 1), engine::ScaleTo::create(0.1f, scale),
                                 engine::CallBack::create([this, star] { scheduleStarAnimation(star); })));
}

void GameScene::waveAnimation(const std::function<void(GameNode*)>& callback) {
    // The divisor is the largest i + j on a full board, so the last tile starts exactly at
    // LETTERS_APPEAR. On a 6 by 6 board that is 5 + 5 = 10 steps.
    const float step = TIME::LETTERS_APPEAR / (GAME::ROW_COUNT + GAME::COL_COUNT - 2);
    for (size_t i = 0; i < columns.size(); ++i) {
        for (size_t j = 0; j < columns[i].size(); ++j) {
            GameNode* node = columns[i][j];
            node->runAction(
                engine::Sequence::create(engine::Delay::create(step * static_cast<float>(i + j)),
                                         engine::CallBack::create([callback, node] { callback(node); })));
        }
    }
}

void GameScene::animateLettersAppear() {
    for (const auto& column : columns) {
        for (GameNode* node : column)
            node->setScale(kInvisibleScale);
    }
    waveAnimation([](GameNode* node) { node->animateAppear(); });
}

void GameScene::scheduleIdleAnimation() {
    nodeCallBlock(this, TIME::NODE_IDLE_ANIMATION_DELAY_MAX, [this] {
        // Input during a round costs that round only. With a delay of 10 seconds, a touch at
        // second 3 silences the round at 10, and the one at 20 plays if nothing else was touched.
        if (recentInput) {
            recentInput = false;
        } else {
            waveAnimation([](GameNode* node) {
                if (auto* letter = dynamic_cast<LetterNode*>(node))
                    letter->showIdleAnimation();
            });
            for (HintButton* button : hintButtons)
                button->showIdleAnimation();
        }
        scheduleIdleAnimation();
    });
}

void GameScene::startWordHintAnimation() {
    const float step = static_cast<float>(2 * std::numbers::pi / COMMON::WORD_LENGTH_MAX);
    for (int i = 0; i < COMMON::WORD_LENGTH_MAX; ++i) {
        engine::Sprite* spark = NodeFactory::getInstance()->createSprite(TextureName::hintParticle);
        hintParticles.push_back(spark);
        wordHintTarget->addChild(spark);
        // Sine for x and cosine for y put the first spark straight above the centre. With 8 sparks
        // they stand 45 degrees apart, and turning their parent spins the whole ring.
        const float angle = static_cast<float>(i) * step;
        spark->setPosition(
            {GAME::OBJECT_SIZE / 2 * std::sin(angle), GAME::OBJECT_SIZE / 2 * std::cos(angle)});
    }
    wordHintTarget->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, 360)));
}

void GameScene::stopWordHintAnimation() {
    // The ring's spin ends with its sparks, so a later search does not spin twice as fast.
    wordHintTarget->stopAllActions();
    for (engine::Sprite* spark : hintParticles)
        spark->removeFromParent();
    hintParticles.clear();
}

void GameScene::finishWordHintAnimation(const std::vector<LetterNode*>& letters) {
    // The spin has to stop first: the targets below are computed in this node's own space, which
    // would keep turning under the flying sparks.
    wordHintTarget->stopAllActions();
    const float delay = TIME::HINT_HIGHLIGHT_DELAY;
    for (size_t k = 0; k < letters.size() && k < hintParticles.size(); ++k) {
        const engine::Vec2 world = gameFieldNode->convertToWorldSpace(letters[k]->getPosition());
        const engine::Vec2 target = wordHintTarget->convertToNodeSpace(world);
        hintParticles[k]->runAction(engine::Sequence::create(
            engine::Delay::create(delay * static_cast<float>(k)), engine::MoveTo::create(0.1f, target),
            engine::ScaleTo::create(kInvisibleScale, kInvisibleScale)));
    }
    // With 5 letters and a delay of 0.2, the last spark leaves at 0.8 and lands at 0.9, and the
    // cleanup runs at 1.1. Sparks without a letter wait in the ring until then.
    nodeCallBlock(this, delay * static_cast<float>(letters.size()) + 0.1f, [this] {
        for (engine::Sprite* spark : hintParticles)
            spark->removeFromParent();
        hintParticles.clear();
    });
}

void GameScene::showBoomAnimation() {
    runAction(actionCreateEqualShake(getPosition(), 10, 10, TIME::BOOM_ANIMATION_DURATION));
}
