/*
 * Holds the numbers, colours, fonts and addresses that game code reads by group name. The
 * arithmetic values are inline constexpr, so including files share one definition, may use them in
 * constant expressions and must be rebuilt when one changes. Strings, vectors and engine types are
 * extern, so their values change by rebuilding Constants.cpp alone; in return, code that runs
 * during another file's static initialization cannot count on them being built yet. Several groups
 * reuse a member name, such as COL_COUNT, so keep the group prefix where a value is used.
 */
#pragma once

// The game's tuning values, one named group per concern. Scalars are compile-time constants;
// the object values are defined in Constants.cpp and built when the library loads.

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace GAME {
// With ROW_COUNT this makes a field of 6 * 10 = 60 cells. Objects of OBJECT_SIZE laid edge to edge
// would cover 6 * 34 = 204 by 10 * 34 = 340, so a change to one of the three changes that
// footprint.
inline constexpr int COL_COUNT = 6;
inline constexpr int ROW_COUNT = 10;
inline constexpr float OBJECT_SIZE = 34;
}  // namespace GAME

namespace COMMON {
// These bounds, 3 to 12, contain the narrower 4 to 6 of GAME_PLAY_CONFIG. The members there have
// the same names, so an unqualified WORD_LENGTH_MIN is ambiguous where both namespaces are opened.
inline constexpr int WORD_LENGTH_MIN = 3;
inline constexpr int WORD_LENGTH_MAX = 12;
}  // namespace COMMON

namespace TIME {
inline constexpr float ALERT_APPEAR_DURATION = 0.2f;
inline constexpr float ALERT_FLY_ANIMATION_DURATION = 1.0f;
inline constexpr float CONTROL_APPEAR_DURATION = 0.1f;
inline constexpr float LETTERS_APPEAR = 0.4f;
inline constexpr float ERROR_MOVE_TIME = 0.3f;
inline constexpr float ERROR_SHOW_TIME = 1.5f;
inline constexpr float GAME_OBJECT_FALL_DELAY = 0.01f;
inline constexpr float GAME_OBJECT_APPEAR_DELAY = 0.2f;
inline constexpr float GAME_OBJECT_APPEAR_DURATION = 0.2f;
inline constexpr float GAME_OBJECT_SHAKE_DURATION = 0.3f;
inline constexpr float GAME_OBJECT_DESTROY_ANIMATION = 1.0f;
inline constexpr float BOSS_DESTROY_ANIMATION = 2.0f;
inline constexpr float LETTER_MOVE_ONE_POS = 0.5f;
// CustomTransition also passes this to the gear wheel's animation, so a change here retimes the
// wheel on scene changes as well.
inline constexpr float GAME_OBJECT_IDLE_ANIMATION_DURATION = 0.5f;
inline constexpr float HINT_HIGHLIGHT_DELAY = 0.05f;
// Lower end of a pair with NODE_IDLE_ANIMATION_DELAY_MAX; keep it no greater than the upper end
// when tuning.
inline constexpr float NODE_IDLE_ANIMATION_DELAY_MIN = 3;
inline constexpr float NODE_IDLE_ANIMATION_DELAY_MAX = 5;
inline constexpr float BOOM_ANIMATION_DURATION = 0.5f;
inline constexpr float TASK_INFO_PROGRESS_ANIMATION_DURATION = 0.5f;
inline constexpr float EQUIPMENT_SHOP_BUY_ANIMATION_DURATION = 0.5f;
}  // namespace TIME

namespace TIME_LIMIT {
inline constexpr int CLOUD_WORDS_LOAD_DELAY = 43200;
}  // namespace TIME_LIMIT

namespace SIZE {
inline constexpr float ALERT_WIDTH = 260;
inline constexpr float TASK_NODE_W = 220;
inline constexpr float TASK_NODE_H = 68;
inline constexpr float TASK_WORDS_LETTER = 20;
inline constexpr float TIP_WIDTH = 154;
}  // namespace SIZE

namespace POS {
// CustomTransition keeps the gear wheel this far from the right window edge and from the bottom of
// the safe area, so a change here moves the wheel too.
inline constexpr float BORDER_OFFSET = 5;
inline constexpr float SHADOW_OFFSET = 2;
// In a scene of 320 by 480 the fractions 0.5 and 0.805 give the point (160, 386.4).
extern const engine::Vec2 HOME_TITLE;      // fraction of the scene size
// With a scene 320 wide and a character 100 wide, 220 is left over and x is 0.4 * 220 = 88. Taking
// the character's size off first means that a fraction from 0 to 1, used as the left or bottom
// edge, keeps the whole character in the scene.
extern const engine::Vec2 HOME_CHARACTER;  // fraction of (scene size - character size)
}  // namespace POS

namespace UI {
inline constexpr float BUTTON_ZOOM_SCALE = -0.1f;
}  // namespace UI

namespace COLOR {
extern const engine::Color4B TEXT_SHADOW;
extern const engine::Color4B BACKGROUND_TOP;
extern const engine::Color4B BACKGROUND_BOTTOM;
extern const engine::Color4F GAME_NODE_SHADOW;
}  // namespace COLOR

namespace FONT {
extern const std::string BANGERS;
// Drawn for the characters the game font lacks (Cyrillic).
extern const std::string FALLBACK;
}  // namespace FONT

namespace ANIMATON {
// The list ends at 1.0, the natural size. Another last value would leave a node that plays the
// scales in order larger or smaller than its layout expects.
extern const std::vector<float> APPEAR_SCALES;
}  // namespace ANIMATON

namespace SCORE {
inline constexpr int ENTERED_WORD = 3;
inline constexpr int ENTERED_LETTER = 1;
inline constexpr int LEFT_WORD = 5;
inline constexpr int USED_LETTER = 5;
inline constexpr int WORD_MIN_LENGTH_PER_LETTER = 8;
inline constexpr int WORD_EXACT_LENGTH_PER_LETTER = 8;
inline constexpr int CONTAIN_LETTER = 4;
inline constexpr int FIRST_LETTER = 4;
inline constexpr int CHAIN_LETTER = 4;
inline constexpr int LETTER_NODE = 15;
inline constexpr int TILE_PER_ARMOR = 15;
inline constexpr int GOLD = 15;
inline constexpr int TRASH_PER_ARMOR = 15;
inline constexpr int PEARL_PER_ARMOR = 15;
inline constexpr int MULTI_HIT_PER_ARMOR = 30;
inline constexpr int BOSS_PER_ARMOR = 18;
inline constexpr int SQUID_PER_ARMOR = 15;
inline constexpr int COIN = 100;
inline constexpr int MONSTER_PER_ARMOR = 20;
inline constexpr int VIRAL = 15;
inline constexpr int ICE = 15;
}  // namespace SCORE

namespace RUBY_PRICE {
inline constexpr int CONTINUE = 20;
inline constexpr int LETTER_HINT = 2;
inline constexpr int WORD_HINT = 5;
inline constexpr int REFRESH_HINT = 10;
inline constexpr int FULL_LIVES = 50;
}  // namespace RUBY_PRICE

namespace RUBY_COUNT {
inline constexpr int FOR_GIFT_AD = 5;
inline constexpr int FOR_FIRST_TRY = 1;
}  // namespace RUBY_COUNT

namespace COINS_PRICE {
inline constexpr int FIRST_SET_LEVEL_MUL = 5;
inline constexpr int SET_PER_LEVEL = 1000;
}  // namespace COINS_PRICE

namespace DAILY_BONUS {
// Gives 3 * 4 = 12 cells, independent of the 6 by 10 of GAME despite the shared names.
inline constexpr int COL_COUNT = 3;
inline constexpr int ROW_COUNT = 4;
inline constexpr int BASE_COIN_COUNT = 500;
inline constexpr int BASE_RUBY_COUNT = 5;
inline constexpr float NODE_SIZE = 60;
}  // namespace DAILY_BONUS

namespace LIVES {
inline constexpr int MAX_COUNT = 5;
inline constexpr int RECOVERY_TIME = 1800;
inline constexpr int COUNT_FOR_AD = 1;
}  // namespace LIVES

namespace EXERCISES {
inline constexpr int MAX_LEVEL = 5;
inline constexpr int TOUCHES_COUNT_PER_LEVEL = 5;
inline constexpr int RUBY_COUNT_REWARD = 5;
inline constexpr int SECONDS_COUNT_LEVEL_LOSE = 3600;
}  // namespace EXERCISES

namespace GIFT_AD {
inline constexpr int LEVEL_INTERVAL = 3;
}  // namespace GIFT_AD

namespace GAME_PLAY_CONFIG {
inline constexpr int HARDEST_LEVEL = 5000;
// Taken as a share of the 60-cell field, 0.7 is 42 cells and the barrier limit of 0.85 is 51, so
// the barrier limit leaves room above the task limit.
inline constexpr float MAX_FIELD_COVERAGE_BY_TASK = 0.7f;
inline constexpr float MAX_FIELD_COVERAGE_BY_BARRIER = 0.85f;
// WORD_COUNT_MAX plus WORD_COUNT_INCREASE lands exactly on this limit: 15 + 5 = 20. Raising either
// one alone breaks that fit.
inline constexpr int WORD_COUNT_LIMIT = 20;
inline constexpr int WORD_COUNT_INCREASE = 5;
inline constexpr int WORD_COUNT_MIN = 12;
inline constexpr int WORD_COUNT_MAX = 15;
inline constexpr int WORD_LENGTH_MIN = 4;
inline constexpr int WORD_LENGTH_MAX = 6;
inline constexpr int MAX_TILE_ARMOR = 3;
inline constexpr int MAX_TRASH_ARMOR = 3;
inline constexpr int MAX_WALL_ARMOR = 3;
inline constexpr int MAX_CHAIN_ARMOR = 3;
inline constexpr int MAX_EARTH_ARMOR = 3;
inline constexpr int MAX_PEARL_ARMOR = 4;
inline constexpr int COIN_COUNT = 3;
inline constexpr int MONSTER_COUNT = 2;
inline constexpr int MONSTER_ARMOR = 3;
inline constexpr int MIN_SQUID_ARMOR = 3;
inline constexpr int MAX_SQUID_ARMOR = 10;
// Both ends are 2, which leaves a single value in the range. To widen it, raise the maximum; a
// minimum above the maximum would describe an empty range.
inline constexpr int MIN_MULTI_HIT_ARMOR = 2;
inline constexpr int MAX_MULTI_HIT_ARMOR = 2;
inline constexpr int MIN_LEVEL_DIFFICULTY = 45;
inline constexpr int MAX_LEVEL_DIFFICULTY = 55;
inline constexpr int MAX_LEVEL_DIFFICULTY_INTERVAL = 7;
inline constexpr float SINGLE_LEVEL_DIFFICULTY_MUL = 0.75f;
inline constexpr int WORD_AVERAGE_LENGTH = 4;
inline constexpr float BOSS_DIFFICULTY_MUL = 1.0f;
inline constexpr float TILES_DIFFICULTY_MUL = 1.25f;
inline constexpr float BOMB_DIFFICULTY_MUL = 0.4f;
inline constexpr float LETTER_COUNT_DIFFICULTY_MUL = 2.5f;
inline constexpr float MULTI_HIT_DIFFICULTY_MUL = 0.8f;
inline constexpr float COVER_SOURCE_DIFFICULTY_MUL = 0.1f;
inline constexpr float MAX_LETTER_RANK_PART = 0.5f;
extern const std::vector<int> TILE_ARMOR_LEVELS;
extern const std::vector<int> TRASH_ARMOR_LEVELS;
}  // namespace GAME_PLAY_CONFIG

namespace ANALYTICS {
inline constexpr int LEVEL_INTERVAL = 100;
inline constexpr int COINS_PER_LEVEL_INTERVAL = 100;
inline constexpr int COINS_ALL_INTERVAL = 100000;
}  // namespace ANALYTICS

namespace INVENTORY {
inline constexpr int COL_COUNT = 8;
inline constexpr int ROW_COUNT = 5;
}  // namespace INVENTORY

// Outward addresses of the product, chosen when the game is built (CMake cache variables).
// An empty address means the link or request it feeds is not offered.
namespace USER_DATA {
// An ordinary tuning number: unlike the strings below, it is fixed here and does not depend on the
// build settings.
inline constexpr int RATE_LEVEL = 20;
extern const std::string GROUP_VK;
extern const std::string GROUP_FB;
extern const std::string ERROR_REPORT_EMAIL;
extern const std::string PRIVACY_POLICY_URL;
extern const std::string ANDROID_APP_PACKAGE;
// The IP-geolocation service that names the country of the player's public address (path "/json/").
extern const std::string COUNTRY_LOOKUP_URL;
}  // namespace USER_DATA
