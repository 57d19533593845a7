#pragma once

#include <string>
#include <vector>

#include "game/app/BaseNode.h"
#include "game/tasks/TaskType.h"
#include "game/tasks/words/TaskWordsLetterNode.h"

// The icon of a word task: a short row of small tiles that spells the task's rule, such as 1 ... 5 ...
// for words of at least five letters.
class TaskWordsInfoNode : public BaseNode {
  public:
    static TaskWordsInfoNode* create();
    bool init() override;

    // Builds the row of the kind; called once, right after creation.
    void setupTaskType(TaskType type);
    // The length kinds show 1 ... n; other kinds ignore it.
    void updateLength(int n);
    // The letter kinds show the letter on their letter tile; other kinds ignore it.
    void updateLetter(const std::string& letter);

    TaskType taskType = TaskType::None;
    // Left to right; each is also a child of the icon.
    std::vector<TaskWordsLetterNode*> letterNodes;

  private:
    TaskWordsLetterNode* tileAt(int index) const;
};
