#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/render/PngCodec.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/text/FontFace.h"
#include "engine/ui/TableView.h"
#include "tests/engine/scene/GlTestSupport.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/engine/text/TestFonts.h"

namespace engine {
namespace {

using test::colorNear;

constexpr Color4B red{255, 0, 0, 255};
constexpr Color4B yellow{255, 255, 0, 255};
constexpr Color4B blue{0, 0, 255, 255};
constexpr Color4B white{255, 255, 255, 255};

// A 64 x 64 picture in four quadrants: red top-left, yellow top-right, blue bottom-left, white bottom-right.
Texture* quadrants() {
    Image image;
    image.width = image.height = 64;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Color4B c = y < 32 ? (x < 32 ? red : yellow) : (x < 32 ? blue : white);
            image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return Texture::createWithImage(std::move(image));
}

class StripeRows : public TableViewDataSource {
  public:
    Size cellSizeForTable(TableView*) override { return {100, 40}; }
    size_t numberOfCellsInTableView(TableView*) override { return 10; }
    TableViewCell* tableCellAtIndex(TableView* table, size_t idx) override {
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            cell->addChild(LayerColor::create({255, 255, 255, 255}, 100, 40));
        }
        cell->getChildren()[0]->setColor(idx % 2 == 0 ? Color3B{255, 0, 0} : Color3B{0, 0, 255});
        return cell;
    }
};

// The real GL back end on Mesa's software rasteriser, no display: a 320 x 480 point scene in a 640 x 960
// frame.
class ScreenshotTest : public enginetest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        renderer_ = test::OffscreenGl::instance().renderer();
        ASSERT_NE(renderer_, nullptr) << test::OffscreenGl::instance().error();
        director().setRenderer(renderer_);
        director().setFrameSize({640, 960});
        director().setDesignResolutionSize(320, 480, ResolutionPolicy::FixedWidth);
        director().setContentScaleFactor(2);
        FontLibrary::instance().setFallbackFonts({test::fallbackFont});
    }
    void TearDown() override {
        EngineTest::TearDown();
        FontLibrary::instance().setFallbackFonts({});
    }
    Image frame() {
        director().step(1.0f / 60);
        return renderer_->readFrame();
    }
    Color4B at(const Image& image, float x, float y) const { return test::framePixel(image, view_, {x, y}); }

    GlRenderer* renderer_ = nullptr;
    Rect view_{0, 0, 320, 480};
    StripeRows rows_;
};

TEST_F(ScreenshotTest, SceneOfTheLayersFeatures) {
    Scene* scene = runScene();
    // Gradient: red at the top to blue at the bottom, over the whole screen.
    scene->addChild(LayerGradient::create({255, 0, 0, 255}, {0, 0, 255, 255}), -10);

    // Sprite, 32 x 32 points, centred at (60, 420).
    Sprite* sprite = Sprite::createWithTexture(quadrants());
    sprite->setPosition(60, 420);
    scene->addChild(sprite);

    // Label: yellow fill, blue outline, green shadow, Latin and Cyrillic (from the fallback font).
    Label* label = Label::createWithTTF("Word Слово", test::latinOnlyFont, 28);
    label->setTextColor({255, 255, 0, 255});
    label->enableOutline({0, 0, 255, 255}, 2);
    label->enableShadow({0, 255, 0, 255}, Size(3, -3));
    label->setPosition(200, 420);
    scene->addChild(label);

    // Inverted stencil hole: a black panel over 160..320 x 240..360 with a circular hole of radius 30.
    DrawNode* disc = DrawNode::create();
    disc->drawSolidCircle({240, 300}, 30, 48, {1, 1, 1, 1});
    ClippingNode* clip = ClippingNode::create(disc);
    clip->setInverted(true);
    LayerColor* panel = LayerColor::create({0, 0, 0, 255}, 160, 120);
    panel->setPosition(160, 240);
    clip->addChild(panel);
    scene->addChild(clip);

    // Table view 100 x 120 at (20, 60), rows of 40 alternating red and blue, scrolled half a row.
    TableView* table = TableView::create(&rows_, {100, 120});
    table->setPosition(20, 60);
    table->setContentOffset(table->getContentOffset() + Vec2(0, 20));
    scene->addChild(table);

    // Render-texture copy at a quarter size, made the way sprites are re-rendered: the source flipped
    // vertically, scaled, captured, and shown by a plain sprite on the captured texture.
    Sprite* source = Sprite::createWithTexture(quadrants());
    source->setFlippedY(true);
    source->setScale(0.25f);
    source->setPosition(4, 4);
    RenderTexture* target = RenderTexture::create(8, 8);
    target->begin();
    target->visitNode(source);
    target->end();
    Sprite* copy = Sprite::createWithTexture(target->getTexture());
    copy->setPosition(260, 100);
    scene->addChild(copy);

    Image shot = frame();
    test::keepScreenshot(shot, "layer-features.png");
    ASSERT_EQ(shot.width, 640);

    // Gradient: red-ish at the top, blue-ish at the bottom, even mix in the middle.
    EXPECT_TRUE(colorNear(at(shot, 5, 479), red, 6));
    EXPECT_TRUE(colorNear(at(shot, 5, 1), blue, 6));
    EXPECT_TRUE(colorNear(at(shot, 5, 240), {128, 0, 127, 255}, 6));

    // Sprite quadrants, upright.
    EXPECT_TRUE(colorNear(at(shot, 52, 428), red, 4));
    EXPECT_TRUE(colorNear(at(shot, 68, 428), yellow, 4));
    EXPECT_TRUE(colorNear(at(shot, 52, 412), blue, 4));
    EXPECT_TRUE(colorNear(at(shot, 68, 412), white, 4));

    // Label: fill, outline and shadow colours inside its box, both halves inked; nothing of them outside.
    const Rect box = label->getBoundingBox();
    int fill = 0, outline = 0, shadow = 0, leftInk = 0, rightInk = 0;
    for (float y = box.minY() - 4; y <= box.maxY() + 4; y += 1) {
        for (float x = box.minX() - 4; x <= box.maxX() + 4; x += 1) {
            const Color4B c = at(shot, x, y);
            const bool isFill = colorNear(c, yellow, 20);
            fill += isFill;
            outline += colorNear(c, blue, 20);
            shadow += colorNear(c, {0, 255, 0, 255}, 20);
            if (isFill)
                (x < box.midX() ? leftInk : rightInk)++;
        }
    }
    EXPECT_GT(fill, 75);
    EXPECT_GT(outline, 50);
    EXPECT_GT(shadow, 25);
    EXPECT_GT(leftInk, 25) << "Latin half";
    EXPECT_GT(rightInk, 25) << "Cyrillic half";
    EXPECT_TRUE(colorNear(at(shot, box.minX() - 10, box.midY()), at(shot, box.minX() - 20, box.midY()), 4));

    // Stencil hole: the gradient shows through the centre, the panel stays black around it.
    const Color4B gradientAt300 = at(shot, 5, 300);
    EXPECT_TRUE(colorNear(at(shot, 240, 300), gradientAt300, 8));
    EXPECT_TRUE(colorNear(at(shot, 240, 300 + 24), at(shot, 5, 300 + 24), 8));
    EXPECT_TRUE(colorNear(at(shot, 240, 300 + 36), {0, 0, 0, 255}, 2));
    EXPECT_TRUE(colorNear(at(shot, 170, 250), {0, 0, 0, 255}, 2));

    // Table view, scrolled 20 points: the top 20 points show row 0's lower half (red), then row 1 (blue),
    // row 2 (red); above and below the view the gradient shows, not a row.
    EXPECT_TRUE(colorNear(at(shot, 70, 175), red, 2));
    EXPECT_TRUE(colorNear(at(shot, 70, 150), blue, 2));
    EXPECT_TRUE(colorNear(at(shot, 70, 110), red, 2));
    EXPECT_TRUE(colorNear(at(shot, 70, 70), blue, 2));
    EXPECT_TRUE(colorNear(at(shot, 70, 185), at(shot, 5, 185), 4));
    EXPECT_TRUE(colorNear(at(shot, 70, 55), at(shot, 5, 55), 4));

    // Quarter-size copy: 8 x 8 points at (260, 100), upright, quadrant centres 2 points from its middle.
    EXPECT_TRUE(colorNear(at(shot, 258, 102), red, 24));
    EXPECT_TRUE(colorNear(at(shot, 262, 102), yellow, 24));
    EXPECT_TRUE(colorNear(at(shot, 258, 98), blue, 24));
    EXPECT_TRUE(colorNear(at(shot, 262, 98), white, 24));
}

}  // namespace
}  // namespace engine
