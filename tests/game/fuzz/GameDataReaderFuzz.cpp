#include "game/app/GameData.h"
#include "game/app/GameDataType.h"
#include "tests/game/fuzz/FuzzTargets.h"

// Any stored or cloud bytes load without tripping anything, and what the record writes back reads
// back to the same values. (Numbers it does not own may move by a last digit, so the text may differ.)
QM_FUZZ_TARGET(game_data_reader) {
    GameData record;
    record.loadFromData(engine::Bytes(data, data + size));
    const engine::Bytes written = record.getData();

    GameData reread;
    fuzzRequire(reread.loadFromData(written), "the written record reads back");
    for (GameDataType type : gameDataTypeAllValues()) {
        if (gameDataTypeIsInt(type))
            fuzzRequire(reread.getInt(type) == record.getInt(type), "every number reads back the same");
    }
    fuzzRequire(reread.getOwnItems() == record.getOwnItems(), "the owned items read back the same");
    fuzzRequire(reread.getEquippedItems() == record.getEquippedItems(), "the worn items read back the same");
}
