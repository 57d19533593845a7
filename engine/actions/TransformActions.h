#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Position, scale and rotation over time. Each ends exactly on its target value.

class MoveTo : public ActionInterval {
  public:
    static MoveTo* create(float duration, Vec2 position);
    bool init(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 start_;
    Vec2 end_;
};

class MoveBy : public MoveTo {
  public:
    static MoveBy* create(float duration, Vec2 delta);
    bool init(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;

  private:
    Vec2 delta_;
};

// Both axes, or each on its own.
class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float startX_ = 1, startY_ = 1;
    float endX_ = 1, endY_ = 1;
};

// Multiplies the scale at start.
class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;

  private:
    float factorX_ = 1, factorY_ = 1;
};

// Turns the short way round and ends exactly on the given angle (degrees, clockwise).
class RotateTo : public ActionInterval {
  public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float start_ = 0;
    float distance_ = 0;
    float end_ = 0;
};

class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float deltaDegrees);
    bool init(float duration, float deltaDegrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float start_ = 0;
    float delta_ = 0;
};

// Moves to a position along `jumps` parabolic hops of the given height.
class JumpTo : public ActionInterval {
  public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    bool init(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec2 start_;
    Vec2 end_;
    float height_ = 0;
    int jumps_ = 1;
};

// Follows the cubic Bezier curve from the start position through two control points to the end point.
class BezierTo : public ActionInterval {
  public:
    static BezierTo* create(float duration, Vec2 control1, Vec2 control2, Vec2 end);
    bool init(float duration, Vec2 control1, Vec2 control2, Vec2 end);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec2 start_;
    Vec2 control1_;
    Vec2 control2_;
    Vec2 end_;
};

}  // namespace engine
