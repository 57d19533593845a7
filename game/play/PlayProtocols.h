#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/play/BoardGeometry.h"
#include "game/play/GameResult.h"

class GameNode;
class LetterNode;

// The interfaces through which a level is played. The level's tasks and barriers mix in those their kind
// needs; the play manager implements all of them and finds the implementers by dynamic cast.

class TaskProtocol {
  public:
    virtual void config(int difficulty) = 0;
    // Back to the state right after config, for a new attempt.
    virtual void reset() = 0;
    virtual std::string taskInfo() = 0;
    virtual void updateInfo() = 0;
    // Whether the word would advance the task; asked only of unfinished tasks.
    virtual bool fit(const std::string& word) = 0;
    // An accepted word and its letter tiles, before the tiles take their hits.
    virtual void entered(const std::string& word, const std::vector<LetterNode*>& letters) = 0;
    virtual bool completed() = 0;
    virtual int baseScores() = 0;

  protected:
    ~TaskProtocol() = default;
};

using WordHintsCallback = std::function<void(const std::vector<std::string>& words)>;

class HintProtocol {
  public:
    // Calls done exactly once, on the main thread, with the words found (empty: no suggestion).
    virtual void getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) = 0;
    // The cells whose tiles a hint spelling the word should prefer; empty for no preference.
    virtual std::vector<GamePos> getHintGamePositions(const std::string& word) = 0;

  protected:
    ~HintProtocol() = default;
};

class GameNodesProtocol {
  public:
    // The implementer's new objects that enter the board now.
    virtual std::vector<GameNode*> addNodes() = 0;
    // The board has been filled for the first time.
    virtual void setupFinished() = 0;

  protected:
    ~GameNodesProtocol() = default;
};

class GameSceneProtocol {
  public:
    virtual void gameNodesAppearFinished() {}
    virtual void gameNodesFallingFinished() {}
    // How long the result alert waits for the implementer's own animations.
    virtual float gameResultAlertDelay(float maxFallDuration) { return 0; }

  protected:
    ~GameSceneProtocol() = default;
};

class GameOverProtocol {
  public:
    // The results reported right now; asked once after every accepted word.
    virtual std::vector<GameResult> getGameResult() = 0;
    // Takes back the condition that made the implementer report.
    virtual void continueGame() = 0;

  protected:
    ~GameOverProtocol() = default;
};

class TaskLetterNeeded {
  public:
    // The letter the task wants on the board (one UTF-8 character).
    virtual std::string needLetter() = 0;

  protected:
    ~TaskLetterNeeded() = default;
};
