#pragma once

#include "engine/base/Ref.h"
#include "game/app/BaseNode.h"
#include "game/play/BoardGeometry.h"

// Every object that occupies a board cell: letter tiles and the objects of tasks and barriers.
// Only subclasses are made.
class GameNode : public BaseNode {
  public:
    // The tag of the fall sequence.
    static constexpr int kFallActionTag = 9783;

    bool init() override;

    virtual void hit(int n);
    virtual void reset();
    virtual bool isMovable();
    virtual bool isPassImmovable();
    virtual void destroy();
    virtual void animateDisappearing() {}
    virtual void handleTouch();
    virtual void showArmor(bool immediate) {}
    virtual void showHitAnimation() {}

    bool destroyed() const { return hits >= armor; }
    bool used() const { return !destroyed() && getParent() != nullptr; }
    bool unusedYet() const { return !destroyed() && getParent() == nullptr; }

    // Frees the node from its cover: the cover is destroyed and taken off, a task that owns it updates.
    void uncoverDestroyed();
    // A reusable node counts one word and comes back once it has waited its delay.
    void updateReuseDelay();
    // Starts the fall to gamePos; the seconds until it lands, 0 when it does not fall.
    float moveDownIfNeeded();
    // A node entering from the row above the board stays hidden until its fall starts.
    void addAppearAnimationIfNeeded();
    bool isMovingDown() const;
    void animateAppear();
    // The point is in the parent's space.
    bool isTouched(engine::Vec2 point) const;

    int boardZOrder = 100;
    int armor = 1;
    int hits = 0;
    int fallRows = 0;
    int fallOrder = 0;
    int appearOrder = 0;
    GamePos gamePos{-1, -1};
    int reuseDelay = 1;
    // The task, barrier or letter pool that made the node; not retained.
    engine::Ref* owner = nullptr;
    int lockState = 0;
    bool reusable = false;
    int reuseCount = 0;
    bool touchBusy = false;

  protected:
    GameNode() = default;

  private:
    float startDelay() const;
};
