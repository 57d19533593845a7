#pragma once

#include <string>
#include <vector>

#include "game/play/LevelScores.h"

namespace engine {
class Node;
}

// What the test bot may do with the level scene.
class WalkerGameSceneProtocol {
  public:
    // When the scene is enabled and shows no modal alert, presses the word-hint button as a touch would.
    virtual void walkerWordHint() = 0;
    // When enabled and without a modal alert, enters the selected word as the enter button would.
    virtual void walkerEnterWord() = 0;
    // Gives the board new letters as the refresh hint does.
    virtual void walkerRefreshLetters() = 0;
    // The score pair computed for the level-completed alert.
    virtual LevelScores walkerGetScores() const = 0;
    // The scene itself: the bot finds alerts and tips among its descendants and binds its pauses to it.
    virtual engine::Node* walkerNode() = 0;
    // The words accepted in this level; the bot appends its refresh marker.
    virtual std::vector<std::string>& walkerEnteredWords() = 0;
    virtual bool walkerShowsModalAlert() = 0;

  protected:
    ~WalkerGameSceneProtocol() = default;
};
