#pragma once

#include <vector>

#include "game/barriers/CoverBarrier.h"
#include "game/barriers/CoverSpreadLogic.h"
#include "game/play/PlayProtocols.h"

class CoverSourceNode;

// A cover barrier whose covers grow: after every word that destroys none of them, one more cover is laid
// next to a cover or a source once the board has fallen. The source kinds also place sources.
class CoverSpreadBarrier : public CoverBarrier, public CoverSpreadLogic, public GameSceneProtocol {
  public:
    void config(int difficulty, const std::vector<GamePos>& taskPositions) override;
    void update(const std::vector<LetterNode*>& wordLetters) override;
    // Back to the covers made at configuration; the spread ones are dropped.
    void reset() override;
    // The queued covers, then the sources not yet on the board.
    std::vector<GameNode*> addNodes() override;
    void setupFinished() override;
    void playHitSound() override;
    // A new autoreleased source of the barrier's kind, owned by the barrier.
    virtual CoverSourceNode* createSourceNode() = 0;
    void gameNodesFallingFinished() override;

    // In creation order; retained by the barrier.
    std::vector<CoverSourceNode*> sources;

  protected:
    CoverSpreadBarrier() = default;
    ~CoverSpreadBarrier() override;

  private:
    // Sources never go on task cells and never touch each other, not even at a corner.
    void placeSources(int difficulty, const std::vector<GamePos>& taskPositions);
    int undestroyedCoverCount() const;
};
