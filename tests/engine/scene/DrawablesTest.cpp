/*
 * Covers sprites, labels, colour layers, clipping nodes, render textures and frame animation
 * without looking at drawn pixels. Nodes go into the fixture's scene, director().step() runs a
 * frame, and the renderer's recorded commands then show the vertices, colours and order that came
 * out. Sizes and cached objects are asserted on the objects themselves, in places with the
 * director's renderer set to null. Images come from PNG files that the tests write into the
 * temporary directory.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/actions/Composites.h"
#include "engine/render/PngCodec.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scene/Animation.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/FontFace.h"
#include "tests/engine/support/NullSceneTest.h"

namespace engine {
namespace {

using Kind = NullRenderer::CommandKind;
constexpr const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Drawables on the null back end: sizes, vertices and the order of clipping commands, no pixels.
class DrawablesTest : public enginetest::NullSceneTest {
  protected:
    // A PNG file of w x h pixels in one colour, written once per test.
    std::string writePng(int w, int h, Color4B color) {
        Image image;
        image.width = w;
        image.height = h;
        for (int i = 0; i < w * h; ++i)
            image.rgba.insert(image.rgba.end(), {color.r, color.g, color.b, color.a});
        // The name holds the size but not the colour, so a second image of the same size
        // overwrites the first. A test that needs distinct files, and distinct cache keys, must
        // use distinct sizes.
        std::string path =
            testing::TempDir() + "drawables-" + std::to_string(w) + "x" + std::to_string(h) + ".png";
        EXPECT_TRUE(writePngFile(image, path));
        return path;
    }
    // The pointers refer to the renderer's record of the current frame, so call this again after
    // each step instead of keeping the result.
    std::vector<const NullRenderer::Command*> draws() { return renderer_.commandsOf(Kind::DrawTriangles); }
};

TEST_F(DrawablesTest, SpriteSizeIsPixelsOverTheContentScaleAndFlipsSwapTextureCoordinates) {
    director().setContentScaleFactor(2);
    Sprite* sprite = Sprite::create(writePng(40, 20, {255, 0, 0, 255}));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // 40 x 20 pixels at a content scale of 2 are 20 x 10 points. Centred on (100, 100), the quad
    // runs from (90, 95) to (110, 105).
    sprite->setPosition(100, 100);
    sprite->setFlippedX(true);
    sprite->setOpacity(128);
    scene_->addChild(sprite);
    director().step(1.0f / 60);
    auto commands = draws();
    ASSERT_EQ(commands.size(), 1u);
    const auto& v = commands[0]->vertices;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(Vec2(v[0].x, v[0].y), Vec2(90, 95));  // bottom-left corner, centred on the anchor
    EXPECT_EQ(Vec2(v[3].x, v[3].y), Vec2(110, 105));
    EXPECT_FLOAT_EQ(v[0].u, 1);  // flipped: the left edge shows the texture's right column
    EXPECT_FLOAT_EQ(v[0].v, 1);  // bottom edge shows the bottom row
    EXPECT_EQ(v[0].color, Color4B(128, 128, 128, 128));  // premultiplied
    EXPECT_NE(renderer_.textureSize(commands[0]->texture), std::nullopt);
}

TEST_F(DrawablesTest, MissingOrBrokenImagesGiveNoSprite) {
    EXPECT_EQ(Sprite::create("/nonexistent.png"), nullptr);
    std::string path = testing::TempDir() + "not-a-png.png";
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fputs("definitely not a PNG", file);
    std::fclose(file);
    EXPECT_EQ(Sprite::create(path), nullptr);
    // Neither failed load leaves an entry behind in the cache.
    EXPECT_EQ(TextureCache::instance().size(), 0u);
}

TEST_F(DrawablesTest, TextureCacheLoadsOnceAndForgetsOnRemoval) {
    std::string path = writePng(4, 4, {1, 2, 3, 255});
    Texture* first = TextureCache::instance().addImage(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextureCache::instance().addImage(path), first);
    Sprite* a = Sprite::create(path);
    Sprite* b = Sprite::create(path);
    EXPECT_EQ(a->getTexture(), b->getTexture());
    // Removal only ends the lookup by path. Both sprites were created while the texture was cached
    // and share that one object.
    TextureCache::instance().removeTexture(first);
    EXPECT_EQ(TextureCache::instance().textureForKey(path), nullptr);
    EXPECT_EQ(a->getTexture(), first);  // sprites keep what they show
}

TEST_F(DrawablesTest, TheNullBackEndDrawsAnImageFileFromItsSizeAndItsPixelsWaitUntilAsked) {
    Image image;
    image.width = 3;
    image.height = 2;
    image.rgba.assign(3 * 2 * 4, 0);
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        image.rgba[i + 1] = image.rgba[i + 3] = 200;
    std::vector<uint8_t> bytes = encodePng(image);
    // Pixel data that no decoder can read, in a file whose chunks all check out.
    size_t idat = 8;
    // idat points at a chunk's length field, starting just past the 8-byte PNG signature. A chunk
    // takes 12 bytes besides its data (length, type and checksum), so the 13-byte header chunk
    // moves it from 8 to 33. Only the low two length bytes are read, which is enough for chunks
    // under 65536 bytes.
    while (std::memcmp(&bytes[idat + 4], "IDAT", 4) != 0)
        idat += 12 + ((size_t{bytes[idat + 2]} << 8) | bytes[idat + 3]);
    const size_t length = (size_t{bytes[idat + 2]} << 8) | bytes[idat + 3];
    std::fill(bytes.begin() + static_cast<ptrdiff_t>(idat + 8),
              bytes.begin() + static_cast<ptrdiff_t>(idat + 8 + length), 0xAB);
    // A PNG chunk ends with a CRC-32 over its type and data but not its length, so the sum starts
    // at idat + 4. It has to be computed again because the data was overwritten, and it is stored
    // with the high byte first.
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = idat + 4; i < idat + 8 + length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    crc ^= 0xFFFFFFFFu;
    for (int k = 0; k < 4; ++k)
        bytes[idat + 8 + length + static_cast<size_t>(k)] = static_cast<uint8_t>(crc >> (24 - 8 * k));
    // Confirms that the pixels really cannot be decoded; otherwise the second case below would not
    // differ from the first.
    ASSERT_FALSE(decodePng(bytes));
    const std::string unreadable = testing::TempDir() + "drawables-unreadable-pixels.png";
    std::ofstream(unreadable, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    struct Case {
        std::string path;
        Color4B firstPixel;  // premultiplied, once asked for
    };
    // Premultiplying turns green 200 at alpha 200 into 200 * 200 / 255 = 157. The unreadable file
    // still yields an image of full size, with its first pixel transparent black.
    for (const Case& row :
         {Case{writePng(3, 2, {0, 200, 0, 200}), {0, 157, 0, 200}}, Case{unreadable, {0, 0, 0, 0}}}) {
        SCOPED_TRACE(row.path);
        Texture* texture = Texture::createWithPngFile(row.path);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->pixelsWide(), 3);
        EXPECT_EQ(texture->pixelsHigh(), 2);
        // Asked for before pixels(): even the unreadable file gets a texture id and the right size
        // here, so neither depends on decoded pixel data.
        const TextureId id = texture->textureId(renderer_);
        ASSERT_NE(id, 0u);
        EXPECT_EQ(renderer_.textureSize(id)->width, 3);
        const Image* pixels = texture->pixels();
        ASSERT_NE(pixels, nullptr);
        ASSERT_EQ(pixels->rgba.size(), 3u * 2 * 4);
        EXPECT_EQ(Color4B(pixels->rgba[0], pixels->rgba[1], pixels->rgba[2], pixels->rgba[3]),
                  row.firstPixel);
    }
}

TEST_F(DrawablesTest, LabelContentSizeIsRightAtOnceWithoutDrawing) {
    // With no renderer set, the sizes below can only come from laying out the text, not from a
    // drawn bitmap.
    director().setRenderer(nullptr);
    Label* label = Label::createWithTTF("", font, 20);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    label->setString("Hello");
    const Size oneLine = label->getContentSize();
    EXPECT_GT(oneLine.width, 20);
    EXPECT_NEAR(oneLine.height, label->getLineHeight(), 0.001f);
    label->setString("Hello\nПривет");
    EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * oneLine.height);
    EXPECT_EQ(label->getStringNumLines(), 2u);
    // A height of 0 leaves the height to follow the number of lines, while the width is fixed at
    // 40. The text has no spaces, so getting more than two lines means that a word itself was
    // broken.
    label->setDimensions(40, 0);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 40);
    EXPECT_GT(label->getStringNumLines(), 2u);
    label->setLineHeight(30);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 30.0f * static_cast<float>(label->getStringNumLines()));
    // With both dimensions given, the content size is exactly that box, whatever the text and line
    // height need.
    label->setDimensions(100, 200);
    EXPECT_EQ(label->getContentSize(), Size(100, 200));
}

TEST_F(DrawablesTest, LabelDrawsOneQuadCoveringItsTextWithEffectMargins) {
    Label* label = Label::createWithTTF("Score", font, 20);
    label->enableShadow(Color4B(0, 0, 0, 128), Size(2, -2));
    label->enableOutline(Color4B(0, 0, 0, 255), 1);
    // Puts the lower left corner of the text box at the world origin, so the vertices below show
    // the margins directly.
    label->setAnchorPoint({0, 0});
    scene_->addChild(label);
    director().step(1.0f / 60);
    auto commands = draws();
    // Text, outline and shadow share a single bitmap and therefore a single draw.
    ASSERT_EQ(commands.size(), 1u);
    const auto& v = commands[0]->vertices;
    // Outline 1 and one more point all round; the shadow's 2 points on the right and at the bottom.
    EXPECT_FLOAT_EQ(v[0].x, -2);
    EXPECT_FLOAT_EQ(v[0].y, -4);
    EXPECT_FLOAT_EQ(v[3].x, label->getContentSize().width + 4);
    EXPECT_FLOAT_EQ(v[3].y, label->getContentSize().height + 2);
    // The same text again reuses the bitmap; a new text makes a new one.
    const TextureId texture = commands[0]->texture;
    // The texture id was copied out first, because this step starts a new record and the old
    // command pointers must not be used after it.
    director().step(1.0f / 60);
    EXPECT_EQ(draws()[0]->texture, texture);
    label->setString("Score!");
    director().step(1.0f / 60);
    EXPECT_NE(draws()[0]->texture, texture);
}

TEST_F(DrawablesTest, GradientRunsFromStartAtTheTopToEndAtTheBottom) {
    LayerGradient* layer = LayerGradient::create({255, 0, 0, 255}, {0, 0, 255, 255});
    layer->setContentSize({100, 50});
    scene_->addChild(layer);
    LayerColor* flat = LayerColor::create({0, 255, 0, 128}, 10, 10);
    scene_->addChild(flat);
    director().step(1.0f / 60);
    auto commands = draws();
    // Both layers have the same z order, so they are drawn in the order they were added: the
    // gradient first, then the flat layer.
    ASSERT_EQ(commands.size(), 2u);
    const auto& g = commands[0]->vertices;
    EXPECT_EQ(g[0].color, Color4B(0, 0, 255, 255));  // bottom-left: end colour
    EXPECT_EQ(g[3].color, Color4B(255, 0, 0, 255));  // top-right: start colour
    // Premultiplied with the layer's own alpha: green 255 * 128 / 255 = 128.
    EXPECT_EQ(commands[1]->vertices[0].color, Color4B(0, 128, 0, 128));
    EXPECT_EQ(flat->getContentSize(), Size(10, 10));
}

TEST_F(DrawablesTest, ClippingNodeDrawsItsStencilAsTheMaskAroundItsChildren) {
    DrawNode* stencil = DrawNode::create();
    stencil->drawSolidCircle({0, 0}, 10, 16, {1, 1, 1, 1});
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.5f);
    clip->setPosition(50, 50);
    clip->addChild(LayerColor::create({255, 255, 255, 255}, 20, 20));
    scene_->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());  // the stencil runs with the clipping node
    director().step(1.0f / 60);
    std::vector<Kind> kinds;
    for (const auto& c : renderer_.commands())
        kinds.push_back(c.kind);
    // The first DrawTriangles is the stencil, between BeginStencilMask and BeginStencilContent;
    // the second is the child layer. Swapping them would make the child the mask.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::BeginFrame, Kind::BeginStencilMask, Kind::DrawTriangles,
                                        Kind::BeginStencilContent, Kind::DrawTriangles, Kind::EndStencil,
                                        Kind::EndFrame}));
    const auto* mask = renderer_.commandsOf(Kind::BeginStencilMask)[0];
    EXPECT_TRUE(mask->inverted);
    EXPECT_FLOAT_EQ(mask->alphaThreshold, 0.5f);
    // The stencil is drawn in the clipping node's space: centred on (50, 50).
    const auto& disc = draws()[0]->vertices;
    // The circle's first vertex lies at angle 0, so radius 10 puts it at x = 50 + 10.
    EXPECT_NEAR(disc[0].x, 60, 0.01f);
    EXPECT_NEAR(disc[0].y, 50, 0.01f);
    // Removing the clipping node can release it together with its stencil. This reference keeps
    // the stencil alive for the isRunning check.
    RefPtr<Node> keepStencil(stencil);
    clip->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
}

TEST_F(DrawablesTest, ClippingRectangleFollowsTheNodesWorldPositionAndScale) {
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2);
    ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(10, 10, 30, 20));
    clip->addChild(LayerColor::create({255, 255, 255, 255}, 100, 100));
    parent->addChild(clip);
    scene_->addChild(parent);
    director().step(1.0f / 60);
    auto scissors = renderer_.commandsOf(Kind::PushScissor);
    ASSERT_EQ(scissors.size(), 1u);
    // The parent's scale applies before its position: x = 100 + 2 * 10 = 120, y = 200 + 2 * 10 =
    // 220, and 30 x 20 becomes 60 x 40.
    EXPECT_EQ(scissors[0]->rect, Rect(120, 220, 60, 40));
    EXPECT_EQ(renderer_.scissorDepth(), 0);
    clip->setPosition(5, 0);
    director().step(1.0f / 60);
    // Moving the node by 5 shifts the scissor by 10, since the offset is scaled by the parent too.
    EXPECT_EQ(renderer_.commandsOf(Kind::PushScissor)[0]->rect, Rect(130, 220, 60, 40));
    clip->setClippingEnabled(false);
    director().step(1.0f / 60);
    EXPECT_TRUE(renderer_.commandsOf(Kind::PushScissor).empty());
}

TEST_F(DrawablesTest, RenderTextureIsSizedInPixelsAndWorksWithoutARenderer) {
    director().setContentScaleFactor(2);
    RenderTexture* target = RenderTexture::create(30, 20);
    ASSERT_NE(target, nullptr);
    // The size is given in points: 30 at a content scale of 2 allocates 60 pixels, while the
    // sprite that shows the texture still measures 30 x 20.
    EXPECT_EQ(target->getTexture()->pixelsWide(), 60);
    EXPECT_EQ(target->getSprite()->getContentSize(), Size(30, 20));
    // An OpenGL render target keeps its bottom row first, the reverse of a PNG image, so the
    // sprite is flipped to show it upright.
    EXPECT_TRUE(target->getSprite()->isFlippedY());
    // begin and end must come in pairs around visitNode, or the target depth checked below would
    // not return to 0. The visited layer does not have to be in the scene.
    target->begin();
    target->visitNode(LayerColor::create({255, 0, 0, 255}, 10, 10));
    target->end();
    EXPECT_EQ(renderer_.renderTargetDepth(), 0);
    EXPECT_EQ(renderer_.commandsOf(Kind::BeginRenderTarget).size(), 1u);

    // Without a renderer, creation and the begin/end pair must still go through, with sizes taken
    // from the content scale alone.
    director().setRenderer(nullptr);
    RenderTexture* detached = RenderTexture::create(30, 20);
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(detached->getSprite()->getContentSize(), Size(30, 20));
    detached->begin();
    detached->end();
}

TEST_F(DrawablesTest, AnimateShowsEachFrameForItsShareOfTheDuration) {
    std::vector<SpriteFrame*> frames;
    for (int i = 1; i <= 3; ++i) {
        // The images are 1, 2 and 3 pixels wide, so the sprite's width tells which frame is
        // showing. The differing sizes also give them separate files and cache entries.
        frames.push_back(
            SpriteFrame::create(TextureCache::instance().addImage(writePng(i, 1, {0, 0, 0, 255}))));
    }
    Animation* animation = Animation::create(frames, 0.1f);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.3f);
    Sprite* sprite = Sprite::createWithSpriteFrame(frames[0]);
    scene_->addChild(sprite);
    sprite->runAction(Animate::create(animation));
    std::vector<float> widths;
    for (int i = 0; i < 8; ++i) {
        director().step(0.05f);
        widths.push_back(sprite->getContentSize().width);
    }
    // The action starts on the first step, so the samples lie at 0, 0.05, 0.1, ... seconds into it.
    EXPECT_EQ(widths, (std::vector<float>{1, 1, 2, 2, 3, 3, 3, 3}));
    // The eighth sample lies at 0.35 seconds, past the duration of 0.3: the action has been
    // removed and the sprite stays on its last frame.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine
