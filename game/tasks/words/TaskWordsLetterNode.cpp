/*
 * Builds one icon tile from a background and two labels, then shows or hides these parts according
 * to its item. Text and visibility are separate: setting a letter or number changes only a label's
 * text, and the item decides whether that label is seen.
 */
#include "game/tasks/words/TaskWordsLetterNode.h"

#include "engine/base/Create.h"
#include "engine/base/LetterCase.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"

namespace {

constexpr float kLetterFontSize = 14;
constexpr float kNumberFontSize = 10;
const engine::Vec2 kNumberPosition{0, -3 * SIZE::TASK_WORDS_LETTER / 4};
const char* const kDotsText = "...";

}  // namespace

TaskWordsLetterNode* TaskWordsLetterNode::create() {
    return engine::createInitialized<TaskWordsLetterNode>();
}

bool TaskWordsLetterNode::init() {
    if (!BaseNode::init())
        return false;
    // The labels must exist before setItem, setLetter or setNumber runs, as these use them without
    // a test.
    setupUI();
    return true;
}

void TaskWordsLetterNode::setupUI() {
    setBackground(TextureName::gameTaskNodeLetter);
    letterLabel = labelCreateShadowed("", kLetterFontSize);
    addChild(letterLabel);
    numberLabel = labelCreateShadowed("", kNumberFontSize);
    numberLabel->setPosition(kNumberPosition);
    addChild(numberLabel);
}

void TaskWordsLetterNode::setItem(TaskWordsLetterItem value) {
    item = value;
    bool background = true;
    bool letter = false;
    bool number = false;
    switch (value) {
        case TaskWordsLetterItem::Blank:
            break;
        case TaskWordsLetterItem::Letter:
            letter = true;
            break;
        case TaskWordsLetterItem::Number:
            number = true;
            break;
        case TaskWordsLetterItem::Dots:
            // Dots borrow the letter label and hide the tile picture, so a later setLetter on such
            // a tile would overwrite the dots.
            background = false;
            letter = true;
            letterLabel->setString(kDotsText);
            break;
        default:
            return;
    }
    if (getBackgroundSprite() != nullptr)
        getBackgroundSprite()->setVisible(background);
    letterLabel->setVisible(letter);
    numberLabel->setVisible(number);
}

void TaskWordsLetterNode::setLetter(const std::string& letter) {
    // Capitals are for display only; the task keeps its letter in the form it compares with words.
    letterLabel->setString(engine::capitalLetters(letter));
}

void TaskWordsLetterNode::setNumber(int number) {
    numberLabel->setString(std::to_string(number));
}
