#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Label.h"
#include "game/app/BaseAlert.h"
#include "game/play/WordErrorState.h"

class BaseButton;

// The small red panel the level scene slides across the screen for an empty, short or unknown word. It
// lives in the scene itself, not on a modal layer: a touch on it closes it, touches elsewhere pass. For an
// unknown word it offers to send the word once it stands still.
class WordErrorAlert : public BaseAlert {
  public:
    static WordErrorAlert* create();
    bool init() override;

    void setState(WordErrorState value);
    WordErrorState getState() const { return state; }
    // The panel has arrived in the middle: an unknown word now offers its add button.
    void shown();
    // The panel has started to move out: touches are ignored.
    void setHiding() { hiding = true; }
    bool isHiding() const { return hiding; }
    // What the add button does: the callback, then the thanks.
    void addWord();
    // A word was just sent: the next move out waits a little longer.
    bool getWordSentDelay() const { return wordSent; }

    engine::Label* getTextLabel() const { return textLabel; }
    engine::Label* getInfoLabel() const { return infoLabel; }
    BaseButton* getAddButton() const { return addButton; }

    std::function<void()> closeCallback;
    std::function<void()> addWordCallback;

  protected:
    ~WordErrorAlert() override;

  private:
    void setupUI();
    bool touchBegan(const engine::Touch& touch);

    engine::RefPtr<engine::TouchListener> touchListener;
    engine::Label* textLabel = nullptr;  // children
    engine::Label* infoLabel = nullptr;
    BaseButton* addButton = nullptr;
    WordErrorState state = WordErrorState::emptyWord;
    bool wordSent = false;
    bool hiding = false;
};
