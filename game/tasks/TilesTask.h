#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "game/tasks/BaseTask.h"
#include "game/tasks/TileNode.h"

// Clear every armoured floor tile: each letter of a word that stands on a tile wears one layer away.
class TilesTask : public BaseTask {
  public:
    TilesTask() = default;
    static TilesTask* create();
    bool init() override;

    // The tile armour of the player's level: 1 below level 100, 2 below 500, 3 from then on.
    static int maxTileArmor();

    std::vector<GamePos> getHintGamePositions(const std::string& word) override;
    int leftCount() override;
    engine::Node* createTaskIcon() override;
    std::vector<GamePos> positions() override;

    void config(int difficulty) override;
    void reset() override;
    std::string taskInfo() override;
    void entered(const std::string& word, const std::vector<LetterNode*>& letters) override;
    bool completed() override;
    int baseScores() override;
    void getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) override;

    std::vector<TileNode*> getTiles() const;

  protected:
    ~TilesTask() override;

  private:
    void removeTiles();
    bool standsOnActiveTile(const LetterNode* letter) const;

    // Retained as well as the game field keeps them, so a task configured without a level scene still
    // owns its tiles.
    std::vector<engine::RefPtr<TileNode>> tiles;
};
