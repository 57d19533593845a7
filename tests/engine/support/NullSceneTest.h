#pragma once

#include "engine/render/null/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"
#include "tests/engine/support/EngineTest.h"

namespace enginetest {

// A running scene drawn by the null back end; the textures a test made are let go of afterwards.
class NullSceneTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        director().setRenderer(&renderer_);
        scene_ = runScene();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::TextureCache::instance().removeAllTextures();
        engine::Texture::releaseRendererResources(renderer_);
    }

    engine::NullRenderer renderer_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace enginetest
