#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/plugins/AnalyticsPlugin.h"
#include "game/words/LanguageManager.h"
#include "tests/engine/support/TemporaryDirectory.h"

namespace game_testing {

// Every test starts on a fresh install: an empty writable folder (so an empty store), a resource
// root of its own for asset files, no analytics records and no language manager yet.
class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::FileUtils::instance().setWritablePath(writable_.slashed());
        engine::FileUtils::instance().setResourceRoot(resources_.path());
        engine::FileUtils::instance().setSearchPaths({});
        engine::KeyValueStore::closeInstance();
        engine::AnalyticsPlugin::instance().clearRecords();
        LanguageManager::resetInstance();
    }

    void TearDown() override {
        LanguageManager::resetInstance();
        engine::KeyValueStore::closeInstance();
    }

    // Writes an asset file below the resource root.
    void writeResource(const std::string& relativePath, const std::string& contents) {
        const std::string path = resources_.file(relativePath);
        engine::FileUtils::createDirectories(path.substr(0, path.find_last_of('/')));
        std::ofstream(path, std::ios::binary) << contents;
    }

    // A new launch: the store is opened again from its file and the managers are built anew.
    void relaunch() {
        engine::KeyValueStore::closeInstance();
        LanguageManager::resetInstance();
    }

    static std::vector<engine::AnalyticsRecord> events() {
        std::vector<engine::AnalyticsRecord> found;
        for (const auto& record : engine::AnalyticsPlugin::instance().records()) {
            if (record.type == engine::AnalyticsRecord::Type::Event)
                found.push_back(record);
        }
        return found;
    }

  private:
    engine::testing::TemporaryDirectory writable_;
    engine::testing::TemporaryDirectory resources_;
};

}  // namespace game_testing
