/*
 * Moves a letter wanted by a task towards the front of the deal queue without adding a second copy
 * of it.
 */
#include "game/play/TaskLetterQueue.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/platform/Random.h"
#include "game/app/Constants.h"

bool queueTaskLetter(std::deque<std::string>& queue, const std::string& letter) {
    const auto found = std::find(queue.begin(), queue.end(), letter);
    const auto index = static_cast<size_t>(found - queue.begin());
    if (found != queue.end() && index < static_cast<size_t>(2 * COMMON::WORD_LENGTH_MIN))
        return false;
    // In a queue of 2, a draw of 3 becomes 2 and the letter is appended.
    const auto position =
        std::min(static_cast<size_t>(engine::Random::uniformInt(0, COMMON::WORD_LENGTH_MIN)), queue.size());
    if (found == queue.end()) {
        queue.insert(queue.begin() + static_cast<std::ptrdiff_t>(position), letter);
        return true;
    }
    // A letter at index 8 with position 1 trades places with entry 1; the queue's length stays the
    // same.
    std::swap(queue[index], queue[position]);
    return false;
}
