/*
 * Picks a picture by armour left: armour 3 after 1 hit leaves 2, so index 1.
 */
#include "game/barriers/BoardEffects.h"

#include "game/play/GameNode.h"

void showArmorPicture(GameNode* node, const ArmorPictures& pictures) {
    const int left = node->armor - node->hits;
    if (left >= 1 && left <= static_cast<int>(pictures.size()))
        node->setBackground(pictures[static_cast<size_t>(left - 1)]);
}
