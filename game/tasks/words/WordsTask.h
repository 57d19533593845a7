#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/tasks/BaseTask.h"
#include "game/tasks/words/TaskWordsInfoNode.h"

// The base of the tasks that count accepted words: a required number of words, the number done, the
// row-of-tiles icon and the flight of a counted word's letters to that icon.
class WordsTask : public BaseTask {
  public:
    bool init() override;

    // The required count from the difficulty: 12 to 15 words.
    void config(int difficulty) override;
    // Where the difficulty lies between the easiest and the hardest level, as a fraction.
    float calcDifficultyPart(int difficulty) const;
    void reset() override;
    // Counts the word and flies its letters, until the task is done.
    void entered(const std::string& word, const std::vector<LetterNode*>& letters) override;
    bool completed() override;
    int leftCount() override;
    engine::Node* createTaskIcon() override;
    // A copy of a letter tile; other objects do not fly.
    BaseNode* destroyAnimationNode(GameNode* node) override;

    // The icon in the progress widget: the first one made. Held here too, so that it stays valid for the
    // task's updates also when there is no widget to hold it.
    engine::RefPtr<TaskWordsInfoNode> icon;
    int requiredCount = 10;
    int doneCount = 0;

  protected:
    WordsTask() = default;

    // Counts one word and flies its letters; nothing once the task is done.
    void countWord(const std::vector<LetterNode*>& letters);
    void flyLetters(const std::vector<LetterNode*>& letters);
    static std::vector<std::string> lettersOf(const std::vector<LetterNode*>& tiles);
};
