#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "game/app/GameDataProtocol.h"
#include "game/app/LocalizationChanging.h"
#include "game/app/MoneyType.h"
#include "game/app/SceneType.h"
#include "game/app/SoundType.h"
#include "game/app/TipType.h"

class BaseAlert;
class BaseTipNode;
class ModalNode;

// The frame of every scene: the screen view reported when it has appeared, the music the transition
// starts, the slide of its movable controls, a count of disable requests that buttons consult, alerts on
// modal layers and tips in a holder, the chain of game-play tips, push and pop through the custom
// transition, the safe-area shift of positions and three stock alerts.
class BaseScene : public engine::Scene, public LocalizationChanging, public GameDataProtocol {
  public:
    // The view's safe area in points, recorded at launch.
    static engine::Rect safeArea;

    bool init() override;
    void onEnterTransitionDidFinish() override;

    void setupLocalization() override = 0;
    void refreshGameData() override = 0;
    // Builds the scene's content when it is pushed in.
    virtual void setup() {}
    virtual SoundType getMusic() { return SoundType::musicHome; }
    // Slides the movable controls in or out (0.1 s); the scene is disabled for 0.15 s meanwhile.
    virtual void animate(bool in, std::function<void()> callback);
    virtual void animationFinished(bool in) {}
    // One disable request more, or one less; never fewer than none.
    virtual void setEnabled(bool enable);
    virtual bool isEnabled() const { return disableCount_ <= 0; }
    // Shows the first tip; each following one when the previous has closed.
    virtual void showNextGamePlayTip(std::vector<TextTipData> tips);

    // Shows the alert on a new modal layer; onClose runs once the alert has left the scene.
    void showModally(BaseAlert* alert, bool closeOnTouch, std::function<void()> onClose);
    // Shows the tip centred near `position`, referring to `highlight` ((0, 0) for none).
    void showTipNode(BaseTipNode* tip, engine::Vec2 position, engine::Vec2 highlight,
                     std::function<void()> onClose);
    // Through the forward transition; this scene becomes the next one's predecessor.
    void pushScene(BaseScene* next);
    // Back to the predecessor through the backward transition; nothing without one.
    void popAnimated();
    bool isModalShown() const;
    static engine::Vec2 updatePos(engine::Vec2 position, SceneAlignment alignment);
    // The scene the node stands in (the node itself when it is one); null when it is in none.
    static BaseScene* sceneOf(engine::Node* node);
    static engine::Vec2 sceneAlignmentOffset(SceneAlignment alignment);
    // Called by the transition at half time: a scene pushed in builds its content; then ready.
    void prepareScene(SceneFuture future, const std::function<void()>& ready);

    void showAddCoinsAlert();
    // Says that a purchase failed for want of the given currency, and how to earn more of it.
    void showNotEnoughMoneyAlert(MoneyType type);
    // onConfirm runs after the alert has closed, and only when OK closed it.
    void showConfirmAlert(const std::string& text, bool withCorner, std::function<void()> onConfirm);
    // onAnswer gets the answer after the alert has closed.
    void showGDPRConcentAlert(std::function<void(bool)> onAnswer);

    SceneType getSceneType() const { return sceneType; }
    BaseScene* getPreviousScene() const { return previousScene_.get(); }
    int getDisableCount() const { return disableCount_; }
    size_t openModalCount() const { return modalCallbacks_.size(); }

  protected:
    SceneType sceneType = SceneType::none;
    bool consentAnswer = false;
    // The action last pressed in an action menu the scene shows.
    int menuAction = 0;

  private:
    engine::RefPtr<BaseScene> previousScene_;
    int disableCount_ = 0;
    bool confirmAccepted_ = false;
    std::function<void()> confirmCallback_;
    std::map<ModalNode*, std::function<void()>> modalCallbacks_;
};
