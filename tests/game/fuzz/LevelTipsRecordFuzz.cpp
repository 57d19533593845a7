#include <algorithm>
#include <cmath>
#include <utility>

#include "game/app/Json.h"
#include "game/app/UserDefaultsManager.h"
#include "game/play/GamePlayTipsHelper.h"
#include "tests/game/fuzz/FuzzTargets.h"

namespace {

bool isListKey(const std::string& key) {
    return key == "gameTips" || key == "taskTips" || key == "barrierTips";
}

// Equal JSON, except that a number read as a double may come back a last digit off (the parser is not
// exact for numbers of more digits than a double holds).
bool sameValue(const rapidjson::Value& a, const rapidjson::Value& b) {
    if (a.IsDouble() && b.IsDouble())
        return std::fabs(a.GetDouble() - b.GetDouble()) <= 1e-15 * std::fabs(a.GetDouble());
    if (a.IsArray() && b.IsArray()) {
        if (a.Size() != b.Size())
            return false;
        for (rapidjson::SizeType i = 0; i < a.Size(); ++i) {
            if (!sameValue(a[i], b[i]))
                return false;
        }
        return true;
    }
    if (a.IsObject() && b.IsObject()) {
        if (a.MemberCount() != b.MemberCount())
            return false;
        auto y = b.MemberBegin();
        for (const auto& x : a.GetObject()) {
            if (!(x.name == y->name) || !sameValue(x.value, y->value))
                return false;
            ++y;
        }
        return true;
    }
    return a == b;
}

template <typename T>
bool holds(const std::vector<T>& values, T value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// Any stored record of the level tips: a tip is offered exactly once unless the record already lists it,
// the record then stored keeps every member it does not own as it stood, in its place, and a later load
// reads the same lists back.
QM_FUZZ_TARGET(level_tips_record) {
    useScratchDataFolder();
    const std::string text = fuzzText(data, size);
    UserDefaultsManager::getInstance()->setDataValue(UserDefaultsItem::gameTipJson,
                                                     engine::bytesFromString(text));
    GamePlayTipsHelper tips;
    const std::vector<GameTipType> shown = tips.getGameTips();
    for (GameTipType type : gameTipTypeAllValues()) {
        fuzzRequire(tips.canShowGameTip(type) == !holds(shown, type), "a tip not yet listed is offered");
        fuzzRequire(!tips.canShowGameTip(type), "a tip is offered once");
    }
    for (int number = static_cast<int>(TaskType::None); number <= static_cast<int>(TaskType::End); ++number)
        tips.canShowTaskTip(static_cast<TaskType>(number));
    for (int number = static_cast<int>(BarrierType::None); number <= static_cast<int>(BarrierType::End);
         ++number)
        tips.canShowBarrierTip(static_cast<BarrierType>(number));
    tips.save();

    rapidjson::Document before;
    rapidjson::Document written;
    fuzzRequire(jsonParse(engine::stringFromBytes(UserDefaultsManager::getInstance()->getDataValue(
                              UserDefaultsItem::gameTipJson, {})),
                          written) &&
                    written.IsObject(),
                "the stored record is a JSON object");
    if (jsonParse(text, before) && before.IsObject()) {
        fuzzRequire(written.MemberCount() >= before.MemberCount(), "no member is dropped");
        auto kept = written.MemberBegin();
        for (const auto& member : std::as_const(before).GetObject()) {
            fuzzRequire(kept->name == member.name, "members keep their place");
            const std::string key(member.name.GetString(), member.name.GetStringLength());
            if (!isListKey(key) || jsonFindMember(before, key) != &member.value)
                fuzzRequire(sameValue(kept->value, member.value),
                            "members it does not own are kept as they stood");
            ++kept;
        }
    }

    GamePlayTipsHelper reloaded;
    fuzzRequire(reloaded.getGameTips() == tips.getGameTips() &&
                    reloaded.getTaskTips() == tips.getTaskTips() &&
                    reloaded.getBarrierTips() == tips.getBarrierTips(),
                "the stored lists load back the same");
}
