/*
 * Checks that the task bar of a real level holds exactly the widgets of the current tasks, in the
 * manager's order and at their computed places, both on entering a level and after moving on to
 * the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/play/GamePlayManager.h"
#include "game/play/GameScene.h"
#include "game/play/GameSceneLayout.h"
#include "game/tasks/TaskInfoNode.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"

namespace {

class TaskBarTest : public scene_testing::GameSceneTest {};

std::vector<TaskInfoNode*> widgetsIn(engine::Node* bar) {
    std::vector<TaskInfoNode*> widgets;
    for (engine::Node* child : bar->getChildren()) {
        if (auto* widget = dynamic_cast<TaskInfoNode*>(child))
            widgets.push_back(widget);
    }
    return widgets;
}

TEST_F(TaskBarTest, TheTaskBarHoldsTheWidgetsOfTheComposedLevelOnly) {
    // This pointer is used for both rounds, as the restart composes the next level in the same
    // scene.
    GameScene* scene = enterLevel(1);
    EXPECT_EQ(GamePlayManager::getInstance()->gameScene->sceneNode(), scene);
    EXPECT_EQ(GamePlayManager::getInstance()->gameScene->boardNode(), scene->getGameFieldNode());

    for (bool nextLevel : {false, true}) {
        SCOPED_TRACE(nextLevel ? "after the next level" : "first level");
        if (nextLevel) {
            scene->restart(true);
            step(0.01f);
        }
        const std::vector<TaskInfoNode*> widgets = GamePlayManager::getInstance()->taskInfoNodes();
        ASSERT_EQ(widgets.size(), GamePlayManager::getInstance()->getTasks().size());
        // Without this an empty bar would match an empty list and the checks below would prove
        // nothing.
        ASSERT_FALSE(widgets.empty());
        EXPECT_EQ(widgetsIn(scene->getTaskNode()), widgets);
        const int count = static_cast<int>(widgets.size());
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(widgets[i]->getPosition(), engine::Vec2(taskBarWidgetX(i, count), 34)) << i;
    }
}

}  // namespace
