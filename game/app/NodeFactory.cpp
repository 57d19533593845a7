#include "game/app/NodeFactory.h"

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
    if (!instance)
        instance.reset(new NodeFactory);
    return instance.get();
}

void NodeFactory::resetInstance() {
    instanceSlot().reset();
}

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
    const float factor =
        engine::Director::getInstance()->getContentScaleFactor() / static_cast<float>(scale_);
    engine::Sprite* resized = resizeSprite(original, factor);
    if (resized)
        slot = resized->getTexture();
    // Only the device-sized copy stays in memory.
    engine::TextureCache::instance().removeTextureForKey(file);
    return slot.get();
}

engine::Sprite* NodeFactory::resizeSprite(engine::Sprite* sprite, float factor) {
    if (!sprite)
        return nullptr;
    const engine::Size size = sprite->getContentSize() * factor;
    // A render target stores its rows bottom first: drawing the picture flipped makes it upright there.
    sprite->setFlippedY(true);
    sprite->setScale(factor);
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
