/*
 * Shows a ruby sprite with a count above it, built at a scale close to zero so that nothing is
 * seen until showRubyCount() sets the text and plays the pop.
 */
#include "game/progress/AddRubyNode.h"

#include <limits>

#include <string>
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"

AddRubyNode* AddRubyNode::create() {
    return engine::createInitialized<AddRubyNode>();
}

bool AddRubyNode::init() {
    if (!BaseNode::init())
        return false;
    setupUI();
    return true;
}

void AddRubyNode::setupUI() {
    addChild(NodeFactory::getInstance()->createSprite(TextureName::addRuby), 1000);
    countLabel = NodeFactory::getInstance()->createLabel("", 36);
    labelEnableGameShadow(countLabel);
    countLabel->setPosition({-2 * POS::SHADOW_OFFSET, 10});
    addChild(countLabel, 1010);
    // For a float, min() is the smallest positive normal number, about 1.2e-38, not a negative
    // one: the badge is too small to see, yet its scale is not zero.
    setScale(std::numeric_limits<float>::min());
}

void AddRubyNode::showRubyCount(int count, float delay) {
    countLabel->setString("+" + std::to_string(count));
    // After the delay the badge overshoots to 1.2, dips to 0.9 and settles at 1.0, which takes 0.3
    // seconds in all.
    runAction(engine::Sequence::create(engine::Delay::create(delay), engine::ScaleTo::create(0.21f, 1.2f),
                                       engine::ScaleTo::create(0.06f, 0.9f),
                                       engine::ScaleTo::create(0.03f, 1.0f)));
}
