/*
 * Runs the task of wearing down armored floor tiles. config derives a layer count and an armor
 * limit from difficulty and level, gets the tiles from TilesLayoutManager and puts them on the
 * board node. From then on the tiles list is the shared state: entered hits the tiles under a
 * word's letters, while progress, completion, score and hints are read from the same nodes. Tiles
 * and letters are matched by equal gamePos.
 */
#include "game/tasks/TilesTask.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"
#include "game/app/UserInfoManager.h"
#include "game/play/GamePlayManager.h"
#include "game/play/HintManager.h"
#include "game/play/LetterNode.h"
#include "game/play/PlayScene.h"
#include "game/tasks/TilesLayoutManager.h"
#include "game/words/LanguageManager.h"

namespace {

constexpr float kFieldCoverage = 0.95f;
constexpr float kMinTilesCount = 20;
constexpr float kIconScaleStep = 0.2f;

engine::Node* gameFieldNode() {
    PlayScene* scene = GamePlayManager::getInstance()->gameScene;
    return scene != nullptr ? scene->boardNode() : nullptr;
}

}  // namespace

TilesTask* TilesTask::create() {
    return engine::createInitialized<TilesTask>();
}

bool TilesTask::init() {
    return BaseTask::init();
}

TilesTask::~TilesTask() {
    removeTiles();
}

// The field may hold the tiles as children, so they are detached before the task drops its own
// references.
void TilesTask::removeTiles() {
    for (const auto& tile : tiles)
        tile->removeFromParent(true);
    tiles.clear();
}

// The list has to ascend: the index of the first entry above the level, plus one, is the armor.
// With entries 100 and 500, level 99 gives 1, level 100 gives 2 and level 500 falls through to the
// maximum.
int TilesTask::maxTileArmor() {
    const int level = UserInfoManager::getInstance()->gameData()->getLevel();
    const std::vector<int>& levels = GAME_PLAY_CONFIG::TILE_ARMOR_LEVELS;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] > level)
            return static_cast<int>(i) + 1;
    }
    return GAME_PLAY_CONFIG::MAX_TILE_ARMOR;
}

void TilesTask::config(int difficulty) {
    const int tileArmor = maxTileArmor();
    const int limit =
        static_cast<int>(static_cast<float>(tileArmor * GAME::COL_COUNT * GAME::ROW_COUNT) * kFieldCoverage);
    const float wanted = GAME_PLAY_CONFIG::TILES_DIFFICULTY_MUL * static_cast<float>(difficulty);
    const float floored = std::max(wanted, kMinTilesCount);
    // The comparison is made in float, so a value too large for int is not converted, and the
    // limit wins even over the minimum of 20.
    const int tilesCount = floored < static_cast<float>(limit) ? static_cast<int>(floored) : limit;
    count = tilesCount;
    armor = tileArmor;

    removeTiles();
    for (TileNode* tile : TilesLayoutManager::getInstance()->createTiles(tilesCount, tileArmor))
        tiles.emplace_back(tile);

    engine::Node* field = gameFieldNode();
    // Without a scene the tiles still count for the task but have no parent and no screen
    // position.
    if (field == nullptr)
        return;
    for (const auto& tile : tiles) {
        // The halving is an integer division: with 7 columns, column 3 lands at x = 0 and column 0
        // at -3 object sizes.
        const float x = GAME::OBJECT_SIZE * static_cast<float>(-(GAME::COL_COUNT / 2) + tile->gamePos.x);
        const float y = GAME::OBJECT_SIZE * static_cast<float>(-(GAME::ROW_COUNT / 2) + tile->gamePos.y);
        tile->setPosition(x, y);
        tile->showArmor();
        field->addChild(tile.get());
    }
}

void TilesTask::reset() {
    for (const auto& tile : tiles)
        tile->reset();
}

std::string TilesTask::taskInfo() {
    return LanguageManager::getString("TASK_TILES_INFO");
}

void TilesTask::entered(const std::string& word, const std::vector<LetterNode*>& letters) {
    if (completed())
        return;
    bool onTile = false;
    for (LetterNode* letter : letters) {
        for (const auto& tile : tiles) {
            if (tile->gamePos == letter->gamePos) {
                tile->hit();
                onTile = true;
            }
        }
    }
    if (!onTile)
        return;
    // Played once per word, however many of its letters stand on tiles.
    SoundManager::getInstance()->playSound(SoundType::taskCommonHit);
    updateInfo();
}

// An empty list counts as completed, so entered does nothing before config has laid tiles.
bool TilesTask::completed() {
    return std::none_of(tiles.begin(), tiles.end(), [](const auto& tile) { return tile->isActive(); });
}

int TilesTask::leftCount() {
    int left = 0;
    for (const auto& tile : tiles)
        left += tile->armorLeft();
    return left;
}

// Uses armor rather than armorLeft(): tiles of 1 and 3 give four times TILE_PER_ARMOR.
int TilesTask::baseScores() {
    int scores = 0;
    for (const auto& tile : tiles)
        scores += SCORE::TILE_PER_ARMOR * tile->armor;
    return scores;
}

std::vector<GamePos> TilesTask::positions() {
    std::vector<GamePos> cells;
    for (const auto& tile : tiles)
        cells.push_back(tile->gamePos);
    return cells;
}

std::vector<GamePos> TilesTask::getHintGamePositions(const std::string& word) {
    std::vector<GamePos> cells;
    for (const auto& tile : tiles) {
        if (tile->isActive())
            cells.push_back(tile->gamePos);
    }
    return cells;
}

bool TilesTask::standsOnActiveTile(const LetterNode* letter) const {
    return std::any_of(tiles.begin(), tiles.end(), [letter](const auto& tile) {
        return tile->isActive() && tile->gamePos == letter->gamePos;
    });
}

void TilesTask::getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) {
    std::vector<std::string> onTiles;
    std::vector<std::string> boardLetters;
    for (LetterNode* letter : letters) {
        boardLetters.push_back(letter->getLetter());
        // Letters with a non-zero lockState still count as board letters but are not asked for in
        // the hint.
        if (letter->lockState == 0 && standsOnActiveTile(letter))
            onTiles.push_back(letter->getLetter());
    }
    if (onTiles.empty()) {
        done({});
        return;
    }
    HintManager::getInstance()->wordsHint(WordHintType::containLetter, 0, onTiles, boardLetters,
                                          std::move(done));
}

engine::Node* TilesTask::createTaskIcon() {
    const int layers = maxTileArmor();
    const std::vector<TextureName> pictures = TileNode::getArmorTextureNames();
    const int shown = std::min(static_cast<int>(pictures.size()), layers);
    const float size = GAME::OBJECT_SIZE;
    const float scale = 1 - kIconScaleStep * static_cast<float>(layers - 1);
    // Three layers give a scale of 0.6 and a step of 0.2 sizes, so the pictures run from one
    // corner to the opposite one; a single layer would otherwise divide by zero.
    const float step = layers > 1 ? (1 - scale) * size / static_cast<float>(layers - 1) : 0;

    BaseNode* icon = BaseNode::create();
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setContentSize({size, size});
    for (int j = 0; j < shown; ++j) {
        engine::Sprite* sprite = NodeFactory::getInstance()->createSprite(pictures[j]);
        sprite->setScale(scale);
        const float shift = step * static_cast<float>(j);
        sprite->setPosition(scale * size / 2 + shift, size - scale * size / 2 - shift);
        icon->addChild(sprite, j);
    }
    return icon;
}

// Ownership stays with the task, so the pointers should not be kept across the next config.
std::vector<TileNode*> TilesTask::getTiles() const {
    std::vector<TileNode*> list;
    for (const auto& tile : tiles)
        list.push_back(tile.get());
    return list;
}
