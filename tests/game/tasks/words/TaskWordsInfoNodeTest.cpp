/*
 * Tests the row of tiles that pictures a word task's rule, from the item table of each kind to the
 * text on the labels. One helper builds an icon for a kind, and two others flatten its tiles into
 * plain x values and strings, so a whole row compares with a table entry in one check. The first
 * test pins the layout, the second the texts before and after an update, and the last one works on
 * a lone tile.
 */
#include "game/tasks/words/TaskWordsInfoNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "tests/game/ui/UiTest.h"

namespace {

using Item = TaskWordsLetterItem;

class TaskWordsInfoNodeTest : public ui_testing::UiTest {
  protected:
    // The icon gets no parent in these tests, so the caller must hold the returned reference for
    // as long as it reads the tiles.
    static engine::RefPtr<TaskWordsInfoNode> iconOf(TaskType kind) {
        engine::RefPtr<TaskWordsInfoNode> icon(TaskWordsInfoNode::create());
        icon->setupTaskType(kind);
        return icon;
    }

    static std::vector<float> xsOf(const TaskWordsInfoNode& icon) {
        std::vector<float> xs;
        for (TaskWordsLetterNode* tile : icon.letterNodes)
            xs.push_back(tile->getPositionX());
        return xs;
    }

    // What each tile shows: "[letter]" for a visible letter, "#number" for a visible number, "_" for a bare
    // tile picture; hidden parts are left out.
    static std::vector<std::string> readingOf(const TaskWordsInfoNode& icon) {
        std::vector<std::string> reading;
        for (TaskWordsLetterNode* tile : icon.letterNodes) {
            // The parts join in the order picture, letter, number. A visible label with no text
            // still leaves its mark, so a fresh number tile reads "_#" and turns into "_#1" once
            // it has a number.
            std::string shown;
            if (tile->getBackgroundSprite()->isVisible())
                shown += "_";
            if (tile->letterLabel->isVisible())
                shown += "[" + tile->letterLabel->getString() + "]";
            if (tile->numberLabel->isVisible())
                shown += "#" + tile->numberLabel->getString();
            reading.push_back(shown);
        }
        return reading;
    }
};

// The rows that show lengths stand higher, their numbers under the tiles clear of the widget's count.
TEST_F(TaskWordsInfoNodeTest, EachKindHasItsRowCentredOnTheIcon) {
    // The x values come from tiles 20 apart around zero: four tiles start at -(4 - 1) * 20 / 2 =
    // -30, three at -20, and a single one stands at 0. The cast value 40 expects the same as None:
    // no items, index -1 and no tiles.
    const struct {
        TaskType kind;
        std::vector<Item> items;
        int variable;
        std::vector<float> xs;
        // Rows that leave this out expect 0; the two length kinds give 4.
        float y = 0;
    } cases[] = {
        {TaskType::None, {}, -1, {}},
        {TaskType::LetterCount, {Item::Number}, -1, {0}},
        {TaskType::WordsMinLength,
         {Item::Number, Item::Dots, Item::Number, Item::Dots},
         2,
         {-30, -10, 10, 30},
         4},
        {TaskType::WordsExactLength, {Item::Number, Item::Dots, Item::Number}, 2, {-20, 0, 20}, 4},
        {TaskType::WordsContain, {Item::Dots, Item::Letter, Item::Dots}, 1, {-20, 0, 20}},
        {TaskType::WordsBeginWith, {Item::Letter, Item::Dots, Item::Blank}, -1, {-20, 0, 20}},
        {TaskType::WordsChain, {Item::Letter, Item::Dots, Item::Blank}, -1, {-20, 0, 20}},
        {TaskType::UseLetterNode, {}, -1, {}},
        {TaskType::MultiHit, {}, -1, {}},
        {static_cast<TaskType>(40), {}, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(taskWordsLetterItems(c.kind), c.items);
        EXPECT_EQ(taskWordsLetterVariableItemIndexes(c.kind), c.variable);
        engine::RefPtr<TaskWordsInfoNode> icon = iconOf(c.kind);
        EXPECT_EQ(icon->taskType, c.kind);
        EXPECT_EQ(xsOf(*icon), c.xs);
        EXPECT_EQ(icon->getChildren().size(), c.items.size()) << "every tile is a child of the icon";
        for (size_t i = 0; i < icon->letterNodes.size(); ++i) {
            EXPECT_EQ(icon->letterNodes[i]->item, c.items[i]);
            EXPECT_EQ(icon->letterNodes[i]->getPositionY(), c.y);
        }
    }
}

TEST_F(TaskWordsInfoNodeTest, LengthAndLetterGoOnlyWhereTheKindShowsThem) {
    const struct {
        TaskType kind;
        std::vector<std::string> fresh;
        std::vector<std::string> updated;
    } cases[] = {
        {TaskType::LetterCount, {"_#"}, {"_#"}},
        {TaskType::WordsMinLength, {"_#", "[...]", "_#", "[...]"}, {"_#1", "[...]", "_#5", "[...]"}},
        {TaskType::WordsExactLength, {"_#", "[...]", "_#"}, {"_#1", "[...]", "_#5"}},
        {TaskType::WordsContain, {"[...]", "_[]", "[...]"}, {"[...]", "_[K]", "[...]"}},
        {TaskType::WordsBeginWith, {"_[]", "[...]", "_"}, {"_[K]", "[...]", "_"}},
        {TaskType::WordsChain, {"_[]", "[...]", "_"}, {"_[K]", "[...]", "_"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        engine::RefPtr<TaskWordsInfoNode> icon = iconOf(c.kind);
        EXPECT_EQ(readingOf(*icon), c.fresh);
        // Both updates go to each kind, so the one that does not apply must leave the row as it
        // was: a length kind shows no K and a letter kind no 5. LetterCount has no variable index,
        // so its number stays empty even after updateLength.
        icon->updateLength(5);
        icon->updateLetter("k");
        EXPECT_EQ(readingOf(*icon), c.updated);
    }

    // The chain's letter moves on: the first tile takes each new one, in capitals as on the board.
    engine::RefPtr<TaskWordsInfoNode> chain = iconOf(TaskType::WordsChain);
    chain->updateLetter("к");
    // Capitals must work beyond ASCII and beyond one fixed offset: к to К is 0x20 down in Unicode,
    // but ё to Ё is 0x50 down.
    chain->updateLetter("ё");
    EXPECT_EQ(readingOf(*chain), (std::vector<std::string>{"_[Ё]", "[...]", "_"}));

    engine::RefPtr<TaskWordsInfoNode> empty = iconOf(TaskType::None);
    // With no tiles in the row, both updates must find nothing to write to and still return
    // normally.
    empty->updateLength(5);
    empty->updateLetter("k");
    EXPECT_TRUE(empty->letterNodes.empty());
}

TEST_F(TaskWordsInfoNodeTest, ATileLaysOutItsLabelsAndIgnoresAnUnknownItem) {
    engine::RefPtr<TaskWordsLetterNode> tile(TaskWordsLetterNode::create());
    EXPECT_EQ(tile->getBackgroundSprite()->getLocalZOrder(), -200);
    EXPECT_GT(tile->getBackgroundSpriteSize().width, 0) << "the tile picture is loaded";
    EXPECT_EQ(tile->letterLabel->getPosition(), engine::Vec2(0, 0));
    // In a length row, where the tile stands at 4, this puts the number at 4 - 15 = -11 on the
    // icon.
    EXPECT_EQ(tile->numberLabel->getPosition(), engine::Vec2(0, -15));
    EXPECT_EQ(tile->letterLabel->getFontSize(), 14);
    EXPECT_EQ(tile->numberLabel->getFontSize(), 10);
    for (engine::Label* label : {tile->letterLabel, tile->numberLabel}) {
        EXPECT_TRUE(label->getString().empty());
        EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::Center);
        EXPECT_TRUE(label->getEffects().shadow);
        EXPECT_EQ(label->getEffects().shadowOffset, engine::Vec2(2, -2));
    }

    // A known item comes first so that there is a visible number for the unknown one to leave in
    // place.
    tile->setItem(Item::Number);
    tile->setNumber(12);
    // The unknown value is still stored in item, while the labels keep their visibility and the
    // text 12.
    tile->setItem(static_cast<Item>(9));
    EXPECT_EQ(tile->item, static_cast<Item>(9));
    EXPECT_TRUE(tile->numberLabel->isVisible()) << "an unknown item changes nothing it shows";
    EXPECT_FALSE(tile->letterLabel->isVisible());
    EXPECT_EQ(tile->numberLabel->getString(), "12");
}

}  // namespace
