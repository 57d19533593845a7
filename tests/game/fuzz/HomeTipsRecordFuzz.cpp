#include <algorithm>
#include <utility>

#include "game/app/Json.h"
#include "game/app/UserDefaultsManager.h"
#include "game/home/HomeTipHelper.h"
#include "tests/game/fuzz/FuzzTargets.h"

namespace {

bool listed(const std::vector<HomeTipType>& tips, HomeTipType type) {
    return std::find(tips.begin(), tips.end(), type) != tips.end();
}

}  // namespace

// Any stored record of the home tips: a listed tip is never offered again, an offered one only once, the
// record then stored is a JSON object that keeps every member it does not own, and a later load reads the
// same list back.
QM_FUZZ_TARGET(home_tips_record) {
    useScratchDataFolder();
    const std::string text = fuzzText(data, size);
    UserDefaultsManager::getInstance()->setDataValue(UserDefaultsItem::homeTipJson,
                                                     engine::bytesFromString(text));
    HomeTipHelper tips;
    const std::vector<HomeTipType> shown = tips.getHomeTips();
    for (HomeTipType type : homeTipTypeAllValues()) {
        if (listed(shown, type))
            fuzzRequire(!tips.canShowHomeTip(type), "a listed tip is not offered");
        else if (tips.canShowHomeTip(type))
            fuzzRequire(!tips.canShowHomeTip(type), "a tip is offered once");
    }
    tips.save();

    rapidjson::Document before;
    rapidjson::Document written;
    fuzzRequire(jsonParse(engine::stringFromBytes(UserDefaultsManager::getInstance()->getDataValue(
                              UserDefaultsItem::homeTipJson, {})),
                          written) &&
                    written.IsObject(),
                "the stored record is a JSON object");
    if (jsonParse(text, before) && before.IsObject()) {
        for (const auto& member : std::as_const(before).GetObject()) {
            const std::string key(member.name.GetString(), member.name.GetStringLength());
            if (key != "homeTips")
                fuzzRequire(jsonFindMember(written, key) != nullptr, "members it does not own are kept");
        }
    }

    HomeTipHelper reloaded;
    fuzzRequire(reloaded.getHomeTips() == tips.getHomeTips(), "the stored list loads back the same");
}
