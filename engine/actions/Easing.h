#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Wraps a finite action and reshapes its progress curve. Duration and target are the inner action's.
class EaseAction : public ActionInterval {
  public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    // The reshaped progress for normalised time t in [0, 1].
    virtual float ease(float t) const = 0;

  protected:
    bool initWithAction(FiniteTimeAction* action);
    ~EaseAction() override;

  private:
    FiniteTimeAction* inner_ = nullptr;  // retained
};

// t^rate.
class EaseIn : public EaseAction {
  public:
    static EaseIn* create(FiniteTimeAction* action, float rate);
    bool init(FiniteTimeAction* action, float rate);
    float ease(float t) const override;

  private:
    float rate_ = 1;
};

// t^(1/rate).
class EaseOut : public EaseAction {
  public:
    static EaseOut* create(FiniteTimeAction* action, float rate);
    bool init(FiniteTimeAction* action, float rate);
    float ease(float t) const override;

  private:
    float rate_ = 1;
};

// Ease in over the first half, ease out over the second.
class EaseInOut : public EaseAction {
  public:
    static EaseInOut* create(FiniteTimeAction* action, float rate);
    bool init(FiniteTimeAction* action, float rate);
    float ease(float t) const override;

  private:
    float rate_ = 1;
};

// Progress is the one-dimensional cubic Bezier of four control values at t:
// p0 (1-t)^3 + 3 p1 t (1-t)^2 + 3 p2 t^2 (1-t) + p3 t^3. Controls (0, 0, 1, 1) give 3t^2 - 2t^3.
class EaseCubicBezier : public EaseAction {
  public:
    static EaseCubicBezier* create(FiniteTimeAction* action, float p0, float p1, float p2, float p3);
    bool init(FiniteTimeAction* action, float p0, float p1, float p2, float p3);
    float ease(float t) const override;

  private:
    float p0_ = 0, p1_ = 0, p2_ = 1, p3_ = 1;
};

}  // namespace engine
