#include "game/barriers/BarrierClasses.h"

#include "game/barriers/BarrierType.h"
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
}
