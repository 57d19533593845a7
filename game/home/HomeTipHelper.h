#pragma once

#include <rapidjson/document.h>

#include <vector>

#include "engine/platform/Bytes.h"
#include "game/home/HomeTipType.h"

// The home tips already shown, kept as one JSON record in the store: {"homeTips": [1, 2, ...]} in the
// order they were shown. Members this code does not know survive every write.
class HomeTipHelper {
  public:
    // Reads the stored record.
    HomeTipHelper();

    void load();
    // A record that is not a JSON object counts as empty, as does a "homeTips" that is not a list;
    // elements that are not integers are skipped.
    void loadFromData(const engine::Bytes& bytes);
    // The record as save() stores it.
    engine::Bytes getData();
    void save();
    // Test and record in one step: true when the tip is due and not yet shown, and then it is recorded
    // and stored.
    bool canShowHomeTip(HomeTipType type);

    const std::vector<HomeTipType>& getHomeTips() const { return homeTips; }

  private:
    std::vector<HomeTipType> homeTips;
    rapidjson::Document document;
};
