#include "game/app/AutoplayDriver.h"

#include "engine/core/Director.h"
#include "engine/platform/Clock.h"
#include "game/app/BaseAlert.h"
#include "game/app/GameDataType.h"
#include "game/app/ModalNode.h"
#include "game/app/TipNodes.h"
#include "game/app/UserInfoManager.h"
#include "game/home/HomeScene.h"
#include "game/play/Walker.h"

namespace {

// The home screen's arrival prompts are passed as a player would: the tip on top is closed, and the alert
// on top is closed by its own close, which takes the daily bonus. Asking again while one closes is harmless.
void passTopPrompt(BaseScene& scene) {
    engine::Node* top = nullptr;
    for (engine::Node* child : scene.getChildren()) {
        const bool prompt = dynamic_cast<ModalNode*>(child) || dynamic_cast<TipHolderNode*>(child);
        if (prompt && (!top || child->getLocalZOrder() >= top->getLocalZOrder()))
            top = child;
    }
    if (auto* holder = dynamic_cast<TipHolderNode*>(top)) {
        holder->closeTip();
    } else if (auto* layer = dynamic_cast<ModalNode*>(top); layer && layer->getContentNode()) {
        layer->getContentNode()->closeAlert();
    }
}

}  // namespace

void AutoplayDriver::update() {
    Walker* walker = Walker::getInstance();
    if (startLevels_ < 0)
        startLevels_ = walker->getFinishedLevels();
    checkLevelBound();
    auto* scene = dynamic_cast<BaseScene*>(engine::Director::getInstance()->getRunningScene());
    if (scene == nullptr)
        return;
    // A level opens with its task alert up, which only the running bot answers.
    if (scene->getSceneType() == SceneType::game) {
        playedFrom_ = nullptr;
        if (!walker->isTurnedOn()) {
            walker->setup();
            walker->turnOn(true);
        }
        return;
    }
    if (scene->isModalShown()) {
        if (scene->getSceneType() == SceneType::home)
            passTopPrompt(*scene);
        return;
    }
    if (!scene->isEnabled())
        return;
    if (auto* home = dynamic_cast<HomeScene*>(scene)) {
        // One press per arrival at the hub.
        if (playedFrom_ != home) {
            playedFrom_ = home;
            home->play();
        }
        return;
    }
}

bool AutoplayDriver::isDone() const {
    return levels_ > 0 && startLevels_ >= 0 &&
           Walker::getInstance()->getFinishedLevels() - startLevels_ >= levels_;
}

// The bound counts from the run's first frame and from each won level.
void AutoplayDriver::checkLevelBound() {
    const int won = Walker::getInstance()->getFinishedLevels();
    const int64_t now = engine::Clock::instance().steadyMilliseconds();
    if (won != wonLevels_) {
        wonLevels_ = won;
        lastWinMilliseconds_ = now;
        return;
    }
    if (!failure_.empty() || now - lastWinMilliseconds_ < LEVEL_BOUND_MILLISECONDS)
        return;
    auto* scene = dynamic_cast<BaseScene*>(engine::Director::getInstance()->getRunningScene());
    const int level = UserInfoManager::getInstance()->gameData()->getInt(GameDataType::level);
    failure_ = "the test bot did not win level " + std::to_string(level) + " within " +
               std::to_string(LEVEL_BOUND_MILLISECONDS / 60000) + " minutes of play (in the " +
               sceneTypeName(scene ? scene->getSceneType() : SceneType::none) + " scene)";
}
