#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// An offscreen picture that nodes can be drawn into at any time on the main thread: begin(), visit nodes
// with visitNode(), end(); the texture holds the result at once. The node shows it through its sprite.
// Pixels: the size in points times the director's content scale factor. Without a renderer the texture is a
// transparent picture of the same size, so sizes stay right.
class RenderTexture : public Node {
  public:
    static RenderTexture* create(int widthPoints, int heightPoints);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Draws a node (and its subtree) as if it were a child of this render texture at its origin.
    void visitNode(Node* node);
    void end();
    // Every pixel to the colour, outside begin/end.
    void clear(float r, float g, float b, float a);

    Texture* getTexture() const { return texture_.get(); }
    // Shows the texture the right way up (it is stored bottom row first).
    Sprite* getSprite() const { return sprite_; }

  protected:
    RenderTexture() = default;
    bool initWithSize(int widthPoints, int heightPoints);

  private:
    RefPtr<Texture> texture_;
    Sprite* sprite_ = nullptr;  // a child
    Renderer* renderer_ = nullptr;
    RenderTargetId target_ = 0;
    Size sizePoints_;
    bool drawing_ = false;
};

}  // namespace engine
