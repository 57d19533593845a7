#pragma once

#include <vector>

class GameNode;

// The spreading rule shared by the spreading cover barriers and the cover tasks, found by dynamic cast.
class CoverSpreadLogic {
  public:
    virtual ~CoverSpreadLogic() = default;

    // A cover will spread after this word.
    bool willSpread() const { return spreadFlag; }
    // On a continue after all letters were covered: frees up to six letters under covers laid by spreading,
    // oldest first.
    void uncoverExtraLetters();

    bool spreadFlag = true;
    // The covers laid by spreading, oldest first.
    std::vector<GameNode*> addedCovers;
};
