/*
 * Keeps a task's info node up to date and flies copies of destroyed board nodes to it. For each
 * node a flying copy is put on the scene and given a curved path, a trail and a shadow, all timed
 * by the same flight constant so that they end together. The flying parts belong to the scene and
 * may outlive the task; so the helpers take no task, and the one delayed block that touches it
 * first checks a weak token. While a flight is on, destroyAnimating makes the result alert wait.
 */
#include "game/tasks/BaseTask.h"

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"
#include "game/app/AnimationUtils.h"
#include "game/app/BaseNode.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/app/RandomUtils.h"
#include "game/play/GameNode.h"
#include "game/play/GamePlayManager.h"
#include "game/play/PlayScene.h"
#include "game/tasks/TaskInfoNode.h"

namespace {

constexpr float kFlightTime = TIME::GAME_OBJECT_DESTROY_ANIMATION;
constexpr int kFlightZOrder = 25000;
// One below the flying nodes, so the trail is drawn under them.
constexpr int kTrailZOrder = kFlightZOrder - 1;
constexpr int kShadowZOrder = -200;
constexpr int kTrailCount = 20;
constexpr float kFlightScale = 1.5f;
// The two shares must add up to 1, or the scaling and the shadow would not end with the flight.
constexpr float kRiseShare = 0.33f;
constexpr float kFallShare = 0.67f;

// Trail sprites go onto the scene even after the task is gone, so they take no task.
void addTrailSprite(engine::Node* scene, engine::Vec2 position) {
    if (scene == nullptr)
        return;
    engine::Sprite* tail = NodeFactory::getInstance()->createSprite(TextureName::taskGameNodeTail);
    tail->setPosition(position);
    scene->addChild(tail, kTrailZOrder);
    // Stays whole for half the flight time, shrinks over the other half and then removes itself.
    tail->runAction(engine::Sequence::create(engine::Delay::create(kFlightTime / 2),
                                             engine::ScaleTo::create(kFlightTime / 2, kVanishedScale),
                                             engine::RemoveSelf::create()));
}

engine::Node* runningSceneNode() {
    PlayScene* scene = GamePlayManager::getInstance()->gameScene;
    return scene != nullptr ? scene->sceneNode() : nullptr;
}

// The shadow slides one object size down while the node grows and comes back as it shrinks, so the
// node seems to rise and land. As a child it is scaled too: at the peak the gap is 1.5 sizes.
void addShadow(engine::Node* flying) {
    engine::DrawNode* shadow = engine::DrawNode::create();
    shadow->drawDot({0, 0}, GAME::OBJECT_SIZE / 2, COLOR::GAME_NODE_SHADOW);
    flying->addChild(shadow, kShadowZOrder);
    shadow->runAction(
        engine::Sequence::create(engine::MoveTo::create(kRiseShare * kFlightTime, {0, -GAME::OBJECT_SIZE}),
                                 engine::MoveTo::create(kFallShare * kFlightTime, {0, 0})));
}

void addTrail(engine::Node* flying) {
    std::vector<engine::FiniteTimeAction*> steps;
    // Starts at 1 because the first sprite is placed at once below. With the 19 timed ones that
    // makes 20, the last at 95% of the flight, before the node removes itself and loses its
    // parent.
    for (int i = 1; i < kTrailCount; ++i) {
        steps.push_back(engine::Delay::create(kFlightTime / kTrailCount));
        steps.push_back(engine::CallBack::create(
            [flying] { addTrailSprite(flying->getParent(), flying->getPosition()); }));
    }
    addTrailSprite(flying->getParent(), flying->getPosition());
    flying->runAction(engine::Sequence::create(steps));
}

// The control points are random within the box between start and target, the lower one first. With
// y from 100 to 500, r1 = 0.75 and r2 = 0.25 give heights 400 and 200, so the curve bends towards
// 200 and then 400.
void fly(engine::Node* flying, engine::Vec2 start, engine::Vec2 target) {
    const float r1 = randomUnit();
    const float r2 = randomUnit();
    const float r3 = randomUnit();
    const float r4 = randomUnit();
    const float yA = start.y + (target.y - start.y) * r1;
    const float yB = start.y + (target.y - start.y) * r2;
    const engine::Vec2 first{start.x + (target.x - start.x) * r3, std::min(yA, yB)};
    const engine::Vec2 second{start.x + (target.x - start.x) * r4, std::max(yA, yB)};
    flying->runAction(engine::Sequence::create(engine::BezierTo::create(kFlightTime, first, second, target),
                                               engine::RemoveSelf::create()));
    // A second action on the same node, so the scaling runs alongside the path.
    flying->runAction(
        engine::Sequence::create(engine::ScaleTo::create(kRiseShare * kFlightTime, kFlightScale),
                                 engine::ScaleTo::create(kFallShare * kFlightTime, 1.0f)));
}

}  // namespace

BaseTask::~BaseTask() {
    if (taskInfoNode == nullptr)
        return;
    // Detached from its parent first; the release then gives back the reference taken in init,
    // after which the pointer must not be used.
    taskInfoNode->removeFromParent();
    taskInfoNode->release();
}

bool BaseTask::init() {
    taskInfoNode = TaskInfoNode::create();
    // Kept until the task goes, whether or not a task bar ever takes it.
    if (taskInfoNode != nullptr)
        taskInfoNode->retain();
    return true;
}

// Call it after init: without an info node the new icon has nowhere to go.
void BaseTask::setTaskType(TaskType type) {
    taskType = type;
    setupTaskInfoNode();
}

void BaseTask::setupTaskInfoNode() {
    engine::Node* icon = createTaskIcon();
    if (taskInfoNode != nullptr)
        taskInfoNode->setInfoNode(icon);
}

void BaseTask::updateInfo() {
    if (taskInfoNode != nullptr)
        taskInfoNode->setLeftCount(leftCount());
}

// During a flight the alert waits for the flight and then for the progress animation of the info
// node; otherwise it may come at once.
float BaseTask::gameResultAlertDelay(float maxFallDuration) {
    return destroyAnimating
               ? TIME::GAME_OBJECT_DESTROY_ANIMATION + TIME::TASK_INFO_PROGRESS_ANIMATION_DURATION
               : 0;
}

void BaseTask::animateDestroyFor(const std::vector<GameNode*>& nodes) {
    PlayScene* play = GamePlayManager::getInstance()->gameScene;
    engine::Node* scene = play != nullptr ? play->sceneNode() : nullptr;
    if (scene == nullptr)
        return;
    destroyAnimating = true;
    // The scene runs this block and may outlive the task, so this is touched only while the token
    // is alive.
    nodeCallBlock(scene, kFlightTime, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired())
            destroyAnimating = false;
    });
    engine::Node* board = play->boardNode();
    if (taskInfoNode == nullptr || board == nullptr)
        return;
    // The info node and the board have coordinate systems of their own, so both ends of the flight
    // go through world space into the scene's.
    const engine::Vec2 target =
        scene->convertToNodeSpace(taskInfoNode->convertToWorldSpace(taskInfoNode->getInfoNodePos()));
    for (GameNode* node : nodes) {
        // The board node only lends its position; the copy is what flies, and a null copy skips
        // this node.
        BaseNode* flying = destroyAnimationNode(node);
        if (flying == nullptr)
            continue;
        const engine::Vec2 start = scene->convertToNodeSpace(board->convertToWorldSpace(node->getPosition()));
        flying->setPosition(start);
        // Must come before addTrail, which reads the parent to place its first sprite.
        scene->addChild(flying, kFlightZOrder);
        fly(flying, start, target);
        addTrail(flying);
        addShadow(flying);
    }
}

void BaseTask::addDestroyRotation(engine::Node* node) {
    if (node != nullptr)
        node->runAction(engine::RotateBy::create(kFlightTime, 360));
}

// Swings the node between -angle and angle and ends upright. The first and last turns cover half
// the arc and take half a step, so the total is still one flight: 4 swings give an eighth, three
// quarters and an eighth of it, turning to -angle, angle, -angle, angle and 0.
void BaseTask::addDestroyPitching(engine::Node* node, int swings, float angle) {
    if (node == nullptr || swings < 0)
        return;
    // Without swings the node only comes to rest, over the whole flight.
    if (swings == 0) {
        node->runAction(engine::RotateTo::create(kFlightTime, 0));
        return;
    }
    const float stepTime = kFlightTime / static_cast<float>(swings);
    std::vector<engine::FiniteTimeAction*> steps;
    for (int i = 0; i <= swings; ++i) {
        const bool endStep = i == 0 || i == swings;
        const float turnTo = i == swings ? 0 : (i % 2 == 0 ? -angle : angle);
        steps.push_back(engine::RotateTo::create(endStep ? stepTime / 2 : stepTime, turnTo));
    }
    node->runAction(engine::Sequence::create(steps));
}

// The position is in the scene node's coordinates; with no play scene nothing is shown.
void BaseTask::showTailNode(engine::Vec2 position) {
    addTrailSprite(runningSceneNode(), position);
}
