#pragma once

#include <vector>

#include "game/app/TipType.h"
#include "game/home/HomeTipAnchorProtocol.h"
#include "game/home/HomeTipHelper.h"

// Decides which home tips the home screen shows on an arrival, and where they point.
class HomeTipManager final {
  public:
    static HomeTipManager* getInstance();
    // Drops the manager; the next use reads the record again.
    static void resetInstance();

    // The tips due now, in their order, each pointing at its anchor on the screen; each returned tip is
    // recorded as shown at once.
    std::vector<TextTipData> tipsToShow(HomeTipAnchorProtocol& screen);

    HomeTipHelper& getHelper() { return helper; }

  private:
    HomeTipManager() = default;

    HomeTipHelper helper;
};
