#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/BaseButton.h"
#include "game/app/BaseNode.h"
#include "game/app/BaseScene.h"
#include "game/app/Widgets.h"
#include "game/play/GameResult.h"
#include "game/play/HintType.h"
#include "game/play/LetterNodeContainer.h"
#include "game/play/LevelScores.h"
#include "game/play/PlayScene.h"
#include "game/play/WalkerGameSceneProtocol.h"
#include "game/play/WordErrorState.h"
#include "game/play/WordSelection.h"

class GameNode;
class HintButton;
class LetterNode;
class WordErrorAlert;

// The level screen: the 6 x 10 board in the middle, the task bar and two buttons at the top, the word-count
// panel at the top right, the word line under the board, the hints at the bottom, over a night forest. It
// composes a level from the save record, takes words, lets the board fall and refill, and turns the play
// manager's results into a won or a lost level; after a win it goes on with the next level itself.
class GameScene : public BaseScene, public PlayScene, public WalkerGameSceneProtocol {
  public:
    static GameScene* create();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void setupLocalization() override {}
    void refreshGameData() override;
    void setup() override;
    SoundType getMusic() override { return SoundType::musicGame; }
    void animationFinished(bool in) override;
    bool isEnabled() const override;
    void showNextGamePlayTip(std::vector<TextTipData> tips) override;

    // What the play manager, the tasks and the tips read.
    std::vector<LetterNode*> usableLetters() override;
    engine::Vec2 convertGamePosToWorldPos(GamePos cell) override;
    engine::Vec2 getWorldPosForTip(GameTipType type) override;
    engine::Node* sceneNode() override { return this; }
    engine::Node* boardNode() override;

    // The test bot's hold on the level.
    void walkerWordHint() override;
    void walkerEnterWord() override;
    void walkerRefreshLetters() override { refreshOnlyLetters(); }
    LevelScores walkerGetScores() const override { return levelScores; }
    engine::Node* walkerNode() override { return this; }
    std::vector<std::string>& walkerEnteredWords() override { return enteredWords; }
    bool walkerShowsModalAlert() override { return isModalShown(); }

    // Word input.
    void touchHandled(engine::Vec2 point);
    void deselect(LetterNode* letter);
    void removeLastLetter();
    void clearWord();
    void setCurrentWord(const std::string& word);
    void enterWordIfPossible();
    // Types the word's tiles one every 0.05 s; the scene is enabled again after the last.
    void inputHint(const std::string& word, bool finishAnimation);
    std::vector<LetterNode*> findLetterNodes(const std::string& word);
    GameNode* getNode(int column, int row) const override;

    // The board.
    void moveDownGameNodes();
    void config();
    void restart(bool nextLevel);
    void refreshOnlyLetters();

    // Hints.
    void hintPressed(HintButton* button);
    void showWordHintIfPossible(HintButton* button);
    engine::Vec2 getHintNodeWorldPos(HintType type) const;
    void refreshHintButton(HintType type);

    // Results.
    void handleGameResults(const std::vector<GameResult>& results);
    void setLevelFirstTimeInfo(bool firstWord);
    void continueGame();

    // Alerts.
    void showTaskAlert(bool thenTips);
    void showWordError(WordErrorState state);
    void hideWordError();
    void showFailedAlert(const std::vector<GameResult>& results);
    void showSuccessAlert();
    void showGameMenu();
    void showLoseLifeAlert(bool byCancel);
    void showBuyHintsAlert();
    void showWordHintFailedAlert();
    void showWordTaskTipIfNeeded();

    // Animations.
    void showBoomAnimation() override;
    void waveAnimation(const std::function<void(GameNode*)>& callback);
    void startWordHintAnimation();
    void stopWordHintAnimation();
    void finishWordHintAnimation(const std::vector<LetterNode*>& letters);

    const std::string& getCurrentWord() const { return word.word(); }
    const std::vector<LetterNode*>& getSelectedLetters() const { return word.tiles(); }
    const std::array<std::vector<GameNode*>, 6>& getColumns() const { return columns; }
    const std::vector<std::string>& getEnteredWords() const { return enteredWords; }
    const std::vector<HintButton*>& getHintButtons() const { return hintButtons; }
    const std::deque<std::string>& getLetterQueue() const { return letterQueue; }
    BaseNode* getGameFieldNode() const { return gameFieldNode; }
    engine::Label* getWordLabel() const { return wordLabel; }
    CounterNode* getLimitCounter() const { return limitCounter; }
    WordErrorAlert* getWordErrorAlert() const { return wordErrorAlert; }
    BaseButton* getEnterButton() const { return enterButton; }
    MovableNode* getTaskNode() const { return taskNode; }
    LetterNodeContainer* getLetterPool() const { return letterPool; }
    float getMaxFallDuration() const { return maxFallDuration; }
    bool isWordErrorShown() const { return wordErrorShown; }
    bool isGameOver() const { return gameOver; }
    bool isLifeTaken() const { return lifeTaken; }
    bool isFirstTry() const { return firstTry; }
    int getRubyReward() const { return rubyReward; }

    std::vector<std::string> enteredWords;
    bool adContinueUsed = false;
    bool continueGranted = false;

    GameScene() = default;

  protected:
    ~GameScene() override;

  private:
    void setupListener();
    void setupGamePlay();
    void setupUI();
    void setupBackground();
    void setupTopNodes();
    void setupLimitNode();
    void setupGameFieldNode();
    void setupWordNodes();
    void setupHintsNodes();
    void setupBuyHintsButton();
    void setupLimitIcon();
    void configTaskNode();
    void configGamePlay();
    void addEntered();
    // Tiles covered since they were selected leave the word.
    void dropCoveredLetters();

    void resetGameObjects();
    void addLetters();
    void createGameObjectsLine(int row, const std::vector<GameNode*>& newNodes);
    void add(GameNode* node, bool fromAbove);
    LetterNode* createLetterNode(GamePos cell);
    std::string getRandomLetter();
    void addTaskLetterIfNeeded();
    void setPopularWordOnLetters();
    // Rebuilds the column after a word; entering are the new objects among its replacements.
    void fallColumn(int c, const std::vector<GameNode*>& entering);
    // Adds a replacement at its column's entry point over the board.
    void placeAboveBoard(GameNode* node);
    void removeFromBoard(GameNode* node);
    void returnToPool(GameNode* node);
    void refreshHintButtons();

    void handleFailedGame(const std::vector<GameResult>& results);
    void handleCompletedGame();
    void logCompletedGame();
    void showGamePlayTipsIfNeeded();

    void animateMoon();
    void moveWitch(bool toLeft);
    void scheduleStarAnimation(engine::Sprite* star);
    void animateLettersAppear();
    void scheduleIdleAnimation();

    BaseNode* gameFieldNode = nullptr;  // children of the scene
    BaseNode* backgroundNode = nullptr;
    engine::Sprite* witchSprite = nullptr;
    engine::Sprite* moonSprite = nullptr;
    MovableButton* settingsButton = nullptr;
    MovableButton* taskButton = nullptr;
    MovableNode* taskNode = nullptr;
    BaseNode* limitNode = nullptr;
    engine::Sprite* limitIcon = nullptr;
    CounterNode* limitCounter = nullptr;
    BaseNode* wordNode = nullptr;
    engine::Label* wordLabel = nullptr;
    BaseButton* wordBackgroundButton = nullptr;
    BaseButton* enterButton = nullptr;
    BaseButton* clearButton = nullptr;
    BaseButton* backspaceButton = nullptr;
    MovableNode* hintsNode = nullptr;
    BaseNode* wordHintTarget = nullptr;
    std::vector<engine::Sprite*> hintParticles;
    std::vector<HintButton*> hintButtons;
    MovableButton* buyHintsButton = nullptr;
    std::array<std::vector<GameNode*>, 6> columns;
    WordSelection<LetterNode> word;
    LetterNodeContainer* letterPool = nullptr;
    std::deque<std::string> letterQueue;
    engine::RefPtr<engine::TouchListener> touchListener;
    WordErrorAlert* wordErrorAlert = nullptr;
    bool wordErrorShown = false;
    // The word the error panel refused, which its add button offers.
    std::string refusedWord;
    LevelScores levelScores;
    bool recentInput = false;
    bool lifeTaken = false;
    bool firstTry = false;
    bool gameOver = false;
    int rubyReward = 0;
    float maxFallDuration = 0;
    // Answers that arrive after the scene is gone find this expired.
    std::shared_ptr<GameScene*> aliveToken = std::make_shared<GameScene*>(this);
};
