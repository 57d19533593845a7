/*
 * Gives storage to the object constants that Constants.h declares extern. The include matters for
 * linking: a const at namespace scope is private to its file unless an extern declaration comes
 * first, so without the header these names could not be found from other files.
 */
#include "game/app/Constants.h"

namespace POS {
const engine::Vec2 HOME_TITLE{0.5f, 0.805f};
const engine::Vec2 HOME_CHARACTER{0.4f, 0.3f};
}  // namespace POS

namespace COLOR {
const engine::Color4B TEXT_SHADOW{0, 0, 0, 128};
const engine::Color4B BACKGROUND_TOP{30, 115, 244, 255};
const engine::Color4B BACKGROUND_BOTTOM{11, 51, 153, 255};
// Color4F channels run from 0 to 1, Color4B ones from 0 to 255; this 0.3 alpha is about 76 on the
// byte scale.
const engine::Color4F GAME_NODE_SHADOW{0, 0, 0, 0.3f};
}  // namespace COLOR

namespace FONT {
const std::string BANGERS = "fonts/Bangers.ttf";
const std::string FALLBACK = "fonts/FiraSansExtraCondensed-BlackItalic.woff";
}  // namespace FONT

namespace ANIMATON {
const std::vector<float> APPEAR_SCALES = {1.2f, 0.8f, 1.0f};
}  // namespace ANIMATON

namespace GAME_PLAY_CONFIG {
const std::vector<int> TILE_ARMOR_LEVELS = {100, 500};
const std::vector<int> TRASH_ARMOR_LEVELS = {50, 100};
}  // namespace GAME_PLAY_CONFIG

namespace USER_DATA {
const std::string GROUP_VK = QM_USER_DATA_GROUP_VK;
const std::string GROUP_FB = QM_USER_DATA_GROUP_FB;
const std::string ERROR_REPORT_EMAIL = QM_USER_DATA_ERROR_REPORT_EMAIL;
const std::string PRIVACY_POLICY_URL = QM_USER_DATA_PRIVACY_POLICY_URL;
const std::string ANDROID_APP_PACKAGE = QM_USER_DATA_ANDROID_APP_PACKAGE;
const std::string COUNTRY_LOOKUP_URL = QM_COUNTRY_LOOKUP_URL;
}  // namespace USER_DATA
