#include "game/app/AutoplayDriver.h"

#include "engine/core/Director.h"
#include "game/home/HomeScene.h"
#include "game/play/Walker.h"

void AutoplayDriver::update() {
    Walker* walker = Walker::getInstance();
    if (startLevels_ < 0)
        startLevels_ = walker->getFinishedLevels();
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
    if (!scene->isEnabled() || scene->isModalShown())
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
