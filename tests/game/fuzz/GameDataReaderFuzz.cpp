#include <cstdlib>

#include "game/app/GameData.h"
#include "game/app/GameDataType.h"
#include "tests/game/fuzz/FuzzTargets.h"

// Any stored or cloud bytes load without tripping anything, and what the record writes back reads
// back to the same values. (Numbers it does not own may move by a last digit, so the text may differ.)
void fuzzGameDataReader(const uint8_t* data, size_t size) {
    GameData record;
    record.loadFromData(engine::Bytes(data, data + size));
    const engine::Bytes written = record.getData();

    GameData reread;
    if (!reread.loadFromData(written))
        std::abort();
    for (GameDataType type : gameDataTypeAllValues()) {
        if (gameDataTypeIsInt(type) && reread.getInt(type) != record.getInt(type))
            std::abort();
    }
    if (reread.getOwnItems() != record.getOwnItems())
        std::abort();
    if (reread.getEquippedItems() != record.getEquippedItems())
        std::abort();
}
