/*
 * Builds a scene that shows the engine's drawing and controls, laid out by hand from the scene's
 * content size. init() sets that size and then calls one add method for each group of nodes. After
 * that the scene runs by itself through repeating actions and a scheduled callback, and it
 * responds to touches. The button's listener and the table's touch callback both report through
 * the same status label, which addControls() creates. The table asks the scene for its rows and
 * reuses cells as it scrolls.
 */
#include "desktop/DemoScene.h"

#include <cstdio>

#include "engine/actions/Composites.h"
#include "engine/actions/Easing.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/scene/Animation.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ProgressBar.h"

namespace quillmoor {

namespace {

constexpr const char* gameFont = "fonts/Bangers.ttf";
constexpr size_t rowCount = 30;

engine::Vec2 at(float x, float y) {
    return {x, y};
}

}  // namespace

DemoScene* DemoScene::create() {
    return engine::createInitialized<DemoScene>();
}

bool DemoScene::init() {
    if (!Scene::init())
        return false;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    addChild(engine::LayerGradient::create({96, 170, 235, 255}, {40, 120, 60, 255}), -100);
    // The add methods below place their nodes by getContentSize(), so the size has to be set
    // before any of them runs.
    setContentSize(size);
    addTitle();
    addPictures();
    addClipping();
    addControls();
    addTable();
    return true;
}

// Gives the scene's labels their common font, shadow and centring. The label is returned without a
// parent, so the caller has to add it to a node.
engine::Label* DemoScene::makeLabel(const std::string& text, float size) {
    engine::Label* label = engine::Label::createWithTTF(text, gameFont, size);
    label->enableShadow(engine::Color4B(0, 0, 0, 128), engine::Size(2, -2));
    label->setHorizontalAlignment(engine::TextHAlignment::Center);
    return label;
}

void DemoScene::addTitle() {
    const engine::Size size = getContentSize();
    engine::Label* title = makeLabel("Quillmoor", 50);
    title->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    title->setPosition(size.width / 2, size.height - 38);
    addChild(title, 10);
    engine::Label* languages = makeLabel("Words - Слова - Palabras - Mots", 16);
    languages->setPosition(size.width / 2, size.height - 72);
    addChild(languages, 10);
}

void DemoScene::addPictures() {
    const engine::Size size = getContentSize();
    // A spinning coin from its three frames.
    std::vector<engine::SpriteFrame*> frames;
    // A picture that cannot be loaded is left out, and the coin then turns with fewer frames. With
    // none loaded there is no coin, which keeps frames[0] valid below.
    for (const char* name : {"images/x4/node_coin_frame1.png", "images/x4/node_coin_frame2.png",
                             "images/x4/node_coin_frame3.png"}) {
        if (engine::Texture* texture = engine::TextureCache::instance().addImage(name)) {
            frames.push_back(engine::SpriteFrame::create(texture));
        }
    }
    if (!frames.empty()) {
        engine::Sprite* coin = engine::Sprite::createWithSpriteFrame(frames[0]);
        coin->setPosition(30, size.height - 125);
        addChild(coin);
        // At 0.15 seconds a frame, three frames make a full turn in 0.45 seconds, repeated without
        // end.
        coin->runAction(
            engine::RepeatForever::create(engine::Animate::create(engine::Animation::create(frames, 0.15f))));
    }
    // The character's head, and a quarter-size copy of it re-rendered through a render texture.
    if (engine::Sprite* head = engine::Sprite::create("images/x4/character_head_dressed.png")) {
        head->setScale(0.5f);
        head->setPosition(90, size.height - 125);
        addChild(head);
        // A second sprite on the same texture is used for the copy, so the head already in the
        // scene keeps its own scale and position.
        engine::Sprite* source = engine::Sprite::createWithTexture(head->getTexture());
        const engine::Size small = head->getContentSize() * 0.25f;
        // OpenGL keeps the rows of a drawn texture bottom-up, so the source is drawn flipped for
        // the copy to come out upright.
        source->setFlippedY(true);
        source->setScale(0.25f);
        // Half of the reduced size puts the sprite's middle at the middle of the target, so the
        // small picture fills it.
        source->setPosition(small.width / 2, small.height / 2);
        engine::RenderTexture* target = engine::RenderTexture::create(
            std::max(1, static_cast<int>(small.width)), std::max(1, static_cast<int>(small.height)));
        // The source is drawn once, between begin() and end(), and is never added to the scene.
        // The copy shows the resulting texture and does not follow later changes to the head.
        target->begin();
        target->visitNode(source);
        target->end();
        engine::Sprite* copy = engine::Sprite::createWithTexture(target->getTexture());
        copy->setPosition(150, size.height - 125);
        addChild(copy);
    }
    // Shapes.
    engine::DrawNode* shapes = engine::DrawNode::create();
    // Ten points around the origin, with the five tips and the five inner corners taking turns.
    // Being centred on the origin, the star turns on the spot.
    const engine::Vec2 star[] = {at(0, 20), at(6, 6),     at(20, 6),  at(9, -3),  at(13, -18),
                                 at(0, -8), at(-13, -18), at(-9, -3), at(-20, 6), at(-6, 6)};
    shapes->drawPolygon(star, {1, 0.85f, 0.1f, 1}, 1.5f, {0.6f, 0.3f, 0, 1});
    shapes->setLineWidth(2);
    shapes->drawCircle(at(0, 0), 26, 0, 32, false, {1, 1, 1, 0.8f});
    shapes->setPosition(size.width - 45, size.height - 125);
    addChild(shapes);
    // One full turn every four seconds. The circle belongs to the same node and so turns with the
    // star.
    shapes->runAction(engine::RepeatForever::create(engine::RotateBy::create(4, 360)));
}

void DemoScene::addClipping() {
    const engine::Size size = getContentSize();
    // An iris: a dark panel with a round hole that opens and closes.
    engine::DrawNode* hole = engine::DrawNode::create();
    // The hole has a radius of 30 and is scaled between 0.3 and 1, so it shrinks to 9 and grows
    // back in a cycle of 2.4 seconds.
    hole->drawSolidCircle(at(0, 0), 30, 48, {1, 1, 1, 1});
    hole->setPosition(size.width - 75, 255);
    hole->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::EaseInOut::create(engine::ScaleTo::create(1.2f, 0.3f), 2),
                                 engine::EaseInOut::create(engine::ScaleTo::create(1.2f, 1.0f), 2))));
    engine::ClippingNode* iris = engine::ClippingNode::create(hole);
    // Inverted, the panel is drawn everywhere except inside the circle, and the scene behind shows
    // through the hole.
    iris->setInverted(true);
    engine::LayerColor* panel = engine::LayerColor::create({20, 20, 40, 230}, 120, 100);
    // The panel reaches from 135 to 15 points off the right edge and from 210 to 310 in height.
    // The hole, centred 75 points off that edge at height 255, stays inside it even when fully
    // open.
    panel->setPosition(size.width - 135, 210);
    iris->addChild(panel);
    addChild(iris);
}

void DemoScene::addControls() {
    const engine::Size size = getContentSize();
    // Created before the button, whose listener writes into it; the table's touch callback uses it
    // as well.
    status_ = makeLabel("Tap the button or a row", 16);
    status_->setPosition(size.width / 2, 75);
    addChild(status_, 10);

    engine::Button* play = engine::Button::create("images/x4/home_button_play.png");
    play->setZoomScale(-0.1f);
    play->setTitleFontName(gameFont);
    play->setTitleFontSize(22);
    play->setTitleText("Play");
    play->getTitleLabel()->enableShadow(engine::Color4B(0, 0, 0, 128), engine::Size(2, -2));
    play->setPosition(size.width - 75, 130);
    // The listener captures the scene itself. The button is the scene's child and is meant to live
    // no longer than it does.
    play->addClickEventListener([this](engine::Ref*) {
        char text[64];
        // The fixed text and the longest possible int come to 32 characters, well within the
        // buffer.
        std::snprintf(text, sizeof text, "Button pressed %d times", ++clicks_);
        status_->setString(text);
    });
    addChild(play);

    engine::Texture* empty =
        engine::TextureCache::instance().addImage("images/x4/daily_quest_line_empty.png");
    engine::Texture* full = engine::TextureCache::instance().addImage("images/x4/daily_quest_line_full.png");
    // The bar is shown only with both pictures loaded, so there is never a track without its
    // filling or the reverse.
    if (empty && full) {
        engine::Sprite* track = engine::Sprite::createWithTexture(empty);
        track->setPosition(size.width / 2, 40);
        addChild(track);
        engine::ProgressBar* bar = engine::ProgressBar::create(engine::SpriteFrame::create(full));
        bar->setPosition(size.width / 2, 40);
        bar->setPercent(0);
        addChild(bar);
        // Adds 2 percent every 0.05 seconds, so the bar fills in 50 steps or 2.5 seconds, and the
        // step after 100 sets it back to 0. The callback is scheduled on the bar it captures,
        // which ties the two together.
        bar->schedule([bar](float) { bar->setPercent(bar->getPercent() >= 100 ? 0 : bar->getPercent() + 2); },
                      0.05f, "demoProgress");
    }

    engine::Label* soundLabel = makeLabel("Sound: on", 18);
    auto* sound = engine::MenuItemLabel::create(soundLabel);
    // The label's own text is the only state of the switch, so the string compared has to match
    // the one the label starts with. Only the text changes; no sound is turned on or off here.
    sound->setCallback([sound](engine::Ref*) {
        const bool on = sound->getLabel()->getString() == "Sound: on";
        sound->setString(on ? "Sound: off" : "Sound: on");
    });
    // The item sits at the menu's origin, so the menu's position alone decides where it appears.
    sound->setPosition(0, 0);
    engine::Menu* menu = engine::Menu::create({sound});
    menu->setPosition(size.width - 75, 180);
    addChild(menu);
}

// The scene is passed both as data source and as delegate, so the table calls back into the
// methods below. At 32 points a row, the 190-point view shows just under six of the 30 rows at a
// time.
void DemoScene::addTable() {
    engine::TableView* table = engine::TableView::create(this, {140, 190});
    table->setDelegate(this);
    table->setPosition(15, 110);
    addChild(table);
}

engine::Size DemoScene::cellSizeForTable(engine::TableView*) {
    // Has to agree with the size given to new cells in tableCellAtIndex(). The background there is
    // 30 high, which leaves a gap of 2 points between rows.
    return {140, 32};
}

size_t DemoScene::numberOfCellsInTableView(engine::TableView*) {
    return rowCount;
}

// Takes a used cell if the table has one to spare and builds a new one otherwise. Whatever depends
// on the row is set after that branch, because a reused cell still carries the colour and text of
// its earlier row.
engine::TableViewCell* DemoScene::tableCellAtIndex(engine::TableView* table, size_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = engine::TableViewCell::create();
        cell->setContentSize({140, 32});
        engine::LayerColor* background = engine::LayerColor::create({255, 255, 255, 255}, 140, 30);
        // The tags 1 and 2 are how the background and the label are found again in a reused cell.
        // The cast below relies on tag 2 being a label.
        background->setTag(1);
        cell->addChild(background);
        engine::Label* label = makeLabel("", 16);
        label->setTag(2);
        label->setPosition(70, 16);
        cell->addChild(label);
    }
    // Rows with an even index are the darker orange, and the others are yellow. Index 0 is shown
    // as "Row 1".
    cell->getChildByTag(1)->setColor(idx % 2 ? engine::Color3B{250, 200, 90} : engine::Color3B{255, 150, 60});
    static_cast<engine::Label*>(cell->getChildByTag(2))->setString("Row " + std::to_string(idx + 1));
    return cell;
}

// The cell is asked for its current index, since the same cell object may stand for different rows
// over time.
void DemoScene::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    status_->setString("Row " + std::to_string(cell->getIdx() + 1) + " tapped");
}

}  // namespace quillmoor
