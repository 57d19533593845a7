/*
 * Keeps the player's save record in two forms: typed maps that the accessors read and write, and a
 * JSON document that is the stored form. Loading parses bytes into the document and refills the
 * maps; getData writes the maps back into the document and then serializes it. Between those
 * points a set value lives only in the maps. Because the parsed document is kept, members it holds
 * under unknown keys survive a load and save.
 */
#include "game/app/GameData.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "game/app/Json.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

// Values that replace the loaded ones after every load; -1 leaves an item alone.
const std::array<std::pair<GameDataType, int>, 6> overrideTable = {{
    {GameDataType::level, -1},
    {GameDataType::coins, -1},
    {GameDataType::ruby, -1},
    {GameDataType::anyLetterHintCount, -1},
    {GameDataType::wordHintCount, -1},
    {GameDataType::refreshLettersHintCount, -1},
}};

void reportWrongKind(const char* accessor, GameDataType type) {
    AnalyticsManager::logEvent(AnalyticsKey::impossibleError, accessor, gameDataTypeKey(type), 0);
}

void setMember(rapidjson::Document& document, const std::string& key, rapidjson::Value value) {
    // An existing member is overwritten in place, since AddMember does not check for duplicates
    // and a second save would repeat the key. A new key is copied into the document's allocator,
    // so it does not depend on the caller's string.
    if (rapidjson::Value* member = jsonFindMember(document, key)) {
        *member = std::move(value);
    } else {
        document.AddMember(rapidjson::Value(key.c_str(), static_cast<rapidjson::SizeType>(key.size()),
                                            document.GetAllocator()),
                           value, document.GetAllocator());
    }
}

}  // namespace

GameData::GameData() {
    // Loading from an empty object finds no members, so a new record starts with the default
    // values.
    document_.SetObject();
    loadFromJson();
}

GameData::GameData(const GameData& other) : intValues_(other.intValues_), vectorValues_(other.vectorValues_) {
    // A rapidjson document cannot be copied by assignment; this makes a deep copy in the new
    // object's own allocator, so neither record depends on the other's memory.
    document_.CopyFrom(other.document_, document_.GetAllocator());
}

GameData& GameData::operator=(const GameData& other) {
    if (this == &other)
        return *this;
    intValues_ = other.intValues_;
    vectorValues_ = other.vectorValues_;
    // Copying into a temporary and swapping lets the old document leave with its allocator.
    // Copying straight into document_ would keep the old values' memory in the pool, which does
    // not free single values.
    rapidjson::Document copy;
    copy.CopyFrom(other.document_, copy.GetAllocator());
    document_.Swap(copy);
    return *this;
}

int GameData::getInt(GameDataType type) {
    if (!gameDataTypeIsInt(type)) {
        reportWrongKind("UserInfo::getInt", type);
        return 0;
    }
    // A missing value is stored as its default on first read, which is why this getter is not
    // const.
    return intValues_.try_emplace(type, gameDataTypeDefaultInt(type)).first->second;
}

void GameData::setInt(GameDataType type, int value) {
    if (!gameDataTypeIsInt(type)) {
        reportWrongKind("UserInfo::setInt", type);
        return;
    }
    // No range check is made here: the floor of 1 for the level is applied on load, not on set.
    intValues_[type] = value;
}

int GameData::getLevel() {
    return getInt(GameDataType::level);
}

void GameData::addOwnItem(int item) {
    std::vector<int>& owned = vectorValues_[GameDataType::ownItems];
    // The list acts as a set in order of purchase or grant: adding an item it already holds
    // changes nothing.
    if (std::find(owned.begin(), owned.end(), item) == owned.end())
        owned.push_back(item);
}

std::vector<int> GameData::getOwnItems() const {
    return intVector(GameDataType::ownItems);
}

void GameData::setEquippedItems(const std::vector<int>& items) {
    vectorValues_[GameDataType::equippedItems] = items;
}

std::vector<int> GameData::getEquippedItems() const {
    return intVector(GameDataType::equippedItems);
}

std::vector<int> GameData::intVector(GameDataType type) const {
    auto found = vectorValues_.find(type);
    return found == vectorValues_.end() ? std::vector<int>{} : found->second;
}

bool GameData::loadFromData(const engine::Bytes& bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const bool isRecord = jsonParse(text, document_) && document_.IsObject();
    // Bytes that do not parse, or whose root is not an object, leave an empty object, so the load
    // below resets everything to defaults. The previous values are lost even when this returns
    // false.
    if (!isRecord)
        document_.SetObject();
    loadFromJson();
    return isRecord;
}

void GameData::loadFromJson() {
    intValues_.clear();
    vectorValues_.clear();
    for (GameDataType type : gameDataTypeAllValues()) {
        const rapidjson::Value* member = jsonFindMember(document_, gameDataTypeKey(type));
        if (gameDataTypeIsInt(type)) {
            // A member of the wrong type counts as absent: "7", 2.5 or 3000000000, which does not
            // fit an int, all give the default.
            intValues_[type] = member && member->IsInt() ? member->GetInt() : gameDataTypeDefaultInt(type);
        } else if (gameDataTypeIsIntVector(type)) {
            std::vector<int>& items = vectorValues_[type];
            if (member && member->IsArray()) {
                for (const auto& element : member->GetArray()) {
                    // Unsuitable elements are dropped one by one, so [1, "a", 3] loads as 1 and 3.
                    if (element.IsInt())
                        items.push_back(element.GetInt());
                }
            }
        }
    }
    // Runs after the stored values are read, so an override wins and is written out by the next
    // save. It runs before the level floor, so a level override of 0 still becomes 1.
    for (const auto& [type, value] : overrideTable) {
        if (value != -1)
            intValues_[type] = value;
    }
    // Levels start at 1; a lower one can only come from a damaged store or cloud copy.
    int& level = intValues_[GameDataType::level];
    level = std::max(level, 1);
}

void GameData::saveToJson() {
    if (!document_.IsObject())
        document_.SetObject();
    for (GameDataType type : gameDataTypeAllValues()) {
        if (gameDataTypeIsInt(type))
            setMember(document_, gameDataTypeKey(type), rapidjson::Value(getInt(type)));
    }
    // A second pass puts the lists after the numbers when members are first added; later saves
    // keep the order already in the document.
    for (GameDataType type : gameDataTypeAllValues()) {
        if (!gameDataTypeIsIntVector(type))
            continue;
        rapidjson::Value array(rapidjson::kArrayType);
        // The elements use the document's allocator because the finished array is moved into the
        // document, which must own that memory.
        for (int item : intVector(type))
            array.PushBack(item, document_.GetAllocator());
        setMember(document_, gameDataTypeKey(type), std::move(array));
    }
}

engine::Bytes GameData::getData() {
    // Must come before writing: without it the text would miss each change made since the last
    // load or save.
    saveToJson();
    const std::string text = jsonWriteCompact(document_);
    return engine::bytesFromString(text);
}
