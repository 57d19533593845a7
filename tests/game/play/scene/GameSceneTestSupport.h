#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/scene/AssetPaths.h"
#include "game/app/ActionAlert.h"
#include "game/app/AnimationUtils.h"
#include "game/app/ModalNode.h"
#include "game/app/MoneyManager.h"
#include "game/app/NodeTag.h"
#include "game/app/TextAlert.h"
#include "game/app/TipNodes.h"
#include "game/app/UserDefaultsManager.h"
#include "game/app/UserInfoManager.h"
#include "game/play/GameNode.h"
#include "game/play/GamePlayManager.h"
#include "game/play/GamePlayTipsManager.h"
#include "game/play/GameScene.h"
#include "game/play/HintManager.h"
#include "game/play/LetterNode.h"
#include "game/play/PlayProgress.h"
#include "game/play/WordErrorAlert.h"
#include "game/progress/LivesManager.h"
#include "game/progress/RubyAdAlert.h"
#include "game/words/DatabaseManager.h"
#include "game/words/LanguageManager.h"
#include "tests/engine/support/TemporaryDirectory.h"
#include "tests/game/play/PlayTestSupport.h"
#include "tests/game/support/PlainScene.h"
#include "tests/game/support/VideoNetworks.h"
#include "tests/game/ui/TopModalLayer.h"
#include "tests/game/ui/UiTest.h"
#include "tests/game/words/DictionaryTestSupport.h"

namespace scene_testing {

// The level scene on the null renderer with the built pictures and texts, a small English dictionary
// of its own, scripted tasks for every kind, a manual clock and a fresh install.
class GameSceneTest : public ui_testing::UiTest {
  public:
    // The first alert shown over the scene (the word-error panel is not one of them).
    static BaseAlert* findAlert(engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* alert = dynamic_cast<BaseAlert*>(child);
                alert != nullptr && !dynamic_cast<WordErrorAlert*>(child))
                return alert;
            if (BaseAlert* inner = findAlert(child))
                return inner;
        }
        return nullptr;
    }

  protected:
    void SetUp() override {
        engine::Device::instance().setLanguageOverride("en");
        UiTest::SetUp();
        const std::string built = QM_BUILT_ASSETS_DIR;
        std::filesystem::create_directories(root_.file("localization"));
        for (Language language : languageAllValues(LanguagePart::app)) {
            const std::string texts = "localization/" + languageCode(language) + ".json";
            std::filesystem::copy_file(built + "/" + texts, root_.file(texts));
        }
        if (realDictionary()) {
            std::filesystem::create_directories(root_.file("database"));
            std::filesystem::copy_file(built + "/database/en.db", root_.file("database/en.db"));
        } else {
            words_testing::writeWordDatabase(root_.file("database/en.db"), words(),
                                             words_testing::fixtureLetters());
        }
        engine::FileUtils::instance().setResourceRoot(root_.path());
        engine::FileUtils::instance().setSearchPaths({});
        engine::setAssetPathResolver([built](const std::string& name) {
            for (const char* folder : {"/images/x4/", "/sounds/", "/"}) {
                const std::string path = built + folder + name;
                if (std::filesystem::is_regular_file(path))
                    return path;
            }
            return std::string();
        });
        clock_ = std::make_shared<engine::ManualClockSource>(1784548800LL * 1000, 1000 * 1000);
        engine::Clock::instance().setSource(clock_);
        game_testing::resetVideoNetworks();
        LanguageManager::resetInstance();
        LanguageManager::getInstance()->setLanguage(Language::en, LanguagePart::game);
        DatabaseManager::getInstance()->setCloudWordsLookup({});
        DatabaseManager::getInstance()->setTaskFit({});
        DatabaseManager::getInstance()->setupLanguage();
        UserInfoManager::resetInstance();
        MoneyManager::resetInstance();
        LivesManager::resetInstance();
        PlayProgress::setCurrent(&progress_);
        HintManager::resetInstance();
        GamePlayTipsManager::resetInstance();
        if (!realDictionary()) {
            for (TaskType kind : taskTypeAllTypesExcept({}))
                taskTypeSetCreator(kind, &makeTask);
        }
        tasks_.clear();
    }

    void TearDown() override {
        game_testing::resetVideoNetworks();
        director().reset();
        play_testing::clearPlay();
        HintManager::resetInstance();
        GamePlayTipsManager::resetInstance();
        LivesManager::resetInstance();
        MoneyManager::resetInstance();
        UserInfoManager::resetInstance();
        engine::Clock::instance().setSource(nullptr);
        UiTest::TearDown();
        engine::Device::instance().setLanguageOverride("");
    }

    // The built English database and only the task classes the game has, instead of the small word list and
    // scripted tasks.
    virtual bool realDictionary() const { return false; }

    static std::vector<words_testing::FixtureWord> words() {
        return {{"cat", 1},  {"act", 1}, {"tack", 1}, {"taco", 1}, {"coast", 1}, {"cast", 1},
                {"sack", 1}, {"kit", 1}, {"tic", 1},  {"oak", 1},  {"ask", 1},   {"tab", 0}};
    }

    // Every composed task is a scripted one the test can steer, also to end the game.
    static BaseTask* makeTask() {
        auto* task = static_cast<play_testing::GameOverTask*>(play_testing::GameOverTask::make());
        task->calls = &calls_;
        tasks_.push_back(task);
        return task;
    }

    // Builds the scene as the push transition does and lets it come in and fill its board.
    GameScene* enterLevel(int level = 1) {
        UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, level);
        scene_ = GameScene::create();
        scene_->setup();
        director().runWithScene(scene_);
        step(0);
        // Controls slide in (0.15 s), the board pops in (0.6 s), the task alert moves in (0.2 s).
        advance(0.15f + 0.6f + 0.3f);
        return scene_;
    }

    // The level scene pushed from a plain scene as the home screen pushes it, so that leaving it goes back.
    GameScene* enterLevelFromHome(int level) {
        UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, level);
        home_ = game_testing::PlainScene::create();
        director().runWithScene(home_);
        step(0);
        advance(0.2f);
        scene_ = GameScene::create();
        home_->pushScene(scene_);
        // The plain scene's controls leave, the 1 s transition runs, then the level comes in as above.
        advance(0.15f + 1.1f + 0.15f + 0.6f + 0.3f);
        return scene_;
    }

    // Lets the way back run its course and tells whether it ended on the scene the level was pushed from.
    bool wentHome() {
        advance(2.0f);
        return home_ != nullptr && director().getRunningScene() == home_;
    }

    // Level 4 comes in with its two scripted tasks showing these texts, the task alert still open.
    void enterWithTaskTexts(const std::string& first, const std::string& second) {
        UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, 4);
        scene_ = GameScene::create();
        scene_->setup();
        director().runWithScene(scene_);
        step(0);
        advance(0.2f);
        ASSERT_EQ(tasks_.size(), 2u);
        tasks_[0]->info = first;
        tasks_[1]->info = second;
        advance(1.0f);
    }

    // Presses OK on the first alert shown over the scene and lets it go.
    void pressOk() {
        if (BaseAlert* alert = findAlert(scene_))
            alert->okPressed();
        advance(0.6f);
    }

    // The first menu shown over the scene, or null.
    ActionAlert* shownMenu() const { return dynamic_cast<ActionAlert*>(findAlert(scene_)); }
    // Where the menu's entry of the action stands, in world points.
    static engine::Vec2 entryOf(ActionAlert* menu, ActionType action) {
        for (const auto& item : menu->getMenuItems()) {
            if (item->getTag() == static_cast<int>(action))
                return item->getParent()->convertToWorldSpace(item->getPosition());
        }
        ADD_FAILURE() << "no entry " << static_cast<int>(action);
        return {};
    }
    // Leaves the level after a word, as a player does: the word is entered, so the attempt costs a life, then
    // the game menu's cancel-level entry is tapped and the question confirmed. The lose-life menu that comes
    // up, or null.
    ActionAlert* leaveAfterAWord() {
        spellInColumn(2, "cat");
        tap(worldCentreOf(scene_->getEnterButton()));
        advance(2.5f);
        if (!scene_->isLifeTaken())
            return nullptr;
        scene_->showGameMenu();
        advance(0.4f);
        ActionAlert* menu = shownMenu();
        if (menu == nullptr)
            return nullptr;
        tap(entryOf(menu, ActionType::cancelLevel));
        advance(0.5f);
        auto* confirm = dynamic_cast<TextAlert*>(findAlert(scene_));
        if (confirm == nullptr)
            return nullptr;
        advance(0.5f);
        tap(worldCentreOf(confirm->getOkButton()));
        advance(0.5f);
        return shownMenu();
    }
    static engine::Vec2 worldCentreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // The alert on top of the others, or null.
    BaseAlert* topAlert() const {
        ModalNode* layer = ui_testing::topModalLayer(scene_);
        return layer != nullptr ? layer->getContentNode() : nullptr;
    }
    // The message that the rubies held are too few, when it is the alert on top; else null.
    TextAlert* notEnoughRubiesOnTop() const {
        auto* alert = dynamic_cast<TextAlert*>(topAlert());
        if (alert == nullptr ||
            alert->getTitleLabel()->getString() != LanguageManager::getString("NOT_ENOUGH_RUBIES_TITLE"))
            return nullptr;
        return alert;
    }

    BaseAlert* alertWithTag(NodeTag tag) {
        engine::Node* found = nodeFindChildByTagRecursive(scene_, nodeTagValue(tag));
        return dynamic_cast<BaseAlert*>(found);
    }

    TipHolderNode* tipHolder() {
        return dynamic_cast<TipHolderNode*>(
            nodeFindChildByTagRecursive(scene_, nodeTagValue(NodeTag::tipHolder)));
    }
    // The tip on screen, if any, closed as a touch closes it, and gone.
    void closeTip() {
        if (TipHolderNode* holder = tipHolder())
            holder->closeTip();
        advance(0.5f);
    }

    // Writes the word onto the lowest tiles of column 0 and selects them by touch.
    std::vector<LetterNode*> spellInColumn(int column, const std::string& text, int firstRow = 0) {
        std::vector<LetterNode*> tiles;
        int row = firstRow;
        for (const std::string& letter : engine::utf8Split(text)) {
            auto* tile = dynamic_cast<LetterNode*>(scene_->getNode(column, row));
            tile->setLetter(letter);
            tiles.push_back(tile);
            ++row;
        }
        for (LetterNode* tile : tiles)
            scene_->touchHandled(tile->getPosition());
        return tiles;
    }

    // Enters the word spelt in the column as one that leaves no words (the first task says so) and lets the
    // board fall: the offer to continue that comes up, or null.
    RubyAdAlert* loseWithWord(int column, const std::string& word) {
        tasks_[0]->reporting = {GameResult::wordCountLack};
        spellInColumn(column, word);
        scene_->enterWordIfPossible();
        advance(scene_->getMaxFallDuration() + 0.8f);
        return dynamic_cast<RubyAdAlert*>(alertWithTag(NodeTag::failedLevelAlert));
    }

    static int lives() { return LivesManager::getInstance()->getLivesCount(); }
    static int storedInt(UserDefaultsItem item) {
        return UserDefaultsManager::getInstance()->getIntValue(item, -1);
    }

    engine::testing::TemporaryDirectory root_;
    std::shared_ptr<engine::ManualClockSource> clock_;
    play_testing::FakeProgress progress_;
    GameScene* scene_ = nullptr;
    BaseScene* home_ = nullptr;
    static inline std::vector<play_testing::GameOverTask*> tasks_;
    static inline std::vector<std::string> calls_;
};

}  // namespace scene_testing
