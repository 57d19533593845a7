/*
 * Keeps a tile's armour as a total and a count of hits, and chooses the picture from the
 * difference: armour 3 with one hit shows the two-layer picture. init sets only the size, so armor
 * has to be set before showArmor or reset draws the tile. hit wears off one layer at a time, and
 * the last one hides the background.
 */
#include "game/tasks/TileNode.h"

#include <algorithm>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"

namespace {

// Ordered by layers, so n layers are found at index n - 1.
const std::vector<TextureName> kArmorTextureNames = {TextureName::nodeTileArmor1, TextureName::nodeTileArmor2,
                                                     TextureName::nodeTileArmor3};

constexpr float kHitGrowScale = 1.2f;
constexpr float kHitGrowTime = 1.0f / 6;
constexpr float kHitShrinkTime = 1.0f / 3;
// As long as growing and shrinking together (1/6 + 1/3), so the layer vanishes and fades out at
// the same moment.
constexpr float kHitFadeTime = 0.5f;

}  // namespace

TileNode* TileNode::create() {
    return engine::createInitialized<TileNode>();
}

bool TileNode::init() {
    if (!BaseNode::init())
        return false;
    setContentSize({GAME::OBJECT_SIZE, GAME::OBJECT_SIZE});
    return true;
}

std::vector<TextureName> TileNode::getArmorTextureNames() {
    return kArmorTextureNames;
}

TextureName TileNode::armorTextureName(int layers) {
    const int last = static_cast<int>(kArmorTextureNames.size()) - 1;
    // The clamp keeps odd counts inside the list: 5 layers take the third picture, 0 the first.
    return kArmorTextureNames[std::clamp(layers - 1, 0, last)];
}

void TileNode::hit() {
    if (hits >= armor)
        return;
    ++hits;
    // Must follow the increment, because the animation adds one to armorLeft to find the layer
    // just lost: from 3 layers, 2 are left and picture 3 pops.
    showHitAnimation();
    if (armorLeft() > 0)
        setBackground(armorTextureName(armorLeft()));
    else if (engine::Sprite* background = getBackgroundSprite())
        background->setVisible(false);
}

void TileNode::showHitAnimation() {
    // The picture of the layer just worn away pops and fades over the tile.
    engine::Sprite* layer = NodeFactory::getInstance()->createSprite(armorTextureName(armorLeft() + 1));
    layer->setPosition(GAME::OBJECT_SIZE / 2, GAME::OBJECT_SIZE / 2);
    addChild(layer);
    auto* scale = engine::Sequence::create(engine::ScaleTo::create(kHitGrowTime, kHitGrowScale),
                                           engine::ScaleTo::create(kHitShrinkTime, kVanishedScale));
    // RemoveSelf comes last, so finished layers do not pile up as children.
    layer->runAction(engine::Sequence::create(
        engine::Spawn::create(scale, engine::FadeTo::create(kHitFadeTime, 0)), engine::RemoveSelf::create()));
}

void TileNode::showArmor() {
    if (armorLeft() >= 1)
        setBackground(armorTextureName(armorLeft()));
}

void TileNode::reset() {
    hits = 0;
    setBackground(armorTextureName(armor));
}
