/*
 * Forwards level play's questions about worn equipment and used hints to the managers, through a
 * replaceable source that starts as the managers' own.
 */
#include "game/play/PlayProgress.h"

#include "game/progress/DailyQuestManager.h"
#include "game/progress/EquipmentManager.h"

namespace {

PlayProgress managers;
PlayProgress* currentSource = &managers;

}  // namespace

float PlayProgress::setBonusValue(SetBonusType type) {
    return EquipmentManager::getInstance()->getCurrentSetBonusValueOfType(type);
}

EquipmentSet PlayProgress::equippedSet() {
    return EquipmentManager::getInstance()->getEquippedSet();
}

void PlayProgress::hintUsed() {
    DailyQuestManager::getInstance()->updateQuest(DailyQuestType::useHint);
}

PlayProgress* PlayProgress::current() {
    return currentSource;
}

void PlayProgress::setCurrent(PlayProgress* source) {
    // The source is not owned: it must live until another one, or null, is set.
    currentSource = source != nullptr ? source : &managers;
}
