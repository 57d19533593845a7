/*
 * Remembers which home tips were shown, so that each is offered once. The stored bytes are parsed
 * into a document, and its list is copied into a vector that the checks search. A newly shown tip
 * is added to the vector, written back into the document and stored.
 */
#include "game/home/HomeTipHelper.h"

#include <algorithm>

#include "game/app/Json.h"
#include "game/app/UserDefaultsManager.h"

namespace {
constexpr const char* kHomeTipsKey = "homeTips";
}  // namespace

HomeTipHelper::HomeTipHelper() {
    document.SetObject();
    load();
}

void HomeTipHelper::load() {
    const engine::Bytes bytes =
        UserDefaultsManager::getInstance()->getDataValue(UserDefaultsItem::homeTipJson, {});
    if (!bytes.empty())
        loadFromData(bytes);
}

void HomeTipHelper::loadFromData(const engine::Bytes& bytes) {
    homeTips.clear();
    // Both the list and the document are emptied before parsing, so a bad record leaves an empty
    // object that getData() can still add to.
    document.SetObject();
    rapidjson::Document parsed;
    if (!jsonParse(engine::stringFromBytes(bytes), parsed) || !parsed.IsObject())
        return;
    // Swapped in whole, so members other than the list stay in the document for the next write.
    document.Swap(parsed);
    const rapidjson::Value* list = jsonFindMember(document, kHomeTipsKey);
    if (list == nullptr || !list->IsArray())
        return;
    for (const rapidjson::Value& element : list->GetArray()) {
        if (element.IsInt())
            homeTips.push_back(static_cast<HomeTipType>(element.GetInt()));
    }
}

engine::Bytes HomeTipHelper::getData() {
    rapidjson::Document::AllocatorType& allocator = document.GetAllocator();
    rapidjson::Value list(rapidjson::kArrayType);
    // The list is rebuilt from the vector each time; with tips 1 and 3 shown it becomes [1, 3].
    for (HomeTipType type : homeTips)
        list.PushBack(static_cast<int>(type), allocator);
    if (rapidjson::Value* member = jsonFindMember(document, kHomeTipsKey))
        *member = list;
    else
        document.AddMember(rapidjson::Value(kHomeTipsKey, allocator), list, allocator);
    return engine::bytesFromString(jsonWriteCompact(document));
}

void HomeTipHelper::save() {
    UserDefaultsManager::getInstance()->setDataValue(UserDefaultsItem::homeTipJson, getData());
}

bool HomeTipHelper::canShowHomeTip(HomeTipType type) {
    if (!homeTipTypeCanShow(type))
        return false;
    if (std::find(homeTips.begin(), homeTips.end(), type) != homeTips.end())
        return false;
    homeTips.push_back(type);
    save();
    return true;
}
