#pragma once

namespace engine {

class Renderer;

// What a visit draws through. Nodes emit vertices already in world points (Node::getWorldTransform()).
struct RenderContext {
    Renderer& renderer;
};

}  // namespace engine
