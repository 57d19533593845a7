#pragma once

#include <cstdint>
#include <vector>

#include "game/play/BoardGeometry.h"
#include "game/play/PlayProtocols.h"
#include "game/tasks/BaseTask.h"

class GameNode;

// The base of the tasks whose goal is a set of board objects: it makes and holds the objects, picks their
// first cells, hands them to the board in batches and counts those left. Only the kinds' classes are made.
class GameNodeTask : public BaseTask, public GameNodesProtocol {
  public:
    bool init() override;
    int leftCount() override { return nodesLeft(); }
    // The cells of the first objects that may be on the board, leaving out those that hold none.
    std::vector<GamePos> positions() override;
    std::vector<GamePos> tipsPositions() override;

    void reset() override;
    bool completed() override;
    int baseScores() override;
    std::vector<GameNode*> addNodes() override;
    void setupFinished() override;
    // Whether objects that missed the first filling of the board come with later refills.
    virtual bool appearAfterSetup() = 0;
    // A new autoreleased object of the task's class, owned by the task.
    virtual GameNode* createNode() = 0;
    // The score of one object.
    virtual int scoreMul() = 0;
    virtual void playHitSound();

    using BaseTask::config;
    // Up to count objects on random free cells, as long as enough of the board stays free for the others.
    void config(int nodeArmor, int nodeCount);
    // One object on each cell, which the caller has already taken from the free cells.
    void config(int nodeArmor, const std::vector<GamePos>& cells);
    int nodesLeft() const;
    // On the board and free of covers, in list order.
    std::vector<GameNode*> getActiveNodes() const;

    // Retained from creation until the task goes; batches and positions are taken from the front.
    std::vector<GameNode*> nodes;
    int maxNodesOnBoard;
    int nodeArmor = 0;
    int nodeCount = 0;

  protected:
    GameNodeTask();
    ~GameNodeTask() override;

    // Makes, retains and appends one object of the armour on the cell.
    GameNode* appendNode(int armor, GamePos cell);
    // One object beyond the cells the task holds: it waits for refills (or the bottom-left cell at the first
    // filling) and reports no cell until it is on the board.
    GameNode* appendQueuedNode(int armor);

  private:
    // Where the objects without a cell of their own begin in the list; they are all at its end.
    size_t queuedFrom_ = SIZE_MAX;
};
