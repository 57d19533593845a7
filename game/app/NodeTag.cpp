/*
 * Plain lookups for the test bot from a tag to its state and delay, beside the list of alerts it
 * looks for; tipHolder has a state without being in that list, and the button tags give state 0.
 */
#include "game/app/NodeTag.h"

std::vector<NodeTag> nodeTagAlertTags() {
    return {NodeTag::taskAlert, NodeTag::levelCompletedAlert, NodeTag::failedLevelAlert,
            NodeTag::wordHintFailedAlert};
}

int nodeTagGameStateForTag(NodeTag tag) {
    switch (tag) {
        case NodeTag::taskAlert:
            return 2;
        case NodeTag::wordHintFailedAlert:
            return 3;
        case NodeTag::failedLevelAlert:
            return 4;
        case NodeTag::levelCompletedAlert:
            return 5;
        case NodeTag::tipHolder:
            return 6;
        default:
            return 0;
    }
}

float nodeTagHandleAlertDelay(NodeTag tag) {
    return tag == NodeTag::levelCompletedAlert ? 1.6f : 0.1f;
}
