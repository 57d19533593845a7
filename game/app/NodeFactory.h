#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "game/app/TextureName.h"

class BaseButton;
class MovableButton;

// Turns picture names into sprites, texts into labels in the game font and pictures into buttons. Each
// picture file is drawn at `scale` times the design size; it is loaded once, drawn again at this device's
// pixel density into a texture of its own, and every sprite of that name shares that texture for the rest
// of the program.
class NodeFactory {
  public:
    static NodeFactory* getInstance();
    // Forgets every texture; tests call it between cases, as the factory otherwise lives for the process.
    static void resetInstance();

    // How many times larger than the design size the picture files are drawn; set before the first
    // texture is made.
    void setScale(int scale) { scale_ = scale; }
    int getScale() const { return scale_; }

    // A sprite on the picture's shared texture. A picture that cannot be loaded gives an empty sprite of
    // size zero (reported once as an impossible error).
    engine::Sprite* createSprite(TextureName name);
    // The picture stretched to the size, its borders of `border` points drawn unstretched (at most half
    // the picture or the size): a node of that size, anchored at its centre, holding nine sprites.
    engine::Node* createStretchedSprite(TextureName name, engine::Size size, float border);
    // A label of the text in the game font at that point size, no wrapping, left and top aligned.
    engine::Label* createLabel(const std::string& text, float size);
    // A button whose normal and disabled images are the picture.
    BaseButton* createBaseButton(TextureName name);
    // The same, movable; both of its positions are (0, 0) until the caller sets them.
    MovableButton* createMovableButton(TextureName name);
    // Makes the textures of the list that are not made yet, in order, on the calling thread.
    void preloadTextures(const std::vector<TextureName>& names);
    // A new sprite on a new texture holding the sprite drawn at that factor.
    engine::Sprite* resizeSprite(engine::Sprite* sprite, float factor);

    // The shared texture of the name; null when it is not made yet or could not be loaded.
    engine::Texture* textureForName(TextureName name) const;
    size_t textureCount() const { return textures_.size(); }

  private:
    NodeFactory() = default;
    engine::Texture* texture(TextureName name);

    int scale_ = 1;
    std::map<TextureName, engine::RefPtr<engine::Texture>> textures_;
};
