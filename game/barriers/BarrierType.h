#pragma once

#include <string>
#include <vector>

#include "game/app/SoundType.h"

class BaseBarrier;

// The kinds of level barrier. The numbers are stored (the record of barrier tips), so they never change.
enum class BarrierType {
    None = 0,
    Trash = 1,
    Wall = 2,
    Bomb = 3,
    LetterBomb = 4,
    Chain = 5,
    Earth = 6,
    Viral = 7,
    ViralSource = 8,
    Ice = 9,
    IceSource = 10,
    End = 11,
};

int barrierTypePriority(BarrierType type);
int barrierTypeMinLevel(BarrierType type);
int barrierTypeMaxLevel(BarrierType type);
BarrierType barrierTypeFirstType();
BarrierType barrierTypeLastType();

// Every kind from 1 to 10, ascending, that is not excluded.
std::vector<BarrierType> barrierTypeAllTypesExcept(const std::vector<BarrierType>& excluded);
// The covers that may lie over any board object.
std::vector<BarrierType> barrierTypeGameNodeCoverTypes();
std::vector<BarrierType> barrierTypeAllCoverTypes();
std::vector<BarrierType> barrierTypeCoverSourceTypes();

std::vector<BarrierType> barrierTypeCompatibleBarrierTypes(BarrierType type);
int barrierTypeCountForLevel(int level);
// The candidates of the level, ascending.
std::vector<BarrierType> barrierTypeAllTypesForLevel(int level);
int barrierTypeMaxArmor(BarrierType type);

// Makes a new autoreleased barrier of one class (its create()); null when it cannot be made.
using BarrierCreator = BaseBarrier* (*)();
// Connects a kind to the class that serves it (the viral and ice classes serve two kinds each).
void barrierTypeSetCreator(BarrierType type, BarrierCreator creator);
// A new autoreleased barrier of the kind with its kind stored; null for 0, 11, a kind without a class and a
// barrier that could not be made.
BaseBarrier* barrierTypeCreateBarrier(BarrierType type);

std::string barrierTypeDebugName(BarrierType type);
// The interface text of the kind's tip; "" without a lookup for the kinds without one.
std::string barrierTypeDescription(BarrierType type);
SoundType barrierTypeSoundTypeCoverHit(BarrierType type);
SoundType barrierTypeSoundTypeCoverSpread(BarrierType type);
