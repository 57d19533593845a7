#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/play/GameNode.h"

// The letter tile of the board; also the base of the special letter tiles of tasks and barriers.
class LetterNode : public GameNode {
  public:
    static LetterNode* create();
    LetterNode() = default;
    // A new tile that looks like this one, for a copy that flies off the board; special tiles copy what
    // they show beyond the letter.
    virtual LetterNode* clone() const;

    bool init() override;
    void setupUI();

    void setLetter(const std::string& value);
    std::string getLetter() const { return letter; }
    void setSelected(bool value);
    bool getSelected() const { return selected; }

    void hit(int n) override;
    void reset() override;
    void showIdleAnimation() override;
    // A touched letter is handled by the scene's selection.
    void handleTouch() override {}
    void animateDisappearing() override;
    // The answer to a touch on a locked tile: the letter wobbles.
    void showSelectCoveredAnimation();
    // Flips to the letter, or to one from the letter supply when it is empty.
    void refresh(const std::string& newLetter);

    // Keeps the old letter after a reset until the next setLetter.
    engine::Label* getLetterLabel() const { return letterLabel; }
    engine::Sprite* getDisappearSprite() const { return disappearSprite.get(); }

  private:
    void showLetter(const std::string& value);
    void colourLabel();

    std::string letter;
    bool selected = false;
    engine::Label* letterLabel = nullptr;
    engine::RefPtr<engine::Sprite> disappearSprite;
};
