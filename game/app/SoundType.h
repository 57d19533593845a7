#pragma once

#include <string>
#include <vector>

// Every sound effect and music track; 0 is no sound.
enum class SoundType {
    none = 0,
    buttonTouch = 1,
    alertMove = 2,
    actionItemTouch = 3,
    alertWinAppeared = 4,
    alertWinCoinsTransfer = 5,
    alertLoseAppeared = 6,
    tipAppeared = 7,
    gamePlayTipAppeared = 8,
    errorTipAppeared = 9,
    moneyNodeMove = 10,
    coinsNodeTouch = 11,
    rubiesNodeTouch = 12,
    characterIdleTouch = 13,
    characterExercisesTouch = 14,
    characterExercisesMaxLevel = 15,
    characterSay = 16,
    rulesItemTouch = 17,
    equipmentDress = 18,
    equipmentUndress = 19,
    inventoryBookmarkTouch = 20,
    inventorySetEquipped = 21,
    gameNodesAppear = 22,
    gameNodesImpact = 23,
    gameLetterTouch = 24,
    gameLetterTouchCovered = 25,
    useHint = 26,
    useRefreshLettersHint = 27,
    gameError = 28,
    taskCommonHit = 29,
    taskSquidJump = 30,
    taskBossHit = 31,
    taskBossImpact = 32,
    taskViralHit = 33,
    taskIceHit = 34,
    taskViralSpread = 35,
    taskIceSpread = 36,
    barrierBombBoom = 37,
    barrierWallHit = 38,
    barrierChainHit = 39,
    barrierEarthHit = 40,
    barrierTrashHit = 41,
    musicHome = 42,
    musicGame = 43,
    musicTaskBoss = 44,
};

// The sound file below the search paths ("button_touch.ogg"); "" for none and anything outside 1..44.
std::string soundTypeFilename(SoundType type);
// 0 for none, 1.0 for anything without a volume of its own.
float soundTypeVolume(SoundType type);
// Decoded at start-up so no track starts with a decoding pause, the first boss level's included.
std::vector<SoundType> soundTypePreloadList();
