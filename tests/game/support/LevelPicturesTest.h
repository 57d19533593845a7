#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/Texture.h"
#include "engine/text/FontFace.h"
#include "game/app/BaseScene.h"
#include "game/app/Constants.h"
#include "game/words/LanguageManager.h"
#include "tests/game/support/OffscreenPictures.h"

namespace game_testing {

// A level fixture drawn by the real renderer at 640 x 960 pixels (two a point) into an offscreen GL context;
// its tests are skipped where the machine has no GL. The fallback face draws the letters the game font lacks,
// as the loading scene sets it up.
template <typename LevelTest>
class LevelPicturesTest : public LevelTest {
  protected:
    void SetUp() override {
        std::string error;
        gl_ = openOffscreenGl(&context_, &error);
        if (!gl_)
            GTEST_SKIP() << "no offscreen GL: " << error;
        LevelTest::SetUp();
        this->director().setFrameSize({640, 960});
        this->director().setDesignResolutionSize(320, 480, engine::ResolutionPolicy::FixedWidth);
        this->director().setContentScaleFactor(2);
        BaseScene::safeArea = engine::Rect(0, 0, 320, 480);
        engine::FontLibrary::instance().setFallbackFonts({engine::resolveAssetPath(FONT::FALLBACK)});
    }
    void TearDown() override {
        if (!gl_)
            return;
        engine::FontLibrary::instance().setFallbackFonts({});
        BaseScene::safeArea = engine::Rect();
        LevelTest::TearDown();
        engine::Texture::releaseRendererResources(*gl_);
    }
    engine::Renderer* renderer() override { return gl_.get(); }
    // The frame as drawn now, not kept.
    engine::Image drawnFrame() {
        this->step(0);
        return gl_->readFrame();
    }
    // Where the frame changes when the node is hidden: what it draws in the frame, in design points.
    engine::Rect drawnRect(const engine::Image& frame, engine::Node* node) {
        const bool visible = node->isVisible();
        node->setVisible(false);
        const engine::Rect drawn = changedRect(frame, drawnFrame());
        node->setVisible(visible);
        return drawn;
    }

    std::unique_ptr<engine::EglOffscreenContext> context_;
    std::unique_ptr<engine::GlRenderer> gl_;
};

// A picture fixture run once per interface language, which is set before each test.
template <typename LevelTest>
class LanguagePicturesTest : public LevelPicturesTest<LevelTest>,
                             public testing::WithParamInterface<Language> {
  protected:
    void SetUp() override {
        LevelPicturesTest<LevelTest>::SetUp();
        if (this->gl_)
            LanguageManager::getInstance()->setLanguage(this->GetParam(), LanguagePart::app);
    }
};

// A language case named by its code.
inline std::string languageCaseName(const testing::TestParamInfo<Language>& info) {
    return languageCode(info.param);
}

}  // namespace game_testing
