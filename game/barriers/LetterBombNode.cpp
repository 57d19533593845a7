/*
 * A letter tile with a countdown ring as its child. The time field counts up to maxTime while the
 * ring shows the difference, so each change of time is followed by a ring update.
 */
#include "game/barriers/LetterBombNode.h"

#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/words/LettersManager.h"

LetterBombNode* LetterBombNode::create() {
    return engine::createInitialized<LetterBombNode>();
}

bool LetterBombNode::init() {
    if (!LetterNode::init())
        return false;
    reusable = true;
    timeNode = LetterBombTimeNode::create();
    if (timeNode == nullptr)
        return false;
    addChild(timeNode);
    return true;
}

void LetterBombNode::reset() {
    LetterNode::reset();
    setLetter(LettersManager::getInstance()->getLetter());
    time = 0;
    // The full value lights all the dots again without building a new ring.
    timeNode->setCurrentValue(maxTime);
}

void LetterBombNode::setMaxTime(int n) {
    maxTime = n;
    timeNode->setMaxValue(n);
}

void LetterBombNode::update() {
    // With maxTime 5, the fifth call makes time 5, the ring shows 0 and isBoom turns true.
    ++time;
    timeNode->setCurrentValue(maxTime - time);
}

void LetterBombNode::boomAnimated() {
    nodeShowBoomAnimation(this, TIME::BOOM_ANIMATION_DURATION);
}

LetterBombNode* LetterBombNode::clone() const {
    LetterBombNode* copy = create();
    if (copy == nullptr)
        return nullptr;
    copy->setLetter(getLetter());
    copy->setMaxTime(maxTime);
    copy->time = time;
    // Must follow setMaxTime, which builds the copy's ring with every dot lit.
    copy->timeNode->setCurrentValue(maxTime - time);
    return copy;
}
