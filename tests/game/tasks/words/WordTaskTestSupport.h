#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/FileUtils.h"
#include "game/play/GamePlayManager.h"
#include "game/play/LetterNode.h"
#include "game/tasks/TaskClasses.h"
#include "game/tasks/TaskInfoNode.h"
#include "game/tasks/words/WordsTask.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"
#include "tests/game/tasks/base/FlightScene.h"

namespace words_tasks_testing {

// A level scene with a board and a task bar, as the word tasks see it.
using BoardScene = task_testing::FlightScene;

// Letters in first-letter rank order t c é k i o s a; x, b and l cannot begin a word. Twelve ranks in all,
// eight of them as first letter, so the two rank rules pick from different halves.
inline std::vector<words_testing::FixtureLetter> rankedLetters() {
    return {{"t", 1, 1, 0.1},   {"c", 2, 2, 0.05},    {"é", 3, 3, 0.005},   {"k", 4, 4, 0.04},
            {"i", 5, 5, 0.03},  {"o", 6, 6, 0.02},    {"s", 7, 7, 0.015},   {"a", 8, 8, 0.125},
            {"x", 9, 99, 0.01}, {"b", 10, 99, 0.004}, {"l", 11, 99, 0.003}, {"e", 12, 99, 0.2}};
}

// The small English level install with the dictionary of rankedLetters, the board scene running and the
// game's word task classes connected.
class WordTaskTest : public scene_testing::GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        useDictionary(Language::en);
        connectTaskClasses();
        scene = BoardScene::create();
        director().runWithScene(scene);
        step(0);
        GamePlayManager::getInstance()->gameScene = scene;
    }

    void TearDown() override {
        GamePlayManager::getInstance()->gameScene = nullptr;
        GameSceneTest::TearDown();
    }

    // Opens a dictionary of the fixture's words and rankedLetters for the language as the game language.
    void useDictionary(Language language) {
        const std::string code = languageCode(language);
        words_testing::writeWordDatabase(root_.file("database/" + code + ".db"), words(), rankedLetters());
        std::filesystem::remove(engine::FileUtils::instance().getWritablePath() + code + ".db");
        LanguageManager::getInstance()->setLanguage(language, LanguagePart::game);
        DatabaseManager::getInstance()->setupLanguage();
        ASSERT_TRUE(DatabaseManager::getInstance()->isOpen());
    }

    // A task of the kind as the level composer makes it, its widget in the task bar.
    template <typename Task>
    engine::RefPtr<Task> makeTask(TaskType kind) {
        engine::RefPtr<Task> task(dynamic_cast<Task*>(taskTypeCreateTask(kind)));
        if (task && task->taskInfoNode != nullptr)
            scene->bar->addChild(task->taskInfoNode);
        return task;
    }

    // Letter tiles on the board spelling the word, one per cell along the bottom row.
    std::vector<LetterNode*> tilesOf(const std::string& word) {
        std::vector<LetterNode*> tiles;
        float x = -85;
        for (const std::string& letter : stringSplitOnSymbols(word)) {
            LetterNode* tile = play_testing::BoardLetter::create(letter);
            tile->setPosition({x, -153});
            scene->board->addChild(tile);
            tiles.push_back(tile);
            x += 34;
        }
        return tiles;
    }

    static void enter(WordsTask& task, const std::string& word) {
        task.entered(word, std::vector<LetterNode*>());
    }

    // Runs the task's word-hint search and waits for its answer on the main thread.
    static std::vector<std::string> hintsOf(BaseTask& task, const std::vector<std::string>& board) {
        std::vector<LetterNode*> tiles;
        for (const std::string& letter : board)
            tiles.push_back(play_testing::BoardLetter::create(letter));
        bool answered = false;
        std::vector<std::string> found;
        task.getWordHints(tiles, [&](const std::vector<std::string>& words) {
            answered = true;
            found = words;
        });
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!answered && std::chrono::steady_clock::now() < end) {
            engine::MainThreadQueue::instance().drain();
            std::this_thread::yield();
        }
        EXPECT_TRUE(answered);
        return found;
    }

    static std::vector<std::string> lettersOf(const std::vector<LetterNode*>& tiles) {
        std::vector<std::string> letters;
        for (LetterNode* tile : tiles)
            letters.push_back(tile->getLetter());
        return letters;
    }

    BoardScene* scene = nullptr;
};

}  // namespace words_tasks_testing
