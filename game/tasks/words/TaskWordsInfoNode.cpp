/*
 * Lays out a centred row of small tiles for a word-task kind, then writes the task's length or
 * letter into them. The row has to be built first, because the updates pick their tile by the
 * stored kind and its index in the row. Before that, or for a kind they do not serve, they change
 * nothing.
 */
#include "game/tasks/words/TaskWordsInfoNode.h"

#include "engine/base/Create.h"
#include "game/app/Constants.h"

namespace {

// The length kinds' numbers hang under their tiles, over the widget's count: their rows stand this much
// higher, so that a count of up to three digits reads clear of them.
constexpr float kLengthRowRise = 4;

bool showsLengths(TaskType type) {
    return type == TaskType::WordsMinLength || type == TaskType::WordsExactLength;
}

}  // namespace

TaskWordsInfoNode* TaskWordsInfoNode::create() {
    return engine::createInitialized<TaskWordsInfoNode>();
}

bool TaskWordsInfoNode::init() {
    return BaseNode::init();
}

void TaskWordsInfoNode::setupTaskType(TaskType type) {
    taskType = type;
    const std::vector<TaskWordsLetterItem> items = taskWordsLetterItems(type);
    const float count = static_cast<float>(items.size());
    const float y = showsLengths(type) ? kLengthRowRise : 0;
    for (size_t i = 0; i < items.size(); ++i) {
        TaskWordsLetterNode* tile = TaskWordsLetterNode::create();
        if (tile == nullptr)
            continue;
        // Centres the row on x = 0: three tiles sit at -1, 0 and 1 tile widths, four at -1.5,
        // -0.5, 0.5 and 1.5.
        const float x =
            SIZE::TASK_WORDS_LETTER * static_cast<float>(i) - SIZE::TASK_WORDS_LETTER / 2 * (count - 1);
        tile->setPosition(x, y);
        tile->setItem(items[i]);
        addChild(tile);
        letterNodes.push_back(tile);
    }
}

// Null outside the row, so callers may pass the -1 that means no such tile.
TaskWordsLetterNode* TaskWordsInfoNode::tileAt(int index) const {
    if (index < 0 || index >= static_cast<int>(letterNodes.size()))
        return nullptr;
    return letterNodes[index];
}

void TaskWordsInfoNode::updateLength(int n) {
    if (!showsLengths(taskType))
        return;
    if (TaskWordsLetterNode* first = tileAt(0))
        first->setNumber(1);
    if (TaskWordsLetterNode* variable = tileAt(taskWordsLetterVariableItemIndexes(taskType)))
        variable->setNumber(n);
}

void TaskWordsInfoNode::updateLetter(const std::string& letter) {
    int index = -1;
    // The letter leads the row in these kinds, so its index is fixed; the contain kind looks its
    // own up.
    if (taskType == TaskType::WordsBeginWith || taskType == TaskType::WordsChain)
        index = 0;
    else if (taskType == TaskType::WordsContain)
        index = taskWordsLetterVariableItemIndexes(taskType);
    if (TaskWordsLetterNode* tile = tileAt(index))
        tile->setLetter(letter);
}
