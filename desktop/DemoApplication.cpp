/*
 * Sets up the director for the demo and starts its scene, then stops and restarts animation and
 * sound together as the application leaves and regains the foreground.
 */
#include "desktop/DemoApplication.h"

#include "desktop/DemoScene.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/AssetPaths.h"
#include "engine/text/FontFace.h"

namespace quillmoor {

bool DemoApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    // A 640x960 frame has exactly the design's ratio and keeps the width fixed; a wider one keeps
    // the height fixed. Either way the whole 320x480 design area stays visible.
    const engine::Size frame = director->getFrameSize();
    director->setDesignResolutionSize(320, 480,
                                      frame.width / frame.height > 320.0f / 480.0f
                                          ? engine::ResolutionPolicy::FixedHeight
                                          : engine::ResolutionPolicy::FixedWidth);
    // The images are drawn at four times their size in points.
    director->setContentScaleFactor(4);
    // Set before the scene is created, because the scene builds its labels while it is being
    // initialised.
    engine::FontLibrary::instance().setFallbackFonts({engine::resolveAssetPath("fonts/Oswald-Bold.ttf")});
    director->runWithScene(DemoScene::create());
    return true;
}

void DemoApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::instance().pauseAll();
}

void DemoApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::instance().resumeAll();
}

}  // namespace quillmoor
