/*
 * Loads a picture when it is first asked for, redraws it at the device's density and caches the
 * result for the sprites, stretched sprites and buttons made from it. The private texture method
 * is the centre of this: it finds or fills the slot in textures_, with resizeSprite doing the
 * redrawing through a render target. A failed load leaves a null slot, so later requests get an
 * empty sprite without another attempt. The scale has to be set first because textures already
 * cached are not redrawn when it changes.
 */
#include "game/app/NodeFactory.h"

#include <algorithm>
#include <memory>

#include "engine/core/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/TextureCache.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

std::unique_ptr<NodeFactory>& instanceSlot() {
    static std::unique_ptr<NodeFactory> instance;
    return instance;
}

// The button classes differ here only in their create(). When that fails the result is null and
// the picture is not requested.
template <typename ButtonType>
ButtonType* createButton(NodeFactory& factory, TextureName name) {
    ButtonType* button = ButtonType::create();
    if (button)
        button->setSprite(factory.createSprite(name));
    return button;
}

}  // namespace

NodeFactory* NodeFactory::getInstance() {
    auto& instance = instanceSlot();
    // The constructor is private, so std::make_unique could not call it; plain new inside a member
    // can.
    if (!instance)
        instance.reset(new NodeFactory);
    return instance.get();
}

void NodeFactory::resetInstance() {
    instanceSlot().reset();
}

// Uses find rather than operator[], so that asking does not add an empty slot, which texture would
// later take for a failed load.
engine::Texture* NodeFactory::textureForName(TextureName name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second.get();
}

engine::Texture* NodeFactory::texture(TextureName name) {
    const auto found = textures_.find(name);
    if (found != textures_.end())
        return found->second.get();
    auto& slot = textures_[name];
    const std::string file = textureFileName(name);
    engine::Sprite* original = file.empty() ? nullptr : engine::Sprite::create(file);
    if (!original) {
        // The slot stays empty, so a missing picture is reported once.
        AnalyticsManager::logEvent(AnalyticsKey::impossibleError, "missingTexture",
                                   file.empty() ? std::to_string(static_cast<int>(name)) : file, 0);
        return nullptr;
    }
    // With pictures drawn at scale 4 on a device whose content scale factor is 2, the factor is 2
    // / 4 = 0.5 and the picture is redrawn at half its size.
    const float factor =
        engine::Director::getInstance()->getContentScaleFactor() / static_cast<float>(scale_);
    engine::Sprite* resized = resizeSprite(original, factor);
    if (resized)
        slot = resized->getTexture();
    // Only the device-sized copy stays in memory.
    engine::TextureCache::instance().removeTextureForKey(file);
    return slot.get();
}

// The sprite passed in is itself flipped, scaled and moved, and stays that way afterwards, so pass
// one that is not needed elsewhere.
engine::Sprite* NodeFactory::resizeSprite(engine::Sprite* sprite, float factor) {
    if (!sprite)
        return nullptr;
    const engine::Size size = sprite->getContentSize() * factor;
    // A render target stores its rows bottom first: drawing the picture flipped makes it upright there.
    sprite->setFlippedY(true);
    sprite->setScale(factor);
    // Centred in the target, the scaled picture fills it from corner to corner.
    sprite->setPosition(size.width * 0.5f, size.height * 0.5f);
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target)
        return nullptr;
    target->begin();
    target->visitNode(sprite);
    target->end();
    return engine::Sprite::createWithTexture(target->getTexture());
}

engine::Sprite* NodeFactory::createSprite(TextureName name) {
    if (engine::Texture* shared = texture(name))
        return engine::Sprite::createWithTexture(shared);
    engine::Sprite* empty = engine::Sprite::create();
    empty->setAnchorPoint({0.5f, 0.5f});
    return empty;
}

engine::Node* NodeFactory::createStretchedSprite(TextureName name, engine::Size size, float border) {
    engine::Node* node = engine::Node::create();
    node->setAnchorPoint({0.5f, 0.5f});
    node->setContentSize(size);
    engine::Texture* shared = texture(name);
    if (!shared)
        return node;
    const engine::Size art = createSprite(name)->getContentSize();
    // Capping the border at half of each dimension keeps opposite bands from overlapping. A border
    // of 20 on a size 30 high becomes 15, which leaves the middle row no height.
    const float b = std::min({border, art.width / 2, art.height / 2, size.width / 2, size.height / 2});
    // Source bands run down the picture (texture rows start at the top); target bands run up the node.
    const float sourceX[] = {0, b, art.width - b, art.width};
    const float targetX[] = {0, b, size.width - b, size.width};
    const float sourceY[] = {0, b, art.height - b, art.height};
    const float targetY[] = {size.height, size.height - b, b, 0};
    // Corners keep their scale of 1 while the bands between them stretch. For art of 100 by 100, a
    // size of 200 by 60 and a border of 10, the centre piece goes from 80 by 80 to 180 by 40, a
    // scale of 2.25 across and 0.5 up.
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const engine::Rect source(sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                                      sourceY[row + 1] - sourceY[row]);
            const engine::Size target(targetX[column + 1] - targetX[column], targetY[row] - targetY[row + 1]);
            // Empty bands are skipped, which also keeps the scale divisions below from dividing by
            // zero.
            if (source.size.width <= 0 || source.size.height <= 0 || target.width <= 0 || target.height <= 0)
                continue;
            engine::Sprite* piece =
                engine::Sprite::createWithSpriteFrame(engine::SpriteFrame::create(shared, source));
            // Anchored at its lower left corner, the piece goes to the lower edge of its band.
            // That is targetY[row + 1], since targetY falls as the row number rises.
            piece->setAnchorPoint({0, 0});
            piece->setPosition(targetX[column], targetY[row + 1]);
            piece->setScaleX(target.width / source.size.width);
            piece->setScaleY(target.height / source.size.height);
            node->addChild(piece);
        }
    }
    return node;
}

engine::Label* NodeFactory::createLabel(const std::string& text, float size) {
    return engine::Label::createWithTTF(text, FONT::BANGERS, size);
}

BaseButton* NodeFactory::createBaseButton(TextureName name) {
    return createButton<BaseButton>(*this, name);
}

MovableButton* NodeFactory::createMovableButton(TextureName name) {
    return createButton<MovableButton>(*this, name);
}

void NodeFactory::preloadTextures(const std::vector<TextureName>& names) {
    for (TextureName name : names)
        texture(name);
}
