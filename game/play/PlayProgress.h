#pragma once

#include "game/progress/EquipmentSet.h"
#include "game/progress/SetBonusType.h"

// What level play asks of the equipment and daily-quest managers. The current source is the managers
// themselves; tests put a source of their own in place.
class PlayProgress {
  public:
    virtual ~PlayProgress() = default;

    // The value of that bonus of the wholly worn set; 0 when none is worn.
    virtual float setBonusValue(SetBonusType type);
    virtual EquipmentSet equippedSet();
    // Advances the daily quest of used hints by one.
    virtual void hintUsed();

    static PlayProgress* current();
    // Null puts the managers back.
    static void setCurrent(PlayProgress* source);
};
