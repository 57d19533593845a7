#include "game/barriers/BarrierClasses.h"

#include "game/barriers/BarrierType.h"

void connectBarrierClasses() {}
