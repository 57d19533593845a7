// Level composition, board filling and word-hint search timings on the built assets.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "bench/support/BenchDirectory.h"
#include "bench/support/BuiltAssets.h"
#include "engine/core/Director.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/play/BoardGeometry.h"
#include "game/play/GamePlayFactory.h"
#include "game/play/GamePlayTipsManager.h"
#include "game/play/HintManager.h"
#include "game/play/LetterNodeContainer.h"
#include "game/words/DatabaseManager.h"
#include "game/words/LanguageManager.h"
#include "game/words/LettersManager.h"

namespace {

// The built assets, English, a running scene on the null renderer; false when the database is missing.
bool setUpGame(benchmark::State& state) {
    // Both are static because the director and its scene carry over from one benchmark to the
    // next: the renderer and the folder have to outlast the call that first set them up.
    static BenchDirectory directory("qm-play-bench");
    static engine::NullRenderer renderer;
    const std::string asset = std::string(QM_BUILT_ASSETS_DIR) + "/database/en.db";
    // Checked before anything is touched. The callers return at once on false, and the skip
    // message names the file that has to be built.
    if (!std::filesystem::exists(asset)) {
        state.SkipWithError(("word database not built: " + asset).c_str());
        return false;
    }
    useBuiltAssets(directory);
    engine::Director* director = engine::Director::getInstance();
    // Only the first call finds no running scene and builds the stage; later calls reuse it. The
    // zero-length step lets the new scene become the running one, which the board benchmark needs
    // for its field.
    if (director->getRunningScene() == nullptr) {
        director->setRenderer(&renderer);
        director->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::FixedWidth);
        NodeFactory::getInstance()->setScale(4);
        director->runWithScene(engine::Scene::create());
        director->step(0);
    }
    // setupLanguage takes no argument, so the language has to be chosen before it is called. Both
    // are repeated on each call, whether or not the stage already exists.
    LanguageManager::getInstance()->setLanguage(Language::en, LanguagePart::game);
    DatabaseManager::getInstance()->setupLanguage();
    return DatabaseManager::getInstance()->isOpen();
}

// One level composed and its 60 cells filled with pooled letter tiles on a game field node.
void BM_ComposeAndFillBoard(benchmark::State& state) {
    if (!setUpGame(state))
        return;
    engine::Director* director = engine::Director::getInstance();
    // The references keep the pool and the field alive through the steps between iterations, and
    // the field also after it leaves the scene.
    engine::RefPtr<LetterNodeContainer> pool(LetterNodeContainer::create());
    engine::RefPtr<engine::Node> field(engine::Node::create());
    director->getRunningScene()->addChild(field.get());
    int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        GamePlay play = GamePlayFactory::getInstance()->createGamePlay(level);
        // Nothing below reads the composed level, so its limit is passed on to stop the compiler
        // from dropping the work.
        benchmark::DoNotOptimize(play.limit);
        LettersManager::getInstance()->reset();
        for (int cell = 0; cell < GAME::COL_COUNT * GAME::ROW_COUNT; ++cell) {
            LetterNode* tile = pool->get();
            // A tile may come back from an earlier iteration, so it is reset before it gets its
            // new cell, place and letter.
            tile->reset();
            const GamePos pos = gamePosAbsToPoint(cell);
            tile->gamePos = pos;
            tile->setPosition(boardCellX(pos.x), boardCellY(pos.y));
            tile->setLetter(LettersManager::getInstance()->getLetter());
            field->addChild(tile, tile->boardZOrder);
        }
        // Clearing the board is not timed. Each tile leaves the field before it is stored, because
        // the next iteration takes tiles from the same pool and adds them to the field again.
        state.PauseTiming();
        for (LetterNode* tile : pool->getAllNodes()) {
            tile->removeFromParent();
            pool->store(tile);
        }
        director->step(0);
        state.ResumeTiming();
    }
    // The scene is shared and stays running, so without this each run would leave another field in
    // it.
    field->removeFromParent();
}
BENCHMARK(BM_ComposeAndFillBoard)->Arg(1)->Arg(13)->Arg(400)->Arg(5000)->Unit(benchmark::kMicrosecond);

// From the request to the answer on the main thread, minimum length 3 over a full board's letters.
void BM_WordHintSearchFullBoard(benchmark::State& state) {
    if (!setUpGame(state))
        return;
    // The letters are drawn once, before timing, so every iteration searches the same board.
    LettersManager::getInstance()->reset();
    std::vector<std::string> board;
    for (int cell = 0; cell < GAME::COL_COUNT * GAME::ROW_COUNT; ++cell)
        board.push_back(LettersManager::getInstance()->getLetter());
    size_t found = 0;
    for (auto _ : state) {
        // The callback writes to this local by reference, so the iteration must not end before the
        // answer has come; the wait below guarantees that.
        bool answered = false;
        HintManager::getInstance()->wordsHint(static_cast<WordHintType>(state.range(0)), 3, {"e"}, board,
                                              [&](const std::vector<std::string>& words) {
                                                  answered = true;
                                                  found = words.size();
                                              });
        while (!answered) {
            // The answer is delivered through the main thread's queue, and no director step runs
            // here to empty it. Without the drain the wait would not end; the yield gives other
            // threads a chance to run meanwhile.
            engine::MainThreadQueue::instance().drain();
            std::this_thread::yield();
        }
    }
    state.counters["words"] = static_cast<double>(found);
}
// Both hint types get the same length, letter and board, so their times compare directly.
// Wall-clock time is used because the wait for the answer counts too.
BENCHMARK(BM_WordHintSearchFullBoard)
    ->Arg(static_cast<int>(WordHintType::minLength))
    ->Arg(static_cast<int>(WordHintType::containLetter))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The tips manager's walk over levels at launch.
void BM_TipsWalkOverLevels(benchmark::State& state) {
    if (!setUpGame(state))
        return;
    // setUpGame sets the game part of the language only; the app part is set here before the loop
    // makes the manager.
    LanguageManager::getInstance()->setLanguage(Language::en, LanguagePart::app);
    for (auto _ : state) {
        // Without the reset, getInstance would hand back the existing manager and only the first
        // iteration would do the walk.
        GamePlayTipsManager::resetInstance();
        benchmark::DoNotOptimize(GamePlayTipsManager::getInstance());
    }
}
BENCHMARK(BM_TipsWalkOverLevels)->Unit(benchmark::kMillisecond);

}  // namespace
