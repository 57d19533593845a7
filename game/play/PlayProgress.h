#pragma once

#include "game/progress/EquipmentSet.h"
#include "game/progress/SetBonusType.h"

// What level play asks of the equipment and daily-quest managers. The default source answers for a player
// who wears no whole set and keeps no quests; the managers connect here when they are built, and tests
// put their own source in place.
class PlayProgress {
  public:
    virtual ~PlayProgress() = default;

    // The value of that bonus of the wholly worn set; 0 when none is worn.
    virtual float setBonusValue(SetBonusType type) { return 0; }
    virtual EquipmentSet equippedSet() { return EquipmentSet::none; }
    // Advances the daily quest of used hints by one.
    virtual void hintUsed() {}

    static PlayProgress* current();
    // Null puts the default source back.
    static void setCurrent(PlayProgress* source);
};
