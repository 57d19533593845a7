#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/tasks/CollectNodeTask.h"

class BossNode;
class LetterNode;

// Defeat the boss on the four central cells: every letter of a word that touches its block on a side deals
// one damage; a defeated boss flies off the board. The boss is always the level's only task.
class BossTask : public CollectNodeTask {
  public:
    static BaseTask* create();
    BossTask() = default;

    int leftCount() override;
    engine::Node* createTaskIcon() override;
    std::vector<GamePos> tipsPositions() override;
    BaseNode* destroyAnimationNode(GameNode* node) override { return nullptr; }
    // The defeated boss jumps off the board and flies away.
    void animateDestroyFor(const std::vector<GameNode*>& nodes) override;
    float gameResultAlertDelay(float maxFallDuration) override;
    void reset() override;
    bool completed() override;
    bool appearAfterSetup() override { return false; }
    GameNode* createNode() override;
    int scoreMul() override;
    void playHitSound() override;
    void entered(const std::string& word, const std::vector<LetterNode*>& letters) override;
    void config(int difficulty) override;
    std::string taskInfo() override;

    // In this game always exactly one.
    std::vector<engine::RefPtr<BossNode>> bosses;

  protected:
    ~BossTask() override;
};
