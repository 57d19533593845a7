#pragma once

#include <string>
#include <vector>

#include "game/app/GameDataType.h"
#include "game/app/TextureName.h"
#include "game/play/GameTipType.h"

// The kinds of hint in a level; 0 is none.
enum class HintType {
    none = 0,
    anyLetter = 1,
    word = 2,
    refreshLetters = 3,
};

// Every function answers "", none or 0 for none and any value outside 1 to 3.
std::string hintTypeNameDebug(HintType type);
// The interface texts of the hint's name and description.
std::string hintTypeName(HintType type);
std::string hintTypeDescription(HintType type);
// The face of the hint button.
TextureName hintTypeButtonTextureName(HintType type);
// The picture that flies from an offer to the hint button once a hint is bought.
TextureName hintTypeActionFlyTextureName(HintType type);
// The price in rubies of one hint of the kind.
int hintTypePrice(HintType type);
// The save-record item that keeps the owned count.
GameDataType hintTypeGetGameDataType(HintType type);
// The level tip that explains the hint.
GameTipType hintTypeGetGameTipType(HintType type);
// The hints in button order.
std::vector<HintType> hintTypeAvailableHints();
