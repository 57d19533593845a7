#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "game/barriers/BarrierType.h"
#include "game/play/BoardGeometry.h"
#include "game/play/PlayProtocols.h"

// The base of every barrier: its kind and its board objects. Only the kinds' classes are made.
class BaseBarrier : public engine::Ref, public HintProtocol, public GameNodesProtocol {
  public:
    virtual bool init() { return true; }
    // Called once by the composer with its share of the difficulty and the cells the tasks took.
    virtual void config(int difficulty, const std::vector<GamePos>& taskPositions) = 0;
    // The letter tiles of an accepted word: the objects next to them take hits.
    virtual void update(const std::vector<LetterNode*>& wordLetters) = 0;
    // A new attempt at the same level.
    virtual void reset() = 0;

    void setType(BarrierType barrierType) { type = barrierType; }
    BarrierType getType() const { return type; }
    // The objects on the board with lock state 0, in list order.
    std::vector<GameNode*> getActiveNodes() const;

    int count = 0;
    int armor = 0;
    BarrierType type = BarrierType::None;
    int nodeArmor = 0;
    // Retained by the barrier.
    std::vector<GameNode*> nodes;

  protected:
    BaseBarrier() = default;
    ~BaseBarrier() override;
};
