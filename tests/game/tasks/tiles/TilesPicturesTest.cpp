#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/app/Constants.h"
#include "game/app/NodeTag.h"
#include "game/app/TipNodes.h"
#include "game/play/GameNode.h"
#include "game/play/GameScene.h"
#include "game/play/LetterNode.h"
#include "game/tasks/TaskClasses.h"
#include "game/tasks/TileNode.h"
#include "game/tasks/TilesTask.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"
#include "tests/game/support/LevelPicturesTest.h"
#include "tests/game/support/OffscreenPictures.h"

namespace {

// The first level, whose task is floor tiles, with the game's own task classes and the built dictionary of
// the language, drawn by the real renderer at 640 x 960 pixels and kept as tiles_<code>.png in
// $QM_SCREENSHOT_DIR, or else in the build tree's screenshots folder.
class TilesPicturesTest : public game_testing::LevelPicturesTest<scene_testing::GameSceneTest>,
                          public testing::WithParamInterface<Language> {
  protected:
    bool realDictionary() const override { return true; }

    void SetUp() override {
        LevelPicturesTest::SetUp();
        if (!gl_)
            return;
        connectTaskClasses();
        const std::string code = languageCode(GetParam());
        const std::string built = QM_BUILT_ASSETS_DIR;
        for (const std::string& file : {"localization/" + code + ".json", "database/" + code + ".db"})
            std::filesystem::copy_file(built + "/" + file, root_.file(file),
                                       std::filesystem::copy_options::overwrite_existing);
        LanguageManager::getInstance()->setLanguage(GetParam(), LanguagePart::app);
        LanguageManager::getInstance()->setLanguage(GetParam(), LanguagePart::game);
        DatabaseManager::getInstance()->setupLanguage();
    }

    static TilesTask* tilesTask() {
        for (BaseTask* task : GamePlayManager::getInstance()->getTasks()) {
            if (auto* tiles = dynamic_cast<TilesTask*>(task))
                return tiles;
        }
        return nullptr;
    }
    // A point of the floor tiles' colour: greener than it is red or blue, unlike the letter tiles, the board
    // and its lines.
    static bool floorColoured(engine::Color4B c) { return c.g > c.r + 40 && c.g > c.b + 5; }
};

TEST_P(TilesPicturesTest, AFloorTileShowsPlainlyAroundTheLetterOnIt) {
    enterLevel(1);
    pressOk();
    advance(0.5f);
    // The first level's tips, one after another.
    while (auto* holder = dynamic_cast<TipHolderNode*>(
               nodeFindChildByTagRecursive(scene_, nodeTagValue(NodeTag::tipHolder)))) {
        holder->closeTip();
        advance(0.5f);
    }
    TilesTask* task = tilesTask();
    ASSERT_NE(task, nullptr);
    for (TileNode* tile : task->getTiles())
        ASSERT_EQ(tile->armorLeft(), 1) << "the first level's tiles have one layer";
    step(0);
    const engine::Image frame = game_testing::keepFrame(*gl_, QM_SCREENSHOT_DEFAULT_DIR,
                                                        "tiles_" + languageCode(GetParam()) + ".png");

    // Around each letter that stands on a tile, along each side of its cell inside the board, the points
    // between the letter tile and its neighbour (2 points either side of the cell's edge): the floor tile
    // shows in at least a third of them.
    engine::Node* field = scene_->getGameFieldNode();
    const float cell = GAME::OBJECT_SIZE;
    int measured = 0;
    float thinnest = 1;
    for (TileNode* tile : task->getTiles()) {
        const int column = static_cast<int>(tile->gamePos.x);
        const int row = static_cast<int>(tile->gamePos.y);
        if (dynamic_cast<LetterNode*>(scene_->getNode(column, row)) == nullptr)
            continue;
        const engine::Vec2 corner = field->convertToWorldSpace(tile->getPosition());
        // Left, bottom, right, top.
        const bool inside[] = {column > 0, row > 0, column < GAME::COL_COUNT - 1, row < GAME::ROW_COUNT - 1};
        for (int side = 0; side < 4; ++side) {
            if (!inside[side])
                continue;
            int floor = 0;
            int all = 0;
            for (float along = 8; along <= cell - 8; along += 1) {
                for (float across = -2; across <= 2; across += 0.5f) {
                    const float depth = side < 2 ? across : cell + across;
                    const engine::Vec2 point = side % 2 == 0 ? corner + engine::Vec2(depth, along)
                                                             : corner + engine::Vec2(along, depth);
                    floor += floorColoured(game_testing::designPixel(frame, point.x, point.y));
                    ++all;
                }
            }
            thinnest = std::min(thinnest, static_cast<float>(floor) / static_cast<float>(all));
        }
        ++measured;
    }
    ASSERT_GT(measured, 5) << "letters stand on tiles";
    EXPECT_GT(thinnest, 1.0f / 3) << "the floor's share of the thinnest side";
}

INSTANTIATE_TEST_SUITE_P(Languages, TilesPicturesTest, testing::Values(Language::en, Language::ru),
                         [](const testing::TestParamInfo<Language>& info) {
                             return languageCode(info.param);
                         });

}  // namespace
