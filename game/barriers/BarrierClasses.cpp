/*
 * Fills the creator table of the barrier kinds, so that barrierTypeCreateBarrier() can build each
 * class without knowing it. It must run before the first barrier is made, since a kind with no
 * creator yields null.
 */
#include "game/barriers/BarrierClasses.h"

#include "game/barriers/BarrierType.h"
#include "game/barriers/BombBarrier.h"
#include "game/barriers/ChainBarrier.h"
#include "game/barriers/EarthBarrier.h"
#include "game/barriers/IceBarrier.h"
#include "game/barriers/LetterBombBarrier.h"
#include "game/barriers/TrashBarrier.h"
#include "game/barriers/ViralBarrier.h"
#include "game/barriers/WallBarrier.h"

namespace {

// Wraps each create() in a function returning BaseBarrier*, so that its address fits
// BarrierCreator.
template <typename Barrier>
BaseBarrier* make() {
    return Barrier::create();
}

}  // namespace

void connectBarrierClasses() {
    barrierTypeSetCreator(BarrierType::Trash, &make<TrashBarrier>);
    barrierTypeSetCreator(BarrierType::Wall, &make<WallBarrier>);
    barrierTypeSetCreator(BarrierType::Bomb, &make<BombBarrier>);
    barrierTypeSetCreator(BarrierType::LetterBomb, &make<LetterBombBarrier>);
    barrierTypeSetCreator(BarrierType::Chain, &make<ChainBarrier>);
    barrierTypeSetCreator(BarrierType::Earth, &make<EarthBarrier>);
    barrierTypeSetCreator(BarrierType::Viral, &make<ViralBarrier>);
    // Source and ordinary kind share a class; the type stored after creation tells them apart.
    barrierTypeSetCreator(BarrierType::ViralSource, &make<ViralBarrier>);
    barrierTypeSetCreator(BarrierType::Ice, &make<IceBarrier>);
    barrierTypeSetCreator(BarrierType::IceSource, &make<IceBarrier>);
}
