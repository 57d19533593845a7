/*
 * Drives buttons, menus, progress bars and table views with injected touches in a headless scene,
 * then checks widget state, callback counts and the commands recorded by a NullRenderer. Each
 * touch helper injects one event and steps the director one frame, so a gesture is a began, moved,
 * ended sequence with the expectations placed between its steps. Positions are world points with y
 * growing upwards, which is why table rows are counted down from the view's upper edge. The table
 * fixture builds on the widget fixture and adds a data source that counts the cells it creates and
 * the rows touched.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/null/NullRenderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TableView.h"
#include "tests/engine/support/NullSceneTest.h"

namespace engine {
namespace {

using Kind = NullRenderer::CommandKind;

// A plain 40 x 20 pixel texture: 40 x 20 points at content scale 1.
SpriteFrame* blankFrame(int w = 40, int h = 20) {
    Image image;
    image.width = w;
    image.height = h;
    // Four bytes per pixel, all 255; the cast makes the product a size_t before it is multiplied
    // out. The default 40 x 20 needs 3200 bytes.
    image.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    return SpriteFrame::create(Texture::createWithImage(std::move(image)));
}

class WidgetsTest : public enginetest::NullSceneTest {
  protected:
    // Touch id 1 is shared by the three helpers, so their events belong to one finger. The frame
    // stepped after each event lets expectations see the state that follows it.
    void began(Vec2 p) {
        director().injectTouchBegan(1, p);
        director().step(1.0f / 60);
    }
    void moved(Vec2 p) {
        director().injectTouchMoved(1, p);
        director().step(1.0f / 60);
    }
    void ended(Vec2 p) {
        director().injectTouchEnded(1, p);
        director().step(1.0f / 60);
    }
    void tap(Vec2 p) {
        began(p);
        ended(p);
    }
};

// Counts the press-state hooks, as a game button that plays a sound on press would.
class CountingButton : public Button {
  public:
    static CountingButton* create() { return createInitialized<CountingButton>(); }
    int pressedHooks = 0;

  protected:
    // The base hook runs first so the button keeps its normal pressed behaviour; the counter comes
    // on top of it.
    void onPressStateChangedToPressed() override {
        Button::onPressStateChangedToPressed();
        ++pressedHooks;
    }
};

// Follows one button through press, drag out, drag back and release. A click needs both a press
// that began on the button and a release inside it.
TEST_F(WidgetsTest, ButtonFiresOnceOnReleaseInsideAndNeverAfterDraggingOut) {
    CountingButton* button = CountingButton::create();
    button->setNormalSpriteFrame(blankFrame());
    button->setPosition(100, 100);  // covers 80..120 x 90..110
    int clicks = 0;
    button->addClickEventListener([&](Ref*) { ++clicks; });
    scene_->addChild(button);
    EXPECT_EQ(button->getContentSize(), Size(40, 20));

    tap({100, 100});
    EXPECT_EQ(clicks, 1);

    began({100, 100});
    EXPECT_TRUE(button->isHighlighted());
    moved({200, 200});
    EXPECT_FALSE(button->isHighlighted());
    ended({200, 200});
    EXPECT_EQ(clicks, 1);

    // Off and back on: pressed again, and releasing inside clicks.
    began({100, 100});
    // x 200 lies beyond the right edge at 120 and x 110 is inside again, so the second move
    // presses the button anew and runs the hook once more. The hook count of 4 below is the tap,
    // the drag out, this press and this return.
    moved({200, 100});
    moved({110, 100});
    EXPECT_TRUE(button->isHighlighted());
    ended({110, 100});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->pressedHooks, 4);  // each press, the re-press included

    // Released inside but never pressed there: a touch that began elsewhere does not count.
    began({10, 10});
    moved({100, 100});
    ended({100, 100});
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, ButtonZoomsWhilePressedSwallowsAndIgnoresTouchesWhenDisabled) {
    Button* button = Button::create();
    button->setNormalSpriteFrame(blankFrame());
    // The zoom is added to the scale while pressed: 1 + (-0.1) gives the 0.9 expected below.
    button->setZoomScale(-0.1f);
    button->setPosition(100, 100);
    int below = 0;
    int clicks = 0;
    button->addClickEventListener([&](Ref*) { ++clicks; });
    LayerColor* under = LayerColor::create({0, 0, 0, 255}, 300, 300);
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [&](const Touch&) {
        ++below;
        return true;
    };
    director().getTouchDispatcher()->addListener(listener, under);
    // Order -1 puts the layer beneath the button at the same point, so its counter rises exactly
    // when the button lets a touch pass.
    scene_->addChild(under, -1);
    scene_->addChild(button);
    began({100, 100});
    Sprite* image = nullptr;
    // Picks the first child that is a Sprite, since the zoom is read from the button's image and
    // not from the button node.
    for (Node* child : button->getChildren())
        image = image ? image : dynamic_cast<Sprite*>(child);
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->getScale(), 0.9f);
    ended({100, 100});
    EXPECT_FLOAT_EQ(image->getScale(), 1.0f);
    EXPECT_EQ(below, 0);  // swallowed

    button->setEnabled(false);
    tap({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(below, 1);  // a disabled button lets the touch through

    // Enabled again before hiding, so that invisibility alone has to account for the missing
    // click.
    button->setEnabled(true);
    button->setVisible(false);
    tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

// The button is not added to a scene and no frame is stepped, so the title must be laid out by the
// setters and getters themselves. (50, 20) is half of the 100 x 40 frame. The font is read from a
// system path, which must exist on the machine running the test.
TEST_F(WidgetsTest, ButtonTitleIsADirectlyStyledLabelCentredOnTheButton) {
    Button* button = Button::create();
    button->setNormalSpriteFrame(blankFrame(100, 40));
    button->setTitleFontName("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    button->setTitleFontSize(14);
    button->setTitleText("Play");
    button->setTitleColor({255, 0, 0});
    Label* title = button->getTitleLabel();
    EXPECT_EQ(title->getString(), "Play");
    EXPECT_EQ(title->getColor(), (Color3B{255, 0, 0}));
    EXPECT_EQ(title->getPosition(), Vec2(50, 20));
    EXPECT_GT(title->getContentSize().width, 0);
}

TEST_F(WidgetsTest, ProgressBarShowsTheLeftPartOfItsImage) {
    ProgressBar* bar = ProgressBar::create(blankFrame(100, 10));
    // With the anchor at the lower left corner the image starts at x 0, so the x of its right edge
    // equals the width shown.
    bar->setAnchorPoint({0, 0});
    scene_->addChild(bar);
    struct Case {
        float percent, shown, right, u1;
    };
    // 25 percent of a 100-pixel image ends at x 25 and texture coordinate 0.25. 150 is clamped to
    // 100 and -5 to 0.
    for (const Case& c : {Case{25, 25, 25, 0.25f}, Case{150, 100, 100, 1}, Case{-5, 0, 0, 0}}) {
        bar->setPercent(c.percent);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.shown);
        director().step(1.0f / 60);
        auto draws = renderer_.commandsOf(Kind::DrawTriangles);
        // At zero the bar issues no draw at all, so there are no vertices to look at.
        if (c.shown == 0) {
            EXPECT_TRUE(draws.empty());
            continue;
        }
        ASSERT_EQ(draws.size(), 1u);
        // Vertex 3 lies on the right edge. Position and texture coordinate must shrink together,
        // or the image would be squeezed instead of cut.
        EXPECT_FLOAT_EQ(draws[0]->vertices[3].x, c.right);
        EXPECT_FLOAT_EQ(draws[0]->vertices[3].u, c.u1);
    }
}

TEST_F(WidgetsTest, MenuSelectsUnderTheTouchAndActivatesOnlyWhereItEnds) {
    std::vector<std::string> log;
    // Each callback keeps a reference to the log and its own copy of the name pointer, so the log
    // has to outlive the items. Item positions are relative to the menu.
    auto makeItem = [&](const char* name, float y) {
        Sprite* image = Sprite::createWithSpriteFrame(blankFrame());
        MenuItemSprite* item =
            MenuItemSprite::create(image, nullptr, nullptr, [&log, name](Ref*) { log.push_back(name); });
        item->setPosition(0, y);
        return item;
    };
    MenuItemSprite* top = makeItem("top", 50);
    MenuItemSprite* bottom = makeItem("bottom", 0);
    Menu* menu = Menu::create({top, bottom});
    menu->setPosition(100, 100);  // items centred at (100, 150) and (100, 100)
    scene_->addChild(menu);

    began({100, 150});
    EXPECT_TRUE(top->isSelected());
    // Sliding from one item to the other moves the selection along, and the release activates the
    // item then under the finger, not the one first pressed.
    moved({100, 100});
    EXPECT_FALSE(top->isSelected());
    EXPECT_TRUE(bottom->isSelected());
    ended({100, 100});
    EXPECT_FALSE(bottom->isSelected());
    EXPECT_EQ(log, (std::vector<std::string>{"bottom"}));

    began({100, 150});
    // Away from both items nothing is selected, so the release adds nothing to the log.
    moved({300, 300});
    ended({300, 300});
    EXPECT_EQ(log.size(), 1u);

    // First a disabled item, then a disabled menu around an enabled item: neither tap may reach
    // the log, which stays at one entry until the menu is enabled again.
    top->setEnabled(false);
    tap({100, 150});
    menu->setEnabled(false);
    tap({100, 100});
    EXPECT_EQ(log.size(), 1u);
    menu->setEnabled(true);
    tap({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"bottom", "bottom"}));
}

// Each clipper shows its children left of x = 150 and hides them right of it; returns the node that takes
// the widgets.
struct Clipper {
    const char* name;
    // Adds a new clipper to the given parent and returns the node that widgets go into, which need
    // not be the clipper itself.
    std::function<Node*(Node*)> make;
};

// Takes clipper and holder apart because they can differ: a scroll view is what joins the parent,
// but its container takes the children.
Node* addedTo(Node* parent, Node* clipper, Node* holder) {
    parent->addChild(clipper);
    return holder;
}

const std::vector<Clipper>& clippers() {
    static const std::vector<Clipper> all{
        {"rectangle",
         [](Node* parent) {
             Node* clip = ClippingRectangleNode::create(Rect(0, 0, 150, 300));
             return addedTo(parent, clip, clip);
         }},
        {"scroll view",
         [](Node* parent) {
             ScrollView* view = ScrollView::create({150, 300});
             return addedTo(parent, view, view->getContainer());
         }},
        {"stencil",
         [](Node* parent) {
             DrawNode* shape = DrawNode::create();
             shape->drawSolidRect({0, 0}, {150, 300}, Color4F(1, 1, 1, 1));
             Node* clip = ClippingNode::create(shape);
             return addedTo(parent, clip, clip);
         }},
        {"inverted stencil",
         [](Node* parent) {
             DrawNode* shape = DrawNode::create();
             // The shape covers x from 150 to 400 and the inversion hides what it covers, leaving
             // the part left of 150 as in the other cases.
             shape->drawSolidRect({150, 0}, {400, 300}, Color4F(1, 1, 1, 1));
             ClippingNode* clip = ClippingNode::create(shape);
             clip->setInverted(true);
             return addedTo(parent, clip, clip);
         }},
        {"rectangle around a plain node",
         [](Node* parent) {
             Node* clip = ClippingRectangleNode::create(Rect(0, 0, 150, 300));
             // The widgets' direct parent does not clip here, so a hit test that looked no further
             // than the parent would miss the clipping above it.
             Node* between = Node::create();
             clip->addChild(between);
             return addedTo(parent, clip, between);
         }},
    };
    return all;
}

// Runs the same taps under each clipper. Both points lie within the widgets' own bounds, x 50 to
// 250, and differ only in being left or right of the cut at 150.
TEST_F(WidgetsTest, WidgetsTakeNoTouchOnTheirClippedAwayPartAndLetItThrough) {
    const Vec2 shown(100, 100);
    const Vec2 hidden(200, 100);
    for (const Clipper& clipper : clippers()) {
        SCOPED_TRACE(clipper.name);
        // Everything of one round hangs on this node. The callbacks refer to counters local to the
        // round, so it must leave the scene before the next round sends touches.
        Node* root = Node::create();
        scene_->addChild(root);
        int below = 0;
        LayerColor* under = LayerColor::create({0, 0, 0, 255}, 320, 300);
        TouchListener* listener = TouchListener::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [&below](const Touch&) {
            ++below;
            return true;
        };
        director().getTouchDispatcher()->addListener(listener, under);
        root->addChild(under, -1);
        Node* holder = clipper.make(root);

        int clicks = 0;
        Button* button = Button::create();
        button->setNormalSpriteFrame(blankFrame(200, 20));
        button->setPosition(150, 100);  // x 50..250, cut at 150
        button->addClickEventListener([&clicks](Ref*) { ++clicks; });
        holder->addChild(button);
        std::vector<std::string> activated;
        MenuItemSprite* item =
            MenuItemSprite::create(Sprite::createWithSpriteFrame(blankFrame(200, 20)), nullptr, nullptr,
                                   [&activated](Ref*) { activated.push_back("item"); });
        // 100 points above the button, so adding Vec2(0, 100) to a tap aims at the menu item
        // instead.
        item->setPosition(150, 200);
        holder->addChild(Menu::create({item}));

        tap(hidden);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(below, 1) << "the touch reaches what lies under the hidden part";
        tap(hidden + Vec2(0, 100));
        EXPECT_TRUE(activated.empty());
        EXPECT_EQ(below, 2);

        // On the visible part both widgets take the touch, so the count of the layer below stays
        // at 2.
        tap(shown);
        tap(shown + Vec2(0, 100));
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(activated.size(), 1u);
        EXPECT_EQ(below, 2);

        // Dragged from the shown part onto the hidden one: released, and no click there.
        began(shown);
        moved(hidden);
        EXPECT_FALSE(button->isHighlighted());
        ended(hidden);
        EXPECT_EQ(clicks, 1);
        root->removeFromParent();
    }
}

TEST_F(WidgetsTest, MenuItemLabelTakesItsLabelsSize) {
    Label* label = Label::createWithTTF("Settings", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 16);
    MenuItemLabel* item = MenuItemLabel::create(label);
    // Compared with the label before and after its text changes, so the item must measure itself
    // again in setString.
    EXPECT_EQ(item->getContentSize(), label->getContentSize());
    item->setString("A much longer entry");
    EXPECT_EQ(item->getContentSize(), label->getContentSize());
}

// 100 rows of 40 points in a 200-point view: five rows in sight, six when one is cut in half.
class Rows : public TableViewDataSource, public TableViewDelegate {
  public:
    Size cellSizeForTable(TableView*) override { return {100, 40}; }
    size_t numberOfCellsInTableView(TableView*) override { return count; }
    // Asks the table for a used cell first and creates one when it gets null. The index is not
    // stored here, so the value later read through getIdx has to be set by the table.
    TableViewCell* tableCellAtIndex(TableView* table, size_t idx) override {
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            cell->setContentSize({100, 40});
            ++created;
        }
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }

    size_t count = 100;
    // Cells made so far; a low number after long scrolling shows that cells are being reused.
    int created = 0;
    std::vector<size_t> touched;
};

class TableViewTest : public WidgetsTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because the table is added to its scene. The table is given
        // pointers to rows_, which lives as long as the fixture.
        WidgetsTest::SetUp();
        table_ = TableView::create(&rows_, {100, 200});
        table_->setDelegate(&rows_);
        table_->setPosition(50, 50);  // the view spans y 50..250
        scene_->addChild(table_);
    }
    // Drags the content up by dy points in steps (like a finger), ending the touch.
    void drag(float dy, Vec2 from = {100, 100}) {
        began(from);
        // Ten equal steps: a dy of 150 moves 15 points per frame. The last step already reaches
        // the end point, so the release adds no movement.
        const int steps = 10;
        for (int i = 1; i <= steps; ++i)
            moved(from + Vec2(0, dy * static_cast<float>(i) / steps));
        ended(from + Vec2(0, dy));
    }

    Rows rows_;
    TableView* table_ = nullptr;
};

TEST_F(TableViewTest, RowsFillFromTheTopAndCellsAreReusedAcrossAHundredRows) {
    EXPECT_EQ(table_->visibleIndices(), (std::vector<size_t>{0, 1, 2, 3, 4}));
    // Row 0 sits at the top of the view.
    EXPECT_EQ(table_->cellAtIndex(0)->convertToWorldSpace({0, 40}), Vec2(50, 250));
    // 100 rows of 40 make 4000 points, of which 200 are in view, leaving 3800 to scroll. 30 drags
    // of 150 ask for 4500, so the table has to stop at its end.
    for (int i = 0; i < 30; ++i)
        drag(150);
    EXPECT_EQ(table_->visibleIndices(), (std::vector<size_t>{95, 96, 97, 98, 99}));  // stopped at the end
    EXPECT_EQ(table_->cellAtIndex(99)->convertToWorldSpace({0, 0}), Vec2(50, 50));
    // Six rows can be in sight at once, which leaves room for one spare cell.
    EXPECT_LE(rows_.created, 7);
    for (int i = 0; i < 30; ++i)
        drag(-150);
    EXPECT_EQ(table_->visibleIndices(), (std::vector<size_t>{0, 1, 2, 3, 4}));
    EXPECT_LE(rows_.created, 7);
    EXPECT_TRUE(rows_.touched.empty());  // drags select nothing
}

TEST_F(TableViewTest, ATapSelectsExactlyOneRowAndADragSelectsNone) {
    tap({100, 245});  // row 0
    // 120 / 40 is exactly 3, so this tap also fixes that a border belongs to the row below it.
    tap({100, 130});  // 120 below the top: row 3
    EXPECT_EQ(rows_.touched, (std::vector<size_t>{0, 3}));
    // Half a row down: rows 0 to 5 in sight, a tap near the top hits row 0's lower half.
    drag(20);
    EXPECT_EQ(rows_.touched.size(), 2u);
    EXPECT_EQ(table_->visibleIndices(), (std::vector<size_t>{0, 1, 2, 3, 4, 5}));
    tap({100, 245});
    EXPECT_EQ(rows_.touched.back(), 0u);
    // A few points of jitter are still a tap; a longer move is a drag.
    began({100, 200});
    moved({102, 204});
    ended({102, 204});
    EXPECT_EQ(rows_.touched.size(), 4u);
    // The finger travels 15 points and returns to its start before the release. Having become a
    // drag, it stays one and selects nothing.
    began({100, 200});
    moved({100, 215});
    ended({100, 200});
    EXPECT_EQ(rows_.touched.size(), 4u);
    tap({100, 20});  // outside the view
    EXPECT_EQ(rows_.touched.size(), 4u);
}

TEST_F(TableViewTest, ReloadDataPicksUpANewCountAndDrawsClippedToTheView) {
    rows_.count = 2;
    // Two rows take 80 of the 200 points, so the content is shorter than the view and must hang
    // from its top rather than rest on its bottom.
    table_->reloadData();
    EXPECT_EQ(table_->visibleIndices(), (std::vector<size_t>{0, 1}));
    EXPECT_EQ(table_->cellAtIndex(0)->convertToWorldSpace({0, 40}), Vec2(50, 250));  // still from the top
    drag(100);
    EXPECT_EQ(table_->cellAtIndex(0)->convertToWorldSpace({0, 40}), Vec2(50, 250));  // nothing to scroll
    // One scissor is expected although the drag above drew many frames, so the renderer is read as
    // holding the last frame. The rectangle is the view in world coordinates.
    auto scissors = renderer_.commandsOf(Kind::PushScissor);
    ASSERT_EQ(scissors.size(), 1u);
    EXPECT_EQ(scissors[0]->rect, Rect(50, 50, 100, 200));
    rows_.count = 0;
    table_->reloadData();
    EXPECT_TRUE(table_->visibleIndices().empty());
    // The tap falls inside the view where row 0 used to be; with no rows left it must not reach
    // the delegate.
    tap({100, 245});
    EXPECT_EQ(rows_.touched.size(), 0u);
}

}  // namespace
}  // namespace engine
