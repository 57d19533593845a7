#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/BaseNode.h"
#include "game/app/Widgets.h"
#include "game/home/CharacterPart.h"
#include "game/home/CharacterPhraseQueue.h"
#include "game/home/CharacterTouchActionType.h"
#include "game/progress/EquipmentItem.h"

// The cartoon character: twelve part sprites in a fixed layout, the worn equipment drawn on its parts,
// a speech bubble and the exercise bar's place on the head. Its anchor stays (0, 0), so part positions
// are measured from its lower-left corner.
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

    void setTouchActionType(CharacterTouchActionType type);
    CharacterTouchActionType getTouchActionType() const { return touchActionType; }

    engine::Sprite* getSprite(CharacterPart part) const;
    // Puts every part back to its starting anchor, position, visibility and scale.
    void reset();

    // Dresses the character anew from the worn items.
    void refreshEquipment();
    // Draws the item on its parts, replacing the list stored under it (its old sprites stay).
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
    bool isAnimationInProgress() const { return animationInProgress; }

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
    void removeEquipmentSprites(const std::vector<engine::Sprite*>& sprites);
    bool anyItemRequiresHeadBold() const;

    engine::RefPtr<engine::TouchListener> touchListener;
    std::map<CharacterPart, engine::Sprite*> parts;
    std::map<EquipmentItem, std::vector<engine::Sprite*>> equipmentSprites;
    BaseNode* sayNode = nullptr;
    engine::Label* sayLabel = nullptr;
    HealthPointNode* healthPointNode = nullptr;
    bool animationInProgress = false;
    int idlePhraseIndex = 0;
    CharacterTouchActionType touchActionType = CharacterTouchActionType::LAUGH;
};
