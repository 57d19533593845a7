/*
 * Shows the loading screen, starts the managers and moves on to the home scene once two steps are
 * over: restoring the game data and checking consent. init() drives it all in a fixed order: asset
 * paths, then the screen, then preloading and the two steps. The steps report through callbacks,
 * in either order, and the shared counter `pending` holds the home scene back until both are in.
 * The steps themselves come from outside as InitSceneSteps.
 */
#include "game/app/InitScene.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Random.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/FontFace.h"
#include "game/app/AnimationUtils.h"
#include "game/app/BaseNode.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"
#include "game/home/CharacterNode.h"
#include "game/tasks/TilesLayoutManager.h"
#include "game/words/CloudWordsManager.h"
#include "game/words/DatabaseManager.h"
#include "game/words/LanguageManager.h"

namespace {
// Serves both as the node factory's scale and as the number in the image folder's name, images/x4,
// so the two cannot drift apart.
constexpr int kTextureScale = 4;
constexpr float kBarToLoadedDuration = 0.5f;
constexpr float kBarLoadedPercent = 90;
constexpr float kBarToFullDuration = 0.1f;
// Longer than the bar's last 0.1 s, which leaves the full bar on screen for about 0.05 s before
// the restore step counts as finished.
constexpr float kHomeDelay = 0.15f;
constexpr float kTipFontSize = 12;

void shadowed(engine::Label* label) {
    label->setAlignment(engine::TextHAlignment::Center);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    label->enableShadow(COLOR::TEXT_SHADOW, engine::Size(1, -1));
}
}  // namespace

InitScene* InitScene::create() {
    return create(initSceneGameSteps());
}

// Takes the steps as a parameter, so the same scene can run with other steps than the game's own.
InitScene* InitScene::create(InitSceneSteps steps) {
    return engine::createInitialized<InitScene>(std::move(steps));
}

const std::vector<std::string>& InitScene::ruleTipKeys() {
    static const std::vector<std::string> keys = {"GAME_RULE_MAIN_TEXT", "GAME_RULE_SETS_TEXT",
                                                  "GAME_RULE_LANGUAGES_TEXT"};
    return keys;
}

bool InitScene::init(InitSceneSteps steps) {
    if (!BaseScene::init())
        return false;
    // Stored before setupAppAndContinue(), which calls them while init() is still running.
    steps_ = std::move(steps);
    sceneType = SceneType::loading;
    setupNodeFactory();
    setupUI();
    setupAppAndContinue();
    return true;
}

// Has to run before setupUI(), whose sprites and labels are made through this factory and found
// through these paths.
void InitScene::setupNodeFactory() {
    NodeFactory::getInstance()->setScale(kTextureScale);
    engine::FileUtils::instance().setSearchPaths({"images/x" + std::to_string(kTextureScale), "sounds/ogg"});
    engine::FontLibrary::instance().setFallbackFonts({engine::resolveAssetPath(FONT::FALLBACK)});
}

void InitScene::setupUI() {
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    // showTip() centres the tip by this width, so the size is set before any tip is shown.
    setContentSize(size);
    const engine::Rect safe = engine::Director::getInstance()->getSafeAreaRect();
    const float width = size.width;
    const float height = size.height;

    addChild(engine::LayerGradient::create(COLOR::BACKGROUND_TOP, COLOR::BACKGROUND_BOTTOM),
             kBackgroundZOrder);

    titleLabel = lableCreateHomeTitleLabel();
    titleLabel->setString(LanguageManager::getString("GAME_NAME"));
    titleLabel->setPosition(width * POS::HOME_TITLE.x, height * POS::HOME_TITLE.y);
    addChild(titleLabel, 0);

    character = CharacterNode::create();
    character->setTouchActionType(CharacterTouchActionType::NONE);
    const float characterY = (height - CharacterNode::HEIGHT) * POS::HOME_CHARACTER.y;
    character->setPosition((width - CharacterNode::WIDTH) * POS::HOME_CHARACTER.x, characterY);
    addChild(character, 1000);

    floor = NodeFactory::getInstance()->createSprite(TextureName::inventoryFloor);
    floor->setPosition(width / 2, characterY);
    addChild(floor, -190);

    // The bar stands 45% of the way from the safe area's bottom up to the character: with the
    // bottom at 30 and the character at 130, its centre is at 30 + 100 * 0.45 = 75.
    const engine::Vec2 bar(width / 2, safe.origin.y + (characterY - safe.origin.y) * 0.45f);
    progressBackground = NodeFactory::getInstance()->createSprite(TextureName::dailyQuestLineEmpty);
    progressBackground->setPosition(bar);
    addChild(progressBackground, 990);
    progressBar = CroppedSprite::create();
    progressBar->setSprite(NodeFactory::getInstance()->createSprite(TextureName::dailyQuestLineFull));
    progressBar->setAnchorPoint({0.5f, 0.5f});
    progressBar->setPercent(0);
    progressBar->setPosition(bar.x - POS::SHADOW_OFFSET, bar.y + POS::SHADOW_OFFSET);
    addChild(progressBar, 1000);

    loadingLabel =
        NodeFactory::getInstance()->createLabel(LanguageManager::getString("INIT_LOADING") + "...", 16);
    shadowed(loadingLabel);
    loadingLabel->setPosition(bar.x, bar.y + 20);
    addChild(loadingLabel, 1010);

    tipLabel = NodeFactory::getInstance()->createLabel("", kTipFontSize);
    shadowed(tipLabel);
    tipLabel->setWidth(width - 2 * POS::BORDER_OFFSET);
    addChild(tipLabel, 1010);
    const auto& keys = ruleTipKeys();
    // Comes last because showTip() measures against the character and the bar's background, which
    // must already be placed.
    showTip(keys[engine::Random::uniformInt(0, static_cast<int>(keys.size()) - 1)]);
}

void InitScene::showTip(const std::string& key) {
    // The tip keeps the border offset from the safe area's bottom and from the bar above it: it moves the
    // least from its place to stay between them, and a tip too tall for the room is set smaller.
    const float safeBottom = engine::Director::getInstance()->getSafeAreaRect().origin.y;
    const float lowest = safeBottom + POS::BORDER_OFFSET;
    const float highest = progressBackground->getBoundingBox().minY() - POS::BORDER_OFFSET;
    // Back to the full size first: an earlier, longer tip may have been shrunk, and the new text
    // should be fitted from the normal size. The height is read only after the fit.
    tipLabel->setFontSize(kTipFontSize);
    tipLabel->setString(LanguageManager::getString(key));
    labelFitHeight(tipLabel, highest - lowest);
    const float half = tipLabel->getContentSize().height / 2;
    const float place = safeBottom + (character->getPositionY() - safeBottom) * 0.17f;
    // The label is anchored at its middle, so the limits are moved inwards by half its height.
    // With lowest 40, highest 100 and half 20 the centre stays within 60 to 80, and a place of 50
    // becomes 60. If the room is too small even so, the lower limit wins.
    tipLabel->setPosition(getContentSize().width / 2,
                          std::max(lowest + half, std::min(place, highest - half)));
}

void InitScene::setupAppAndContinue() {
    // Stops at 90%; restoreFinished() fills the rest, so a full bar means that the data has been
    // restored.
    progressBar->setPercentAnimated(kBarLoadedPercent, kBarToLoadedDuration);
    NodeFactory::getInstance()->preloadTextures(textureNamePreloadTextures());
    SoundManager::getInstance();
    // The tile layouts are enumerated once, before the first level needs them.
    TilesLayoutManager::getInstance();
    DatabaseManager::getInstance();
    CloudWordsManager::connectDictionary();

    // Each callback keeps the scene alive until it has run, whatever happens to the scene stack.
    engine::RefPtr<InitScene> self(this);
    // Each step is counted before it starts, so a callback that comes at once finds itself
    // counted. If consent is answered immediately, the count goes 1, 2, 1, and the delayed end of
    // the restore brings it to 0.
    pending = 1;
    steps_.restoreGameData([self] { self->restoreFinished(); });
    ++pending;
    // The answer is not used here: loading goes on whether it is yes or no.
    steps_.checkConsent(this, [self](bool) { self->consentFinished(); });
}

void InitScene::restoreFinished() {
    progressBar->setPercentAnimated(100, kBarToFullDuration);
    nodeCallBlock(this, kHomeDelay, [this] { stepFinished(); });
}

void InitScene::consentFinished() {
    // An optional hook, run before the step is counted off and so before the home scene can be
    // created.
    if (steps_.consentSettled)
        steps_.consentSettled();
    stepFinished();
}

void InitScene::stepFinished() {
    // A call that comes when nothing is pending is ignored, so the count never drops below 0 and
    // the home scene is not pushed a second time.
    if (pending <= 0)
        return;
    --pending;
    continueIfPossible();
}

void InitScene::continueIfPossible() {
    if (pending != 0)
        return;
    // Created only now, so the home scene is built after the restore has finished. If none is
    // made, the loading scene simply stays.
    if (BaseScene* home = steps_.createHomeScene())
        steps_.pushScene(this, home);
}
