#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/BaseNode.h"
#include "game/app/Widgets.h"
#include "game/home/CharacterPart.h"
#include "game/home/CharacterPhrase.h"
#include "game/home/CharacterPhraseQueue.h"
#include "game/home/CharacterTouchActionType.h"
#include "game/progress/EquipmentItem.h"

// The cartoon character: twelve part sprites in a fixed layout, the worn equipment drawn on its parts,
// a speech bubble and the exercise bar on the head. Its anchor stays (0, 0), so part positions are
// measured from its lower-left corner. It breathes while on stage, reacts to touches, talks in its bubble
// and says the phrases queued for it at its idle turns; one busy flag keeps these from overlapping.
// Durations `d` below are in seconds.
class CharacterNode : public BaseNode, public CharacterPhraseQueue {
  public:
    static constexpr float WIDTH = 150;
    static constexpr float HEIGHT = 208;

    static CharacterNode* create();
    ~CharacterNode() override;
    bool init() override;

    void onEnter() override;
    void onExitTransitionDidStart() override;
    // Hides the bubble and frees the busy flag, as leaving the stage does.
    void skipAllActions();

    // For EXERCISES the character becomes the exercises manager's listener and shows its level at once.
    void setTouchActionType(CharacterTouchActionType type);
    CharacterTouchActionType getTouchActionType() const { return touchActionType; }

    engine::Sprite* getSprite(CharacterPart part) const;
    // Puts every part back to its starting anchor, position, visibility and scale.
    void reset();

    // Dresses the character anew from the worn items.
    void refreshEquipment();
    // Draws the item on its parts; sprites already drawn for it are removed first.
    void addEquipmentItem(EquipmentItem item);
    // Takes off what is worn in the item's slot, puts the item on and fixes the head.
    void useEquipmentItem(EquipmentItem item);
    // Removes the first worn item of the item's slot.
    void takeOffEquipmentTypeForItem(EquipmentItem item, bool keepHead);
    void takeOffAllEquipment(bool keepHead);
    void showHeadBold(bool bold);
    // Bald while any worn item asks for it.
    void showCorrectHead();
    const std::map<EquipmentItem, std::vector<engine::Sprite*>>& getEquipmentSprites() const {
        return equipmentSprites;
    }

    engine::Vec2 getHealthPointNodeWordPos() const;
    BaseNode* getSayNode() const { return sayNode; }
    engine::Label* getSayLabel() const { return sayLabel; }
    HealthPointNode* getHealthPointNode() const { return healthPointNode; }
    bool isAnimationInProgress() const { return animationInProgress; }

    // A touch on the character: a laugh, or an exercise while the exercise level can still rise.
    void showTouchAnimation();
    // Endless; a new breath replaces the running one.
    void breath();
    void wink(float d, bool left);
    void smile(float d);
    void laugh(float d);
    void shrug(float d);
    void shrugHand(float d, bool left);
    void showExhaleMouth(float d);
    void showTalkMouth(float d);
    void squats(float d);
    void jump(float d);
    void bendForward(float d);
    // Busy for d seconds; a clear already due later stands, so a short reaction never ends a speech.
    void setAnimationInProgressFlag(float d);

    // Types the phrase's text into the bubble, 0.05 s a character, and keeps it up one second more;
    // dropped while busy.
    void say(const CharacterPhrase& phrase);
    // One idle turn: the first queued phrase once the character is free, else the next idle text.
    void showIdleAnimation() override;
    // The interface keys of the idle texts, said in turn.
    static const std::vector<std::string>& idlePhraseKeys();

    // Run on every touch that lands on the character.
    std::function<void()> touchCallback;
    // Run with the exercise level each time the bar is updated.
    std::function<void(int)> exercisesCallback;

  private:
    void setupUI();
    void createCharacter();
    void createCharacterPart(CharacterPart part, engine::Node* parent);
    void createSayNode();
    void createHealthPointNode();
    bool onTouchBegan(const engine::Touch& touch);
    // The exercises manager's report of the level: the bar follows it.
    void showExercisesLevel(int level);
    void runOnPart(CharacterPart part, engine::Action* action);
    void removeEquipmentSprites(const std::vector<engine::Sprite*>& sprites);
    bool anyItemRequiresHeadBold() const;

    engine::RefPtr<engine::TouchListener> touchListener;
    std::map<CharacterPart, engine::Sprite*> parts;
    std::map<EquipmentItem, std::vector<engine::Sprite*>> equipmentSprites;
    BaseNode* sayNode = nullptr;
    engine::Label* sayLabel = nullptr;
    HealthPointNode* healthPointNode = nullptr;
    bool animationInProgress = false;
    // Director time at which the busy flag's one pending clear runs.
    double busyUntil = 0;
    int idlePhraseIndex = 0;
    CharacterTouchActionType touchActionType = CharacterTouchActionType::LAUGH;
};
