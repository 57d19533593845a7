#pragma once

#include <rapidjson/document.h>

#include <map>
#include <vector>

#include "engine/platform/Bytes.h"
#include "game/app/GameDataType.h"

// The player's save record. The maps are the working values; the document it was read from is
// kept so that members this code does not know survive every write, in their place.
class GameData {
  public:
    GameData();
    GameData(const GameData& other);
    GameData& operator=(const GameData& other);

    // Asking for an item of the wrong kind is reported as "ImpossibleError" and answers 0 / changes nothing.
    int getInt(GameDataType type);
    void setInt(GameDataType type, int value);
    int getLevel();

    void addOwnItem(int item);
    std::vector<int> getOwnItems() const;
    void setEquippedItems(const std::vector<int>& items);
    std::vector<int> getEquippedItems() const;

    // Bytes that are not a JSON object, and members of the wrong type, count as absent. Answers
    // whether the bytes were a record (a JSON object) at all.
    bool loadFromData(const engine::Bytes& bytes);
    void loadFromJson();
    void saveToJson();
    // The record as compact JSON text.
    engine::Bytes getData();

  private:
    std::vector<int> intVector(GameDataType type) const;

    std::map<GameDataType, int> intValues_;
    std::map<GameDataType, std::vector<int>> vectorValues_;
    rapidjson::Document document_;
};
