#pragma once

#include <string>
#include <vector>

#include "game/barriers/CoverSpreadLogic.h"
#include "game/play/PlayProtocols.h"
#include "game/tasks/BaseTask.h"

class CoverNode;

// A task of covers on random cells, done when every cover is destroyed. A word destroys a cover when one of
// its tiles lies next to the covered object; after every word that hits no cover, one more cover spreads.
class CoverTask : public BaseTask, public GameNodesProtocol, public CoverSpreadLogic {
  public:
    // The cells next to the live covers.
    std::vector<GamePos> getHintGamePositions(const std::string& word) override;
    int leftCount() override;
    // The cells of every cover, destroyed ones included.
    std::vector<GamePos> positions() override;
    float gameResultAlertDelay(float maxFallDuration) override;

    void config(int difficulty) override;
    // Back to the covers made at configuration; the spread ones are dropped.
    void reset() override;
    bool completed() override;
    // Points for the number of covers asked for, not the number placed.
    int baseScores() override;
    void entered(const std::string& word, const std::vector<LetterNode*>& letters) override;
    // Words with a letter next to a live cover.
    void getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) override;
    std::vector<GameNode*> addNodes() override;
    void setupFinished() override;
    void gameNodesFallingFinished() override;
    // A new autoreleased cover of the kind, owned by the task.
    virtual CoverNode* createNode() = 0;
    // Points per cover.
    virtual int scoreMul() = 0;

    int coverArmor = 1;
    // Every cover in creation order, the spread ones at the end; retained by the task.
    std::vector<GameNode*> coverNodes;
    bool hitAnimating = false;
    int coverCount = 0;

  protected:
    CoverTask() = default;
    ~CoverTask() override;

  private:
    struct CoveredObject {
        GameNode* cover;
        GameNode* covered;
    };

    int nodesLeft() const;
    // The object under a live cover; null (reported) when the cover lies on something else.
    static GameNode* coveredOrReport(GameNode* cover);
    // The live covers with the objects under them, in creation order; covers on something else are left out.
    std::vector<CoveredObject> liveCoveredObjects() const;
    void startHitAnimating();
};
