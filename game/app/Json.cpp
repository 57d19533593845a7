/*
 * Parses, writes and searches JSON for the game through RapidJSON. Parsing and the depth check
 * keep their work on the heap instead of the call stack, so deeply nested text cannot exhaust it.
 * A lookup answers null for a missing member and for a value that is not an object, which lets
 * callers chain it without testing first.
 */
#include "game/app/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <utility>
#include <vector>

namespace {

// Walks the tree with its own stack and stops at the first value that lies too deep. The root
// counts as depth 1 and plain values count too: in [[1]] the number is at depth 3, so a limit of 2
// refuses it.
bool nestsDeeperThan(const rapidjson::Value& root, int maxDepth) {
    std::vector<std::pair<const rapidjson::Value*, int>> pending{{&root, 1}};
    while (!pending.empty()) {
        auto [value, depth] = pending.back();
        pending.pop_back();
        if (depth > maxDepth)
            return true;
        if (value->IsArray()) {
            for (const auto& element : value->GetArray())
                pending.emplace_back(&element, depth + 1);
        } else if (value->IsObject()) {
            for (const auto& member : value->GetObject())
                pending.emplace_back(&member.value, depth + 1);
        }
    }
    return false;
}

}  // namespace

bool jsonParse(std::string_view text, rapidjson::Document& document) {
    if (text.empty())
        return false;
    // The normal number reader: RapidJSON 1.1's full-precision one misbehaves on some long or scaled
    // numbers, and numbers this code does not own may then move by a last digit when written back.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError())
        return false;
    return !nestsDeeperThan(document, JSON_MAX_DEPTH);
}

std::string jsonWriteCompact(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // Accept recurses once per nesting level; for a document from jsonParse() the depth limit
    // bounds that.
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

const rapidjson::Value* jsonFindMember(const rapidjson::Value& object, std::string_view key) {
    if (!object.IsObject())
        return nullptr;
    for (const auto& member : object.GetObject()) {
        // Compared with lengths, since the key need not end in a null character. If a name occurs
        // twice, the first member is found.
        if (std::string_view(member.name.GetString(), member.name.GetStringLength()) == key)
            return &member.value;
    }
    return nullptr;
}

rapidjson::Value* jsonFindMember(rapidjson::Value& object, std::string_view key) {
    // Dropping const is allowed because the object came in as non-const. The pointer refers into
    // the object and does not outlive it.
    return const_cast<rapidjson::Value*>(jsonFindMember(std::as_const(object), key));
}
