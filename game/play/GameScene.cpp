/*
 * Builds the level screen and links its controls to the play logic held by GamePlayManager.
 * setup() makes the letter pool, listener and level before the nodes, and puts the sliding parts
 * at their hidden places; config() runs only when animationFinished reports that the scene has
 * come in. Clicks, and the walker calls that stand in for them, pass through isEnabled(), so the
 * gameOver flag stops them together. The last methods turn board cells and tip targets into world
 * points. The destructor lets go of the shared level only while this scene still holds it.
 */
#include "game/play/GameScene.h"

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"
#include "game/app/NodeTag.h"
#include "game/play/BoardGeometry.h"
#include "game/play/GamePlayManager.h"
#include "game/play/GameSceneLayout.h"
#include "game/play/GameTipType.h"
#include "game/play/HintButton.h"
#include "game/play/LetterNode.h"
#include "game/play/Walker.h"
#include "game/progress/LivesManager.h"
#include "game/tasks/TaskInfoNode.h"

namespace {

// Controls lie over the panels, and the panels over the board. The same values are reused inside
// wordNode and limitNode, where they order only the children of that node.
constexpr int kControlZOrder = 9000;
constexpr int kPanelZOrder = 1000;
constexpr int kBoardZOrder = 950;
const engine::Color4B kBoardColor(76, 128, 190, 255);
const engine::Color4B kGridColor(72, 109, 160, 255);
const engine::Color4B kFrameColor(221, 175, 40, 255);
// Above the floor tiles (0), under the board's objects (100).
constexpr int kBoardFrameZOrder = 50;
const engine::Color4B kWordColor(82, 49, 24, 255);

// Both ends of the slide are stored in the button, which starts at the hidden one, so it stays out
// of view until something moves it to shownPosition.
MovableButton* makeMovableButton(TextureName texture, const GameSceneLayout::Movable& place) {
    MovableButton* button = MovableButton::create();
    button->setSprite(NodeFactory::getInstance()->createSprite(texture));
    button->shownPosition = place.shown;
    button->hiddenPosition = place.hidden;
    button->setPosition(place.hidden);
    return button;
}

BaseButton* makeButton(TextureName texture) {
    return NodeFactory::getInstance()->createBaseButton(texture);
}

}  // namespace

GameScene* GameScene::create() {
    return engine::createInitialized<GameScene>();
}

// Makes no child nodes: they come from setup(), so the node members are not usable between init()
// and setup().
bool GameScene::init() {
    if (!BaseScene::init())
        return false;
    sceneType = SceneType::game;
    return true;
}

GameScene::~GameScene() {
    // Another level scene may hold the live level by now.
    GamePlayManager* play = GamePlayManager::getInstance();
    // The manager is a singleton that outlives the scene. If scene B has set itself as gameScene
    // before scene A is destroyed, A must skip this block, or it would erase the level B is
    // playing.
    if (play->gameScene == this) {
        play->erase();
        // A callback left in the singleton could still be called after the scene it was meant for
        // is gone.
        play->limitChangedCallback = nullptr;
    }
}

// The order matters: the pool exists before the level is set up, and the nodes exist before
// setupLocalization() runs over the scene.
void GameScene::setup() {
    letterPool = LetterNodeContainer::create();
    addChild(letterPool);
    setupListener();
    setupGamePlay();
    for (auto& column : columns)
        column.clear();
    setupUI();
    setupLocalization();
    NodeFactory::getInstance()->preloadTextures(textureNameGameScenePreloadTextures());
}

void GameScene::setupListener() {
    touchListener = engine::TouchListener::create();
    touchListener->setSwallowTouches(true);
    // gameFieldNode is made later, in setupUI(), so it is read from the member when a touch comes
    // and not captured here. The touch is converted to the field's space, whose origin is the
    // board's centre. Returning true claims the touch even when it lies outside the board, and
    // with swallowing on it goes no further.
    touchListener->onTouchBegan = [this](const engine::Touch& touch) {
        touchHandled(gameFieldNode->convertToNodeSpace(touch.getLocation()));
        return true;
    };
    engine::Director::getInstance()->getTouchDispatcher()->addListener(touchListener.get(), this);
}

void GameScene::setupUI() {
    setupBackground();
    setupTopNodes();
    setupLimitNode();
    setupGameFieldNode();
    setupWordNodes();
    setupHintsNodes();
    setupBuyHintsButton();
}

void GameScene::setupBackground() {
    const engine::Size size = getContentSize();
    backgroundNode = BaseNode::create();
    backgroundNode->setContentSize(size);
    addChild(backgroundNode, kBackgroundZOrder);

    auto* gradient = engine::LayerGradient::create(COLOR::BACKGROUND_TOP, COLOR::BACKGROUND_BOTTOM);
    gradient->setContentSize(size);
    backgroundNode->addChild(gradient);

    moonSprite = NodeFactory::getInstance()->createSprite(TextureName::gameBackgroundMoon);
    // The bottom inset is passed as 0 here, while the controls and the board pass
    // safeArea.origin.y.
    moonSprite->setPosition(GameSceneLayout::make(size.width, size.height, 0).moon);
    backgroundNode->addChild(moonSprite);
    animateMoon();

    witchSprite = NodeFactory::getInstance()->createSprite(TextureName::gameBackgroundWitch);
    const engine::Size witch = witchSprite->getContentSize();
    // Starts wholly beyond the right edge: on a scene 320 wide, a witch 100 wide is centred at x
    // 420, so its left edge is at 370. The top of the picture is 10 below the top of the scene.
    witchSprite->setPosition({size.width + witch.width, size.height - witch.height / 2 - 10});
    backgroundNode->addChild(witchSprite);
    moveWitch(true);

    auto* forest = NodeFactory::getInstance()->createSprite(TextureName::gameBackgroundForest);
    forest->setPosition({size.width / 2, forest->getContentSize().height / 2});
    backgroundNode->addChild(forest);

    for (int i = 0; i < 10; ++i) {
        auto* star = NodeFactory::getInstance()->createSprite(TextureName::gameBackgroundStar);
        star->setScale(0.3f);
        backgroundNode->addChild(star);
        scheduleStarAnimation(star);
    }
}

void GameScene::setupTopNodes() {
    const engine::Size size = getContentSize();
    const auto layout = GameSceneLayout::make(size.width, size.height, safeArea.origin.y);

    settingsButton = makeMovableButton(TextureName::gameSettingsButton, layout.settingsButton);
    // The test runs at each click instead of the button being disabled, so a change of isEnabled()
    // takes effect at once with no button state to keep in step. The other click handlers of the
    // scene do the same.
    settingsButton->addClickEventListener([this](engine::Ref*) {
        if (isEnabled())
            showGameMenu();
    });
    addChild(settingsButton, kControlZOrder);

    taskButton = makeMovableButton(TextureName::gameTaskButton, layout.taskButton);
    taskButton->addClickEventListener([this](engine::Ref*) {
        if (isEnabled())
            showTaskAlert(false);
    });
    addChild(taskButton, kControlZOrder);

    // Only the empty panel is made here; configTaskNode() puts the tasks' widgets into it.
    taskNode = MovableNode::create();
    taskNode->setContentSize({SIZE::TASK_NODE_W, SIZE::TASK_NODE_H});
    taskNode->setBackground(TextureName::gameTaskNode);
    taskNode->shownPosition = layout.taskNode.shown;
    taskNode->hiddenPosition = layout.taskNode.hidden;
    taskNode->setPosition(layout.taskNode.hidden);
    addChild(taskNode, kPanelZOrder);
}

void GameScene::setupLimitNode() {
    const engine::Size size = getContentSize();
    const engine::Vec2 place = GameSceneLayout::make(size.width, size.height, safeArea.origin.y).limitNode;
    limitCounter = CounterNode::create();
    // The fit needs the real width of the counter's panels, so the counter is made first. It gives
    // both the counter's scale and the x of the whole node; only y is taken from the layout
    // unchanged.
    const LimitPanelFit fit = limitPanelFit(size.width, place.x, limitCounter->getPanelsWidth());
    limitCounter->setScale(fit.counterScale);
    limitCounter->setPosition({0, -39});

    limitNode = BaseNode::create();
    limitNode->setAnchorPoint({0.5f, 0.5f});
    limitNode->setPosition({fit.x, place.y});
    addChild(limitNode, kPanelZOrder);
    limitNode->addChild(limitCounter, kPanelZOrder);
}

void GameScene::setupLimitIcon() {
    // May be called again for another limit: the old icon is taken off before the pointer is
    // overwritten, otherwise it would stay under limitNode with nothing left to remove it by.
    if (limitIcon != nullptr)
        limitIcon->removeFromParent();
    limitIcon =
        NodeFactory::getInstance()->createSprite(GamePlayManager::getInstance()->limitIconTextureName());
    limitNode->addChild(limitIcon, kPanelZOrder);
}

void GameScene::configTaskNode() {
    const std::vector<TaskInfoNode*> widgets = GamePlayManager::getInstance()->taskInfoNodes();
    const int count = static_cast<int>(widgets.size());
    for (int i = 0; i < count; ++i) {
        // The x depends on the widget's index and on the count, so widgets already in the panel
        // are placed again too when the number of tasks changes.
        widgets[i]->setPosition({taskBarWidgetX(i, count), SIZE::TASK_NODE_H / 2});
        // A widget that already has a parent is only moved, because a node cannot be added to a
        // second parent or twice to the same one.
        if (widgets[i]->getParent() == nullptr)
            taskNode->addChild(widgets[i]);
    }
}

void GameScene::setupGameFieldNode() {
    const engine::Size size = getContentSize();
    gameFieldNode = BaseNode::create();
    gameFieldNode->setPosition(
        GameSceneLayout::make(size.width, size.height, safeArea.origin.y).gameFieldNode);
    addChild(gameFieldNode, kBoardZOrder);

    const float halfWidth = GAME::OBJECT_SIZE * GAME::COL_COUNT / 2;
    const float halfHeight = GAME::OBJECT_SIZE * GAME::ROW_COUNT / 2;
    auto* board = engine::LayerColor::create(kBoardColor, 2 * halfWidth, 2 * halfHeight);
    // The layer is placed by its lower left corner, so this shift puts the board's centre at the
    // field's origin, as boardCellX and boardCellY expect.
    board->setPosition({-halfWidth, -halfHeight});
    gameFieldNode->addChild(board, -200);

    const engine::Color4F grid(kGridColor);
    // Only the inner borders are drawn, one fewer than the columns. With six columns the five
    // lines run from two cells left of the centre (i = 0) to two cells right of it (i = 4); the
    // outer edges belong to the frame.
    for (int i = 0; i < GAME::COL_COUNT - 1; ++i) {
        auto* line = engine::DrawNode::create();
        line->setLineWidth(2);
        const float x = -halfWidth + GAME::OBJECT_SIZE * (i + 1);
        line->drawLine({x, -halfHeight}, {x, halfHeight}, grid);
        gameFieldNode->addChild(line, -190);
    }
    for (int i = 0; i < GAME::ROW_COUNT - 1; ++i) {
        auto* line = engine::DrawNode::create();
        line->setLineWidth(2);
        const float y = -halfHeight + GAME::OBJECT_SIZE * (i + 1);
        line->drawLine({-halfWidth, y}, {halfWidth, y}, grid);
        gameFieldNode->addChild(line, -190);
    }
    // Four strips round the board, over the floor tiles, whose pictures reach past their cells.
    auto* frame = engine::DrawNode::create();
    const engine::Color4F frameColor(kFrameColor);
    // The frame is 2 thick and lies wholly outside the cells. The bottom and top strips take the
    // corners, and the side strips run only between them, so no two strips overlap.
    const float w = halfWidth + 2;
    const float h = halfHeight + 2;
    frame->drawSolidRect({-w, -h}, {w, -halfHeight}, frameColor);
    frame->drawSolidRect({-w, halfHeight}, {w, h}, frameColor);
    frame->drawSolidRect({-w, -halfHeight}, {-halfWidth, halfHeight}, frameColor);
    frame->drawSolidRect({halfWidth, -halfHeight}, {w, halfHeight}, frameColor);
    gameFieldNode->addChild(frame, kBoardFrameZOrder);
}

void GameScene::setupWordNodes() {
    const engine::Size size = getContentSize();
    wordNode = BaseNode::create();
    wordNode->setAnchorPoint({0.5f, 0.5f});
    wordNode->setPosition(GameSceneLayout::make(size.width, size.height, safeArea.origin.y).wordNode);
    addChild(wordNode, kPanelZOrder);

    wordBackgroundButton = makeButton(TextureName::gameWordBackground);
    // Keeps the strip at its size while pressed. The word label is its sibling, not its child, and
    // would not scale along with it.
    wordBackgroundButton->setZoomScale(0);
    wordBackgroundButton->addClickEventListener([this](engine::Ref*) {
        if (isEnabled())
            enterWordIfPossible();
    });
    wordNode->addChild(wordBackgroundButton, kControlZOrder);
    const float backgroundWidth = wordBackgroundButton->getContentSize().width;

    wordLabel = NodeFactory::getInstance()->createLabel("", 18);
    wordLabel->setTextColor(kWordColor);
    wordLabel->setAnchorPoint({0.5f, 0.5f});
    // One above the strip, which shares the parent, so that the word is drawn over it.
    wordNode->addChild(wordLabel, kControlZOrder + 1);

    clearButton = makeButton(TextureName::gameClearWord);
    // The clear and backspace buttons are placed from the strip's width, so the strip must be made
    // before them.
    clearButton->setPosition(wordLineClearButtonPos(backgroundWidth));
    clearButton->addClickEventListener([this](engine::Ref*) {
        if (isEnabled())
            clearWord();
    });
    wordNode->addChild(clearButton, kControlZOrder);

    backspaceButton = makeButton(TextureName::gameBackspace);
    backspaceButton->setPosition(wordLineBackspaceButtonPos(backgroundWidth));
    backspaceButton->addClickEventListener([this](engine::Ref*) {
        if (isEnabled())
            removeLastLetter();
    });
    wordNode->addChild(backspaceButton, kControlZOrder);

    enterButton = makeButton(TextureName::gameEnterWord);
    enterButton->setTag(nodeTagValue(NodeTag::enterWordButton));
    enterButton->setPosition(wordLineEnterButtonPos());
    enterButton->addClickEventListener([this](engine::Ref*) {
        if (isEnabled())
            enterWordIfPossible();
    });
    wordNode->addChild(enterButton, kControlZOrder);
}

void GameScene::setupHintsNodes() {
    const engine::Size size = getContentSize();
    const auto layout = GameSceneLayout::make(size.width, size.height, safeArea.origin.y);
    hintsNode = MovableNode::create();
    hintsNode->shownPosition = layout.hintsNode.shown;
    hintsNode->hiddenPosition = layout.hintsNode.hidden;
    hintsNode->setPosition(layout.hintsNode.hidden);
    addChild(hintsNode, kPanelZOrder);

    engine::Vec2 wordHintPos;
    const std::vector<HintType> types = hintTypeAvailableHints();
    for (size_t i = 0; i < types.size(); ++i) {
        HintButton* button = HintButton::create();
        if (button == nullptr)
            continue;
        button->setHintType(types[i]);
        // The place follows the index in the list of types, so a type whose button could not be
        // made leaves a gap instead of shifting the later ones.
        button->setPosition(hintButtonPos(static_cast<int>(i)));
        if (types[i] == HintType::word) {
            // walkerWordHint() finds the button by this tag.
            button->setTag(nodeTagValue(NodeTag::wordHintButton));
            wordHintPos = button->getPosition();
        } else if (types[i] == HintType::refreshLetters) {
            button->setTag(nodeTagValue(NodeTag::refreshLettersHintButton));
        }
        button->pressedCallback = [this](HintButton* pressed) {
            if (isEnabled())
                hintPressed(pressed);
        };
        hintsNode->addChild(button);
        hintButtons.push_back(button);
    }

    // Where the word-hint button stands once the hints have slid in.
    wordHintTarget = BaseNode::create();
    // The buttons are children of hintsNode, which starts hidden, so the button's own world
    // position is wrong until the slide ends. Adding its offset to the shown place gives the final
    // point from the start. Without a word hint the offset keeps its initial value.
    wordHintTarget->setPosition(layout.hintsNode.shown + wordHintPos);
    addChild(wordHintTarget, 27000);
}

void GameScene::setupBuyHintsButton() {
    const engine::Size size = getContentSize();
    const auto layout = GameSceneLayout::make(size.width, size.height, safeArea.origin.y);
    buyHintsButton = makeMovableButton(TextureName::buyHints, layout.buyHintsButton);
    buyHintsButton->addClickEventListener([this](engine::Ref*) {
        if (isEnabled())
            showBuyHintsAlert();
    });
    addChild(buyHintsButton, kControlZOrder);
}

void GameScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    scheduleIdleAnimation();
    // Paired with the turnOn(false) in onExit(): the walker methods act on this scene's nodes.
    Walker::getInstance()->setup();
}

void GameScene::onExit() {
    BaseScene::onExit();
    Walker::getInstance()->turnOn(false);
}

void GameScene::walkerWordHint() {
    // Goes straight to hintPressed() without a touch on the button, so an open modal has to be
    // tested for here as well.
    if (!isEnabled() || isModalShown())
        return;
    // The cast also covers a failed search: a null result or a node of another class does nothing.
    if (auto* button = dynamic_cast<HintButton*>(
            nodeFindChildByTagRecursive(this, nodeTagValue(NodeTag::wordHintButton))))
        hintPressed(button);
}

void GameScene::walkerEnterWord() {
    if (isEnabled() && !isModalShown())
        enterWordIfPossible();
}

void GameScene::animationFinished(bool in) {
    if (in)
        config();
}

bool GameScene::isEnabled() const {
    return !gameOver && BaseScene::isEnabled();
}

void GameScene::refreshGameData() {
    // Returns the life taken for the attempt before restarting; without the flag, each refresh
    // would add a life that had not been spent.
    if (lifeTaken)
        LivesManager::getInstance()->addLives(1);
    restart(true);
}

engine::Node* GameScene::boardNode() {
    return gameFieldNode;
}

// The answer is where the target stands at the moment of the call, so a control that is still
// sliding gives a point on its way. The zero point means there is no target: another tip type, a
// hint without a button, or a node with no parent.
engine::Vec2 GameScene::getWorldPosForTip(GameTipType type) {
    engine::Node* target = nullptr;
    switch (static_cast<int>(type)) {
        case 1:
            target = enterButton;
            break;
        case 2:
            target = limitCounter;
            break;
        case 3:
        case 4:
        case 5: {
            const HintType wanted = type == GameTipType::anyLetterHint ? HintType::anyLetter
                                    : type == GameTipType::wordHint    ? HintType::word
                                                                       : HintType::refreshLetters;
            for (HintButton* button : hintButtons) {
                // The first button of the wanted type wins.
                if (button->getHintType() == wanted && target == nullptr)
                    target = button;
            }
            break;
        }
        default:
            return {0, 0};
    }
    if (target == nullptr || target->getParent() == nullptr)
        return {0, 0};
    // A position is in the parent's space, so the parent converts it. The limit counter, for
    // example, stands at (0, -39) inside limitNode, which says nothing about its place on the
    // screen.
    return target->getParent()->convertToWorldSpace(target->getPosition());
}

engine::Vec2 GameScene::convertGamePosToWorldPos(GamePos cell) {
    // Plain addition is enough only while the field is an unscaled, unrotated direct child of a
    // scene standing at the world's origin. Cell (0, 0) comes out 2.5 cells left of the field's
    // position and 4.5 cells below it.
    return gameFieldNode->getPosition() + engine::Vec2(boardCellX(cell.x), boardCellY(cell.y));
}
