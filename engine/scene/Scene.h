#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a screen; sized to the visible area when initialised.
class Scene : public Node {
  public:
    static Scene* create();
    bool init() override;
};

}  // namespace engine
