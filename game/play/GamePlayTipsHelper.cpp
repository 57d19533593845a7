/*
 * Remembers which tips were shown by keeping three lists of integers in one JSON document in the
 * user defaults. The constructor loads the stored document and fills the lists from it. After that
 * a canShow call searches its list, and a value not found is added and the document written back
 * at once. Lookups use the lists; the document is brought up to date from them on saving.
 */
#include "game/play/GamePlayTipsHelper.h"

#include <algorithm>

#include "game/app/Json.h"
#include "game/app/UserDefaultsManager.h"

namespace {

constexpr const char* kGameTipsKey = "gameTips";
constexpr const char* kTaskTipsKey = "taskTips";
constexpr const char* kBarrierTipsKey = "barrierTips";

}  // namespace

GamePlayTipsHelper::GamePlayTipsHelper() {
    // A new rapidjson document is null and AddMember needs an object, so with nothing stored the
    // first save still has one to add to.
    document.SetObject();
    load();
}

void GamePlayTipsHelper::load() {
    const engine::Bytes bytes =
        UserDefaultsManager::getInstance()->getDataValue(UserDefaultsItem::gameTipJson, {});
    if (bytes.empty())
        return;
    rapidjson::Document parsed;
    if (!jsonParse(engine::stringFromBytes(bytes), parsed) || !parsed.IsObject())
        return;
    // Keeps the whole parsed document, so members other than the three lists go back out with the
    // next save.
    document.Swap(parsed);
    loadVector(kGameTipsKey, gameTips);
    loadVector(kTaskTipsKey, taskTips);
    loadVector(kBarrierTipsKey, barrierTips);
}

template <typename T>
void GamePlayTipsHelper::loadVector(const char* key, std::vector<T>& values) {
    const rapidjson::Value* member = jsonFindMember(document, key);
    if (member == nullptr || !member->IsArray())
        return;
    for (const rapidjson::Value& element : member->GetArray()) {
        if (element.IsInt())
            values.push_back(static_cast<T>(element.GetInt()));
    }
}

template <typename T>
void GamePlayTipsHelper::saveVector(const char* key, const std::vector<T>& values) {
    rapidjson::Document::AllocatorType& allocator = document.GetAllocator();
    rapidjson::Value array(rapidjson::kArrayType);
    for (T value : values)
        array.PushBack(static_cast<int>(value), allocator);
    if (rapidjson::Value* member = jsonFindMember(document, key)) {
        *member = array;
        return;
    }
    document.AddMember(rapidjson::Value(key, allocator), array, allocator);
}

void GamePlayTipsHelper::save() {
    saveVector(kGameTipsKey, gameTips);
    saveVector(kTaskTipsKey, taskTips);
    saveVector(kBarrierTipsKey, barrierTips);
    UserDefaultsManager::getInstance()->setDataValue(UserDefaultsItem::gameTipJson,
                                                     engine::bytesFromString(jsonWriteCompact(document)));
}

// Asking counts as showing: the first call with a value returns true, a second one false.
template <typename T>
bool GamePlayTipsHelper::record(std::vector<T>& values, T value) {
    if (std::find(values.begin(), values.end(), value) != values.end())
        return false;
    values.push_back(value);
    save();
    return true;
}

bool GamePlayTipsHelper::canShowGameTip(GameTipType type) {
    return record(gameTips, type);
}

bool GamePlayTipsHelper::canShowTaskTip(TaskType type) {
    return record(taskTips, type);
}

bool GamePlayTipsHelper::canShowBarrierTip(BarrierType type) {
    return record(barrierTips, type);
}
