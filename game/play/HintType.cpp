/*
 * Answers every question about a hint from one table with a row for each kind. The public
 * functions pick a row through kindOf() and return one field of it, so a type out of range is
 * handled in a single place. A new hint needs an enum value, a row, a wider range in kindOf() and
 * a place in hintTypeAvailableHints().
 */
#include "game/play/HintType.h"

#include "game/app/Constants.h"
#include "game/words/LanguageManager.h"

namespace {

struct HintKind {
    const char* debugName;
    const char* nameKey;
    const char* descriptionKey;
    TextureName button;
    TextureName fly;
    int price;
    GameDataType countItem;
    GameTipType tip;
};

// Uses empty strings, not null pointers, because text() reads the first character and debugName is
// turned into a std::string.
const HintKind kNone = {
    "", "", "", TextureName::none, TextureName::none, 0, GameDataType::none, GameTipType::none};

// The rows must follow the enum's values from 1 up; swapping two would swap prices and save items
// as well.
const HintKind kKinds[] = {
    {"anyLetter", "GAME_HINT_LETTER", "GAME_HINT_LETTER_DESCRIPTION", TextureName::hintLetter,
     TextureName::alertHintAnyLetter, RUBY_PRICE::LETTER_HINT, GameDataType::anyLetterHintCount,
     GameTipType::anyLetterHint},
    {"word", "GAME_HINT_WORD", "GAME_HINT_WORD_DESCRIPTION", TextureName::hintWord,
     TextureName::alertHintWord, RUBY_PRICE::WORD_HINT, GameDataType::wordHintCount, GameTipType::wordHint},
    {"refreshLetters", "GAME_HINT_REFRESH", "GAME_HINT_REFRESH_DESCRIPTION", TextureName::hintRefresh,
     TextureName::alertHintRefreshLetters, RUBY_PRICE::REFRESH_HINT, GameDataType::refreshLettersHintCount,
     GameTipType::refreshLettersHint},
};

const HintKind& kindOf(HintType type) {
    const int value = static_cast<int>(type);
    // word has the value 2 and so gets kKinds[1]; 0 or 4 gets kNone.
    return value >= 1 && value <= 3 ? kKinds[value - 1] : kNone;
}

std::string text(const char* key) {
    // An empty key is answered here and never looked up.
    return *key == '\0' ? std::string() : LanguageManager::getString(key);
}

}  // namespace

std::string hintTypeNameDebug(HintType type) {
    return kindOf(type).debugName;
}

std::string hintTypeName(HintType type) {
    return text(kindOf(type).nameKey);
}

std::string hintTypeDescription(HintType type) {
    return text(kindOf(type).descriptionKey);
}

TextureName hintTypeButtonTextureName(HintType type) {
    return kindOf(type).button;
}

TextureName hintTypeActionFlyTextureName(HintType type) {
    return kindOf(type).fly;
}

int hintTypePrice(HintType type) {
    return kindOf(type).price;
}

GameDataType hintTypeGetGameDataType(HintType type) {
    return kindOf(type).countItem;
}

GameTipType hintTypeGetGameTipType(HintType type) {
    return kindOf(type).tip;
}

std::vector<HintType> hintTypeAvailableHints() {
    // HintManager also walks this list to load the owned counts and clear the bonuses, so a hint
    // missing here would not be read from the save record.
    return {HintType::refreshLetters, HintType::word, HintType::anyLetter};
}
