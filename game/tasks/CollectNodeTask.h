#pragma once

#include <string>
#include <vector>

#include "game/tasks/GameNodeTask.h"

class LetterNode;

// The base of the tasks whose objects take one hit from every tile of a word that shares a side with them.
class CollectNodeTask : public GameNodeTask {
  public:
    std::vector<GamePos> getHintGamePositions(const std::string& word) override;

    void entered(const std::string& word, const std::vector<LetterNode*>& letters) override;
    // Words with a letter of the tiles beside the active objects.
    void getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) override;
    // The armour for the player's level, from minArmor at the start to maxArmor at the hardest level;
    // also kept as the task's armour.
    virtual int calcArmor(int minArmor, int maxArmor);

  protected:
    CollectNodeTask() = default;
};
