/*
 * Answers questions about barrier kinds from one constant table and a few rules on level and
 * compatibility. The property getters go through kindOf(), which gives every number a row, so they
 * need no range check of their own. Creation uses a separate table of functions, the only state
 * that changes here: it is filled through barrierTypeSetCreator() and read by
 * barrierTypeCreateBarrier().
 */
#include "game/barriers/BarrierType.h"

#include <algorithm>
#include <climits>

#include "game/app/Constants.h"
#include "game/barriers/BaseBarrier.h"
#include "game/words/LanguageManager.h"

namespace {

// One row of the kind table. Its fields are filled by position, so a new field or another order
// means changing every row.
struct BarrierKind {
    const char* debugName;
    const char* descriptionKey;  // "" when the kind has no tip
    int priority;
    int minLevel;
    int maxArmor;
    SoundType coverHit;
    SoundType coverSpread;
};

constexpr SoundType kNoSound = SoundType(0);

// Indexed by the kind, 0 to 11.
const BarrierKind kKinds[] = {
    {"", "", 0, INT_MAX, 0, kNoSound, kNoSound},
    {"barrierTrash", "", -50, 10, GAME_PLAY_CONFIG::MAX_TRASH_ARMOR, kNoSound, kNoSound},
    {"barrierWall", "BARRIER_COMMON_INFO", 100, 1, GAME_PLAY_CONFIG::MAX_WALL_ARMOR, kNoSound, kNoSound},
    {"barrierBomb", "BARRIER_COMMON_INFO", -50, 20, 1, kNoSound, kNoSound},
    {"barrierLetterBomb", "BARRIER_LETTER_BOMB_INFO", -50, 30, 1, kNoSound, kNoSound},
    {"barrierChain", "BARRIER_COMMON_INFO", 0, 1, GAME_PLAY_CONFIG::MAX_CHAIN_ARMOR, kNoSound, kNoSound},
    {"barrierEarth", "BARRIER_COMMON_INFO", 0, 1, GAME_PLAY_CONFIG::MAX_EARTH_ARMOR, kNoSound, kNoSound},
    {"barrierViral", "", 0, 150, 1, SoundType::taskViralHit, SoundType::taskViralSpread},
    {"barrierViralSource", "", INT_MAX, 200, 1, SoundType::taskViralHit, SoundType::taskViralSpread},
    {"barrierIce", "", 0, 250, 1, SoundType::taskIceHit, SoundType::taskIceSpread},
    {"barrierIceSource", "", INT_MAX, 300, 1, SoundType::taskIceHit, SoundType::taskIceSpread},
    {"", "", 0, INT_MAX, 0, kNoSound, kNoSound},
};

// Any value above 11: priority 0, maximum armour 1, no sounds, no names.
const BarrierKind kBeyondRange = {"", "", 0, INT_MAX, 1, kNoSound, kNoSound};

// Negative numbers share the row of None and numbers above 11 get kBeyondRange, so the table is
// not read outside its bounds. The two differ in maximum armour: -1 answers 0, while 12 answers 1.
const BarrierKind& kindOf(BarrierType type) {
    const int value = static_cast<int>(type);
    if (value < 0)
        return kKinds[0];
    return value <= static_cast<int>(BarrierType::End) ? kKinds[value] : kBeyondRange;
}

// Depends on the numbers 1 to 10 being contiguous, and guards the index into creators.
bool isRealKind(BarrierType type) {
    return type >= BarrierType::Trash && type <= BarrierType::IceSource;
}

// The class behind each kind, 1 to 10; a kind whose class is not built makes no barrier.
BarrierCreator creators[11] = {};

}  // namespace

int barrierTypePriority(BarrierType type) {
    return kindOf(type).priority;
}

int barrierTypeMinLevel(BarrierType type) {
    return kindOf(type).minLevel;
}

// No kind is retired at a higher level; the type is not looked at.
int barrierTypeMaxLevel(BarrierType type) {
    return INT_MAX;
}

BarrierType barrierTypeFirstType() {
    return BarrierType::Trash;
}

BarrierType barrierTypeLastType() {
    return BarrierType::IceSource;
}

std::vector<BarrierType> barrierTypeAllTypesExcept(const std::vector<BarrierType>& excluded) {
    std::vector<BarrierType> kinds;
    for (int value = static_cast<int>(barrierTypeFirstType());
         value <= static_cast<int>(barrierTypeLastType()); ++value) {
        const auto type = static_cast<BarrierType>(value);
        if (std::find(excluded.begin(), excluded.end(), type) == excluded.end())
            kinds.push_back(type);
    }
    return kinds;
}

std::vector<BarrierType> barrierTypeGameNodeCoverTypes() {
    using B = BarrierType;
    return {B::Ice, B::IceSource, B::Chain, B::Earth};
}

std::vector<BarrierType> barrierTypeAllCoverTypes() {
    using B = BarrierType;
    return {B::Ice, B::IceSource, B::Chain, B::Earth, B::Viral, B::ViralSource};
}

std::vector<BarrierType> barrierTypeCoverSourceTypes() {
    return {BarrierType::ViralSource, BarrierType::IceSource};
}

// The answers are symmetric: if one kind lists another, the other lists it too. A kind never lists
// itself, and None, End and unknown numbers list nothing. A change to one case needs the matching
// change in the others.
std::vector<BarrierType> barrierTypeCompatibleBarrierTypes(BarrierType type) {
    using B = BarrierType;
    switch (type) {
        case B::Trash:
        case B::Wall:
            return barrierTypeAllTypesExcept({type});
        case B::Bomb:
        case B::LetterBomb:
            // The two bombs exclude each other as well as themselves.
            return barrierTypeAllTypesExcept({B::Bomb, B::LetterBomb});
        case B::Chain:
        case B::Earth:
        case B::Viral:
        case B::ViralSource:
        case B::Ice:
        case B::IceSource:
            // Covers exclude all covers, which leaves Trash, Wall, Bomb and LetterBomb.
            return barrierTypeAllTypesExcept(barrierTypeAllCoverTypes());
        default:
            return {};
    }
}

// Levels up to 5 have no barrier kinds and 6 to 9 have one. From 10 on odd levels have two and
// even levels one, so 11 gives 2 and 12 gives 1.
int barrierTypeCountForLevel(int level) {
    if (level < 6)
        return 0;
    if (level < 10)
        return 1;
    return level % 2 != 0 ? 2 : 1;
}

// Level 1 gives Wall, Chain and Earth; level 20 adds Trash and Bomb. Below level 1 the list is
// empty.
std::vector<BarrierType> barrierTypeAllTypesForLevel(int level) {
    std::vector<BarrierType> kinds;
    for (BarrierType type : barrierTypeAllTypesExcept({})) {
        if (barrierTypeMinLevel(type) <= level && level <= barrierTypeMaxLevel(type))
            kinds.push_back(type);
    }
    return kinds;
}

int barrierTypeMaxArmor(BarrierType type) {
    return kindOf(type).maxArmor;
}

// Numbers outside the real kinds are ignored. A second call for a kind replaces its creator, and
// null disconnects it.
void barrierTypeSetCreator(BarrierType type, BarrierCreator creator) {
    if (isRealKind(type))
        creators[static_cast<int>(type)] = creator;
}

BaseBarrier* barrierTypeCreateBarrier(BarrierType type) {
    // The range test must come first, since the number is then used as an index.
    if (!isRealKind(type) || creators[static_cast<int>(type)] == nullptr)
        return nullptr;
    // The creator does not receive the kind, so the type is set afterwards; a create() that needs
    // the kind cannot rely on it yet.
    BaseBarrier* barrier = creators[static_cast<int>(type)]();
    if (barrier != nullptr)
        barrier->setType(type);
    return barrier;
}

std::string barrierTypeDebugName(BarrierType type) {
    return kindOf(type).debugName;
}

std::string barrierTypeDescription(BarrierType type) {
    // Copied into a string so that a kind without a tip can be told by its empty key before any
    // language lookup.
    const std::string key = kindOf(type).descriptionKey;
    return key.empty() ? std::string() : LanguageManager::getString(key);
}

SoundType barrierTypeSoundTypeCoverHit(BarrierType type) {
    return kindOf(type).coverHit;
}

SoundType barrierTypeSoundTypeCoverSpread(BarrierType type) {
    return kindOf(type).coverSpread;
}
