/*
 * Converts an exercise level and its time to and from compact JSON bytes for storage.
 */
#include "game/progress/ExercisesData.h"

#include "game/app/Json.h"

namespace {

int intMember(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* member = jsonFindMember(object, name);
    // A number written with a fraction, such as 12.0, is not an integer to RapidJSON and also
    // gives 0.
    return member && member->IsInt() ? member->GetInt() : 0;
}

}  // namespace

ExercisesData::ExercisesData(int time, int level) : empty_(false), time_(time), level_(level) {}

void ExercisesData::setData(const engine::Bytes& bytes) {
    rapidjson::Document document;
    // Unreadable input leaves the earlier values and the empty flag as they were.
    if (!jsonParse(engine::stringFromBytes(bytes), document) || !document.IsObject())
        return;
    time_ = intMember(document, "time");
    level_ = intMember(document, "level");
    empty_ = false;
}

engine::Bytes ExercisesData::getData() const {
    // An empty record is written with zeros, and reading it back makes it count as filled.
    rapidjson::Document document(rapidjson::kObjectType);
    document.AddMember("time", time_, document.GetAllocator());
    document.AddMember("level", level_, document.GetAllocator());
    return engine::bytesFromString(jsonWriteCompact(document));
}
