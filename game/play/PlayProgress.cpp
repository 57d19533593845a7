#include "game/play/PlayProgress.h"

namespace {

PlayProgress defaultSource;
PlayProgress* currentSource = &defaultSource;

}  // namespace

PlayProgress* PlayProgress::current() {
    return currentSource;
}

void PlayProgress::setCurrent(PlayProgress* source) {
    currentSource = source != nullptr ? source : &defaultSource;
}
