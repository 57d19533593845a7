/*
 * Checks the floor tiles task at two depths. The first fixture builds tasks without a level scene
 * and feeds them words as letters placed on chosen cells, to test armour, layer counts, sounds,
 * scores and the icon. The second enters a real level and checks where the tiles lie, how an
 * accepted word wears them, and which words are offered as hints. In both, the level must be set
 * before a task is configured, since it decides how thick the tiles are.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/tasks/TaskInfoNode.h"
#include "game/tasks/TileNode.h"
#include "game/tasks/TilesTask.h"
#include "tests/game/play/PlayTestSupport.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"

namespace {

using play_testing::BoardLetter;

engine::Texture* picture(TextureName name) {
    return NodeFactory::getInstance()->textureForName(name);
}

// Layers count from 1 while the list of names starts at 0, so a tile with 2 layers left uses entry
// 1. A cleared tile has no picture here: 0 would index before the list.
engine::Texture* armourPicture(int layers) {
    return picture(TileNode::getArmorTextureNames()[layers - 1]);
}

bool hasCell(const std::vector<GamePos>& cells, GamePos cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// A cell of the board that no tile lies under.
GamePos bareCell(TilesTask* task) {
    for (int index = 0; index < 60; ++index) {
        if (!hasCell(task->positions(), gamePosAbsToPoint(index)))
            return gamePosAbsToPoint(index);
    }
    // A place off the board; callers assert against it before they use the cell.
    return {-1, -1};
}

class TilesTaskTest : public play_testing::PlayTest {
  protected:
    // The level is set first because the tile armour follows from it. The reference in kept_ lets
    // the tests hold the returned plain pointer until TearDown.
    TilesTask* configured(int level, int difficulty) {
        setLevel(level);
        TilesTask* task = TilesTask::create();
        task->config(difficulty);
        kept_.emplace_back(task);
        return task;
    }

    void TearDown() override {
        // The tasks are released while the play fixture is still set up, before the base class
        // takes it down.
        kept_.clear();
        PlayTest::TearDown();
    }

    // A word of letters standing on the given cells.
    static std::vector<LetterNode*> lettersOn(const std::vector<GamePos>& cells) {
        // Every letter reads "a" whatever word the test passes to entered(), so what the tests see
        // comes from the cells, not from the letters' text.
        std::vector<LetterNode*> letters;
        for (GamePos cell : cells) {
            BoardLetter* letter = BoardLetter::create("a");
            letter->gamePos = cell;
            letters.push_back(letter);
        }
        return letters;
    }

    // Reading the played sounds also empties their list, so the result counts the hits since the
    // last read. Tests call playedSounds() on its own to drop earlier sounds.
    int hitSounds() {
        const auto files = playedSounds();
        return static_cast<int>(std::count_if(files.begin(), files.end(), [](const std::string& file) {
            return file.find("task_common_hit") != std::string::npos;
        }));
    }

    std::vector<engine::RefPtr<TilesTask>> kept_;
};

TEST_F(TilesTaskTest, ArmourFollowsTheLevelSteps) {
    // The pairs sit on both sides of each step: 99 still gives 1 layer and 100 gives 2, 499 gives
    // 2 and 500 gives 3.
    const struct {
        int level;
        int armour;
    } cases[] = {{1, 1}, {99, 1}, {100, 2}, {499, 2}, {500, 3}, {5000, 3}};
    for (const auto& c : cases) {
        setLevel(c.level);
        EXPECT_EQ(TilesTask::maxTileArmor(), c.armour) << "level " << c.level;
    }
}

TEST_F(TilesTaskTest, ConfigLaysAboutTheCountOfLayersAtTheLevelsArmour) {
    const struct {
        int level;
        int difficulty;
        int count;
        int armour;
    } cases[] = {{50, 50, 57, 1}, {50, 100, 57, 1}, {300, 10, 20, 2}, {600, 55, 68, 3}, {1, 34, 42, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " difficulty " << c.difficulty);
        TilesTask* task = configured(c.level, c.difficulty);
        EXPECT_EQ(task->count, c.count);
        EXPECT_EQ(task->armor, c.armour);
        // A stack misses the count by up to 2; one tile raised to the armour may add up to armour - 1.
        EXPECT_GE(task->leftCount(), c.count - 2);
        // For level 600 the count is 68 and the armour 3, so the total may lie from 66 to 68 + 2 +
        // 2 = 72. For level 50, with 57 and 1, it may lie from 55 to 59.
        EXPECT_LE(task->leftCount(), c.count + 2 + c.armour - 1);
        int thickest = 0;
        for (TileNode* tile : task->getTiles())
            thickest = std::max(thickest, tile->armor);
        // At least one tile reaches the level's armour and none goes above it.
        EXPECT_EQ(thickest, c.armour);
        EXPECT_EQ(task->baseScores(), SCORE::TILE_PER_ARMOR * task->leftCount()) << "untouched: full armour";
        EXPECT_FALSE(task->completed());
        EXPECT_EQ(task->tipsPositions(), task->positions());
    }
}

TEST_F(TilesTaskTest, TilesOutliveTheFrameWithoutALevelScene) {
    TilesTask* task = configured(300, 40);
    const int left = task->leftCount();
    // Frames pass here so that nodes nobody holds would be let go. With no parent to keep the
    // tiles, the task itself must own them.
    advance(0.1f);
    for (TileNode* tile : task->getTiles())
        EXPECT_EQ(tile->getParent(), nullptr);
    EXPECT_EQ(task->leftCount(), left);
}

TEST_F(TilesTaskTest, EachLetterOnATileWearsOneLayerAway) {
    TilesTask* task = configured(50, 50);
    TileNode* tile = task->getTiles().front();
    for (TileNode* each : task->getTiles())
        scene->addChild(each);
    // Level 50 lays tiles of one layer. Raising this one to 2 and refilling it with reset() lets
    // the first hit leave a worn tile and the second clear it. The total is read afterwards so
    // that it includes the added layer.
    tile->armor = 2;
    tile->reset();
    const int left = task->leftCount();
    const GamePos bare = bareCell(task);
    ASSERT_NE(bare, GamePos(-1, -1));
    // Drops the sounds made so far, so that the next count starts from zero.
    playedSounds();

    // Two letters, but one of them stands on bare floor, so a single layer goes and a single hit
    // sounds.
    task->entered("ab", lettersOn({tile->gamePos, bare}));
    EXPECT_EQ(tile->armorLeft(), 1);
    EXPECT_EQ(task->leftCount(), left - 1);
    EXPECT_EQ(tile->getBackgroundSprite()->getTexture(), armourPicture(1));
    EXPECT_EQ(hitSounds(), 1);
    EXPECT_FALSE(hasCell(task->getHintGamePositions("ab"), bare));
    EXPECT_TRUE(hasCell(task->getHintGamePositions("ab"), tile->gamePos));
    // The worn layer pops over the tile and goes.
    ASSERT_EQ(tile->getChildrenCount(), 2u);
    // Besides the background there is one more child, the layer just lost. It sits at the middle
    // of the 34 x 34 tile and shows the two-layer picture, while the background has already
    // changed to the one-layer picture.
    for (engine::Node* child : tile->getChildren()) {
        if (child != tile->getBackgroundSprite()) {
            EXPECT_EQ(child->getPosition(), engine::Vec2(17, 17));
            EXPECT_EQ(static_cast<engine::Sprite*>(child)->getTexture(), armourPicture(2));
        }
    }
    advance(0.6f);
    EXPECT_EQ(tile->getChildrenCount(), 1u);

    task->entered("ab", lettersOn({tile->gamePos}));
    EXPECT_FALSE(tile->isActive());
    EXPECT_FALSE(tile->getBackgroundSprite()->isVisible()) << "a cleared tile shows nothing";
    EXPECT_FALSE(hasCell(task->getHintGamePositions("ab"), tile->gamePos));
    EXPECT_TRUE(hasCell(task->positions(), tile->gamePos)) << "cleared tiles stay in the list";
    EXPECT_EQ(hitSounds(), 1);

    // A third word on the same tile finds no layer left: the total stays at left - 2, though the
    // hit is still heard.
    task->entered("ab", lettersOn({tile->gamePos}));
    EXPECT_EQ(task->leftCount(), left - 2);
    EXPECT_EQ(hitSounds(), 1) << "a cleared tile still sounds";

    task->entered("b", lettersOn({bare}));
    EXPECT_EQ(hitSounds(), 0);
    EXPECT_EQ(task->leftCount(), left - 2);

    // Resetting the task refills each tile to its own full armour, so this one returns to 2 layers
    // and its picture is visible again.
    task->reset();
    EXPECT_EQ(task->leftCount(), left);
    EXPECT_TRUE(tile->getBackgroundSprite()->isVisible());
    EXPECT_EQ(tile->getBackgroundSprite()->getTexture(), armourPicture(2));
}

TEST_F(TilesTaskTest, TaskIsDoneTheMomentTheLastLayerGoes) {
    TilesTask* task = configured(300, 20);
    const std::vector<TileNode*> tiles = task->getTiles();
    const int scores = task->baseScores();
    for (TileNode* tile : tiles) {
        // Wears the tiles down directly, leaving one layer on the last tile and none on the
        // others. The task's count must follow the tiles themselves, not just the words entered.
        while (tile->armorLeft() > (tile == tiles.back() ? 1 : 0))
            tile->hit();
    }
    EXPECT_FALSE(task->completed());
    EXPECT_EQ(task->leftCount(), 1);
    playedSounds();
    task->entered("a", lettersOn({tiles.back()->gamePos}));
    EXPECT_TRUE(task->completed());
    EXPECT_EQ(task->leftCount(), 0);
    EXPECT_EQ(task->baseScores(), scores) << "scores count the full armour";
    EXPECT_EQ(hitSounds(), 1);
    // Unlike a cleared tile in an unfinished task, which still sounds, a finished task ignores the
    // word altogether.
    task->entered("a", lettersOn({tiles.back()->gamePos}));
    EXPECT_EQ(hitSounds(), 0) << "a done task takes no more words";
}

TEST_F(TilesTaskTest, IconStacksOneTilePerLayerFromUpperLeftToLowerRight) {
    // The offsets keep the outer pictures against the icon's edges. At scale 0.8 half a 34-point
    // picture is 13.6, so the centres lie at 13.6 and 34 - 13.6 = 20.4. At 0.6 the half is 10.2,
    // giving 10.2 and 23.8 with the middle one at 17.
    const struct {
        int level;
        float scale;
        std::vector<engine::Vec2> positions;
    } cases[] = {
        {50, 1.0f, {{17, 17}}},
        {300, 0.8f, {{13.6f, 20.4f}, {20.4f, 13.6f}}},
        {600, 0.6f, {{10.2f, 23.8f}, {17, 17}, {23.8f, 10.2f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        setLevel(c.level);
        engine::Node* icon = TilesTask::create()->createTaskIcon();
        EXPECT_EQ(icon->getContentSize(), engine::Size(34, 34));
        EXPECT_EQ(icon->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        ASSERT_EQ(icon->getChildrenCount(), c.positions.size());
        for (size_t j = 0; j < c.positions.size(); ++j) {
            auto* sprite = dynamic_cast<engine::Sprite*>(icon->getChildren()[j]);
            ASSERT_NE(sprite, nullptr);
            // Pictures are drawn in layer order, so the one for the thickest armour, at the lower
            // right, lies on top.
            EXPECT_EQ(sprite->getLocalZOrder(), static_cast<int>(j));
            EXPECT_EQ(sprite->getTexture(), armourPicture(static_cast<int>(j) + 1));
            EXPECT_FLOAT_EQ(sprite->getScale(), c.scale);
            EXPECT_NEAR(sprite->getPosition().x, c.positions[j].x, 1e-4);
            EXPECT_NEAR(sprite->getPosition().y, c.positions[j].y, 1e-4);
        }
    }
}

// The tiles task on the level scene, next to a scripted task.
class TilesSceneTest : public scene_testing::GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // The creator must be in place before enterLevel(), which composes the level's tasks.
        taskTypeSetCreator(TaskType::Tiles, []() -> BaseTask* { return TilesTask::create(); });
    }

    TilesTask* tilesTask() {
        for (BaseTask* task : GamePlayManager::getInstance()->getTasks()) {
            if (auto* tiles = dynamic_cast<TilesTask*>(task))
                return tiles;
        }
        // Null when the level has no tiles task; the tests assert on it before going on.
        return nullptr;
    }

    std::vector<TileNode*> fieldTiles() {
        std::vector<TileNode*> found;
        for (engine::Node* child : scene_->getGameFieldNode()->getChildren()) {
            if (auto* tile = dynamic_cast<TileNode*>(child))
                found.push_back(tile);
        }
        return found;
    }

    LetterNode* letterAt(GamePos cell) {
        // The cast gives null for a cell whose node is not a letter.
        return dynamic_cast<LetterNode*>(scene_->getNode(static_cast<int>(cell.x), static_cast<int>(cell.y)));
    }

    std::vector<LetterNode*> boardLetters() {
        std::vector<LetterNode*> letters;
        for (int index = 0; index < 60; ++index)
            letters.push_back(letterAt(gamePosAbsToPoint(index)));
        return letters;
    }

    // Puts the letters on the cells and 'x' everywhere else, then asks the task for hints.
    std::vector<std::string> hintsWith(TilesTask* task,
                                       const std::vector<std::pair<GamePos, std::string>>& placed) {
        // The letters are used without a null check, so each of the 60 cells must hold a letter
        // when this is called.
        for (LetterNode* letter : boardLetters())
            letter->setLetter("x");
        for (const auto& [cell, text] : placed)
            letterAt(cell)->setLetter(text);
        bool answered = false;
        std::vector<std::string> words;
        task->getWordHints(boardLetters(), [&](const std::vector<std::string>& found) {
            answered = true;
            words = found;
        });
        // The answer may come inside the call or some frames later, so the wait runs for up to 600
        // frames, which is 10 seconds of game time.
        for (int frame = 0; frame < 600 && !answered; ++frame)
            step(1.0f / 60);
        // An unanswered request also leaves the list empty. This check tells it apart from a real
        // answer of no words.
        EXPECT_TRUE(answered);
        // Sorting lets the tests compare whole lists without relying on the order in which words
        // are found.
        std::sort(words.begin(), words.end());
        return words;
    }
};

TEST_F(TilesSceneTest, TilesLieUnderTheBoardsCellsAndGoWithTheirTask) {
    enterLevel(1);
    TilesTask* task = tilesTask();
    ASSERT_NE(task, nullptr);
    const std::vector<TileNode*> tiles = fieldTiles();
    // The field holds the same tiles as the task, in the same order, with none missing or added.
    EXPECT_EQ(tiles, task->getTiles());
    for (TileNode* tile : tiles) {
        EXPECT_EQ(tile->getLocalZOrder(), 0);
        EXPECT_EQ(tile->getContentSize(), engine::Size(34, 34));
        // A tile is placed by its lower left corner, so half its size is added to reach the centre
        // of the board cell.
        const engine::Vec2 centre = tile->getPosition() + engine::Vec2(17, 17);
        EXPECT_EQ(centre, engine::Vec2(boardCellX(tile->gamePos.x), boardCellY(tile->gamePos.y)));
        EXPECT_EQ(tile->getBackgroundSprite()->getTexture(), armourPicture(1));
        LetterNode* letter = letterAt(tile->gamePos);
        ASSERT_NE(letter, nullptr) << "letters stand on the tiles";
        EXPECT_GT(letter->getLocalZOrder(), tile->getLocalZOrder());
    }

    // Erasing the play state drops the tasks, and one frame of no length is run before the field
    // is searched for leftover tiles.
    GamePlayManager::getInstance()->erase();
    step(0);
    EXPECT_TRUE(fieldTiles().empty());
}

TEST_F(TilesSceneTest, AcceptedWordWearsTheTilesUnderItsLetters) {
    GameScene* scene = enterLevel(1);
    pressOk();
    TilesTask* task = tilesTask();
    ASSERT_NE(task, nullptr);
    // The column with the most tiles under its three lowest cells.
    const std::vector<GamePos> cells = task->positions();
    // Only a larger count replaces the choice, so the leftmost of equal columns wins. The choice
    // matters because a word over bare floor would wear nothing and prove nothing.
    int column = 0;
    int under = 0;
    for (int c = 0; c < 6; ++c) {
        int count = 0;
        for (int row = 0; row < 3; ++row)
            count += hasCell(cells, {static_cast<float>(c), static_cast<float>(row)}) ? 1 : 0;
        if (count > under) {
            column = c;
            under = count;
        }
    }
    ASSERT_GT(under, 0);
    const int left = task->leftCount();
    ASSERT_NE(task->taskInfoNode, nullptr);
    EXPECT_EQ(task->taskInfoNode->leftCount, left) << "the widget shows the layers to clear";
    EXPECT_NE(task->taskInfoNode->infoNode, nullptr);
    spellInColumn(column, "cat");
    scene->enterWordIfPossible();
    ASSERT_EQ(scene->getEnteredWords(), std::vector<std::string>({"cat"}));
    // First level tiles have one layer, so the total falls by the number of tiles under the word:
    // with 2 tiles under "cat" it falls by 2.
    EXPECT_EQ(task->leftCount(), left - under);
    // The task's count changes at once; the widget is given a moment to follow.
    advance(0.1f);
    EXPECT_EQ(task->taskInfoNode->leftCount, left - under);
}

TEST_F(TilesSceneTest, HintsAskForWordsWithTheFreeLettersOnActiveTiles) {
    enterLevel(1);
    pressOk();
    TilesTask* task = tilesTask();
    ASSERT_NE(task, nullptr);
    const std::vector<TileNode*> tiles = task->getTiles();
    ASSERT_GE(tiles.size(), 3u);
    // With x on the other cells, c, a and t are the letters that can form words, which leaves
    // "act" and "cat".
    const std::vector<std::pair<GamePos, std::string>> onTiles = {
        {tiles[0]->gamePos, "c"}, {tiles[1]->gamePos, "a"}, {tiles[2]->gamePos, "t"}};
    EXPECT_EQ(hintsWith(task, onTiles), std::vector<std::string>({"act", "cat"}));

    // Only x stands on an active tile once those three are cleared, and no word has an x.
    for (int i = 0; i < 3; ++i)
        tiles[i]->hit();
    EXPECT_TRUE(hintsWith(task, onTiles).empty());

    // The first three tiles are already clear, so they are hit again here with no layer left.
    for (TileNode* tile : tiles)
        tile->hit();
    // No frame is run after the call, so the flag can become true only if the callback runs inside
    // getWordHints() and brings an empty list.
    bool answeredAtOnce = false;
    task->getWordHints(boardLetters(),
                       [&](const std::vector<std::string>& words) { answeredAtOnce = words.empty(); });
    EXPECT_TRUE(answeredAtOnce) << "nothing on an active tile: an empty answer without a search";
}

TEST_F(TilesSceneTest, LockedLettersOnTilesAreNoHintLetters) {
    enterLevel(1);
    pressOk();
    TilesTask* task = tilesTask();
    ASSERT_NE(task, nullptr);
    const std::vector<TileNode*> tiles = task->getTiles();
    const GamePos bare = bareCell(task);
    ASSERT_NE(bare, GamePos(-1, -1));
    // A lock keeps the letter out of the hints though its tile is still active.
    letterAt(tiles[0]->gamePos)->lockState = 1;
    // c is locked on a tile; a and t stand beside the tiles.
    std::vector<std::pair<GamePos, std::string>> placed = {{tiles[0]->gamePos, "c"}, {bare, "a"}};
    // Takes the first cell that has no tile and is not already used for the a.
    for (int index = 0; index < 60; ++index) {
        const GamePos cell = gamePosAbsToPoint(index);
        if (!hasCell(task->positions(), cell) && cell != bare) {
            placed.push_back({cell, "t"});
            break;
        }
    }
    EXPECT_TRUE(hintsWith(task, placed).empty());
    letterAt(tiles[0]->gamePos)->lockState = 0;
    // Once c is free, the words may take a and t from bare floor. One free letter on an active
    // tile is enough for a hint, and without it the same board gave none.
    EXPECT_EQ(hintsWith(task, placed), std::vector<std::string>({"act", "cat"}));
}

}  // namespace
