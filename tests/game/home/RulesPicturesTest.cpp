#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/app/ModalNode.h"
#include "game/app/TextAlert.h"
#include "game/home/RuleItem.h"
#include "game/home/RuleMenuItem.h"
#include "game/home/RulesScene.h"
#include "tests/game/home/HomeTest.h"
#include "tests/game/support/LevelPicturesTest.h"
#include "tests/game/support/OffscreenPictures.h"
#include "tests/game/support/PlainScene.h"
#include "tests/game/ui/TopModalLayer.h"

namespace {

// The opening of a page between its two frame bands, in design points along one row.
struct Opening {
    float left = 0;
    float right = 0;
};

// The page's cream and gold frame is the only yellow on it: the panel, its doodles and its flash are blue or
// white, the text white with a dark shadow.
bool isFrame(engine::Color4B colour) {
    return colour.r > colour.b + 40;
}

// Walks out from the page's middle to the first frame pixel on each side.
Opening openingAlong(const engine::Image& frame, float middleX, float y) {
    const float pixelEdge = std::round(middleX * 2) / 2;
    Opening opening{pixelEdge, pixelEdge};
    while (opening.left > 0 && !isFrame(game_testing::designPixel(frame, opening.left - 0.5f, y)))
        opening.left -= 0.5f;
    while (opening.right < 320 && !isFrame(game_testing::designPixel(frame, opening.right, y)))
        opening.right += 0.5f;
    return opening;
}

// Every rules page opened from its scroll, drawn by the real renderer in each interface language and kept as
// rules_<topic>_<code>.png.
class RulesPicturesTest : public game_testing::LanguagePicturesTest<home_testing::HomeTest> {
  protected:
    RulesScene* openRules() {
        director().runWithScene(game_testing::PlainScene::create());
        advance(0.5f);
        RulesScene* rules = RulesScene::create();
        dynamic_cast<BaseScene*>(director().getRunningScene())->pushScene(rules);
        advance(2);
        return rules;
    }
    TextAlert* openPage(RulesScene* rules, RuleItem item) {
        engine::Node* scroll = rules->getMenu()->getChildByTag(static_cast<int>(item));
        tap(scroll->getParent()->convertToWorldSpace(scroll->getPosition()));
        advance(0.5f);
        ModalNode* layer = ui_testing::topModalLayer(rules);
        return layer ? dynamic_cast<TextAlert*>(layer->getContentNode()) : nullptr;
    }
    void closePage() {
        tap({2, 2});
        advance(0.5f);
    }
};

TEST_P(RulesPicturesTest, EveryPageKeepsItsTextInsideItsFrameWithEqualMargins) {
    RulesScene* rules = openRules();
    for (RuleItem item : ruleItemAllValues()) {
        SCOPED_TRACE(ruleItemAnalyticsName(item));
        TextAlert* page = openPage(rules, item);
        ASSERT_NE(page, nullptr);
        step(0);
        const engine::Image frame = game_testing::keepFrame(
            *gl_, QM_SCREENSHOT_DEFAULT_DIR,
            "rules_" + ruleItemAnalyticsName(item) + "_" + languageCode(GetParam()) + ".png");
        page->getTextLabel()->setVisible(false);
        const engine::Image plain = drawnFrame();
        page->getTextLabel()->setVisible(true);
        const engine::Rect text = game_testing::changedRect(frame, plain);
        ASSERT_GT(text.size.width, 0);

        const engine::Rect box = game_testing::worldBox(page);
        EXPECT_GE(box.minY(), 0) << "the page stays on the screen";
        EXPECT_LE(box.maxY(), 480) << "the page stays on the screen";
        EXPECT_GE(text.minY(), box.minY()) << "the page holds all of its text";
        EXPECT_LE(text.maxY(), box.maxY()) << "the page holds all of its text";
        // Against the frame on the text's rows: the text, shadow and all, keeps as much room on the right as
        // its left-aligned lines keep on the left, within a pixel.
        const Opening opening = openingAlong(plain, box.midX(), text.midY());
        ASSERT_LT(opening.left, text.minX());
        const float leftMargin = text.minX() - opening.left;
        const float rightMargin = opening.right - text.maxX();
        EXPECT_GE(rightMargin, leftMargin - 0.5f) << page->getTextLabel()->getString();
        closePage();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RulesPicturesTest,
                         testing::Values(Language::ru, Language::en, Language::es, Language::pt, Language::fr,
                                         Language::de),
                         game_testing::languageCaseName);

}  // namespace
