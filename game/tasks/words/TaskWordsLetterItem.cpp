/*
 * Maps a task kind to the tiles of its icon and to the index of the tile that changes with the
 * task. The indexes count into these lists, so a reordered list needs its index changed too.
 */
#include "game/tasks/words/TaskWordsLetterItem.h"

std::vector<TaskWordsLetterItem> taskWordsLetterItems(TaskType type) {
    using Item = TaskWordsLetterItem;
    switch (type) {
        case TaskType::LetterCount:
            return {Item::Number};
        case TaskType::WordsMinLength:
            return {Item::Number, Item::Dots, Item::Number, Item::Dots};
        case TaskType::WordsExactLength:
            return {Item::Number, Item::Dots, Item::Number};
        case TaskType::WordsContain:
            return {Item::Dots, Item::Letter, Item::Dots};
        case TaskType::WordsBeginWith:
        case TaskType::WordsChain:
            return {Item::Letter, Item::Dots, Item::Blank};
        default:
            return {};
    }
}

int taskWordsLetterVariableItemIndexes(TaskType type) {
    switch (type) {
        case TaskType::WordsMinLength:
        case TaskType::WordsExactLength:
            return 2;
        case TaskType::WordsContain:
            return 1;
        default:
            // WordsBeginWith and WordsChain end here as well; TaskWordsInfoNode picks tile 0 for
            // them itself.
            return -1;
    }
}
