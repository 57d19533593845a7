#include "game/barriers/BarrierClasses.h"

#include "game/barriers/BarrierType.h"
#include "game/barriers/BombBarrier.h"
#include "game/barriers/LetterBombBarrier.h"
#include "game/barriers/TrashBarrier.h"
#include "game/barriers/WallBarrier.h"

namespace {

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
}
