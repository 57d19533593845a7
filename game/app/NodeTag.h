#pragma once

#include <vector>

// Tags the scenes put on nodes, so the test bot can find what is shown.
enum class NodeTag : int {
    modalNode = -11000,
    taskAlert = -10999,
    levelCompletedAlert = -10998,
    failedLevelAlert = -10997,
    wordHintFailedAlert = -10996,
    tipHolder = -10995,
    wordHintButton = -10994,
    refreshLettersHintButton = -10993,
    enterWordButton = -10992,
};

inline int nodeTagValue(NodeTag tag) {
    return static_cast<int>(tag);
}

// The alerts the test bot answers, in the order it looks for them.
std::vector<NodeTag> nodeTagAlertTags();
// The test bot's state for what carries the tag; 0 for anything it does not answer.
int nodeTagGameStateForTag(NodeTag tag);
// Seconds the test bot waits before it answers the alert.
float nodeTagHandleAlertDelay(NodeTag tag);
