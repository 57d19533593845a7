#pragma once

#include <string>
#include <vector>

#include "game/play/PlayProtocols.h"
#include "game/tasks/CollectNodeTask.h"

class GameScene;
class LetterNode;
class SquidNode;

// Destroy the squids before one of them climbs to the top row. Squids appear on free letters of the
// bottom row and climb one letter after every word; letters beside a squid's letter hit it.
class SquidTask : public CollectNodeTask, public GameOverProtocol {
  public:
    static BaseTask* create();
    SquidTask() = default;

    engine::Node* createTaskIcon() override;
    BaseNode* destroyAnimationNode(GameNode* node) override;
    void reset() override;
    // The squids never take cells of their own: the task puts them on letters itself.
    std::vector<GameNode*> addNodes() override { return {}; }
    bool appearAfterSetup() override { return true; }
    GameNode* createNode() override;
    int scoreMul() override;
    // The first armour on levels that are multiples of 3, else the armour for the level.
    int calcArmor(int minArmor, int maxArmor) override;
    void config(int difficulty) override;
    std::string taskInfo() override;

    void gameNodesAppearFinished() override { takeTurn(); }
    void gameNodesFallingFinished() override { takeTurn(); }
    std::vector<GameResult> getGameResult() override;
    // Drops every squid that reached the top to the lowest free letter below the top row, in its column or
    // the nearest one that has one; with none anywhere the squid leaves the board for a later turn.
    void continueGame() override;
    // The cells of the letters the squids ride; none before the first squids appear.
    std::vector<GamePos> positions() override;
    // The same cells: the lock on a ridden letter is the squid's own.
    std::vector<GamePos> tipsPositions() override { return positions(); }

    // The squids on the top row when the result was last taken; not retained.
    std::vector<SquidNode*> reachedSquids;

  protected:
    ~SquidTask() override;

  private:
    // After the board has settled: squids climb where they can, then new ones appear.
    void takeTurn();
    bool moveExistNodesUpIfPossible();
    bool addNodesIfNeeded();
    static LetterNode* continueLetterFor(const GameScene& scene, int column);
};
