#pragma once

#include <vector>

#include "game/play/BoardGeometry.h"

class CoverNode;
class GameNode;

// The spreading rule shared by the spreading cover barriers and the cover tasks, found by dynamic cast.
class CoverSpreadLogic {
  public:
    virtual ~CoverSpreadLogic() = default;

    // A cover will spread after this word.
    bool willSpread() const { return spreadFlag; }
    // Lays the cover next to a live cover of the list (tried first, in random order) or next to a source (in
    // order), on a free neighbour; appends it to the list when laid. A cover that finds no place is dropped.
    void addCoverNodeIfPossible(CoverNode* cover, std::vector<GameNode*>& covers,
                                const std::vector<GameNode*>& sources);
    // Takes back the covers laid by spreading, which stand at the end of the owner's list.
    void removeExtraNodes(std::vector<GameNode*>& covers);
    // On a continue after all letters were covered: frees up to six letters under covers laid by spreading,
    // oldest first.
    void uncoverExtraLetters();

    bool spreadFlag = true;
    // The covers laid by spreading, oldest first; they share the owner's one reference.
    std::vector<GameNode*> addedCovers;

  private:
    // The cell whose neighbours the candidate spreads to; false for a cover off any board object.
    static bool spreadCell(GameNode* candidate, GamePos& cell);
    bool layOnNeighbour(CoverNode* cover, GamePos cell, std::vector<GameNode*>& covers);
};
