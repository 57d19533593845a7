#include "game/tasks/BaseTask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/scene/DrawNode.h"
#include "game/app/BaseNode.h"
#include "game/play/GameNode.h"
#include "game/play/GamePlayManager.h"
#include "game/play/PlayScene.h"
#include "game/tasks/TaskInfoNode.h"
#include "tests/game/support/InertTask.h"
#include "tests/game/tasks/base/FlightScene.h"
#include "tests/game/ui/UiTest.h"

namespace {

using task_testing::FlightScene;
// Flight time in seconds: a flight is still on at 0.98 s and gone by 1.03 s. Pitching and rotation
// are spread over the same span.
constexpr float kT = 1.0f;
// Local z order on the scene marks what a node is. Trails lie one step below the flights, so
// childrenAt can count the two kinds apart.
constexpr int kFlightZ = 25000;
constexpr int kTrailZ = 24999;
// An object whose task shows no flight for it.
constexpr int kGroundedArmor = 7;

class BoardObject : public GameNode {
  public:
    BoardObject() = default;
    static BoardObject* create() { return engine::createInitialized<BoardObject>(); }
};

// A task whose answers come from public fields: left feeds leftCount, cells feeds positions, and
// iconsMade numbers the icons so that a rebuilt one can be told from the first.
class ProbeTask : public game_testing::InertTask {
  public:
    ProbeTask() = default;
    static ProbeTask* create() { return engine::createInitialized<ProbeTask>(); }
    int leftCount() override { return left; }
    engine::Node* createTaskIcon() override {
        engine::Node* icon = engine::Node::create();
        // Tags start at 1, which lets a test find icons among the widget's children by a tag above
        // 0.
        icon->setTag(++iconsMade);
        return icon;
    }
    BaseNode* destroyAnimationNode(GameNode* node) override {
        return node->armor == kGroundedArmor ? nullptr : BaseNode::create();
    }
    std::vector<GamePos> positions() override { return cells; }

    int left = 0;
    int iconsMade = 0;
    std::vector<GamePos> cells;
};

class BaseTaskTest : public ui_testing::UiTest {
  protected:
    // The manager must know the scene before a task animates, since nothing flies while its
    // gameScene is null. The widget is hung in the bar by hand, as the end point of the flights
    // depends on where it stands.
    void SetUp() override {
        UiTest::SetUp();
        scene = FlightScene::create();
        director().runWithScene(scene);
        step(0);
        GamePlayManager::getInstance()->gameScene = scene;
        task = ProbeTask::create();
        task->setTaskType(TaskType::LetterCount);
        scene->bar->addChild(task->taskInfoNode);
        step(0);
    }

    // The task goes first because it takes its widget out of the bar as it goes, while the scene
    // is still there. The manager is not owned by the fixture, so its pointer to this test's scene
    // is cleared before the base class tears down.
    void TearDown() override {
        task.reset();
        GamePlayManager::getInstance()->gameScene = nullptr;
        UiTest::TearDown();
    }

    // An object on the board at the cell's place.
    GameNode* boardObject(GamePos cell, int objectArmor = 1) {
        GameNode* node = BoardObject::create();
        node->armor = objectArmor;
        // Cells are 34 apart, so {0, 0} lies at (-85, -153) and {5, 0} at (85, -153).
        node->setPosition({-85 + 34 * cell.x, -153 + 34 * cell.y});
        scene->board->addChild(node);
        return node;
    }

    // Where a flight from that board point starts and where every flight ends, in the scene.
    static engine::Vec2 startOf(GameNode* node) { return node->getPosition() + engine::Vec2(160, 240); }
    // The bar stands at (100, 400) and the icon 8.5 above the widget's origin.
    static engine::Vec2 iconInScene() { return {100, 408.5f}; }

    FlightScene* scene = nullptr;
    engine::RefPtr<ProbeTask> task;
};

TEST_F(BaseTaskTest, TheWidgetGetsTheKindsIconAndTheNumberLeft) {
    ASSERT_NE(task->taskInfoNode, nullptr);
    EXPECT_EQ(task->getTaskType(), TaskType::LetterCount);
    ASSERT_NE(task->taskInfoNode->infoNode, nullptr);
    EXPECT_EQ(task->taskInfoNode->infoNode->getTag(), 1);

    // SetUp already led to icon 1. Building the widget's content again asks for a second icon,
    // which must not end up beside the first.
    task->setupTaskInfoNode();
    EXPECT_EQ(task->taskInfoNode->infoNode->getTag(), 2) << "a rebuilt icon replaces the first";
    int icons = 0;
    for (engine::Node* child : task->taskInfoNode->getChildren())
        icons += child->getTag() > 0 ? 1 : 0;
    EXPECT_EQ(icons, 1);

    task->left = 9;
    task->updateInfo();
    EXPECT_EQ(task->taskInfoNode->countLabel->getString(), "9");
}

TEST_F(BaseTaskTest, DefaultAnswersOfThePlayInterfaces) {
    EXPECT_TRUE(task->fit("anything"));
    EXPECT_TRUE(task->getHintGamePositions("word").empty());
    EXPECT_TRUE(task->tipsPositions().empty());
    task->cells = {{1, 2}, {3, 4}};
    EXPECT_EQ(task->tipsPositions(), task->cells) << "tips point at the task's own cells";
    // The 3 passed in is not handed back: with no flight on, the task asks for no wait.
    EXPECT_EQ(task->gameResultAlertDelay(3.0f), 0.0f);
}

TEST_F(BaseTaskTest, GoingTaskTakesItsWidgetOutOfTheBar) {
    // The extra reference keeps the widget alive past its task, so its parent can still be read.
    engine::RefPtr<TaskInfoNode> widget(task->taskInfoNode);
    task.reset();
    EXPECT_EQ(widget->getParent(), nullptr);
    EXPECT_TRUE(scene->bar->getChildren().empty());

    // A widget that never reached a task bar outlives the frame with its task.
    engine::RefPtr<ProbeTask> unplaced(ProbeTask::create());
    unplaced->setTaskType(TaskType::WordsChain);
    step(0.01f);
    unplaced->left = 4;
    unplaced->updateInfo();
    EXPECT_EQ(unplaced->taskInfoNode->countLabel->getString(), "4");
    unplaced.reset();
}

// For cell {5, 0} the flight runs from (245, 87) to (100, 408.5). The exact shape of the curve is
// left open: at each frame the flight has to be inside the box spanned by these two points, with
// 0.01 of slack for rounding.
TEST_F(BaseTaskTest, ObjectsFlyFromTheBoardToTheIconAlongACurveInsideTheirBox) {
    GameNode* node = boardObject({5, 0});
    task->animateDestroyFor({node});
    const std::vector<engine::Node*> flights = scene->childrenAt(kFlightZ);
    ASSERT_EQ(flights.size(), 1u);
    // Held by reference because the scene drops the flight on arrival and its last position is
    // read after that.
    engine::RefPtr<engine::Node> flight(flights[0]);
    EXPECT_EQ(flight->getPosition(), startOf(node));
    EXPECT_EQ(node->getParent(), scene->board) << "the object itself stays";

    const engine::Vec2 from = startOf(node);
    const engine::Vec2 to = iconInScene();
    // 98 steps of 0.01 s end at 0.98 s, just short of arrival.
    for (int frame = 0; frame < 98; ++frame) {
        step(0.01f);
        const engine::Vec2 at = flight->getPosition();
        EXPECT_GE(at.x, std::min(from.x, to.x) - 0.01f);
        EXPECT_LE(at.x, std::max(from.x, to.x) + 0.01f);
        EXPECT_GE(at.y, std::min(from.y, to.y) - 0.01f);
        EXPECT_LE(at.y, std::max(from.y, to.y) + 0.01f);
        // Frame 32 is the 33rd step, so 0.33 s of the 1 s have passed.
        if (frame == 32) {
            EXPECT_NEAR(flight->getScale(), 1.5f, 0.02f) << "swollen at a third";
            engine::Node* shadow = flight->getChildren().front();
            ASSERT_NE(dynamic_cast<engine::DrawNode*>(shadow), nullptr);
            EXPECT_EQ(shadow->getLocalZOrder(), -200);
            EXPECT_NEAR(shadow->getPositionY(), -34, 1.0f) << "the shadow has dropped";
        }
    }
    // A trail sprite lasts about as long as a whole flight, so at 0.98 s even the earliest one
    // still counts.
    EXPECT_EQ(scene->childrenAt(kTrailZ).size(), 20u) << "one trail sprite every twentieth";
    advance(0.05f, 0.01f);
    EXPECT_EQ(flight->getParent(), nullptr) << "removed on arrival";
    EXPECT_LT(flight->getPosition().distance(to), 0.01f);
    advance(1.0f, 0.01f);
    EXPECT_TRUE(scene->childrenAt(kTrailZ).empty()) << "trails fade and go";
}

TEST_F(BaseTaskTest, ObjectsWithoutAStandInDoNotFly) {
    task->animateDestroyFor({boardObject({0, 0}, kGroundedArmor), boardObject({1, 0}), boardObject({2, 0})});
    EXPECT_EQ(scene->childrenAt(kFlightZ).size(), 2u);
}

TEST_F(BaseTaskTest, TheFirstTimerToFireEndsTheWaitEvenDuringALaterFlight) {
    task->animateDestroyFor({});
    EXPECT_TRUE(scene->childrenAt(kFlightZ).empty());
    EXPECT_FLOAT_EQ(task->gameResultAlertDelay(0), 1.5f);
    advance(0.5f, 0.01f);
    task->animateDestroyFor({boardObject({0, 0})});
    advance(0.45f, 0.01f);
    EXPECT_FLOAT_EQ(task->gameResultAlertDelay(0), 1.5f);
    advance(0.1f, 0.01f);
    EXPECT_FLOAT_EQ(task->gameResultAlertDelay(0), 0.0f);
    EXPECT_EQ(scene->childrenAt(kFlightZ).size(), 1u) << "the later flight is still on";
    advance(0.5f, 0.01f);
    EXPECT_FALSE(task->destroyAnimating);
}

// The task goes halfway through the flight, so the rest must run without it. By 2.1 s the flight,
// due at 1 s, and the last trails it left have both run out.
TEST_F(BaseTaskTest, ATaskGoneDuringItsFlightLeavesTheSceneToFinishAlone) {
    task->animateDestroyFor({boardObject({3, 3}), boardObject({4, 3})});
    advance(0.5f, 0.01f);
    task.reset();
    EXPECT_TRUE(scene->bar->getChildren().empty());
    advance(1.6f, 0.01f);
    EXPECT_TRUE(scene->childrenAt(kFlightZ).empty());
    EXPECT_TRUE(scene->childrenAt(kTrailZ).empty());
}

TEST_F(BaseTaskTest, WithoutALevelSceneNothingFliesAndNothingWaits) {
    GamePlayManager::getInstance()->gameScene = nullptr;
    task->animateDestroyFor({boardObject({0, 0})});
    // The flag must stay off too, or the result alert would be held up with no flight to show for
    // it.
    EXPECT_FALSE(task->destroyAnimating);
    EXPECT_TRUE(scene->childrenAt(kFlightZ).empty());
}

// With n swings the first and last steps take T / 2n and those between T / n, swinging to -angle
// and +angle in turn before the return to 0. For n = 4 that is 1/8 + 3 * 1/4 + 1/8 = 1 s. With no
// swings the node just turns to 0 over the whole time.
TEST_F(BaseTaskTest, PitchingSwingsAndComesToRest) {
    struct Case {
        int swings;
        float angle;
        std::vector<float> stepEnds;
        std::vector<float> angles;
    };
    const std::vector<Case> cases = {
        {4, 30, {kT / 8, kT / 4, kT / 4, kT / 4, kT / 8}, {-30, 30, -30, 30, 0}},
        {1, 20, {kT / 2, kT / 2}, {-20, 0}},
        {0, 20, {kT}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swings);
        engine::Node* node = engine::Node::create();
        // Starting at 5 shows that the swings go to absolute angles and end at 0, not at the
        // rotation the node had before.
        node->setRotation(5);
        scene->addChild(node);
        task->addDestroyPitching(node, c.swings, c.angle);
        for (size_t i = 0; i < c.stepEnds.size(); ++i) {
            step(c.stepEnds[i]);
            EXPECT_NEAR(node->getRotation(), c.angles[i], 0.01f) << "step " << i;
        }
        step(0.1f);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }

    engine::Node* still = engine::Node::create();
    scene->addChild(still);
    task->addDestroyPitching(still, -1, 30);
    step(0.5f);
    EXPECT_EQ(still->getRotation(), 0.0f);
}

// A quarter of the time gives 90 degrees, and the angle ends at 360 without being wrapped to 0.
TEST_F(BaseTaskTest, RotationTurnsOnceOverTheFlight) {
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    task->addDestroyRotation(node);
    step(kT / 4);
    EXPECT_NEAR(node->getRotation(), 90, 0.01f);
    step(3 * kT / 4);
    EXPECT_NEAR(node->getRotation(), 360, 0.01f);
}

// The sprite has full size at 0.45 s, is below 0.6 at 0.75 s and is gone by 1.05 s.
TEST_F(BaseTaskTest, ATrailSpriteFadesOnTheScene) {
    task->showTailNode({50, 60});
    const std::vector<engine::Node*> trails = scene->childrenAt(kTrailZ);
    ASSERT_EQ(trails.size(), 1u);
    EXPECT_EQ(trails[0]->getPosition(), engine::Vec2(50, 60));
    advance(0.45f, 0.01f);
    EXPECT_FLOAT_EQ(trails[0]->getScale(), 1.0f);
    advance(0.3f, 0.01f);
    EXPECT_LT(trails[0]->getScale(), 0.6f);
    advance(0.3f, 0.01f);
    EXPECT_TRUE(scene->childrenAt(kTrailZ).empty());
}

}  // namespace
