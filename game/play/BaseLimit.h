#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "game/app/TextureName.h"
#include "game/play/GameResult.h"

// The limit of a level: its value, the result it stands for and two callbacks the play manager installs.
class BaseLimit : public engine::Ref {
  public:
    using Callback = std::function<void(BaseLimit* limit)>;

    virtual bool init() { return true; }
    virtual TextureName iconTextureName() { return TextureName::none; }
    virtual void config() = 0;
    virtual int value() { return 1; }
    virtual void update() = 0;
    virtual int bonusScores() = 0;
    virtual bool almostLose() = 0;
    virtual void increase() = 0;

    Callback changedCallback;
    Callback reachedCallback;
    GameResult gameResult = GameResult::success;

  protected:
    BaseLimit() = default;
    ~BaseLimit() override = default;

    void notifyChanged() {
        if (changedCallback)
            changedCallback(this);
    }
    void notifyReached() {
        if (reachedCallback)
            reachedCallback(this);
    }
};
