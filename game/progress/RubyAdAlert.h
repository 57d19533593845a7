#pragma once

#include <functional>
#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/MoneyAlert.h"
#include "game/progress/LivesManagerListener.h"
#include "game/words/services/AdManagerListener.h"

class BaseButton;
class InfoBubbleNode;

// What the offer is for.
enum class RubyAdAlertType {
    addLives = 0,
    levelFailed = 1,
};

std::string rubyAdAlertTypeTitle(RubyAdAlertType type);
std::string rubyAdAlertTypeRubyButtonTitle(RubyAdAlertType type);
std::string rubyAdAlertTypeAdInfo(RubyAdAlertType type);
int rubyAdAlertTypeRubyPrice(RubyAdAlertType type);
TextureName rubyAdAlertTypeCenterTextureName(RubyAdAlertType type);

// The offer of a paid way on: rubies, a rewarded video, or for a lost level a free continue of the worn set.
// It only reports the pressed button; the owner's callbacks spend, watch and close. A button pressed with no
// callback set does nothing.
class RubyAdAlert : public MoneyAlert, public AdManagerListener, public LivesManagerListener {
  public:
    using Callback = std::function<void(RubyAdAlert* alert)>;

    static RubyAdAlert* create();
    bool init() override;

    void setType(RubyAdAlertType value);
    RubyAdAlertType getType() const { return type; }
    void setInfoText(const std::string& text);
    void refreshAdButton();
    void adReceived() override;
    void timeChanged(int seconds) override;
    void livesCountChanged(int count) override;
    void continueForRuby() override;
    // Closing a second time does nothing.
    void close() override;

    BaseButton* getRubyButton() const { return rubyButton; }
    BaseButton* getAdButton() const { return adButton; }
    BaseButton* getSetBonusButton() const { return setBonusButton; }
    InfoBubbleNode* getAdBubble() const { return adBubble; }
    engine::Sprite* getCentrePicture() const { return centrePicture; }
    engine::Label* getInfoLabel() const { return infoLabel; }
    engine::Label* getPriceLabel() const { return priceLabel; }
    engine::Label* getFailureLabel() const { return failureLabel; }

    Callback adCallback;
    Callback rubyCallback;
    Callback setBonusCallback;

  protected:
    ~RubyAdAlert() override;

  private:
    void setupUI();
    void setupRubyButton();
    void setupAdButton();
    void call(const Callback& callback);
    bool adButtonAllowed() const;

    RubyAdAlertType type = RubyAdAlertType::addLives;
    engine::Label* infoLabel = nullptr;  // children
    engine::Label* failureLabel = nullptr;
    BaseButton* rubyButton = nullptr;
    engine::Node* priceBadge = nullptr;
    engine::Sprite* priceCircle = nullptr;
    engine::Label* priceLabel = nullptr;
    BaseButton* adButton = nullptr;
    InfoBubbleNode* adBubble = nullptr;
    BaseButton* setBonusButton = nullptr;
    engine::Sprite* centrePicture = nullptr;
    bool typed = false;
    bool listeningLives = false;
    bool closed = false;
};
