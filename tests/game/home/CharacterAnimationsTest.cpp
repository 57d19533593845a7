/*
 * Puts a CharacterNode on a running scene, drives it with simulated time and taps, and checks its
 * sounds, analytics events, speech, busy flag and exercise bar. A test enters a character,
 * triggers a reaction by touch or by direct call, then advances to just before and just after the
 * moment when something should change. The exercises level and the queued phrases live outside the
 * node, so they outlast one character and tests set or empty them themselves. Reading the played
 * sounds also empties them, so a reading covers only what happened since the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/SoundType.h"
#include "game/home/CharacterNode.h"
#include "game/progress/ExercisesManager.h"
#include "game/words/LanguageManager.h"
#include "tests/game/home/HomeTest.h"

namespace {

// About 0.0167 s. A typed character lasts 0.05 s, or about three such frames, so a loop stepping
// by this sees each intermediate text.
constexpr float kFrame = 1.0f / 60;

class CharacterAnimationsTest : public home_testing::HomeTest {
  protected:
    void SetUp() override {
        HomeTest::SetUp();
        scene_ = runScene();
    }

    // Sets the type before addChild, so the character already has it when it enters the stage. Its
    // box is 150 by 208 points from the corner at (50, 100), so it spans x 50 to 200 and y 100 to
    // 308; the taps in the tests are chosen against those edges.
    CharacterNode* enterCharacter(CharacterTouchActionType type) {
        CharacterNode* character = CharacterNode::create();
        character->setTouchActionType(type);
        character->setPosition(50, 100);
        scene_->addChild(character, 1000);
        // Runs one update without passing time, so durations measured by the caller still start at
        // zero.
        step(0);
        // The result is dropped on purpose: this empties the list, so sounds made while entering
        // do not show up in the test's first reading.
        playedSounds();
        return character;
    }

    // changeLevel takes a difference, not a target: going from 5 to 2 passes -3. The present level
    // is read each time because the manager keeps it from one case to the next.
    static void setExercisesLevel(int level) {
        ExercisesManager* exercises = ExercisesManager::getInstance();
        exercises->changeLevel(level - exercises->getLevel());
    }

    // Keeps the order of recording and skips other categories, so unrelated events cannot break a
    // comparison.
    std::vector<std::string> touchedEvents() const {
        std::vector<std::string> actions;
        for (const auto& record : events()) {
            if (record.category == "CharacterTouched")
                actions.push_back(record.action);
        }
        return actions;
    }

    static std::string sound(SoundType type) { return soundTypeFilename(type); }

    engine::Scene* scene_ = nullptr;
};

TEST_F(CharacterAnimationsTest, WhatATouchDoesFollowsTheTypeTheBoxAndTheBusyFlag) {
    // The expected sounds, events and busy flag describe the first touch only; counted is judged
    // after all six.
    struct Case {
        const char* name;
        CharacterTouchActionType type;
        int exercisesLevel;
        bool busy;
        engine::Vec2 touch;
        bool claimed;
        std::vector<std::string> sounds;
        std::vector<std::string> events;
        bool counted;  // the touch reached the exercises
    };
    const std::string laugh = sound(SoundType::characterIdleTouch);
    const std::string exercise = sound(SoundType::characterExercisesTouch);
    // The box ends at x 200 and y 308, so (201, 200) misses by one point and (199, 307) is just
    // inside. A busy character or one of type NONE still claims the touch but stays silent. Level
    // 5 is the top, where an EXERCISES character laughs instead of exercising.
    const std::vector<Case> cases{
        {"beside the box", CharacterTouchActionType::LAUGH, 5, false, {201, 200}, false, {}, {}, false},
        {"the loading screen's", CharacterTouchActionType::NONE, 5, false, {60, 110}, true, {}, {}, false},
        {"busy", CharacterTouchActionType::LAUGH, 5, true, {60, 110}, true, {}, {}, false},
        {"wardrobe", CharacterTouchActionType::LAUGH, 2, false, {199, 307}, true, {laugh}, {"laugh"}, false},
        {"home at the top level",
         CharacterTouchActionType::EXERCISES,
         5,
         false,
         {60, 110},
         true,
         {laugh},
         {"laugh"},
         false},
        {"home below the top",
         CharacterTouchActionType::EXERCISES,
         2,
         false,
         {60, 110},
         true,
         {exercise},
         {"exercises"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::AnalyticsPlugin::instance().clearRecords();
        setExercisesLevel(c.exercisesLevel);
        CharacterNode* character = enterCharacter(c.type);
        int callbacks = 0;
        character->touchCallback = [&callbacks] { ++callbacks; };
        // Two seconds cover the checked first tap but not the whole loop: taps come 0.55 s apart,
        // so the fifth, at 2.2 s, finds the character free. The level still stays put, because a
        // LAUGH character does not count exercises.
        if (c.busy)
            character->setAnimationInProgressFlag(2);
        // Five touches are counted before the sixth raises the level.
        for (int touch = 0; touch < 6; ++touch) {
            tap(c.touch);
            if (touch == 0) {
                EXPECT_EQ(callbacks, c.claimed ? 1 : 0);
                EXPECT_EQ(playedSounds(), c.sounds);
                EXPECT_EQ(touchedEvents(), c.events);
                // Busy either from the flag set above or from the reaction this tap has just
                // started; a touch with no sound starts none.
                EXPECT_EQ(character->isAnimationInProgress(), c.busy || !c.sounds.empty());
            }
            // Lets the half-second reaction end before the next tap, which a busy character would
            // ignore and so not count towards the level.
            advance(0.55f);
        }
        // In the counted case six taps take level 2 to 3; in the others the level is as it was
        // set.
        EXPECT_EQ(ExercisesManager::getInstance()->getLevel(), c.exercisesLevel + (c.counted ? 1 : 0));
        // Taken off the scene so that the next case's taps meet only its own character.
        character->removeFromParent(true);
    }
}

TEST_F(CharacterAnimationsTest, ATenCharacterSpeechTypesForHalfASecondAndStaysASecondMore) {
    CharacterNode* character = enterCharacter(CharacterTouchActionType::LAUGH);
    engine::Sprite* mouth = character->getSprite(CharacterPart::TALKING_MOUTH);
    character->say({"HOME_CHARACTER_IDLE_SAY2", "abcdefghij"});
    EXPECT_EQ(playedSounds(), std::vector<std::string>{sound(SoundType::characterSay)});
    EXPECT_TRUE(character->getSayNode()->isVisible());
    EXPECT_EQ(character->getSayLabel()->getString(), "");
    EXPECT_TRUE(mouth->isVisible());

    // The mouth moves in three strokes (7 x 0.5 s, rounded down: wide, back, wide) while the text types,
    // one character every 0.05 s.
    int strokes = 0;
    // Zero matches neither 1 nor -1, so the first movement already counts as a stroke. Wide, back,
    // wide gives 1, -1, 1 and so three changes.
    int direction = 0;
    float last = mouth->getScaleX();
    std::vector<std::string> typed;
    for (float t = 0; t < 0.55f; t += kFrame) {
        step(kFrame);
        if (mouth->isVisible() && mouth->getScaleX() != last) {
            const int now = mouth->getScaleX() > last ? 1 : -1;
            strokes += now != direction;
            direction = now;
            last = mouth->getScaleX();
        }
        const std::string& shown = character->getSayLabel()->getString();
        // Stores a text only when it differs from the one before, so the frames that show the same
        // text collapse into one entry. Ten letters give the empty start plus ten texts, hence 11.
        if (typed.empty() || typed.back() != shown)
            typed.push_back(shown);
    }
    EXPECT_EQ(strokes, 3);
    EXPECT_EQ(typed.back(), "abcdefghij");
    EXPECT_EQ(typed.size(), 11u) << "one character at a time after the empty start";
    EXPECT_FALSE(mouth->isVisible());

    // A touch during the speech plays nothing; the bubble and the flag go 1.5 s after the start.
    advance(0.3f);
    // About 0.85 s after the start: typing is over but the speech still holds the busy flag. The
    // next two checks fall near 1.45 s and 1.55 s, on either side of the end at 1.5 s.
    tap({60, 110});
    EXPECT_TRUE(playedSounds().empty());
    advance(0.6f);
    EXPECT_TRUE(character->getSayNode()->isVisible());
    EXPECT_TRUE(character->isAnimationInProgress());
    advance(0.1f);
    EXPECT_FALSE(character->getSayNode()->isVisible());
    EXPECT_FALSE(character->isAnimationInProgress());
    // A laugh here shows that the character reacts again, not just that the bubble is hidden.
    tap({60, 110});
    EXPECT_EQ(playedSounds(), std::vector<std::string>{sound(SoundType::characterIdleTouch)});

    // Nothing spoken overflowed three lines, so nothing was reported.
    for (const auto& record : events())
        EXPECT_NE(record.category, "CharacterSayOverflow");
}

TEST_F(CharacterAnimationsTest, AnOverflowingSpeechIsReportedByItsKeyNeverItsText) {
    std::string name = "Ann Example";
    // Grows from 11 characters by 17 at a time and stops at 249, the first length not below 240.
    // The greeting is then 257 characters long, enough to overflow the bubble.
    while (name.size() < 240)
        name += " the Very Patient";
    const CharacterPhrase greeting{"HOME_CHARACTER_HELLO_PHRASE", "Hello, " + name + "!"};
    struct Case {
        const char* name;
        bool queued;  // said at an idle turn rather than at once
    };
    for (const Case& c : {Case{"said at once", false}, Case{"queued", true}}) {
        SCOPED_TRACE(c.name);
        engine::AnalyticsPlugin::instance().clearRecords();
        CharacterNode* character = enterCharacter(CharacterTouchActionType::LAUGH);
        // Only its address matters, as the key under which the phrase is queued; the value is
        // never read.
        int owner = 0;
        if (c.queued) {
            CharacterNode::setPhrase(&owner, greeting);
            character->showIdleAnimation();
        } else {
            character->say(greeting);
        }
        // Typing time plus the second the bubble stays and a small margin: 257 x 0.05 + 1.1 is
        // 13.95 s.
        advance(0.05f * static_cast<float>(greeting.text.size()) + 1.1f, 0.1f);
        std::vector<std::string> labels;
        for (const auto& record : events()) {
            if (record.category != "CharacterSayOverflow")
                continue;
            EXPECT_EQ(record.action, "en");
            labels.push_back(record.label);
        }
        // Comparing the whole list checks two things at once: the overflow is reported once per
        // speech, and the label is the phrase key, so the player's name inside the text does not
        // reach analytics.
        EXPECT_EQ(labels, std::vector<std::string>{"HOME_CHARACTER_HELLO_PHRASE"});
        character->removeFromParent(true);
    }
}

TEST_F(CharacterAnimationsTest, IdleTurnsSayQueuedPhrasesFirstAndWrapAfterTheSeventhKey) {
    CharacterNode* character = enterCharacter(CharacterTouchActionType::EXERCISES);
    int owner = 0;
    CharacterNode::setPhrase(&owner, {"HOME_CHARACTER_HELLO_PHRASE", "Hello again"});
    // Waits 20 s, long enough to type 400 characters, and reads the finished text. skipAllActions
    // then ends the speech, so the next idle turn starts with a free character.
    const auto spoken = [&] {
        advance(0.05f * 400, 0.1f);
        const std::string text = character->getSayLabel()->getString();
        character->skipAllActions();
        return text;
    };

    // A busy character keeps the queued phrase for a later turn.
    character->setAnimationInProgressFlag(1);
    character->showIdleAnimation();
    EXPECT_EQ(CharacterNode::phrases().count(&owner), 1u);
    // Also lifts the busy flag, without which the next idle turn would again leave the phrase
    // waiting.
    character->skipAllActions();

    character->showIdleAnimation();
    EXPECT_EQ(spoken(), "Hello again");
    EXPECT_TRUE(CharacterNode::phrases().empty());

    std::vector<std::string> said;
    // One turn more than there are keys, so index 7 has to wrap round to index 0.
    for (int turn = 0; turn < 8; ++turn) {
        character->showIdleAnimation();
        said.push_back(spoken());
    }
    const std::vector<std::string> keys{"GAME_RULE_MAIN_TEXT",      "GAME_RULE_SETS_TEXT",
                                        "HOME_CHARACTER_IDLE_SAY2", "GAME_RULE_LANGUAGES_TEXT",
                                        "HOME_CHARACTER_IDLE_SAY3", "HOME_CHARACTER_IDLE_SAY4",
                                        "HOME_CHARACTER_IDLE_SAY5"};
    EXPECT_EQ(CharacterNode::idlePhraseKeys(), keys);
    for (size_t i = 0; i < keys.size(); ++i) {
        // Without this, a key with no text could pass the comparison below as two empty strings.
        ASSERT_FALSE(LanguageManager::getString(keys[i]).empty()) << keys[i];
        EXPECT_EQ(said[i], LanguageManager::getString(keys[i])) << keys[i];
    }
    EXPECT_EQ(said[7], said[0]) << "the eighth turn starts the list again";
}

TEST_F(CharacterAnimationsTest, AShortReactionNeverFreesTheCharacterInTheMiddleOfALaterSpeech) {
    CharacterNode* character = enterCharacter(CharacterTouchActionType::LAUGH);
    character->say({"HOME_CHARACTER_IDLE_SAY2", "abcdefghij"});  // busy for 1.5 s
    character->setAnimationInProgressFlag(0.5f);
    // The 0.5 s request must not bring the clear forward from 1.5 s: still busy at 1.4 s, free at
    // 1.55 s.
    advance(1.4f);
    EXPECT_TRUE(character->isAnimationInProgress());
    advance(0.15f);
    EXPECT_FALSE(character->isAnimationInProgress());

    // A longer request than the pending one moves the clear later.
    character->setAnimationInProgressFlag(0.5f);
    character->setAnimationInProgressFlag(1);
    // Requests do not add up. The flag lasts the longer 1 s, not 1.5 s, so it is gone at 1.05 s.
    advance(0.9f);
    EXPECT_TRUE(character->isAnimationInProgress());
    advance(0.15f);
    EXPECT_FALSE(character->isAnimationInProgress());
}

TEST_F(CharacterAnimationsTest, TheExerciseBarFollowsTheLevelAfterASecond) {
    struct Case {
        int level;
        float health;
        bool shown;
    };
    // Health is the level divided by 5, so level 2 gives 0.4, but level 0 shows 0.05 rather than
    // an empty bar. At full health the bar is hidden.
    const std::vector<Case> cases{{0, 0.05f, true}, {2, 0.4f, true}, {4, 0.8f, true}, {5, 1, false}};
    CharacterNode* character = enterCharacter(CharacterTouchActionType::EXERCISES);
    std::vector<int> told;
    character->exercisesCallback = [&told](int level) { told.push_back(level); };
    HealthPointNode* bar = character->getHealthPointNode();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        setExercisesLevel(c.level);
        advance(1.1f);
        EXPECT_FLOAT_EQ(bar->getBar()->getPercent(), 100 * c.health);
        EXPECT_EQ(bar->isVisible(), c.shown);
        EXPECT_EQ(told.back(), c.level);
    }
    // The bar waits a second before it shows.
    setExercisesLevel(3);
    advance(0.9f);
    EXPECT_FALSE(bar->isVisible());
    advance(0.2f);
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(CharacterAnimationsTest, TheManagerForgetsADestroyedCharacterButNotItsSuccessor) {
    CharacterNode* first = enterCharacter(CharacterTouchActionType::EXERCISES);
    first->removeFromParent(true);
    step(0);                                     // the autorelease pool frees it
    ExercisesManager::getInstance()->refresh();  // would call into the freed character

    CharacterNode* second = enterCharacter(CharacterTouchActionType::EXERCISES);
    CharacterNode* third = enterCharacter(CharacterTouchActionType::EXERCISES);
    int thirdTold = 0;
    // Set after the character has entered, so the count leaves out anything reported during entry
    // and holds just the refresh below.
    third->exercisesCallback = [&thirdTold](int) { ++thirdTold; };
    // The second character registered before the third, so its removal must not clear a listener
    // that is no longer itself.
    second->removeFromParent(true);
    step(0);
    ExercisesManager::getInstance()->refresh();
    EXPECT_EQ(thirdTold, 1) << "the last character given the exercises stays their listener";
}

TEST_F(CharacterAnimationsTest, EveryEntryBreathesOnceAndPartsComeBackFromAnAnimation) {
    CharacterNode* character = enterCharacter(CharacterTouchActionType::LAUGH);
    engine::Sprite* head = character->getSprite(CharacterPart::HEAD);
    for (int entry = 0; entry < 10; ++entry) {
        // Holds a reference while the character has no parent; otherwise leaving the scene could
        // free it before it is added again.
        character->retain();
        // Passing false keeps the node's actions instead of cleaning them up, which is how
        // repeated entries could pile up several breathing actions.
        character->removeFromParent(false);
        scene_->addChild(character);
        character->release();
        advance(0.3f);
    }
    EXPECT_EQ(head->getNumberOfRunningActions(), 1u);
    const float rest = head->getPositionY();
    float low = rest;
    float high = rest;
    // 150 frames are 2.5 s, sampled to find the lowest and highest point of the head's movement.
    for (int frame = 0; frame < 150; ++frame) {
        step(kFrame);
        low = std::min(low, head->getPositionY());
        high = std::max(high, head->getPositionY());
    }
    EXPECT_NEAR(high - low, 2, 0.1f) << "the head rises and falls 2 points, as after one entry";

    // Every touch move ends where it began.
    const std::vector<void (CharacterNode::*)(float)> moves{&CharacterNode::squats, &CharacterNode::jump,
                                                            &CharacterNode::bendForward,
                                                            &CharacterNode::laugh, &CharacterNode::shrug};
    engine::Sprite* body = character->getSprite(CharacterPart::BODY);
    engine::Sprite* hand = character->getSprite(CharacterPart::HAND_LEFT);
    engine::Sprite* leg = character->getSprite(CharacterPart::LEG_RIGHT);
    for (auto move : moves) {
        // Read afresh before each move, so a shift left by one move is not blamed on the next.
        const engine::Vec2 bodyAt = body->getPosition();
        (character->*move)(0.5f);
        advance(0.55f);
        EXPECT_NEAR(body->getPosition().x, bodyAt.x, 0.01f);
        for (engine::Sprite* part : {head, body, hand, leg})
            EXPECT_NEAR(part->getRotation(), 0, 0.01f) << part->getTag();
        character->skipAllActions();
    }
}

}  // namespace
