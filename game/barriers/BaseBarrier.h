#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/barriers/BarrierType.h"
#include "game/play/BoardGeometry.h"
#include "game/play/PlayProtocols.h"

// The base of every barrier: it owns the board objects of its kind, picks their free start cells, lets the
// letters of each word hit the objects next to them and points the hints at them. Only the kinds' classes
// are made, through barrierTypeCreateBarrier.
class BaseBarrier : public engine::Ref, public HintProtocol, public GameNodesProtocol {
  public:
    virtual bool init() { return true; }
    // Called once by the composer with its share of the difficulty and the cells the tasks took.
    virtual void config(int difficulty, const std::vector<GamePos>& taskPositions);
    // The letter tiles of an accepted word: the objects next to them take one hit per letter.
    virtual void update(const std::vector<LetterNode*>& wordLetters);
    // A new attempt at the same level: every object whole and free again.
    virtual void reset();
    // A new autoreleased object of the kind, owned by the barrier; the caller retains it.
    virtual GameNode* createNode() = 0;

    void getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) override;
    std::vector<GamePos> getHintGamePositions(const std::string& word) override;
    // The queued objects, in list order.
    std::vector<GameNode*> addNodes() override;
    // Objects that found no room at the start never appear, unless the barrier is reusable.
    void setupFinished() override;

    // The armour of a configuration, growing with the player's level.
    virtual int calcArmor(int min, int max);
    // Called at most once per word, when something was hit.
    virtual void playHitSound() {}

    // Draws random free cells of the play manager into cells until it holds count of them; the last cells
    // of the board are never taken.
    static void addRandomPositionsIfNeeded(std::vector<GamePos>& cells, int count);
    // Creates count objects of the armour, the i-th on the i-th cell (cell (0, 0) once the cells run out).
    void createNodes(int objectArmor, int objectCount, const std::vector<GamePos>& cells);
    // The objects on the board with lock state 0, in list order.
    std::vector<GameNode*> getActiveNodes() const;

    void setType(BarrierType barrierType) { type = barrierType; }
    BarrierType getType() const { return type; }

    int count = 0;
    int armor = 0;
    BarrierType type = BarrierType::None;
    int nodeArmor = 0;
    // Retained by the barrier from creation to its end.
    std::vector<GameNode*> nodes;

  protected:
    BaseBarrier() = default;
    ~BaseBarrier() override;

    // Asks the hint search for words that hold one of the letters; done gets nothing at once without any.
    static void hintWordsContaining(const std::vector<std::string>& letters,
                                    const std::vector<LetterNode*>& boardLetters, WordHintsCallback done);
    // The letters of the tiles next to the cell, in the tiles' order.
    static void appendNeighbourLetters(GamePos cell, const std::vector<LetterNode*>& boardLetters,
                                       std::vector<std::string>& letters);
};
