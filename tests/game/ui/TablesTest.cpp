/*
 * Pins the fixed tables behind the game's enums: picture file names, preload lists, money icons,
 * node tags, scene names, tip looks and action icons. Expected values are mostly written as plain
 * numbers and cast to the enum, so renumbering an enumerator fails here even when the code still
 * compiles. The tests share no state and can run in any order. One of them also reads the art
 * manifest from disk, at the path the build supplies in QM_ART_MANIFEST.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "game/app/ActionType.h"
#include "game/app/MoneyType.h"
#include "game/app/NodeTag.h"
#include "game/app/SceneType.h"
#include "game/app/TextureName.h"
#include "game/app/TipType.h"

namespace {

// The cast has no range check, so a table can also be asked about numbers outside it, such as -1
// or 287.
TextureName texture(int value) {
    return static_cast<TextureName>(value);
}

TEST(TextureNameTest, FileNamesByValue) {
    // An empty name means the number has no picture. The rows sit on the edges: 1 and 286 are the
    // first and last pictures, while 66 and 77 have files and 67 and 76 between them do not.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, ""},
        {1, "button_back.png"},
        {8, "action_ruby_fly.png"},
        {66, "daily_quest_line_empty.png"},
        {67, ""},
        {76, ""},
        {77, "ruby_ad_alert_ruby_button.png"},
        {141, "hint_word.png"},
        {222, "inventory_shop_bookbark_background.png"},
        {224, ""},
        {225, ""},
        {226, "equipment_type_head.png"},
        {285, "equipment_item_joker_boots.png"},
        {286, "inventory_set_glow.png"},
        {287, ""},
        {-1, ""},
    };
    for (const auto& [value, file] : cases)
        EXPECT_EQ(textureFileName(texture(value)), file) << value;
}

// Every picture of the table is drawn by the art build, under the same number.
TEST(TextureNameTest, EveryPictureIsInTheArtManifest) {
    std::ifstream manifest(QM_ART_MANIFEST);
    // Stops the test here, since an unread manifest would otherwise report every picture as a
    // mismatch.
    ASSERT_TRUE(manifest.good()) << QM_ART_MANIFEST;
    std::map<int, std::string> drawn;
    std::string line;
    while (std::getline(manifest, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int value = 0;
        std::string file;
        // Extraction splits on whitespace, so a file name ends at its first space and the rest of
        // the line is ignored. A line that does not start with a number is stored under 0, which
        // the loop below never looks up.
        fields >> value >> file;
        drawn[value] = file;
    }
    int pictures = 0;
    for (int value = 1; value <= 286; ++value) {
        const std::string file = textureFileName(texture(value));
        if (file.empty())
            continue;
        ++pictures;
        // A number absent from the manifest reads as an empty string here, so it fails the
        // comparison.
        EXPECT_EQ(drawn[value], file) << value;
    }
    // The loop skips empty names, so a picture dropped from the table shows up only in this count.
    // Of the 286 numbers, 12 have no picture, 67, 76, 224 and 225 among them.
    EXPECT_EQ(pictures, 274);
}

TEST(TextureNameTest, PreloadLists) {
    const auto startUp = textureNamePreloadTextures();
    EXPECT_EQ(startUp.size(), 77u);
    // A set drops repeats, so an equal size means no texture is listed twice.
    EXPECT_EQ(std::set<TextureName>(startUp.begin(), startUp.end()).size(), 77u);
    EXPECT_EQ(startUp.front(), TextureName::actionWatchAd);
    EXPECT_EQ(startUp[5], TextureName::actionRubyFly);
    EXPECT_EQ(startUp[6], TextureName::alertTop);
    EXPECT_EQ(startUp.back(), TextureName::buyHints);
    for (TextureName name : startUp)
        EXPECT_FALSE(textureFileName(name).empty()) << static_cast<int>(name);
    for (int absent : {99, 119, 122, 131, 145})
        EXPECT_EQ(std::count(startUp.begin(), startUp.end(), texture(absent)), 0) << absent;

    // The comparison includes order, and the order is not numeric: 45, 46, 44, 43 follow 153.
    const std::vector<int> level = {147, 148, 149, 150, 151, 152, 153, 45, 46, 44, 43, 47, 48, 49};
    std::vector<int> got;
    for (TextureName name : textureNameGameScenePreloadTextures())
        got.push_back(static_cast<int>(name));
    EXPECT_EQ(got, level);
}

TEST(SmallTablesTest, MoneyNodeTagsScenesAndTips) {
    EXPECT_EQ(moneyTypeAllTypes(), (std::vector<MoneyType>{MoneyType::ruby, MoneyType::coins}));
    EXPECT_EQ(moneyTypeTextureName(MoneyType::ruby), texture(23));
    EXPECT_EQ(moneyTypeTextureName(MoneyType::coins), texture(24));
    EXPECT_EQ(moneyTypeTextureName(MoneyType::none), TextureName::none);

    // Each row holds tag, game state and alert delay. Only -10998 waits 1.6, and state 0 is also
    // the answer for a tag of 0.
    const std::vector<std::tuple<int, int, float>> tags = {
        {-11000, 0, 0.1f}, {-10999, 2, 0.1f}, {-10998, 5, 1.6f}, {-10997, 4, 0.1f},
        {-10996, 3, 0.1f}, {-10995, 6, 0.1f}, {-10994, 0, 0.1f}, {0, 0, 0.1f},
    };
    for (const auto& [tag, state, delay] : tags) {
        EXPECT_EQ(nodeTagGameStateForTag(static_cast<NodeTag>(tag)), state) << tag;
        EXPECT_FLOAT_EQ(nodeTagHandleAlertDelay(static_cast<NodeTag>(tag)), delay) << tag;
    }
    std::vector<int> alertTags;
    for (NodeTag tag : nodeTagAlertTags())
        alertTags.push_back(nodeTagValue(tag));
    // Having a game state does not make a tag an alert tag: -10995 maps to state 6 but is not
    // listed.
    EXPECT_EQ(alertTags, (std::vector<int>{-10999, -10998, -10997, -10996}));

    // 0 and 6 lie just outside the named scenes and share one fallback name.
    const std::vector<std::pair<int, std::string>> scenes = {{0, "unknown"},   {1, "init"},  {2, "home"},
                                                             {3, "inventory"}, {4, "rules"}, {5, "game"},
                                                             {6, "unknown"}};
    for (const auto& [value, name] : scenes)
        EXPECT_EQ(sceneTypeName(static_cast<SceneType>(value)), name) << value;

    // A plain tip lets touches through and has a fully transparent background; the other two
    // swallow touches over the same translucent black.
    EXPECT_FALSE(tipTypeSwallowTouches(TipType::plain));
    EXPECT_TRUE(tipTypeSwallowTouches(TipType::error));
    EXPECT_TRUE(tipTypeSwallowTouches(TipType::gamePlay));
    EXPECT_EQ(tipTypeBackgroundColor(TipType::plain), engine::Color4B(0, 0, 0, 0));
    EXPECT_EQ(tipTypeBackgroundColor(TipType::error), engine::Color4B(0, 0, 0, 100));
    EXPECT_EQ(tipTypeBackgroundColor(TipType::gamePlay), tipTypeBackgroundColor(TipType::error));
    EXPECT_EQ(tipTypeMoveSoundType(TipType::plain), SoundType::tipAppeared);
    EXPECT_EQ(tipTypeMoveSoundType(TipType::error), SoundType::errorTipAppeared);
    EXPECT_EQ(tipTypeMoveSoundType(TipType::gamePlay), SoundType::gamePlayTipAppeared);
}

TEST(ActionTypeTest, IconsHintsAndPulse) {
    // Icons are texture numbers, and 0 has no file. They do not follow the action by a fixed
    // offset: action 7 gives 11, but 8 gives 9. Only actions 18 to 20 carry a hint type.
    const std::vector<std::tuple<int, int, int>> cases = {
        // action, icon, hint
        {0, 0, 0},  {1, 0, 0},  {2, 5, 0},   {3, 18, 0},  {4, 19, 0},  {5, 6, 0},   {6, 7, 0},   {7, 11, 0},
        {8, 9, 0},  {9, 10, 0}, {10, 12, 0}, {11, 13, 0}, {12, 14, 0}, {13, 15, 0}, {14, 16, 0}, {15, 17, 0},
        {16, 0, 0}, {17, 0, 0}, {18, 20, 1}, {19, 21, 2}, {20, 22, 3}, {21, 0, 0},
    };
    for (const auto& [action, icon, hint] : cases) {
        const auto type = static_cast<ActionType>(action);
        EXPECT_EQ(static_cast<int>(actionTypeTextureName(type)), icon) << action;
        EXPECT_EQ(static_cast<int>(actionTypeGetHintType(type)), hint) << action;
        // Among these actions, only 2 pulses.
        EXPECT_EQ(actionTypeScaleAnimation(type), action == 2) << action;
    }
}

}  // namespace
