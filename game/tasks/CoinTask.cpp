#include "game/tasks/CoinTask.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"
#include "game/play/HintManager.h"
#include "game/play/LetterNode.h"
#include "game/tasks/RunningGameScene.h"
#include "game/tasks/TileLetters.h"
#include "game/words/LanguageManager.h"

namespace {

// Coins are collected on the bottom row; no number of word hits reaches them.
constexpr int kUnbreakableArmor = 2147483647;

}  // namespace

CoinTask* CoinTask::create() {
    return engine::createInitialized<CoinTask>();
}

void CoinTask::config(int difficulty) {
    nodeCount = GAME_PLAY_CONFIG::COIN_COUNT;
    configOnTopOnly(kUnbreakableArmor, GAME_PLAY_CONFIG::COIN_COUNT);
}

std::string CoinTask::taskInfo() {
    return LanguageManager::getInstance()->getString("TASK_COINS_INFO");
}

engine::Node* CoinTask::createTaskIcon() {
    return NodeFactory::getInstance()->createSprite(TextureName::nodeCoin);
}

BaseNode* CoinTask::destroyAnimationNode(GameNode* node) {
    BaseNode* holder = BaseNode::create();
    engine::Sprite* coin = NodeFactory::getInstance()->createSprite(TextureName::nodeCoin);
    holder->addChild(coin);
    // The sprite turns inside the holder, which leaves the holder's own rotation alone.
    addDestroyRotation(coin);
    return holder;
}

GameNode* CoinTask::createNode() {
    CoinNode* coin = CoinNode::create();
    coin->owner = this;
    return coin;
}

void CoinTask::reset() {
    GameNodeTask::reset();
    // Without this a replayed level would return early from gameNodesFallingFinished and collect
    // nothing.
    collectedAll = false;
}

bool CoinTask::completed() {
    return std::all_of(nodes.begin(), nodes.end(), [](GameNode* coin) {
        // A locked coin on the bottom row does not count yet; a destroyed one counts wherever it
        // was.
        return coin->destroyed() || (coin->gamePos.y <= 0 && coin->lockState == 0);
    });
}

bool CoinTask::activeCoinOnBottomRow() {
    const std::vector<GameNode*> active = getActiveNodes();
    return std::any_of(active.begin(), active.end(), [](GameNode* coin) { return coin->gamePos.y == 0; });
}

float CoinTask::gameResultAlertDelay(float maxFallDuration) {
    // With no coin waiting on the bottom row there is no collection to wait for.
    if (!activeCoinOnBottomRow())
        return 0;
    // The result waits for the coin to land, fly to the icon and the count to go down.
    return maxFallDuration + TIME::GAME_OBJECT_SHAKE_DURATION + TIME::GAME_OBJECT_DESTROY_ANIMATION +
           TIME::TASK_INFO_PROGRESS_ANIMATION_DURATION;
}

void CoinTask::gameNodesFallingFinished() {
    if (collectedAll)
        return;
    // The base check is used on purpose: this class's own completed is already true for a coin
    // that lies on the bottom row uncollected, and would stop the loop below from taking it.
    if (GameNodeTask::completed()) {
        collectedAll = true;
        return;
    }
    bool collected = false;
    for (GameNode* coin : getActiveNodes()) {
        // gamePos can already name the bottom row while the coin is still on its way there, so a
        // moving coin is left for a later call.
        if (coin->gamePos.y != 0 || coin->isMovingDown())
            continue;
        coin->destroy();
        animateDestroyFor({coin});
        collected = true;
    }
    // Starting a fall without a collected coin would bring the call back here with nothing
    // changed; stopping here ends the chain.
    if (!collected)
        return;
    // The emptied cells fill again; the end of that fall calls back here.
    if (auto* scene = runningGameScene())
        scene->moveDownGameNodes();
    updateInfo();
    SoundManager::getInstance()->playSound(SoundType::taskCommonHit);
}

void CoinTask::getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) {
    std::vector<std::string> letters;
    for (GameNode* coin : getActiveNodes()) {
        for (LetterNode* below : getLetterNodesBelow(coin, true))
            letters.push_back(below->getLetter());
    }
    if (letters.empty()) {
        // The caller gets its answer even when no letter lies below a coin.
        done({});
        return;
    }
    HintManager::getInstance()->wordsHint(WordHintType::containLetter, 0, letters, tileLetters(boardLetters),
                                          std::move(done));
}

std::vector<GamePos> CoinTask::getHintGamePositions(const std::string& word) {
    std::vector<GamePos> cells;
    for (GameNode* coin : getActiveNodes()) {
        for (LetterNode* below : getLetterNodesBelow(coin, false))
            cells.push_back(below->gamePos);
    }
    return cells;
}
