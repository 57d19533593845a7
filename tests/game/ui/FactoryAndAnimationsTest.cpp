/*
 * Covers the shared texture store with its sprites and labels, then the helper functions that
 * animate nodes. The factory tests count textures and compare pointers to prove that pictures are
 * reused. The animation tests put nodes into a running scene, start a helper and step time to the
 * exact ends of its phases, since positions and scales are predictable there. Helpers that finish
 * by detaching a node would drop its last reference, so those tests retain the node first and
 * release it after the last read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <set>

#include "engine/actions/Composites.h"
#include "engine/base/Create.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/AnimationUtils.h"
#include "game/app/BaseNode.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "tests/game/ui/UiTest.h"

namespace {

using ui_testing::UiTest;

class FactoryTest : public UiTest {};

// The second request must find the texture made by the first, so two sprites leave the count at 1.
TEST_F(FactoryTest, SpritesOfOneNameShareOneDeviceSizedTexture) {
    NodeFactory* factory = NodeFactory::getInstance();
    engine::Sprite* first = factory->createSprite(TextureName::buttonBuy);
    engine::Sprite* second = factory->createSprite(TextureName::buttonBuy);
    EXPECT_EQ(first->getTexture(), second->getTexture());
    EXPECT_EQ(factory->textureCount(), 1u);
    // 256 x 104 pixels drawn at x4: 64 x 26 points, stored at one pixel a point.
    EXPECT_EQ(first->getContentSize(), engine::Size(64, 26));
    EXPECT_EQ(first->getTexture()->pixelsWide(), 64);
    EXPECT_EQ(first->getTexture()->pixelsHigh(), 26);
    // Only the re-drawn copy stays.
    EXPECT_EQ(engine::TextureCache::instance().size(), 0u);
}

TEST_F(FactoryTest, TexturesFollowTheContentScaleFactor) {
    // The factor is set before the picture is first requested here. The size in points stays 64 x
    // 26 while the pixels double to 128 x 52.
    director().setContentScaleFactor(2);
    engine::Sprite* sprite = NodeFactory::getInstance()->createSprite(TextureName::buttonBuy);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(64, 26));
    EXPECT_EQ(sprite->getTexture()->pixelsWide(), 128);
    EXPECT_EQ(sprite->getTexture()->pixelsHigh(), 52);
}

TEST_F(FactoryTest, PreloadMakesEachTextureOnce) {
    NodeFactory* factory = NodeFactory::getInstance();
    factory->preloadTextures({});
    EXPECT_EQ(factory->textureCount(), 0u);
    // Three names with one repeated give two textures, so duplicates within a single list are
    // dropped as well as those across calls.
    factory->preloadTextures({TextureName::alertTop, TextureName::tipTop, TextureName::alertTop});
    EXPECT_EQ(factory->textureCount(), 2u);
    engine::Texture* top = factory->textureForName(TextureName::alertTop);
    ASSERT_NE(top, nullptr);
    factory->preloadTextures({TextureName::alertTop});
    // A repeated preload must hand back the same pointer, or sprites made before and after it
    // would no longer share a texture.
    EXPECT_EQ(factory->textureForName(TextureName::alertTop), top);
    EXPECT_EQ(factory->createSprite(TextureName::alertTop)->getTexture(), top);
}

TEST_F(FactoryTest, StartUpListLoadsEveryPicture) {
    NodeFactory* factory = NodeFactory::getInstance();
    factory->preloadTextures(textureNamePreloadTextures());
    factory->preloadTextures(textureNameGameScenePreloadTextures());
    // The sum of 91 holds only if the two lists have no name in common and no repeats, so adding a
    // picture to either one means changing its number here.
    EXPECT_EQ(factory->textureCount(), 77u + 14u);
    for (TextureName name : textureNamePreloadTextures())
        EXPECT_NE(factory->textureForName(name), nullptr) << static_cast<int>(name);
    // A picture that can't be loaded is reported as an event, so an empty list confirms that all
    // of them were found.
    EXPECT_TRUE(events().empty());
}

TEST_F(FactoryTest, AMissingPictureGivesAnEmptySpriteAndOneReport) {
    // Without search paths no picture file can be found, which forces the failure path for known
    // names too.
    engine::FileUtils::instance().setSearchPaths({});
    NodeFactory* factory = NodeFactory::getInstance();
    for (TextureName name : {TextureName::hintWord, TextureName::hintWord, static_cast<TextureName>(70)}) {
        engine::Sprite* sprite = factory->createSprite(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), engine::Size());
        EXPECT_EQ(sprite->getTexture(), nullptr);
    }
    const auto sent = events();
    // Three requests give two reports: the repeated name is reported once. The value 70 is
    // labelled by its number instead of a file name.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].category, "ImpossibleError");
    EXPECT_EQ(sent[0].label, "hint_word.png");
    EXPECT_EQ(sent[1].label, "70");
    // The empty sprite still draws and animates without harm.
    engine::Scene* scene = runScene();
    scene->addChild(factory->createSprite(TextureName::hintWord));
    step(0.1f);
}

TEST_F(FactoryTest, AStretchedPictureKeepsItsBordersAndFillsTheSize) {
    // The 150 x 60 bubble face drawn 90 x 30 with 12-point borders.
    engine::Node* bubble =
        NodeFactory::getInstance()->createStretchedSprite(TextureName::infoBubble, {90, 30}, 12);
    EXPECT_EQ(bubble->getContentSize(), engine::Size(90, 30));
    // Three columns of 12, 66 and 12 points cross three rows of 12, 6 and 12, which makes nine
    // pieces.
    ASSERT_EQ(bubble->getChildren().size(), 9u);
    float area = 0;
    std::set<std::pair<float, float>> corners;
    for (engine::Node* piece : bubble->getChildren()) {
        const engine::Rect box = piece->getBoundingBox();
        area += box.size.width * box.size.height;
        EXPECT_GE(box.minX(), 0);
        EXPECT_LE(box.maxX(), 90);
        EXPECT_GE(box.minY(), 0);
        EXPECT_LE(box.maxY(), 30);
        // Scale 1 on both axes picks out the corners: the middle column shrinks from 126 to 66
        // points and the middle row from 36 to 6, so the other pieces are scaled on at least one
        // axis.
        if (piece->getScaleX() == 1 && piece->getScaleY() == 1)
            corners.insert({box.minX(), box.minY()});
    }
    // A gap alone would bring the sum under 2700 and an overlap alone would push it over; the
    // bounds checks above exclude pieces sticking out.
    EXPECT_FLOAT_EQ(area, 90 * 30) << "the pieces tile the size";
    EXPECT_EQ(corners, (std::set<std::pair<float, float>>{{0, 0}, {78, 0}, {0, 18}, {78, 18}}))
        << "the four corners drawn as they are";
}

TEST_F(FactoryTest, LabelsAreInTheGameFont) {
    engine::Label* label = NodeFactory::getInstance()->createLabel("Quill", 18);
    EXPECT_EQ(label->getString(), "Quill");
    EXPECT_FLOAT_EQ(label->getFontSize(), 18);
    // Zero dimensions mean no fixed box was set, yet the content width is positive because it
    // comes from the text.
    EXPECT_EQ(label->getDimensions(), engine::Size());
    EXPECT_GT(label->getContentSize().width, 0);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::Left);
}

TEST_F(FactoryTest, AFittedLabelShrinksItsFontUntilItFits) {
    engine::Label* label = labelCreateShadowed("Refill every life", 14);
    // The limits below are derived from the measured width, so the test doesn't depend on the
    // exact metrics of the font.
    const float wide = label->getContentSize().width;
    labelFitWidth(label, wide + 1);
    EXPECT_FLOAT_EQ(label->getFontSize(), 14) << "a text that fits keeps its size";
    labelFitWidth(label, wide / 2);
    EXPECT_LE(label->getContentSize().width, wide / 2);
    // The lower limit catches a helper that shrinks too far: the result may fall short of the
    // allowed width by less than 6 points.
    EXPECT_GT(label->getContentSize().width, wide / 2 - 6) << "no smaller than it needs";
    // Fitting is done through the font size, so the node's scale stays free for animations.
    EXPECT_FLOAT_EQ(label->getScale(), 1);
}

// Keeps a scene running so that actions on its nodes advance with the stepped time.
class AnimationsTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        scene = runScene();
    }
    // The scene holds the only lasting reference to the new node. A test that reads a node after
    // its removal has to retain it beforehand.
    engine::Node* addNode(engine::Vec2 position = {}) {
        engine::Node* node = engine::Node::create();
        node->setPosition(position);
        scene->addChild(node);
        return node;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(AnimationsTest, CallBlockFiresOnceAfterItsDelayAndNeverAfterRemoval) {
    engine::Node* kept = addNode();
    engine::Node* removed = addNode();
    int keptCalls = 0;
    int removedCalls = 0;
    nodeCallBlock(kept, 0.5f, [&] { ++keptCalls; });
    nodeCallBlock(removed, 0.5f, [&] { ++removedCalls; });
    advance(0.4f);
    EXPECT_EQ(keptCalls, 0);
    // Removal comes at 0.4 s, 0.1 s before the block is due, and must cancel it. The pointer was
    // not retained, so it can't be used after this line.
    removed->removeFromParent(true);
    advance(0.2f);
    EXPECT_EQ(keptCalls, 1);
    // Another full second shows that the block doesn't repeat.
    advance(1);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(removedCalls, 0);

    // Nothing to run on, or nothing to run: no effect.
    nodeCallBlock(nullptr, 0.1f, [&] { ++keptCalls; });
    nodeCallBlock(kept, 0.1f, {});
    advance(0.2f);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(kept->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimationsTest, ScaleHelpersStepThroughTheirScales) {
    engine::Node* node = addNode();
    // The total time is divided evenly among the scales: 0.3 s over three scales gives 0.1 s for
    // each.
    nodeScaleAnimations(node, ANIMATON::APPEAR_SCALES, 0.3f);
    const float expected[] = {1.2f, 0.8f, 1.0f};
    for (float scale : expected) {
        step(0.1f);
        EXPECT_NEAR(node->getScale(), scale, 1e-4) << scale;
    }
    // Half of the 0.4 s goes to reaching (1.5, 0.5) and the other half to returning to 1 on both
    // axes.
    nodeScaleTwiceAnimation(node, 1.5f, 0.5f, 0.4f);
    step(0.2f);
    EXPECT_NEAR(node->getScaleX(), 1.5f, 1e-4);
    EXPECT_NEAR(node->getScaleY(), 0.5f, 1e-4);
    step(0.2f);
    EXPECT_NEAR(node->getScaleX(), 1, 1e-4);
    EXPECT_NEAR(node->getScaleY(), 1, 1e-4);
    // An empty list starts no action at all, so there is no division of the time by a count of
    // zero to worry about.
    nodeScaleAnimations(node, {}, 0.3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimationsTest, ExplosionOfOneNodeGoesLeftAndDown) {
    engine::Node* node = addNode({100, 100});
    // The explosion ends by removing the node from the scene, so this reference keeps it readable
    // for the position checks.
    node->retain();
    nodeShowExplosionAnimation({node});
    advance(0.5f, 0.01f);
    EXPECT_EQ(node->getParent(), scene);
    advance(1.1f, 0.01f);  // the longest time is 1.5 s
    EXPECT_EQ(node->getParent(), nullptr);
    // A single node travels 60 points left and 40 down, from (100, 100) to (40, 60).
    EXPECT_NEAR(node->getPositionX(), 40, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 60, 1e-3);
    node->release();
    // An empty list is accepted and does nothing.
    nodeShowExplosionAnimation({});
}

TEST_F(AnimationsTest, PartsFallAlternateSides) {
    std::vector<engine::Node*> parts = {addNode({50, 50}), addNode({50, 50}), addNode({50, 50})};
    for (engine::Node* part : parts)
        part->retain();
    nodeShowPartsFallAnimation(parts);
    advance(0.8f, 0.01f);  // at most 0.75 s
    // Parts at even indexes drift 10 points right and those at odd ones 10 left, while all three
    // drop by 20. They share a start so that only the index can cause the difference.
    const float xs[] = {60, 40, 60};
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i]->getParent(), nullptr) << i;
        EXPECT_NEAR(parts[i]->getPositionX(), xs[i], 1e-3) << i;
        EXPECT_NEAR(parts[i]->getPositionY(), 30, 1e-3) << i;
        parts[i]->release();
    }
}

TEST_F(AnimationsTest, ShakesMoveByHalvingStepsAndEvenSteps) {
    engine::Node* node = addNode({100, 100});
    node->runAction(actionCreateShake({100, 100}, 4, 8, 0.8f, false));
    // Offset and duration both halve while the side alternates: +8 in 0.4 s, -4 in 0.2 s, +2 in
    // 0.1 s. The last step returns to the centre in the remaining 0.1 s, so the times add up to
    // 0.8 s.
    const std::vector<std::pair<float, float>> horizontal = {
        {0.4f, 108}, {0.2f, 96}, {0.1f, 102}, {0.1f, 100}};
    for (const auto& [dt, x] : horizontal) {
        step(dt);
        EXPECT_NEAR(node->getPositionX(), x, 1e-3) << x;
        EXPECT_NEAR(node->getPositionY(), 100, 1e-3);
    }
    // One step is the smallest shake here; it must take the full 0.5 s and then leave no action
    // running.
    node->runAction(actionCreateShake({100, 100}, 1, 8, 0.5f, true));
    step(0.5f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    node->runAction(actionCreateEqualShake({100, 100}, 3, 5, 0.3f));
    // Even steps keep the full distance and an equal share of the time: 0.3 s over three steps is
    // 0.1 s each, and the last one goes back to the centre.
    const float ys[] = {105, 95, 100};
    for (float y : ys) {
        step(0.1f);
        EXPECT_NEAR(node->getPositionY(), y, 1e-3) << y;
    }
    // A step count of zero is accepted and leaves the node at its centre.
    node->runAction(actionCreateEqualShake({100, 100}, 0, 5, 0.3f));
    step(0.3f);
    EXPECT_NEAR(node->getPositionY(), 100, 1e-3);
}

TEST_F(AnimationsTest, FrameAnimationsShareTheFactoryTextures) {
    engine::Animation* animation = animationCreateFromTextures(
        {TextureName::nodeBoomFrame1, TextureName::nodeBoomFrame2, TextureName::nodeBoomFrame3,
         TextureName::nodeBoomFrame4, TextureName::nodeBoomFrame5, TextureName::nodeBoomFrame6},
        0.6f);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getFrames().size(), 6u);
    // The given time covers the whole animation, so six frames in 0.6 s get 0.1 s each.
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(animation->getFrames()[0]->texture(),
              NodeFactory::getInstance()->textureForName(TextureName::nodeBoomFrame1));
    // No frames means no animation object, so callers have to be ready for null.
    EXPECT_EQ(animationCreateFromTextures({}, 1), nullptr);
}

TEST_F(AnimationsTest, BoomPlaysBesideTheNodeAndGoes) {
    engine::Node* node = addNode({30, 40});
    nodeShowBoomAnimation(node, 0.5f);
    // The boom is added to the node's parent as a sibling, which makes two children: the node and
    // the boom.
    ASSERT_EQ(scene->getChildrenCount(), 2u);
    engine::Node* boom = scene->getChildren().back();
    EXPECT_EQ(boom->getLocalZOrder(), 300);
    EXPECT_EQ(boom->getPosition(), engine::Vec2(30, 40));
    // Taken after the first boom has loaded its frames, so the comparison at the end shows that a
    // second boom loads nothing new.
    const size_t textures = NodeFactory::getInstance()->textureCount();
    // Without a parent there is nowhere to show it.
    engine::Node* loose = engine::Node::create();
    nodeShowBoomAnimation(loose, 0.5f);
    nodeShowBoomAnimation(nullptr, 0.5f);
    nodesFly({}, {0, 0}, 0, 1);
    EXPECT_EQ(loose->getChildrenCount(), 0u);
    // Slightly more than the 0.5 s duration, after which the boom has removed itself and only the
    // node is left.
    advance(0.55f);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    nodeShowBoomAnimation(node, 0.5f);
    EXPECT_EQ(NodeFactory::getInstance()->textureCount(), textures);
}

TEST_F(AnimationsTest, FlyingNodesLandOnTheTargetAndGo) {
    std::vector<engine::Node*> nodes = {addNode({0, 0}), addNode({10, 0})};
    for (engine::Node* node : nodes)
        node->retain();
    nodesFly(nodes, {200, 300}, 360, 1.0f);
    step(0.5f);
    EXPECT_NEAR(nodes[0]->getScale(), 2, 1e-3);
    // Halfway through, the angle isn't a whole number of turns, which proves that the node is
    // visibly rotating.
    EXPECT_NE(std::fmod(std::abs(nodes[0]->getRotation()), 360.0f), 0);
    step(0.5f);
    // Different starting points end at the same target, and both nodes are detached on landing.
    for (engine::Node* node : nodes) {
        EXPECT_EQ(node->getParent(), nullptr);
        EXPECT_NEAR(node->getPositionX(), 200, 1e-3);
        EXPECT_NEAR(node->getPositionY(), 300, 1e-3);
        node->release();
    }
}

TEST_F(AnimationsTest, RecursiveSearchPrefersDirectChildren) {
    engine::Node* root = addNode();
    engine::Node* first = engine::Node::create();
    engine::Node* grandchild = engine::Node::create();
    grandchild->setTag(5);
    first->addChild(grandchild);
    root->addChild(first);
    engine::Node* direct = engine::Node::create();
    direct->setTag(5);
    root->addChild(direct);
    // The grandchild's parent was added before the direct child, so a plain depth-first walk would
    // meet the grandchild first. The search has to look through all direct children before going
    // deeper.
    EXPECT_EQ(nodeFindChildByTagRecursive(root, 5), direct);
    EXPECT_EQ(nodeFindChildByTagRecursive(first, 5), grandchild);
    EXPECT_EQ(nodeFindChildByTagRecursive(root, 6), nullptr);
    EXPECT_EQ(nodeFindChildByTagRecursive(nullptr, 5), nullptr);
}

TEST_F(AnimationsTest, LabelTextsChangeOnTime) {
    engine::Label* label = NodeFactory::getInstance()->createLabel("0", 12);
    scene->addChild(label);
    labelAnimateChanging(label, {"1", "2", "3"}, 0.3f, 0.1f);
    // The first number is the time added since the previous check. After the 0.1 s delay each text
    // waits its own 0.1 s share, so the changes fall at 0.2, 0.3 and 0.4 s, and the last text
    // stays.
    const std::vector<std::pair<float, std::string>> timeline = {
        {0.15f, "0"}, {0.05f, "1"}, {0.1f, "2"}, {0.1f, "3"}, {1, "3"}};
    for (const auto& [dt, text] : timeline) {
        step(dt);
        EXPECT_EQ(label->getString(), text);
    }
    // An empty list leaves the current text alone, and a null label is ignored.
    labelAnimateChanging(label, {}, 0.3f, 0.1f);
    step(0.2f);
    EXPECT_EQ(label->getString(), "3");
    labelAnimateChanging(nullptr, {"1"}, 0.3f, 0.1f);
}

TEST_F(AnimationsTest, HomeTitleIsStyled) {
    engine::Label* title = lableCreateHomeTitleLabel();
    EXPECT_EQ(title->getString(), "");
    EXPECT_FLOAT_EQ(title->getFontSize(), 50);
    EXPECT_EQ(title->getHorizontalAlignment(), engine::TextHAlignment::Center);
    EXPECT_EQ(title->getTextColor(), engine::Color4B(255, 255, 255, 255));
}

// Records the director's time at every idle animation instead of drawing one, so the pauses
// between them can be measured.
class IdleNode : public BaseNode {
  public:
    static IdleNode* create(bool enabled) {
        auto* node = engine::createInitialized<IdleNode>();
        // The flag is set after initialisation, so the base class has to read it later than that
        // for one node to play and the other to stay quiet.
        node->idleAnimationEnabled = enabled;
        return node;
    }
    void showIdleAnimation() override { times.push_back(engine::Director::getInstance()->getTotalTime()); }
    std::vector<double> times;
};

TEST_F(AnimationsTest, IdleAnimationsReplayAfterRandomPauses) {
    IdleNode* idle = IdleNode::create(true);
    IdleNode* quiet = IdleNode::create(false);
    const double start = director().getTotalTime();
    scene->addChild(idle);
    scene->addChild(quiet);
    advance(60, 0.05f);
    EXPECT_TRUE(quiet->times.empty());
    // Pauses of 3 to 5 seconds allow between 60 / 5 = 12 and 60 / 3 = 20 plays in a minute.
    ASSERT_GE(idle->times.size(), 12u);
    ASSERT_LE(idle->times.size(), 20u);
    double previous = start;
    std::set<long> pauses;
    for (double time : idle->times) {
        // Measuring from the start makes the first play wait for a pause too. The margin of 0.06
        // covers one 0.05 s frame, since a play can only happen on a frame.
        EXPECT_GE(time - previous, 3 - 0.06);
        EXPECT_LT(time - previous, 5 + 0.06);
        pauses.insert(std::lround((time - previous) * 100));
        previous = time;
    }
    // Pauses are rounded to hundredths of a second before counting, so a constant pause would give
    // too few distinct values.
    EXPECT_GT(pauses.size(), 3u);

    // Off screen the timer waits.
    idle->retain();
    idle->removeFromParent(false);
    const size_t shown = idle->times.size();
    advance(10, 0.05f);
    EXPECT_EQ(idle->times.size(), shown);
    idle->release();
}

TEST_F(AnimationsTest, BackgroundsAreReplacedNotStacked) {
    BaseNode* node = BaseNode::create();
    node->setContentSize({100, 40});
    node->setBackground(engine::Color4B(1, 2, 3, 4), engine::Size());
    node->setBackground(engine::Color4B(5, 6, 7, 8), engine::Size());
    ASSERT_EQ(node->getChildrenCount(), 1u);
    // An empty size stands for the node's own size, here 100 x 40; a size that isn't empty is used
    // as given.
    EXPECT_EQ(node->getBackgroundLayer()->getContentSize(), engine::Size(100, 40));
    EXPECT_EQ(node->getBackgroundLayer()->getLocalZOrder(), -200);
    node->setBackground(engine::Color4B(5, 6, 7, 8), engine::Size(10, 20));
    EXPECT_EQ(node->getBackgroundLayer()->getContentSize(), engine::Size(10, 20));

    EXPECT_EQ(node->getBackgroundSpriteSize(), engine::Size());
    node->setBackground(TextureName::moneyPanel);
    node->setBackground(TextureName::buttonBuy);
    // Colour layer and picture are replaced independently, so one of each remains after five
    // calls.
    EXPECT_EQ(node->getChildrenCount(), 2u);
    // The picture keeps its own size and is centred in the node: half of 100 x 40 is (50, 20).
    EXPECT_EQ(node->getBackgroundSpriteSize(), engine::Size(64, 26));
    EXPECT_EQ(node->getBackgroundSprite()->getPosition(), engine::Vec2(50, 20));
}

}  // namespace
