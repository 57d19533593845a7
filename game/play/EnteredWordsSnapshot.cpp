/*
 * Keeps one shared word list behind a mutex; publish and words hold the lock for the whole copy,
 * so a reader never sees a half-replaced list.
 */
#include "game/play/EnteredWordsSnapshot.h"

EnteredWordsSnapshot& EnteredWordsSnapshot::instance() {
    static EnteredWordsSnapshot snapshot;
    return snapshot;
}

void EnteredWordsSnapshot::publish(const std::vector<std::string>& words) {
    std::lock_guard lock(mutex_);
    words_ = words;
}

std::vector<std::string> EnteredWordsSnapshot::words() const {
    std::lock_guard lock(mutex_);
    return words_;
}
