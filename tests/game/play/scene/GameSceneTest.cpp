/*
 * Plays whole levels through a real GameScene and checks the board, lives, rubies, stored record,
 * alerts and analytics after each step. A test usually enters a level, closes the task alert with
 * pressOk, spells a word in one column and submits it, then advances time until falls and alerts
 * have played. State is read from the scene and from shared singletons such as GamePlayManager,
 * MoneyManager and HintManager, so stock is often compared with a value noted before the action.
 * Scripted tasks and barriers decide when a level ends; one fixture swaps in the real dictionary
 * and classes, and another runs videos on the shared clock. Time therefore has two sources:
 * advance moves the scene's frames, clock_ moves the ad networks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <set>

#include "engine/plugins/AdMobPlugin.h"
#include "engine/plugins/SimulatedVideoNetwork.h"
#include "engine/plugins/UnityAdsPlugin.h"
#include "game/app/ActionAlert.h"
#include "game/app/AnimationUtils.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/MoneyManager.h"
#include "game/app/NodeTag.h"
#include "game/app/SoundManager.h"
#include "game/app/TextAlert.h"
#include "game/app/TimeUtils.h"
#include "game/app/TipNodes.h"
#include "game/app/UserDefaultsManager.h"
#include "game/app/Widgets.h"
#include "game/barriers/BarrierClasses.h"
#include "game/barriers/CoverNode.h"
#include "game/barriers/CoverSpreadLogic.h"
#include "game/play/BoardGeometry.h"
#include "game/play/HintButton.h"
#include "game/play/HintManager.h"
#include "game/play/TaskAlert.h"
#include "game/play/WordErrorAlert.h"
#include "game/progress/LevelCompletedAlert.h"
#include "game/progress/RubyAdAlert.h"
#include "game/tasks/TaskClasses.h"
#include "game/words/services/AdManager.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"
#include "tests/game/support/VideoNetworks.h"

namespace {

using scene_testing::GameSceneTest;

// Copies the matching records in the order they were logged, so back() on the result is the latest
// one. The type is compared as well as the category, which leaves out records of other types that
// carry the same category text.
std::vector<engine::AnalyticsRecord> eventsOf(const std::string& category) {
    std::vector<engine::AnalyticsRecord> found;
    for (const auto& record : engine::AnalyticsPlugin::instance().records()) {
        if (record.type == engine::AnalyticsRecord::Type::Event && record.category == category)
            found.push_back(record);
    }
    return found;
}

// Cell (c, r) stands at (-85 + 34c, -153 + 34r) inside the field node, whose origin is at (160,
// 240). Cell (0, 0) is therefore at world (160 - 85, 240 - 153) = (75, 87), the value checked at
// the end.
TEST_F(GameSceneTest, FreshLevelFillsTheBoardAndShowsItsTasks) {
    GameScene* scene = enterLevel(1);
    EXPECT_EQ(scene->getGameFieldNode()->getPosition(), engine::Vec2(160, 240));
    for (int c = 0; c < 6; ++c) {
        ASSERT_EQ(scene->getColumns()[c].size(), 10u);
        for (int r = 0; r < 10; ++r) {
            GameNode* node = scene->getNode(c, r);
            EXPECT_EQ(node->gamePos, GamePos(c, r));
            EXPECT_EQ(node->getPosition(), engine::Vec2(-85 + 34.0f * c, -153 + 34.0f * r));
            EXPECT_FLOAT_EQ(node->getScale(), 1.0f) << "popped in";
        }
    }
    // Column 2 ends at row 9 and the last column is 5, so these two cells lie just past the board.
    // getNode answers null there instead of indexing out of range, and callers can probe
    // neighbours without a bounds check.
    EXPECT_EQ(scene->getNode(2, 10), nullptr);
    EXPECT_EQ(scene->getNode(6, 0), nullptr);
    // 6 columns of 10 rows, with no tile locked on this level.
    EXPECT_EQ(scene->usableLetters().size(), 60u);
    EXPECT_NE(alertWithTag(NodeTag::taskAlert), nullptr);
    ASSERT_EQ(tasks_.size(), 2u) << "level 1 asks for two tasks";
    const auto starts = eventsOf("Level");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].action, "start");
    EXPECT_EQ(starts[0].label, "1");
    // A tip type without a place of its own gets the origin.
    EXPECT_EQ(scene->getWorldPosForTip(static_cast<GameTipType>(0)), engine::Vec2(0, 0));
    EXPECT_EQ(scene->convertGamePosToWorldPos({0, 0}), engine::Vec2(75, 87));
}

TEST_F(GameSceneTest, AcceptedWordGoesThroughTheWholePipeline) {
    GameScene* scene = enterLevel(1);
    pressOk();
    EXPECT_TRUE(scene->isEnabled());
    // Dropped so that the search below can only find calls made by this word, not those of the
    // level's start.
    calls_.clear();
    const auto tiles = spellInColumn(2, "cat");
    EXPECT_EQ(scene->getCurrentWord(), "cat");
    EXPECT_EQ(scene->getWordLabel()->getString(), "cat");
    scene->enterWordIfPossible();
    EXPECT_EQ(lives(), 4) << "the first press of an attempt takes a life";
    // This item tells a first try from later ones. The first press of the first attempt stores 1
    // here on level 1; in the tests below a win leaves -1 and a press in a second attempt leaves
    // -100.
    EXPECT_EQ(storedInt(UserDefaultsItem::levelFirstTime), 1);
    EXPECT_TRUE(scene->isFirstTry());
    EXPECT_NE(
        std::find(calls_.begin(), calls_.end(), taskTypeDebugName(tasks_[0]->getTaskType()) + " entered cat"),
        calls_.end());
    // The list of entered words grows while the typed word, its label and the selection are
    // emptied in the same call, so all of this is checked before any time passes.
    EXPECT_EQ(scene->getEnteredWords(), std::vector<std::string>({"cat"}));
    EXPECT_EQ(scene->getCurrentWord(), "");
    EXPECT_EQ(scene->getWordLabel()->getString(), "");
    EXPECT_TRUE(scene->getSelectedLetters().empty());
    const auto lengths = eventsOf("EnteredWordLength");
    ASSERT_EQ(lengths.size(), 1u);
    EXPECT_EQ(lengths[0].label, "3");
    EXPECT_EQ(lengths[0].action, "en");

    // Column 2 lost rows 0 to 2: the rest fell three rows, three new tiles entered on top.
    const auto& column = scene->getColumns()[2];
    ASSERT_EQ(column.size(), 10u);
    // gamePos already holds the final row right after the word is entered, while the node's pixel
    // position gets there only when its fall has played. That is why rows are checked here and
    // positions after the advance below.
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(column[r]->gamePos, GamePos(2, r));
    // The word's tiles went back to the pool and came in again on top.
    for (size_t i = 0; i < tiles.size(); ++i)
        EXPECT_EQ(column[9 - i], tiles[i]);
    // The tile ending in row 9 starts last, after 0.01 x 9 + 0.2 x 2, and falls one row from the entry row.
    EXPECT_FLOAT_EQ(scene->getMaxFallDuration(), 0.09f + 0.4f + TimeUtils::calcFallTime(1));
    // The longest fall plus a margin of 0.35 s: by then the last tile of the board has landed and
    // each one must stand exactly on its cell.
    advance(scene->getMaxFallDuration() + 0.35f);
    for (int r = 0; r < 10; ++r) {
        EXPECT_FLOAT_EQ(column[r]->getPositionY(), -153 + 34.0f * r);
        EXPECT_TRUE(column[r]->isVisible());
    }
    // A second word in the attempt costs no life.
    spellInColumn(0, "act");
    scene->enterWordIfPossible();
    EXPECT_EQ(lives(), 4);
}

TEST_F(GameSceneTest, RefusedWordsShowTheErrorPanelAndStay) {
    GameScene* scene = enterLevel(1);
    pressOk();
    scene->enterWordIfPossible();
    EXPECT_EQ(lives(), 4) << "an empty word takes the life too";
    ASSERT_NE(scene->getWordErrorAlert(), nullptr);
    EXPECT_EQ(scene->getWordErrorAlert()->getState(), WordErrorState::emptyWord);
    EXPECT_TRUE(scene->isWordErrorShown());
    // Moves in 0.195 s, shakes 0.105 s, stands 1.5 s, moves out 0.3 s.
    advance(0.35f);
    EXPECT_EQ(scene->getWordErrorAlert()->getPosition(), engine::Vec2(160, 240));
    // The four phases add up to 0.195 + 0.105 + 1.5 + 0.3 = 2.1 s. With the 0.35 s above, 2.25 s
    // have now passed, so the panel has left past the right edge of the 320-wide scene.
    advance(1.9f);
    EXPECT_FALSE(scene->isWordErrorShown());
    EXPECT_GT(scene->getWordErrorAlert()->getPositionX(), 320);

    spellInColumn(1, "ca");
    scene->enterWordIfPossible();
    EXPECT_EQ(scene->getWordErrorAlert()->getState(), WordErrorState::shortWord);
    EXPECT_EQ(lives(), 4);
    advance(2.2f);

    // The refused "ca" is still selected. Without clearing it the next letters would be appended
    // to it instead of making "tca".
    scene->clearWord();
    spellInColumn(1, "tca");
    scene->enterWordIfPossible();
    EXPECT_EQ(scene->getWordErrorAlert()->getState(), WordErrorState::wrongWord);
    EXPECT_EQ(scene->getCurrentWord(), "tca");
    EXPECT_EQ(scene->getSelectedLetters().size(), 3u);
    // One record after three refusals: the empty and the short word send no such event, only a
    // word the dictionary does not know does.
    const auto wrong = eventsOf("WrongWord");
    ASSERT_EQ(wrong.size(), 1u);
    EXPECT_EQ(wrong[0].action, "en");
    EXPECT_EQ(wrong[0].label, "tca");
    // The panel first reports wrongWord and turns to offering the word within this 0.35 s, so the
    // two states have to be checked on either side of the wait.
    advance(0.35f);
    EXPECT_EQ(scene->getWordErrorAlert()->getState(), WordErrorState::wrongWordAddOffered);
    // A second error while the panel is up is not shown.
    scene->showWordError(WordErrorState::emptyWord);
    EXPECT_EQ(scene->getWordErrorAlert()->getState(), WordErrorState::wrongWordAddOffered);

    // The add button sends the refused word, not what is typed by the time it is pressed.
    scene->removeLastLetter();
    // "tca" loses its last letter and gains "k", which makes the typed word "tck". It now differs
    // from the refused "tca", so the event's label shows which of the two was sent.
    spellInColumn(4, "k");
    ASSERT_EQ(scene->getCurrentWord(), "tck");
    scene->getWordErrorAlert()->addWord();
    const auto offered = eventsOf("OfferWord");
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].label, "tca");
}

// A joker is kept as "*" in the typed word and is resolved only on entry: "c*t" is matched against
// the dictionary and the word recorded is the match, "cat".
TEST_F(GameSceneTest, JokerWordTakesTheDictionaryForm) {
    GameScene* scene = enterLevel(1);
    pressOk();
    auto* c = dynamic_cast<LetterNode*>(scene->getNode(3, 0));
    auto* t = dynamic_cast<LetterNode*>(scene->getNode(3, 1));
    c->setLetter("c");
    t->setLetter("t");
    // touchHandled takes a position in the field node's own coordinates, the same ones getPosition
    // returns, so no conversion to world space is needed.
    scene->touchHandled(c->getPosition());
    // The any-letter hint's joker, then the last letter.
    scene->setCurrentWord(scene->getCurrentWord() + "*");
    scene->touchHandled(t->getPosition());
    ASSERT_EQ(scene->getCurrentWord(), "c*t");
    scene->enterWordIfPossible();
    EXPECT_EQ(scene->getEnteredWords(), std::vector<std::string>({"cat"}));
}

TEST_F(GameSceneTest, WonLevelRewardsSavesAndGoesOn) {
    GameScene* scene = enterLevel(4);
    pressOk();
    for (auto* task : tasks_)
        task->completesOnWord = true;
    // Only the first task gives points, so the base score below must be exactly 30 however many
    // tasks the level has.
    tasks_[0]->scores = 30;
    spellInColumn(2, "taco");
    scene->enterWordIfPossible();
    EXPECT_TRUE(scene->isGameOver());
    EXPECT_FALSE(scene->isEnabled());
    advance(scene->getMaxFallDuration() + 0.6f);

    // The first press took the count from 5 to 4 and the win put it back. This is checked after
    // the advance because the result is handled once the falls are over.
    EXPECT_EQ(lives(), 5) << "the life comes back";
    GameData* data = UserInfoManager::getInstance()->gameData();
    EXPECT_EQ(data->getLevel(), 5);
    EXPECT_EQ(scene->getRubyReward(), 1) << "first try";
    EXPECT_EQ(data->getInt(GameDataType::ruby), 1);
    EXPECT_EQ(scene->walkerGetScores().base, 30);
    // The play manager's own bonus is subtracted, leaving what the entered words added: the single
    // word "taco" gives 4 letters x 4 points = 16.
    EXPECT_EQ(scene->walkerGetScores().bonus - GamePlayManager::getInstance()->getScores().bonus, 16)
        << "4 points per letter of every word";
    EXPECT_EQ(storedInt(UserDefaultsItem::levelFirstTime), -1);
    const auto wins = eventsOf("Level");
    EXPECT_EQ(wins.back().action, "win");
    auto* alert = dynamic_cast<LevelCompletedAlert*>(alertWithTag(NodeTag::levelCompletedAlert));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->rubyCount, 1);
    EXPECT_EQ(alert->firstTry, 1.0f);

    // After the count-up the coins are added and already stored.
    advance(2.0f);
    EXPECT_TRUE(alert->coinsAdded());
    const int coins = data->getInt(GameDataType::coins);
    EXPECT_EQ(coins, scene->walkerGetScores().getAllScores());
    // A second record is loaded from the stored bytes and compared, because the live record would
    // show the new values even if nothing had been saved.
    GameData stored;
    stored.loadFromData(UserDefaultsManager::getInstance()->getDataValue(UserDefaultsItem::gameData, {}));
    EXPECT_EQ(stored.getInt(GameDataType::coins), coins);
    EXPECT_EQ(stored.getLevel(), 5);
    EXPECT_EQ(stored.getInt(GameDataType::ruby), 1);

    // OK counts down and the next level starts in the same scene.
    alert->okPressed();
    advance(2.0f);
    EXPECT_EQ(alertWithTag(NodeTag::levelCompletedAlert), nullptr);
    EXPECT_FALSE(scene->isGameOver());
    // With the flag cleared, the first press on the new level will take a life again.
    EXPECT_FALSE(scene->isLifeTaken());
    EXPECT_TRUE(scene->getEnteredWords().empty());
    EXPECT_EQ(scene->getColumns()[0].size(), 10u);
    EXPECT_NE(alertWithTag(NodeTag::taskAlert), nullptr);
}

TEST_F(GameSceneTest, LostLevelOffersToContinueWithRisingPrices) {
    GameScene* scene = enterLevel(4);
    pressOk();
    auto* offer = loseWithWord(2, "cat");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getPriceLabel()->getString(), "20");
    EXPECT_EQ(eventsOf("Level").back().action, "lose");

    // Too few rubies: the message says so over the offer, which stays for a second try.
    offer->rubyCallback(offer);
    advance(0.4f);
    TextAlert* shortOfRubies = notEnoughRubiesOnTop();
    ASSERT_NE(shortOfRubies, nullptr);
    EXPECT_EQ(alertWithTag(NodeTag::failedLevelAlert), offer);
    // The event marks the press, not the purchase: it is sent although the rubies were too few.
    // RubySpend stays empty because nothing was paid.
    EXPECT_EQ(eventsOf("Level").back().label, "continueForRuby");
    EXPECT_TRUE(eventsOf("RubySpend").empty());
    shortOfRubies->okPressed();
    advance(0.6f);
    EXPECT_EQ(topAlert(), offer);
    EXPECT_FALSE(scene->isEnabled());
    MoneyManager::getInstance()->add(MoneyType::ruby, 70);
    offer->rubyCallback(offer);
    advance(0.6f);
    EXPECT_EQ(alertWithTag(NodeTag::failedLevelAlert), nullptr);
    EXPECT_FALSE(scene->isGameOver());
    // 0 + 70 - 20 = 50, which also shows that the refused press before had taken nothing.
    EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getInt(GameDataType::ruby), 50);
    // The price goes up as soon as a continue is bought, from 20 to 40, and not when the next
    // offer is shown. The offer after the second loss then displays this value.
    EXPECT_EQ(GamePlayManager::getInstance()->increaseLimitPrice(), 40);
    EXPECT_TRUE(scene->isEnabled());

    // The next loss costs 40; giving up leads to the lose-life menu, restart plays the level again.
    offer = loseWithWord(3, "act");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getPriceLabel()->getString(), "40");
    offer->cancelPressed();
    advance(0.6f);
    // Giving up replaces the offer with a menu of another class, so a failed cast here would mean
    // that the offer or some other alert is still on the scene.
    auto* menu = dynamic_cast<ActionAlert*>(findAlert(scene));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getMenuItems().size(), 2u);
    menu->actionCallback(menu, ActionType::restartLevel);
    advance(0.4f);
    EXPECT_FALSE(scene->isGameOver());
    EXPECT_FALSE(scene->isLifeTaken());
    EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), 4);
    // The second attempt is no first try.
    advance(0.6f);
    // Closes the task alert that the restarted level shows again; the empty word after it is
    // enough to count as the first press of the new attempt.
    pressOk();
    scene->enterWordIfPossible();
    EXPECT_EQ(storedInt(UserDefaultsItem::levelFirstTime), -100);
    EXPECT_FALSE(scene->isFirstTry());
}

TEST_F(GameSceneTest, RestartDropsQueuedTaskLettersAndHiddenTilesComeBackVisible) {
    GameScene* scene = enterLevel(1);
    pressOk();
    // A tile that was hidden for an entry which never ran goes back to the pool hidden.
    auto* tile = dynamic_cast<LetterNode*>(scene->getNode(0, 9));
    // Row 9 is the top of the column. The restart takes the hidden tile back into the pool with
    // the rest of the board, and it has to be made visible when it is handed out again, or the new
    // board would have a hole.
    tile->setVisible(false);
    scene->restart(false);
    advance(0.7f);
    EXPECT_TRUE(scene->getLetterQueue().empty());
    for (const auto& column : scene->getColumns()) {
        for (GameNode* node : column)
            EXPECT_TRUE(node->isVisible());
    }
}

}  // namespace

namespace {

using scene_testing::GameSceneTest;

// Lists the entries' tags in menu order. A tag is the entry's ActionType as an int, which is why
// the expected menus below are written as plain numbers.
std::vector<int> menuActions(ActionAlert* menu) {
    std::vector<int> actions;
    for (const auto& item : menu->getMenuItems())
        actions.push_back(item->getTag());
    return actions;
}

TEST_F(GameSceneTest, GameMenuSwitchesSoundInPlaceAndCancelsTheLevel) {
    GameScene* scene = enterLevelFromHome(3);
    pressOk();
    // Gives the test a known start, whatever sound setting is stored. With the sound off the menu
    // carries the soundOff entry, and choosing it turns the sound on.
    SoundManager::getInstance()->setSoundOn(false);
    scene->showGameMenu();
    advance(0.3f);
    ActionAlert* menu = shownMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menuActions(menu), std::vector<int>({11, 12, 7}));
    menu->actionCallback(menu, ActionType::soundOff);
    EXPECT_TRUE(SoundManager::getInstance()->getSoundOn());
    // Only the first tag changes, from 11 to 10. The entry is exchanged inside the same menu and
    // the other two keep their places.
    EXPECT_EQ(menuActions(menu), std::vector<int>({10, 12, 7}));
    advance(0.3f);
    EXPECT_EQ(shownMenu(), menu) << "the switches keep the menu open";

    // Before the first press the level is left at once, without a question.
    menu->actionCallback(menu, ActionType::cancelLevel);
    advance(0.4f);
    EXPECT_EQ(findAlert(scene), nullptr);
    ASSERT_FALSE(eventsOf("Level").empty());
    EXPECT_EQ(eventsOf("Level").back().action, "cancel");
    EXPECT_EQ(eventsOf("Level").back().label, "3");
    EXPECT_TRUE(wentHome());
}

TEST_F(GameSceneTest, CancelAfterTheFirstPressAsksThenOffersTheLoseLifeMenu) {
    GameScene* scene = enterLevelFromHome(3);
    pressOk();
    // An empty word is refused but still counts as the first press, so from here on leaving the
    // level costs a life and has to be confirmed.
    scene->enterWordIfPossible();
    // The error panel needs 2.1 s to come, shake, stand and leave, so it is gone before the menu
    // opens.
    advance(2.5f);
    scene->showGameMenu();
    advance(0.3f);
    ActionAlert* menu = shownMenu();
    ASSERT_NE(menu, nullptr);
    menu->actionCallback(menu, ActionType::cancelLevel);
    advance(0.4f);
    auto* confirm = dynamic_cast<TextAlert*>(findAlert(scene));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getTextLabel()->getString(),
              LanguageManager::getString("GAME_CONFIRM_CANCEL_LEVEL_ALERT_TEXT"));
    confirm->okPressed();
    advance(0.4f);
    ActionAlert* loseLife = shownMenu();
    ASSERT_NE(loseLife, nullptr);
    EXPECT_EQ(menuActions(loseLife), std::vector<int>({8, 9}));
    EXPECT_EQ(eventsOf("Level").back().action, "cancel");
    // With no life left, restart goes home instead.
    while (LivesManager::getInstance()->canPlay())
        LivesManager::getInstance()->loseLife();
    // The lives run out while the menu is already open. Whether the level can be played has to be
    // decided when the entry is chosen, not when the menu was built.
    loseLife->actionCallback(loseLife, ActionType::restartLevel);
    advance(0.4f);
    // A restart clears this flag, as the lost-level test above shows, so finding it still set
    // proves that no new attempt began.
    EXPECT_TRUE(scene->isLifeTaken()) << "the level did not start again";
    EXPECT_TRUE(wentHome());
}

TEST_F(GameSceneTest, TaskAlertStacksItsRowsFromTheBottom) {
    enterLevel(1);
    TaskAlert* empty = TaskAlert::create();
    empty->setTaskDescriptions({});
    EXPECT_EQ(empty->getContentSize().width, 260);
    EXPECT_EQ(empty->getContentSize().height, 75) << "34 + 40, in whole 15-point strips";

    TaskAlert* alert = TaskAlert::create();
    engine::Node* firstIcon = engine::Node::create();
    engine::Node* secondIcon = engine::Node::create();
    // 200 letters and one more word cannot fit a 260-wide alert on one line, so the second row
    // must grow while the first stays on a single line.
    alert->setTaskDescriptions({{firstIcon, "Make 5 words"}, {secondIcon, std::string(200, 'w') + " long"}});
    std::vector<TaskAlertNode*> rows;
    // Rows are gathered in child order, which is the order of the descriptions, so rows[0] belongs
    // to the first task and stands lowest.
    for (engine::Node* child : alert->getChildren()) {
        if (auto* row = dynamic_cast<TaskAlertNode*>(child))
            rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getPosition(), engine::Vec2(0, 34));
    // Each row starts 5 above the top of the one below it, so the second sits at 34 + first height
    // + 5. The same sum gives the lower bound of the alert's height: 34, both rows, two gaps of 5,
    // and 40 on top.
    EXPECT_FLOAT_EQ(rows[1]->getPositionY(), 34 + rows[0]->getContentSize().height + 5);
    EXPECT_GT(rows[1]->getContentSize().height, rows[0]->getContentSize().height) << "the long text wraps";
    // The icon hangs 17 below its row's top edge. In a row made taller by wrapped text it stays at
    // the top instead of moving to the middle, and across it stands at 130, half of the alert's
    // 260.
    EXPECT_FLOAT_EQ(secondIcon->getPositionY(), rows[1]->getContentSize().height - 17);
    EXPECT_FLOAT_EQ(firstIcon->getPositionX(), 130);
    EXPECT_GE(alert->getContentSize().height,
              34 + rows[0]->getContentSize().height + rows[1]->getContentSize().height + 10 + 40);
}

}  // namespace

namespace {

using scene_testing::GameSceneTest;

// Gives null when the level has no button of this type. The tests pass the result straight to
// hintPressed, so the type has to be one of those from hintTypeAvailableHints.
HintButton* hintButton(GameScene* scene, HintType type) {
    for (HintButton* button : scene->getHintButtons()) {
        if (button->getHintType() == type)
            return button;
    }
    return nullptr;
}

// Free tiles holding the word's letters, in the bottom row.
void writeBottomRow(GameScene* scene, const std::string& letters) {
    // Letters go to columns 0, 1, 2 and so on, split by UTF-8 character so that a multi-byte
    // letter takes one tile. The word may have at most 6 letters, and the cells must hold letter
    // tiles: past column 5 getNode gives null and there is nothing to write to.
    int column = 0;
    for (const std::string& letter : engine::utf8Split(letters))
        dynamic_cast<LetterNode*>(scene->getNode(column++, 0))->setLetter(letter);
}

TEST_F(GameSceneTest, HintButtonsStandInTheirNodeWithTheirTags) {
    GameScene* scene = enterLevel(4);
    ASSERT_EQ(scene->getHintButtons().size(), hintTypeAvailableHints().size());
    for (size_t i = 0; i < scene->getHintButtons().size(); ++i)
        EXPECT_EQ(scene->getHintButtons()[i]->getPosition(), engine::Vec2(0, 39.0f * i));
    EXPECT_NE(nodeFindChildByTagRecursive(scene, nodeTagValue(NodeTag::wordHintButton)), nullptr);
    const std::vector<HintType> types = hintTypeAvailableHints();
    const auto index = std::find(types.begin(), types.end(), HintType::anyLetter) - types.begin();
    // The hints node stands at (298, 22) and its buttons are 39 apart, so the button at index 1
    // would be at y = 61.
    EXPECT_EQ(scene->getHintNodeWorldPos(HintType::anyLetter), engine::Vec2(298, 22 + 39.0f * index));
    // The enter button is 32.3 below the word line, which stands at y = 48 on this scene, so the
    // tip points to y = 15.7.
    EXPECT_EQ(scene->getWorldPosForTip(GameTipType::enterWord), engine::Vec2(160, 48 - 32.3f));
}

TEST_F(GameSceneTest, AnyLetterHintAddsAJokerUntilTheWordIsFull) {
    GameScene* scene = enterLevel(4);
    pressOk();
    // Two are added so that one is certainly left after the first use. The second press is then
    // refused because the word is full and not because the stock ran out.
    HintManager::getInstance()->addHints(HintType::anyLetter, 2);
    const int before = HintManager::getInstance()->count(HintType::anyLetter);
    spellInColumn(0, "ca");
    scene->hintPressed(hintButton(scene, HintType::anyLetter));
    EXPECT_EQ(scene->getCurrentWord(), "ca*");
    EXPECT_EQ(HintManager::getInstance()->count(HintType::anyLetter), before - 1);
    spellInColumn(1, "tackta");
    spellInColumn(2, "cat");
    // "ca" and the joker make 3 letters, "tackta" brings them to 9 and "cat" to 12, the longest
    // word the line takes.
    ASSERT_EQ(engine::utf8Length(scene->getCurrentWord()), 12u);
    scene->hintPressed(hintButton(scene, HintType::anyLetter));
    EXPECT_EQ(HintManager::getInstance()->count(HintType::anyLetter), before - 1)
        << "a full word uses no hint";
}

TEST_F(GameSceneTest, BonusHintsOfTheWornSetAreUsedWithoutOwnedOnes) {
    progress_.set = EquipmentSet::BEGINNER;
    GameScene* scene = enterLevel(4);
    pressOk();
    HintManager* hints = HintManager::getInstance();
    // Adding the negative of the owned count brings it to exactly 0, so the only hint left to use
    // is the one the worn set gives.
    hints->addHints(HintType::anyLetter, -hints->count(HintType::anyLetter));
    ASSERT_EQ(hints->bonusCount(HintType::anyLetter), 1);
    spellInColumn(0, "ca");
    scene->hintPressed(hintButton(scene, HintType::anyLetter));
    EXPECT_EQ(scene->getCurrentWord(), "ca*");
    EXPECT_EQ(hints->bonusCount(HintType::anyLetter), 0);
    advance(0.3f);
    // No purchase menu after the first press: a bonus hint counts as stock. Only the second press,
    // with both counts at 0, brings the menu up.
    EXPECT_EQ(shownMenu(), nullptr);
    scene->hintPressed(hintButton(scene, HintType::anyLetter));
    advance(0.3f);
    EXPECT_NE(shownMenu(), nullptr) << "with neither kind left the hints are offered for rubies";
}

TEST_F(GameSceneTest, WordHintTypesItsTilesOneByOneThenEnablesTheScene) {
    GameScene* scene = enterLevel(4);
    pressOk();
    // Every task gets the word, so the result does not depend on which of them the scene asks for
    // a hint.
    for (auto* task : tasks_)
        task->hintWords = {"cat"};
    writeBottomRow(scene, "cat");
    HintManager::getInstance()->addHints(HintType::word, 1);
    const int stock = HintManager::getInstance()->count(HintType::word);
    scene->hintPressed(hintButton(scene, HintType::word));
    EXPECT_FALSE(scene->isEnabled());
    // One tile every 0.05 s.
    advance(0.06f);
    // The typing timer fires at 0.05, 0.10, 0.15 and 0.20 s, and the checks fall 0.01 s after each
    // firing, at 0.06, 0.11, 0.16 and 0.21 s.
    EXPECT_EQ(scene->getCurrentWord(), "c");
    advance(0.05f);
    EXPECT_EQ(scene->getCurrentWord(), "ca");
    advance(0.05f);
    EXPECT_EQ(scene->getCurrentWord(), "cat");
    EXPECT_FALSE(scene->isEnabled()) << "enabled only at the firing after the last tile";
    advance(0.05f);
    EXPECT_TRUE(scene->isEnabled());
    // Disabling is counted, so an enabled scene alone is not enough: the count must be back at
    // exactly 0 for the next disable and enable pair to match.
    EXPECT_EQ(scene->getDisableCount(), 0);
    EXPECT_EQ(HintManager::getInstance()->count(HintType::word), stock - 1);
}

// The stock is looked at twice, at the press and again when the found word comes back. Here it
// runs out in between, so nothing may be typed, and the disable request made at the press still
// has to be returned.
TEST_F(GameSceneTest, WordHintThatCannotBeUsedAfterTheSearchGivesTheSceneBack) {
    GameScene* scene = enterLevel(4);
    pressOk();
    for (auto* task : tasks_) {
        task->hintWords = {"cat"};
        // The tasks now hold each hint request until answerHints is called with its index.
        // Requests from the level's start are cleared first, so the indices from 0 up are those of
        // the coming press.
        task->answerAtOnce = false;
        task->hintRequests.clear();
    }
    HintManager::getInstance()->addHints(HintType::word, 1);
    scene->hintPressed(hintButton(scene, HintType::word));
    EXPECT_FALSE(scene->isEnabled());
    // The hints are spent elsewhere while the search runs.
    while (HintManager::getInstance()->count(HintType::word) > 0)
        ASSERT_TRUE(HintManager::getInstance()->useHint(HintType::word));
    for (auto* task : tasks_) {
        for (size_t i = 0; i < task->hintRequests.size(); ++i)
            task->answerHints(i);
    }
    advance(0.1f);
    EXPECT_TRUE(scene->isEnabled());
    EXPECT_EQ(scene->getCurrentWord(), "");
}

TEST_F(GameSceneTest, AWordHintAnsweredAfterARestartGivesTheSceneBack) {
    GameScene* scene = enterLevel(4);
    pressOk();
    // The reference keeps each task alive across the restart, after which its held requests are
    // still answered. The number beside it is how many requests the task had before the press, so
    // that the loop below can skip them.
    std::vector<std::pair<engine::RefPtr<play_testing::GameOverTask>, size_t>> asked;
    for (auto* task : tasks_) {
        task->hintWords = {"cat"};
        task->answerAtOnce = false;
        asked.emplace_back(task, task->hintRequests.size());
    }
    HintManager::getInstance()->addHints(HintType::word, 1);
    const int disabled = scene->getDisableCount();
    scene->hintPressed(hintButton(scene, HintType::word));
    // The press adds one disable request of its own. If the late answer did not return it, the
    // scene would stay disabled for good after the restart.
    ASSERT_EQ(scene->getDisableCount(), disabled + 1);
    scene->restart(false);
    advance(1.0f);
    // Only the answers to the hint press, which the restart left waiting.
    for (auto& [task, before] : asked) {
        for (size_t i = before; i < task->hintRequests.size(); ++i)
            task->answerHints(i);
    }
    advance(0.5f);
    EXPECT_EQ(scene->getCurrentWord(), "") << "nothing is typed on the new board";
    EXPECT_NE(alertWithTag(NodeTag::wordHintFailedAlert), nullptr);
    // More than one alert can be up, the failed-hint message and the new attempt's task alert
    // among them. Each has to be closed, as does the tip, before the last check can speak for the
    // hint's own request.
    while (findAlert(scene) != nullptr)
        pressOk();
    closeTip();
    EXPECT_TRUE(scene->isEnabled());
}

TEST_F(GameSceneTest, ALeavingSceneKeepsTheLiveLevelOfAnother) {
    // The extra reference keeps the first scene alive after runWithScene has replaced it. It is
    // thus destroyed only when the pointer is cleared below, with the second scene already
    // running.
    engine::RefPtr<GameScene> old(enterLevel(4));
    GameScene* live = GameScene::create();
    live->setup();
    director().runWithScene(live);
    step(0);
    advance(1.1f);
    ASSERT_EQ(GamePlayManager::getInstance()->gameScene, live);
    const auto tasks = GamePlayManager::getInstance()->getTasks();
    ASSERT_FALSE(tasks.empty());
    // The old scene's destructor runs here. The play manager is shared, so the destructor must
    // leave the scene pointer and the task list alone once they belong to another scene.
    old = nullptr;
    EXPECT_EQ(GamePlayManager::getInstance()->gameScene, live);
    EXPECT_EQ(GamePlayManager::getInstance()->getTasks(), tasks);
}

TEST_F(GameSceneTest, WordHintWithoutStockOffersToBuyHints) {
    GameScene* scene = enterLevel(4);
    pressOk();
    while (HintManager::getInstance()->count(HintType::word) > 0)
        HintManager::getInstance()->useHint(HintType::word);
    scene->hintPressed(hintButton(scene, HintType::word));
    advance(0.3f);
    ActionAlert* menu = shownMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menuActions(menu), std::vector<int>({18, 19, 20}));
    MoneyManager::getInstance()->add(MoneyType::ruby, 5);
    // A word hint costs 5 rubies, so the 5 just added are spent to the last one and the next press
    // of the same entry cannot be paid.
    menu->actionCallback(menu, ActionType::wordHintForRuby);
    EXPECT_EQ(HintManager::getInstance()->count(HintType::word), 1);
    EXPECT_EQ(MoneyManager::getInstance()->getCount(MoneyType::ruby), 0);
    advance(0.2f);

    // Too few rubies: the message says so over the menu, which stays for a purchase the rubies cover.
    engine::AnalyticsPlugin::instance().clearRecords();
    menu->actionCallback(menu, ActionType::wordHintForRuby);
    EXPECT_EQ(HintManager::getInstance()->count(HintType::word), 1) << "too few rubies";
    advance(0.4f);
    TextAlert* shortOfRubies = notEnoughRubiesOnTop();
    ASSERT_NE(shortOfRubies, nullptr);
    // The press is logged although it bought nothing; only a paid purchase sends RubySpend.
    ASSERT_EQ(eventsOf("Hint").size(), 1u);
    EXPECT_EQ(eventsOf("Hint").back().action, "hintForRuby");
    EXPECT_TRUE(eventsOf("RubySpend").empty());
    shortOfRubies->okPressed();
    advance(0.6f);
    EXPECT_EQ(topAlert(), menu);
    // The any-letter hint costs 2, so with 2 added the same open menu completes a purchase after
    // the refusal.
    MoneyManager::getInstance()->add(MoneyType::ruby, 2);
    menu->actionCallback(menu, ActionType::anyLetterHintForRuby);
    EXPECT_EQ(MoneyManager::getInstance()->getCount(MoneyType::ruby), 0);
    EXPECT_EQ(notEnoughRubiesOnTop(), nullptr);
}

TEST_F(GameSceneTest, WordTaskTipTypesItsWordWithItsOwnDisableRequest) {
    GameScene* scene = enterLevel(1);
    pressOk();
    for (auto* task : tasks_)
        task->hintWords = {"cat"};
    writeBottomRow(scene, "cat");
    // Noted before the tip starts, because the tip adds a request of its own for the time it
    // types. The count must return to this value, neither above it nor below.
    const int before = scene->getDisableCount();
    scene->showNextGamePlayTip({});
    step(0);
    advance(0.06f);
    EXPECT_FALSE(scene->isEnabled()) << "no input while the word is typed";
    advance(0.3f);
    EXPECT_EQ(scene->getCurrentWord(), "cat");
    EXPECT_EQ(scene->getDisableCount(), before);
}

// inputHint relies on a disable request made by its caller and returns it when the typing ends.
// The second word starts at 0.06 s, when one letter of "cat" is in, so the first typing never
// reaches its end. Its request has to be returned all the same, and its letter dropped: the word
// is "act" and not "cact".
TEST_F(GameSceneTest, AHintTypedOverAnotherTypingGivesBackBothDisableRequests) {
    GameScene* scene = enterLevel(1);
    pressOk();
    writeBottomRow(scene, "cat");
    const int before = scene->getDisableCount();
    scene->setEnabled(false);
    scene->inputHint("cat", false);
    advance(0.06f);
    scene->setEnabled(false);
    scene->inputHint("act", false);
    advance(0.5f);
    EXPECT_EQ(scene->getCurrentWord(), "act");
    EXPECT_EQ(scene->getDisableCount(), before);
    EXPECT_TRUE(scene->isEnabled());
}

}  // namespace

namespace {

using scene_testing::GameSceneTest;

// The built English dictionary and the game's own task and barrier classes.
class RealDictionaryGameSceneTest : public GameSceneTest {
  protected:
    bool realDictionary() const override { return true; }
    // The real classes are connected after the base set-up, so their creators are the ones in
    // force when the test enters its level.
    void SetUp() override {
        GameSceneTest::SetUp();
        connectTaskClasses();
        connectBarrierClasses();
    }
};

TEST_F(RealDictionaryGameSceneTest, LevelPlaysFromCompositionToItsResult) {
    GameScene* scene = enterLevel(1);
    pressOk();
    advance(0.5f);
    closeTip();
    for (int c = 0; c < 6; ++c)
        ASSERT_EQ(scene->getColumns()[c].size(), 10u);
    const std::vector<BaseTask*> tasks = GamePlayManager::getInstance()->getTasks();
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0]->getTaskType(), TaskType::Tiles);
    ASSERT_EQ(tasks[1]->getTaskType(), TaskType::WordsMinLength);
    const int words = tasks[1]->leftCount();
    ASSERT_GT(words, 0);

    spellInColumn(3, "house");
    scene->enterWordIfPossible();
    EXPECT_EQ(scene->getEnteredWords(), std::vector<std::string>({"house"}));
    EXPECT_TRUE(scene->getCurrentWord().empty());
    EXPECT_EQ(tasks[1]->leftCount(), words - 1) << "a five-letter word counts";

    // The floor tiles of level 1 outlast its word limit: once the words run out, the level is lost.
    for (int entered = 1; entered < 40 && !scene->isGameOver(); ++entered) {
        // One word is already in, so the count starts at 1. The level ends by itself after the
        // 20th word; the bound of 40 only keeps a level that never ends from looping forever. Each
        // pass waits for the falls, so the next word is spelled on a board at rest.
        advance(scene->getMaxFallDuration() + 0.5f);
        spellInColumn(3, "house");
        scene->enterWordIfPossible();
    }
    advance(scene->getMaxFallDuration() + 3.0f);
    // The two tasks end differently: all the words were made, but floor tiles remain. One
    // unfinished task is enough to lose, and the stored level stays at 1.
    EXPECT_TRUE(tasks[1]->completed());
    EXPECT_FALSE(tasks[0]->completed());
    EXPECT_EQ(scene->getEnteredWords().size(), 20u);
    EXPECT_NE(alertWithTag(NodeTag::failedLevelAlert), nullptr);
    EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), 1);
}

TEST_F(GameSceneTest, SetBonusesAddRubiesToAWin) {
    progress_.bonuses[SetBonusType::RUBIES_FIRST_TRY] = 1.5f;
    progress_.bonuses[SetBonusType::RUBIES_EVERY_LEVEL] = 2;
    GameScene* scene = enterLevel(4);
    pressOk();
    for (auto* task : tasks_)
        task->completesOnWord = true;
    spellInColumn(2, "cat");
    scene->enterWordIfPossible();
    advance(scene->getMaxFallDuration() + 0.6f);
    // A plain first-try win pays 1 ruby, as the win test above shows. The two bonuses of 1.5 and 2
    // raise it to a whole 5, and each sends an event of its own, the first-try one before the
    // other.
    EXPECT_EQ(scene->getRubyReward(), 5);
    EXPECT_EQ(MoneyManager::getInstance()->getCount(MoneyType::ruby), 5);
    std::vector<std::string> labels;
    for (const auto& event : eventsOf("EquipmentSet"))
        labels.push_back(event.label);
    EXPECT_EQ(labels,
              std::vector<std::string>({"extraRybyLevelCompletionFirstTry", "extraRybyLevelCompletion"}));
}

// One more than the largest int would overflow, which is undefined for a signed value. The win is
// therefore counted without moving the level on.
TEST_F(GameSceneTest, TheHighestLevelWonIsPlayedAgain) {
    GameScene* scene = enterLevel(std::numeric_limits<int>::max());
    pressOk();
    for (auto* task : tasks_)
        task->completesOnWord = true;
    spellInColumn(2, "taco");
    scene->enterWordIfPossible();
    advance(scene->getMaxFallDuration() + 0.6f);
    EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), std::numeric_limits<int>::max());
}

TEST_F(GameSceneTest, RestoredRecordGivesTheTakenLifeBackAndStartsItsLevel) {
    GameScene* scene = enterLevel(4);
    pressOk();
    // Nothing has been taken yet, so the refresh must not hand out a life. Only a life taken in
    // the current attempt is given back, as the second refresh below does, from 4 to 5.
    scene->refreshGameData();
    EXPECT_EQ(lives(), 5) << "no life was taken yet";
    advance(1.0f);
    pressOk();
    scene->enterWordIfPossible();
    EXPECT_EQ(lives(), 4);
    advance(2.5f);
    // Stands for a restored record: the level in it differs from the one being played, and the
    // refresh has to start that level.
    UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, 9);
    scene->refreshGameData();
    EXPECT_EQ(lives(), 5);
    EXPECT_FALSE(scene->isLifeTaken());
    advance(1.0f);
    EXPECT_NE(alertWithTag(NodeTag::taskAlert), nullptr);
    // The single event is from entering the level. Both refreshes restarted play and neither added
    // another.
    EXPECT_EQ(eventsOf("Level").size(), 1u) << "a restart sends no start event";
}

}  // namespace

namespace {

using scene_testing::GameSceneTest;

class TestCover : public CoverNode {
  public:
    TestCover() = default;
};

// A barrier that lays one letters-only cover on the bottom-left cell whenever the board is filled.
class CoveringBarrier : public play_testing::ScriptedBarrier {
  public:
    CoveringBarrier() = default;
    static BaseBarrier* make() { return engine::createInitialized<CoveringBarrier>(); }
    // Hands the cover out once and then nothing until reset is called, so asking again while the
    // same board is filled does not lay a second cover on the cell.
    std::vector<GameNode*> addNodes() override {
        if (handedOut)
            return {};
        handedOut = true;
        auto* cover = engine::createInitialized<TestCover>();
        cover->owner = this;
        cover->gamePos = {0, 0};
        nodes.push_back(cover);
        // A reference of the barrier's own, so that the cover outlives its removal from the tile.
        cover->retain();
        return {cover};
    }
    // A restart depends on this: with the flag cleared, the next filling of the board gets a cover
    // again.
    void reset() override { handedOut = false; }
    bool handedOut = false;
};

TEST_F(GameSceneTest, CoverLocksItsTileAndLeavesWithTheBoard) {
    // Each barrier type gets this creator before the level is entered, so the level is played with
    // this barrier whichever type it asks for.
    for (BarrierType kind : barrierTypeAllTypesExcept({}))
        barrierTypeSetCreator(kind, &CoveringBarrier::make);
    GameScene* scene = enterLevel(6);
    pressOk();
    advance(0.5f);
    auto* covered = dynamic_cast<LetterNode*>(scene->getNode(0, 0));
    ASSERT_NE(covered, nullptr);
    EXPECT_EQ(covered->lockState, 1);
    // The covered tile is the one missing from the 60.
    EXPECT_EQ(scene->usableLetters().size(), 59u);
    scene->touchHandled(covered->getPosition());
    EXPECT_TRUE(scene->getSelectedLetters().empty()) << "a covered letter is not selected";

    // Restarted, every pool tile comes back without the old cover.
    scene->restart(false);
    advance(1.0f);
    // Counts covers over the whole board. A tile that came out of the pool with its old cover
    // still attached would bring the total to 2, as the barrier lays a new one after the restart.
    int covers = 0;
    for (const auto& column : scene->getColumns()) {
        for (GameNode* node : column) {
            for (engine::Node* child : node->getChildren())
                covers += dynamic_cast<CoverNode*>(child) != nullptr;
        }
    }
    EXPECT_EQ(covers, 1) << "only the cover the barrier hands out again";
}

// A word can be spelled while another column is still falling. When the falls end, its letters are
// checked again: the tile locked in the meantime is deselected and the word is made anew from the
// remaining ones, so "cat" becomes "ct".
TEST_F(GameSceneTest, TileCoveredAfterTheFallsLeavesTheWord) {
    GameScene* scene = enterLevel(4);
    pressOk();
    spellInColumn(0, "cat");
    scene->enterWordIfPossible();
    // Spelled while the board falls; a spread then covers the middle tile.
    const std::vector<LetterNode*> tiles = spellInColumn(3, "cat");
    ASSERT_EQ(scene->getCurrentWord(), "cat");
    // The hook runs when the falls are over and stands in for a spread. It captures the tile's
    // pointer by value, so it does not depend on the vector.
    tasks_.front()->afterFalls = [covered = tiles[1]] { covered->lockState = 1; };
    advance(scene->getMaxFallDuration() + 0.5f);
    EXPECT_FALSE(tiles[1]->getSelected());
    EXPECT_EQ(scene->getSelectedLetters(), std::vector<LetterNode*>({tiles[0], tiles[2]}));
    EXPECT_EQ(scene->getCurrentWord(), "ct");
}

// A barrier whose covers, laid by the test, spread onto a free letter after every word.
class SpreadingCoverBarrier : public play_testing::SpreadingBarrier, public GameSceneProtocol {
  public:
    SpreadingCoverBarrier() = default;
    // The covers are kept here as plain pointers, so whatever is still listed is handed to
    // removeExtraNodes when the barrier goes.
    ~SpreadingCoverBarrier() override { removeExtraNodes(covers); }
    static BaseBarrier* make() { return engine::createInitialized<SpreadingCoverBarrier>(); }
    // The flag is cleared before the cover is added, so each time it is set one cover is laid,
    // even if several rounds of falls follow the same word.
    void gameNodesFallingFinished() override {
        if (!spreadFlag)
            return;
        spreadFlag = false;
        addCoverNodeIfPossible(engine::createInitialized<FallingCover>(), covers, {});
    }
    // Lays a cover by hand in three steps that belong together: the child node that is drawn, the
    // tile's lock state that takes its letter out of use, and the entry in covers that the spread
    // and the destructor work from.
    void cover(GameNode* object) {
        auto* cover = engine::createInitialized<FallingCover>();
        object->addChild(cover, CoverNode::kCoverZOrder);
        object->lockState = cover->lockKind;
        covers.push_back(cover);
    }

    class FallingCover : public CoverNode {
      public:
        // Set in the constructor so that covers laid by the test and those added by the spread
        // lock their tiles in the same way.
        FallingCover() { lockKind = 2; }
    };
    std::vector<GameNode*> covers;
};

TEST_F(GameSceneTest, ASpreadDownToThreeUsableLettersLosesAndTheContinueGivesLettersBack) {
    for (BarrierType kind : barrierTypeAllTypesExcept({}))
        barrierTypeSetCreator(kind, &SpreadingCoverBarrier::make);
    GameScene* scene = enterLevel(6);
    pressOk();
    advance(0.5f);
    auto* spreading =
        dynamic_cast<SpreadingCoverBarrier*>(GamePlayManager::getInstance()->getBarriers().front());
    ASSERT_NE(spreading, nullptr);
    const std::vector<LetterNode*> word = spellInColumn(0, "cat");
    GameNode* spared = scene->getNode(5, 9);
    // Covers 60 - 3 - 1 = 56 tiles, leaving free the word and one letter in the far corner.
    // Entering the word swaps its 3 tiles for 3 new ones, so 4 letters are usable; the spread
    // takes one, and with 3 left the level is lost.
    for (const auto& column : scene->getColumns()) {
        for (GameNode* node : column) {
            if (node != spared && std::find(word.begin(), word.end(), node) == word.end())
                spreading->cover(node);
        }
    }
    scene->enterWordIfPossible();
    ASSERT_EQ(scene->getEnteredWords().size(), 1u);
    EXPECT_EQ(scene->usableLetters().size(), 4u) << "the spared letter and three new ones";
    // The falls and the spread, then the result's own wait and the alert moving in.
    advance(2 * scene->getMaxFallDuration() + 1.5f);
    EXPECT_EQ(scene->usableLetters().size(), 3u) << "one was covered by the spread";
    auto* offer = dynamic_cast<RubyAdAlert*>(alertWithTag(NodeTag::failedLevelAlert));
    ASSERT_NE(offer, nullptr);

    MoneyManager::getInstance()->add(MoneyType::ruby, 100);
    offer->rubyCallback(offer);
    advance(0.6f);
    EXPECT_FALSE(scene->isGameOver());
    EXPECT_GE(scene->usableLetters().size(), 6u) << "enough letters to spell a word after the continue";
}

}  // namespace

namespace {

using scene_testing::GameSceneTest;

TEST_F(GameSceneTest, TallSceneKeepsItsControlsInsideTheSafeArea) {
    director().setFrameSize({320, 640});
    director().setDesignResolutionSize(320, 480, engine::ResolutionPolicy::FixedWidth);
    // The area leaves 20 points free at the bottom and 640 - 620 = 20 at the top. It is static and
    // shared by all scenes, so it is set before the level is built and put back right after, which
    // also shows that the layout needs it only while entering.
    BaseScene::safeArea = engine::Rect(0, 20, 320, 600);
    GameScene* scene = enterLevel(4);
    BaseScene::safeArea = engine::Rect();
    ASSERT_EQ(scene->getContentSize(), engine::Size(320, 640));
    EXPECT_EQ(scene->getTaskNode()->getPosition(), engine::Vec2(50, 640 - 73 - 20));
    EXPECT_EQ(scene->getGameFieldNode()->getPosition(), engine::Vec2(160, 320));
    EXPECT_EQ(scene->getHintNodeWorldPos(hintTypeAvailableHints().front()), engine::Vec2(298, 22 + 20));
    EXPECT_EQ(scene->getWorldPosForTip(GameTipType::enterWord), engine::Vec2(160, 320 - 192 - 32.3f));
    // The words-left counter's panels end the border offset in from the right edge, clear of the board.
    const std::vector<DigitCounterNode*>& digits = scene->getLimitCounter()->getDigits();
    // Converts two opposite corners to world space, so the box includes any scaling of the
    // counter, which the content size alone would miss.
    const auto panelBox = [](DigitCounterNode* digit) {
        engine::Sprite* panel = digit->getPanelSprite();
        const engine::Size size = panel->getContentSize();
        const engine::Vec2 low = panel->convertToWorldSpace({0, 0});
        const engine::Vec2 high = panel->convertToWorldSpace({size.width, size.height});
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    EXPECT_LE(panelBox(digits.back()).maxX(), 320 - POS::BORDER_OFFSET + 0.01f);
    // The board's cells reach 6 x 34 / 2 = 102 right of the centre at 160, which is x = 262. The
    // panel must start beyond that plus the margin; the 0.01 absorbs float rounding.
    EXPECT_GE(panelBox(digits.front()).minX(), 160 + 102 + 2 + POS::SHADOW_OFFSET - 0.01f);
    EXPECT_LT(panelBox(digits.back()).maxY(), scene->getTaskNode()->getPositionY());
}

}  // namespace

namespace {

using scene_testing::GameSceneTest;

// The offer alert's video button against the simulated networks, whose loads and videos run on the shared
// clock rather than on the scene's frames.
class VideoContinueGameSceneTest : public GameSceneTest {
  protected:
    // The music files the level may play, so the recording back end has something to play.
    void SetUp() override {
        // Runs first because the files are written into root_, which the base fixture provides.
        GameSceneTest::SetUp();
        for (const char* file : {"music_home.ogg", "music_game.ogg", "music_task_boss.ogg"})
            std::ofstream(root_.file(file)) << "sound";
    }
    // Moves the clock the networks use, then runs a frame of zero length so that the scene takes
    // in what came due while its own animations stand still.
    void passClock(double seconds) {
        clock_->advanceSeconds(seconds);
        step(0);
    }

    // Tells music from sound effects by the loop flag, so a click that is still sounding does not
    // count.
    bool musicPlaying() const {
        for (const auto& [id, instance] : audio_->playing()) {
            if (instance.loop)
                return true;
        }
        return false;
    }

    // Presses with a real touch at the button's centre, so the button must be visible and not
    // covered; calling its callback would skip both conditions.
    void pressVideoButton(RubyAdAlert* offer) {
        BaseButton* button = offer->getAdButton();
        const engine::Size size = button->getContentSize();
        tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
    }

    // Follows what the scene's words-left counter is told.
    void watchLimit() {
        // Wraps the callback that is already installed and still calls it, so the counter on
        // screen keeps working. It has to run after enterLevel, or the scene's own callback would
        // not be there to wrap.
        GamePlayManager* play = GamePlayManager::getInstance();
        play->limitChangedCallback = [this, shown = play->limitChangedCallback](BaseLimit* limit) {
            limitValue_ = limit->value();
            shown(limit);
        };
    }

    // Level 4 lost for want of words on its first one: the offer to continue that comes up.
    RubyAdAlert* loseLevelFour() {
        // The order matters: the watcher is put in before the word is entered, because limitValue_
        // is only filled by a change of the limit and stays at -1 until then.
        enterLevel(4);
        pressOk();
        watchLimit();
        return loseWithWord(2, "cat");
    }

    int limitValue_ = -1;
};

TEST_F(VideoContinueGameSceneTest, RewardedVideoContinuesTheLevelAndAnUnrewardedOneDoesNot) {
    auto* offer = loseLevelFour();
    ASSERT_NE(offer, nullptr);
    GameScene* scene = scene_;
    EXPECT_EQ(offer->getAdButton()->isVisible(), AdManager::getInstance()->isAvailableRewarded());
    passClock(2);
    ASSERT_TRUE(AdManager::getInstance()->isAvailableRewarded());
    EXPECT_TRUE(offer->getAdButton()->isVisible()) << "the loaded video shows the button";
    const int limitBefore = limitValue_;
    ASSERT_GE(limitBefore, 0);
    ASSERT_TRUE(musicPlaying());

    struct Case {
        bool rewarded;
        const char* name;
    };
    // Unrewarded first: the offer must still be there for the second video.
    for (const Case& entry : {Case{false, "closed without reward"}, Case{true, "rewarded"}}) {
        SCOPED_TRACE(entry.name);
        game_testing::setVideosRewarded(entry.rewarded);
        ASSERT_TRUE(offer->getAdButton()->isVisible());
        pressVideoButton(offer);
        advance(0.6f);
        EXPECT_FALSE(musicPlaying()) << "the music pauses for the video";
        passClock(engine::SimulatedVideoNetwork::kVideoSeconds);
        advance(0.6f);
        EXPECT_TRUE(musicPlaying());
        EXPECT_EQ(scene->adContinueUsed, entry.rewarded);
        EXPECT_EQ(scene->isGameOver(), !entry.rewarded);
        // The reward is 5 more words. A video closed early must leave the limit as it was, with
        // the level still lost and the same offer on screen.
        EXPECT_EQ(limitValue_, entry.rewarded ? limitBefore + 5 : limitBefore);
        if (!entry.rewarded) {
            EXPECT_EQ(alertWithTag(NodeTag::failedLevelAlert), offer);
            EXPECT_FALSE(scene->isEnabled());
            EXPECT_EQ(offer->getAdButton()->isVisible(), AdManager::getInstance()->isAvailableRewarded());
            // The played network loads its next video; the other one may still be ready.
            passClock(60);
        }
    }
    EXPECT_EQ(alertWithTag(NodeTag::failedLevelAlert), nullptr);
    EXPECT_EQ(findAlert(scene), nullptr) << "no lose-life menu after a continue";
    EXPECT_TRUE(scene->isEnabled());
    EXPECT_EQ(scene->getEnteredWords(), std::vector<std::string>({"cat"}));
    std::vector<std::string> continues;
    for (const auto& event : eventsOf("Level")) {
        if (event.action == "continue")
            continues.push_back(event.label);
    }
    // Two entries for one real continue: the event is sent for each press of the button, whether
    // or not the video pays off.
    EXPECT_EQ(continues, std::vector<std::string>({"continueForAd", "continueForAd"}));
    EXPECT_EQ(eventsOf("WatchAd").size(), 2u);

    // The next loss of the attempt offers no second video.
    offer = loseWithWord(3, "act");
    ASSERT_NE(offer, nullptr);
    // A minute is enough for the networks to load again, so the hidden button means the attempt's
    // video continue is used up and not that no video is ready.
    passClock(60);
    EXPECT_FALSE(offer->getAdButton()->isVisible());
}

TEST_F(VideoContinueGameSceneTest, TheVideoCoversTheLostLevelAndItsOfferUntilItEnds) {
    auto* offer = loseLevelFour();
    ASSERT_NE(offer, nullptr);
    GameScene* scene = scene_;
    passClock(2);
    ASSERT_TRUE(offer->getAdButton()->isVisible());
    // Far more than a continue costs, so if the tap on the rubies button got through, the purchase
    // would succeed and the balance would show it.
    MoneyManager::getInstance()->add(MoneyType::ruby, 1000);
    const int limitBefore = limitValue_;

    pressVideoButton(offer);
    // A press of the rubies button under the cover continues nothing.
    const engine::Size size = offer->getRubyButton()->getContentSize();
    tap(offer->getRubyButton()->convertToWorldSpace({size.width / 2, size.height / 2}));
    advance(0.6f);
    EXPECT_EQ(MoneyManager::getInstance()->getCount(MoneyType::ruby), 1000);
    EXPECT_TRUE(scene->isGameOver());
    VideoCoverNode* cover = game_testing::videoCoverOn(scene);
    ASSERT_NE(cover, nullptr);
    // The last child is drawn over the others, so the cover lies above the offer as well as the
    // board.
    EXPECT_EQ(scene->getChildren().back(), cover);
    // Still at the full 5: the 0.6 s above were frames of the scene, while the countdown follows
    // the shared clock, which has not moved since the press.
    EXPECT_EQ(cover->getSecondsLabel()->getString(), "5");

    passClock(engine::SimulatedVideoNetwork::kVideoSeconds);
    advance(0.6f);
    EXPECT_EQ(game_testing::videoCoverOn(scene), nullptr);
    EXPECT_FALSE(scene->isGameOver());
    EXPECT_EQ(limitValue_, limitBefore + 5) << "one continue, the video's";
}

}  // namespace
