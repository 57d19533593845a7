#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "game/app/BaseNode.h"
#include "game/tasks/words/TaskWordsLetterItem.h"

// One small tile of a word task's icon: a tile picture with a letter in its middle or a number below it,
// or only dots.
class TaskWordsLetterNode : public BaseNode {
  public:
    static TaskWordsLetterNode* create();
    bool init() override;
    void setupUI();

    // Shows the parts the item uses; an unknown item is kept and changes nothing.
    void setItem(TaskWordsLetterItem value);
    void setLetter(const std::string& letter);
    void setNumber(int number);

    TaskWordsLetterItem item = TaskWordsLetterItem::Blank;
    engine::Label* letterLabel = nullptr;
    engine::Label* numberLabel = nullptr;
};
