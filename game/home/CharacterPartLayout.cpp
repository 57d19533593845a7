/*
 * Answers layout questions about the character's sprite parts by looking the part's number up in
 * one constant table. Texture, position, depth and first visibility come straight from a row,
 * while anchor, scale and the copy over held items are picked by case in their own functions. Two
 * further functions give the tree: which parts hang on the character itself and which hang on the
 * head. Nothing here changes at run time, so the functions can be called in any order.
 */
#include "game/home/CharacterPartLayout.h"

#include <limits>

namespace {

// The rows below fill these fields by place, so a change in the field order has to be made in
// every row as well.
struct PartRow {
    TextureName texture;
    engine::Vec2 position;
    int z;
    bool visible;
};

// Rows 1 to 12 of the layout table; index 0 is no part.
const PartRow kRows[] = {
    {TextureName::none, {0, 0}, 0, false},
    {TextureName::characterHeadEmpty, {0.5f, 0.63f}, 50, true},
    {TextureName::characterHeadDressed, {0.5f, 0.5f}, -10, true},
    {TextureName::characterHeadBold, {0.5f, 0.5f}, -10, true},
    {TextureName::characterEyeLeft, {0.81f, 0.36f}, 0, true},
    {TextureName::characterEyeRight, {0.57f, 0.36f}, 0, true},
    {TextureName::characterSmile, {0.64f, 0.17f}, 0, true},
    {TextureName::characterTalkingMouth, {0.60f, 0.19f}, 0, false},
    {TextureName::characterBody, {0.59f, 0.22f}, 0, true},
    {TextureName::characterHandLeft, {0.68f, 0.29f}, -10, true},
    {TextureName::characterHandRight, {0.45f, 0.29f}, 60, true},
    {TextureName::characterLegLeft, {0.67f, 0.10f}, -20, true},
    {TextureName::characterLegRight, {0.57f, 0.09f}, -5, true},
};

// The range check keeps a number cast from outside the enum from reading past the table: 13 or -1
// gets row 0, which has no texture and is not visible. A part numbered above 12 needs both a new
// row and a higher bound here.
const PartRow& row(CharacterPart part) {
    const int number = static_cast<int>(part);
    return number >= 1 && number <= 12 ? kRows[number] : kRows[0];
}

}  // namespace

std::vector<CharacterPart> characterPartTopLevelParts() {
    return {CharacterPart::HEAD,       CharacterPart::BODY,     CharacterPart::HAND_LEFT,
            CharacterPart::HAND_RIGHT, CharacterPart::LEG_LEFT, CharacterPart::LEG_RIGHT};
}

std::vector<CharacterPart> characterPartChildren(CharacterPart part) {
    if (part != CharacterPart::HEAD)
        return {};
    // The dressed and bold heads are created last, yet their z of -10 in the table is below the 0
    // of the eyes and mouths, so depth and not creation order decides how they stack.
    return {CharacterPart::EYE_LEFT,      CharacterPart::EYE_RIGHT,    CharacterPart::SMILE,
            CharacterPart::TALKING_MOUTH, CharacterPart::HEAD_DRESSED, CharacterPart::HEAD_BOLD};
}

TextureName characterPartTextureName(CharacterPart part) {
    return row(part).texture;
}

int characterPartPositionZ(CharacterPart part) {
    return row(part).z;
}

engine::Vec2 characterPartAnchorPoint(CharacterPart part) {
    // Limbs are held at 0.8 of their height, so a rotation swings them from near the top; the two
    // hands mirror each other at 0.3 and 0.7 across.
    switch (part) {
        case CharacterPart::HAND_LEFT:
            return {0.3f, 0.8f};
        case CharacterPart::HAND_RIGHT:
            return {0.7f, 0.8f};
        case CharacterPart::LEG_LEFT:
        case CharacterPart::LEG_RIGHT:
            return {0.5f, 0.8f};
        default:
            return {0.5f, 0.5f};
    }
}

engine::Vec2 characterPartPos(CharacterPart part) {
    return row(part).position;
}

bool characterPartVisible(CharacterPart part) {
    return row(part).visible;
}

std::pair<float, float> characterPartScale(CharacterPart part) {
    // For a float, min() is a tiny positive number and not the most negative one, so the smile
    // starts with a scale just above zero.
    if (part == CharacterPart::SMILE)
        return {std::numeric_limits<float>::min(), 1};
    return {1, 1};
}

bool characterPartAboveChildren(CharacterPart part) {
    return part == CharacterPart::HAND_LEFT || part == CharacterPart::HAND_RIGHT;
}
