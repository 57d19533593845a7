/*
 * Letter tile that has its own background and takes a freshly drawn letter on reset.
 */
#include "game/tasks/UseLetterNode.h"

#include "engine/base/Create.h"
#include "game/app/TextureName.h"
#include "game/words/LettersManager.h"

UseLetterNode* UseLetterNode::create() {
    return engine::createInitialized<UseLetterNode>();
}

bool UseLetterNode::init() {
    if (!LetterNode::init())
        return false;
    setBackground(TextureName::nodeLetterUse);
    return true;
}

void UseLetterNode::reset() {
    LetterNode::reset();
    // Set after the base reset, so the drawn letter is the one that stays.
    setLetter(LettersManager::getInstance()->getLetter());
}
