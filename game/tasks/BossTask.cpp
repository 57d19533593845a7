/*
 * Runs the boss fight from setup to the flight off the board. config makes one BossNode and four
 * invisible board objects that occupy its cells; entered counts the letters beside those cells and
 * passes the damage to the boss, which tracks it itself. When the boss falls, animateDestroyFor
 * builds a separate flying figure on the scene, so the flight does not depend on the node that has
 * left the field. The flight's steps are all shares of one duration, TIME::BOSS_DESTROY_ANIMATION,
 * and have to be changed together.
 */
#include "game/tasks/BossTask.h"

#include <algorithm>
#include <climits>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/scene/DrawNode.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"
#include "game/play/LetterNode.h"
#include "game/progress/DailyQuestManager.h"
#include "game/tasks/BossFlyingNode.h"
#include "game/tasks/BossGameNode.h"
#include "game/tasks/BossNode.h"
#include "game/tasks/BossNodePart.h"
#include "game/tasks/RunningGameScene.h"
#include "game/words/LanguageManager.h"

namespace {

const char* const kHitSoundsKey = "BossTaskHitSoundsKey";
constexpr float kHitSoundInterval = 0.1f;
constexpr int kFlightZOrder = 25000;
constexpr int kFlyingNodeZOrder = 1000;
constexpr int kFlightShadowZOrder = -300;
// Above kFlightZOrder, so the glow is drawn over the flying boss.
constexpr int kMistZOrder = 25010;
constexpr float kMistRise = 30;

// The damage of the word to the boss: one for every letter beside one of its cells.
int damageOf(const BossNode& boss, const std::vector<LetterNode*>& letters) {
    int damage = 0;
    for (GameNode* part : boss.parts) {
        // A tile outside a 2 x 2 block shares a side with at most one of its cells, so no letter
        // is counted twice. Two letters along one side and one at another deal 3 damage.
        for (LetterNode* letter : letters) {
            if (isNeighbors(part->gamePos, letter->gamePos))
                ++damage;
        }
    }
    return damage;
}

// The holder jumps up, lands, waits and slides off to the bottom of the screen.
void flyAway(engine::Node* holder, float sceneWidth) {
    const float t = TIME::BOSS_DESTROY_ANIMATION;
    // The shares 0.18, 0.09, 0.03, 0.3 and 0.4 add up to the whole duration, so the slide ends
    // just as the holder is removed. The landing comes at 0.3, and the mist, the shadow and the
    // impact sound are timed to it.
    holder->runAction(
        engine::Sequence::create(engine::MoveBy::create(0.18f * t, {0, 40}), engine::Delay::create(0.09f * t),
                                 engine::MoveBy::create(0.03f * t, {0, -10}), engine::Delay::create(0.3f * t),
                                 engine::MoveTo::create(0.4f * t, {0.4f * sceneWidth, 0})));
}

// The body swells, squashes once and turns back and forth.
void wobble(BossFlyingNode* flying) {
    const float t = TIME::BOSS_DESTROY_ANIMATION;
    // Growth ends at 0.3 of the flight, the moment of landing, and the squash follows at once:
    // wider by a fifth, then back.
    flying->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.3f * t, 1.0f), engine::ScaleTo::create(0.05f * t, 1.2f, 1.0f),
        engine::ScaleTo::create(0.05f * t, 1.0f, 1.0f), engine::Delay::create(0.2f * t)));
    // Runs beside the scaling. The two opposite turns of 30 degrees bring the body upright again
    // for the landing at 0.3; the last turn starts at 0.6, together with the slide.
    flying->runAction(engine::Sequence::create(
        engine::RotateBy::create(0.15f * t, 30), engine::RotateBy::create(0.15f * t, -30),
        engine::Delay::create(0.3f * t), engine::RotateBy::create(0.4f * t, -30)));
}

// The shadow drops below the jumping body and grows with it.
engine::DrawNode* flightShadow(BossFlyingNode* flying) {
    const float rise = 0.3f * TIME::BOSS_DESTROY_ANIMATION;
    auto* shadow = engine::DrawNode::create();
    shadow->setLineWidth(2);
    shadow->drawDot({0, 0}, flying->getContentSize().width / 2, COLOR::GAME_NODE_SHADOW);
    shadow->setScale(0.5f);
    // The drop and the growth run in parallel over the same 0.3 as the body's own growth from half
    // to full size, so shadow and body keep the same proportion.
    shadow->runAction(engine::Sequence::create(
        engine::MoveTo::create(rise, {0, -flying->getContentSize().height}), engine::Delay::create(rise)));
    shadow->runAction(
        engine::Sequence::create(engine::ScaleTo::create(rise, 1.0f), engine::Delay::create(rise)));
    return shadow;
}

// A glow that appears where the boss landed and fades out.
engine::Sprite* flightMist(engine::Vec2 position) {
    const float a = 0.3f * TIME::BOSS_DESTROY_ANIMATION;
    engine::Sprite* mist = NodeFactory::getInstance()->createSprite(TextureName::nodeBossFlyingMist);
    mist->setBlendFunc(engine::BlendFunc::Additive);
    // The holder jumps 40 up and comes 10 down, so it lands 30 above its start; kMistRise puts the
    // glow at that spot.
    mist->setPosition(position.x, position.y + kMistRise);
    mist->setVisible(false);
    // Waits 0.3 for the landing, stays for 0.3 and fades over 0.4, which fills the whole flight.
    mist->runAction(engine::Sequence::create(engine::Delay::create(a), engine::Show::create(),
                                             engine::Delay::create(a),
                                             engine::FadeTo::create(0.4f * TIME::BOSS_DESTROY_ANIMATION, 1)));
    return mist;
}

}  // namespace

BaseTask* BossTask::create() {
    return engine::createInitialized<BossTask>();
}

BossTask::~BossTask() {
    // The field holds the boss too, so dropping the task's reference alone would leave it on the
    // board.
    for (const engine::RefPtr<BossNode>& boss : bosses) {
        // The board may still hold the parts for a moment; they must not reach a boss that is gone.
        for (GameNode* part : boss->parts)
            static_cast<BossGameNode*>(part)->boss = nullptr;
        boss->removeFromParent();
    }
}

void BossTask::config(int difficulty) {
    // The fraction is cut off, 7.9 becoming 7. The product has to reach at least 1, because a boss
    // with 0 hit points counts as destroyed from the start.
    const int hitPoints =
        static_cast<int>(GAME_PLAY_CONFIG::BOSS_DIFFICULTY_MUL * static_cast<float>(difficulty));
    nodeArmor = hitPoints;
    nodeCount = 1;
    maxNodesOnBoard = static_cast<int>(bossNodePartAllParts().size());

    // Integer division finds the lower-left of the central cells: with 8 columns, 8 / 2 - 1 = 3,
    // and the block covers columns 3 and 4.
    const GamePos base{static_cast<float>(GAME::COL_COUNT / 2 - 1),
                       static_cast<float>(GAME::ROW_COUNT / 2 - 1)};
    engine::RefPtr<BossNode> boss(BossNode::create());
    for (BossNodePart part : bossNodePartAllParts()) {
        auto* node = static_cast<BossGameNode*>(createNode());
        // Both lists that receive the part below hold plain pointers, so the reference is taken
        // here.
        node->retain();
        // Damage is counted on the boss, not on its parts; they go when BossNode::hit destroys
        // them.
        node->armor = INT_MAX;
        node->boss = boss.get();
        node->gamePos = bossNodePartPosition(part, base);
        boss->parts.push_back(node);
        nodes.push_back(node);
    }
    // Comes after the loop because the placing depends on the number of parts.
    boss->setBaseGamePos(base);
    // Has to be set before reset, whose health bar shows the share of these points and would show
    // 0 without them.
    boss->hitPoints = hitPoints;
    boss->reset();
    bosses.push_back(boss);

    count = 1;
    armor = hitPoints;
}

GameNode* BossTask::createNode() {
    BossGameNode* node = BossGameNode::create();
    node->owner = this;
    return node;
}

int BossTask::scoreMul() {
    return nodeArmor * SCORE::BOSS_PER_ARMOR;
}

int BossTask::leftCount() {
    // Counts bosses, not hit points, so the number stays at 1 until the last hit.
    return static_cast<int>(
        std::count_if(bosses.begin(), bosses.end(),
                      [](const engine::RefPtr<BossNode>& boss) { return !boss->destroyed(); }));
}

bool BossTask::completed() {
    return leftCount() == 0;
}

void BossTask::reset() {
    GameNodeTask::reset();
    for (const engine::RefPtr<BossNode>& boss : bosses)
        boss->reset();
}

void BossTask::entered(const std::string& word, const std::vector<LetterNode*>& letters) {
    if (completed())
        return;
    int total = 0;
    for (const engine::RefPtr<BossNode>& boss : bosses) {
        if (boss->destroyed())
            continue;
        const int damage = damageOf(*boss, letters);
        if (damage == 0)
            continue;
        boss->hit(damage);
        total += damage;
        if (!boss->destroyed())
            continue;
        DailyQuestManager::getInstance()->updateQuest(DailyQuestType::defeatBosses);
        // One part is enough to start one flight. The task still holds it, so its position can be
        // read although hit has just destroyed it.
        animateDestroyFor({boss->parts.front()});
    }
    // Also protects the repeat count below: total - 1 would be -1, a huge number once made
    // unsigned.
    if (total == 0)
        return;
    updateInfo();
    // The count is of repeats after the first call, so 3 damage gives 2 repeats and three sounds,
    // 0.1 seconds apart.
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float) { playHitSound(); }, this, kHitSoundInterval, static_cast<unsigned int>(total - 1), 0,
        false, kHitSoundsKey);
}

void BossTask::playHitSound() {
    SoundManager::getInstance()->playSound(SoundType::taskBossHit);
}

float BossTask::gameResultAlertDelay(float maxFallDuration) {
    // A defeat holds the result back for the whole flight, whatever the fall takes; an unfinished
    // fight adds no delay.
    return completed() ? TIME::BOSS_DESTROY_ANIMATION : 0;
}

std::vector<GamePos> BossTask::tipsPositions() {
    std::vector<GamePos> cells;
    // Half a cell right and up from the base is the middle of the block: base (3, 3) gives (3.5,
    // 3.5), a point between cells.
    for (const engine::RefPtr<BossNode>& boss : bosses)
        cells.push_back({boss->getBaseGamePos().x + 0.5f, boss->getBaseGamePos().y + 0.5f});
    return cells;
}

engine::Node* BossTask::createTaskIcon() {
    return NodeFactory::getInstance()->createSprite(TextureName::nodeBossInfo);
}

std::string BossTask::taskInfo() {
    return LanguageManager::getString("TASK_BOSS_INFO");
}

void BossTask::animateDestroyFor(const std::vector<GameNode*>& defeated) {
    GameScene* scene = runningGameScene();
    if (scene == nullptr)
        return;
    const float t = TIME::BOSS_DESTROY_ANIMATION;
    for (GameNode* node : defeated) {
        BossFlyingNode* flying = BossFlyingNode::create();
        BaseNode* holder = BaseNode::create();
        // The part's position belongs to the game field, while the holder is added to the scene,
        // so it is converted through world space.
        const engine::Vec2 world = scene->getGameFieldNode()->convertToWorldSpace(node->getPosition());
        const engine::Vec2 start = scene->convertToNodeSpace(world);
        // The part is the block's upper-left cell; the flight starts from the block's centre.
        holder->setPosition(start.x + GAME::OBJECT_SIZE / 2, start.y - GAME::OBJECT_SIZE / 2);
        scene->addChild(holder, kFlightZOrder);
        // The flying body is four cells wide, so at half size it starts exactly as large as the
        // two-cell boss it replaces.
        flying->setScale(0.5f);
        holder->addChild(flying, kFlyingNodeZOrder);

        flyAway(holder, scene->getContentSize().width);
        wobble(flying);
        flying->showMouthAnimated(0.3f * t);
        // Hung on the holder rather than on the body, so the shadow follows the jump without
        // turning or being squashed.
        holder->addChild(flightShadow(flying), kFlightShadowZOrder);
        engine::Sprite* mist = flightMist(holder->getPosition());
        scene->addChild(mist, kMistZOrder);
        // The timer runs on the holder, so the holder is removed last.
        nodeCallBlock(holder, t, [holder, mist] {
            mist->removeFromParent();
            holder->removeFromParent();
        });
    }
    // Placed at the landing and outside the loop, so it plays once per call.
    nodeCallBlock(scene, 0.3f * t, [] { SoundManager::getInstance()->playSound(SoundType::taskBossImpact); });
}
