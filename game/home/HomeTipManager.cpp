/*
 * Turns the due home tips into texts with anchor points through one shared manager, created on
 * first use and dropped by resetInstance().
 */
#include "game/home/HomeTipManager.h"

namespace {

HomeTipManager*& instancePointer() {
    static HomeTipManager* instance = nullptr;
    return instance;
}

}  // namespace

HomeTipManager* HomeTipManager::getInstance() {
    HomeTipManager*& instance = instancePointer();
    if (!instance)
        instance = new HomeTipManager();
    return instance;
}

void HomeTipManager::resetInstance() {
    HomeTipManager*& instance = instancePointer();
    // Pointers to the manager and references to its helper end here, so fetch them again after a
    // reset.
    delete instance;
    instance = nullptr;
}

std::vector<TextTipData> HomeTipManager::tipsToShow(HomeTipAnchorProtocol& screen) {
    std::vector<TextTipData> tips;
    for (HomeTipType type : homeTipTypeAllValues()) {
        // The call also records the tip, so ask once per tip and use the answer.
        if (helper.canShowHomeTip(type))
            tips.push_back({homeTipTypeText(type), screen.getWorldPosForTip(type)});
    }
    return tips;
}
