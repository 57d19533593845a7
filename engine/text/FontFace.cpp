/*
 * Loads scalable font files through FreeType, keeps one face per path, and answers which glyph
 * draws a character and how far it advances. Callers ask the FontLibrary singleton for a face by
 * path, then pass that face and a character to resolve(), which turns to the fallback faces in
 * order. Metrics stay in font units and are scaled on each call, so one shared face serves labels
 * of different sizes.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "engine/base/LetterCase.h"

namespace engine {

namespace {

// The height of a character's outline in font units; 0 when the face lacks it.
FT_Pos outlineHeight(FT_Face face, char32_t codepoint) {
    const FT_UInt index = FT_Get_Char_Index(face, codepoint);
    // Index 0 is the face's missing-glyph shape, which must not be measured as if it were the
    // letter.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return 0;
    FT_BBox box;
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    return box.yMax - box.yMin;
}

}  // namespace

FontFace::FontFace(FT_FaceRec_* face, std::string path) : face_(face), path_(std::move(path)) {
    // A small letter of ordinary text stands at about half to three quarters of a capital.
    const FT_Pos small = outlineHeight(face, U'x');
    const FT_Pos capital = outlineHeight(face, U'H');
    // Tests x >= 0.9 H in integers: heights 1000 and 1400 give 10000 against 12600 and fail, 1300
    // and 1400 give 13000 and pass.
    lowerCaseAsCapitals_ = small > 0 && capital > 0 && small * 10 >= capital * 9;
}

FontFace::~FontFace() {
    FT_Done_Face(face_);
}

uint32_t FontFace::glyphIndex(char32_t codepoint) const {
    return FT_Get_Char_Index(face_, codepoint);
}

float FontFace::advance(uint32_t glyph, float size) const {
    auto found = advanceUnits_.find(glyph);
    if (found == advanceUnits_.end()) {
        FT_Fixed units = 0;
        if (FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &units) != 0)
            units = 0;
        // A failed lookup is stored as 0 too, so FreeType is asked once per glyph.
        found = advanceUnits_.emplace(glyph, static_cast<int32_t>(units)).first;
    }
    return static_cast<float>(found->second) * size / static_cast<float>(face_->units_per_EM);
}

float FontFace::ascender(float size) const {
    return static_cast<float>(face_->ascender) * size / static_cast<float>(face_->units_per_EM);
}

float FontFace::descender(float size) const {
    return static_cast<float>(face_->descender) * size / static_cast<float>(face_->units_per_EM);
}

float FontFace::lineHeight(float size) const {
    return static_cast<float>(face_->height) * size / static_cast<float>(face_->units_per_EM);
}

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library_) != 0)
        library_ = nullptr;
}

FontLibrary::~FontLibrary() {
    // Both containers share ownership of the faces, so both are emptied first: FT_Done_FreeType
    // destroys the faces still open, and a later ~FontFace would free its face a second time.
    fallbacks_.clear();
    faces_.clear();
    if (library_)
        FT_Done_FreeType(library_);
}

std::shared_ptr<FontFace> FontLibrary::face(const std::string& path) {
    if (!library_ || path.empty())
        return nullptr;
    if (auto found = faces_.find(path); found != faces_.end())
        return found->second;
    FT_Face face = nullptr;
    if (FT_New_Face(library_, path.c_str(), 0, &face) != 0)
        return nullptr;
    // Only scalable faces: layout is computed from outline units at any size.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    std::shared_ptr<FontFace> loaded(new FontFace(face, path));
    faces_.emplace(path, loaded);
    return loaded;
}

void FontLibrary::setFallbackFonts(const std::vector<std::string>& paths) {
    fallbackPaths_ = paths;
    fallbacks_.clear();
    for (const std::string& path : paths) {
        if (auto loaded = face(path))
            fallbacks_.push_back(std::move(loaded));
    }
}

ResolvedGlyph FontLibrary::resolve(const FontFace& primary, char32_t codepoint) {
    if (uint32_t index = primary.glyphIndex(codepoint))
        return {&primary, index};
    // If the primary draws small letters as capitals and lacks "é", each fallback is tried for "É"
    // and then "é" before the next fallback gets a turn.
    const char32_t wanted = primary.drawsLowerCaseAsCapitals() ? capitalLetter(codepoint) : codepoint;
    for (const auto& fallback : fallbacks_) {
        if (uint32_t index = fallback->glyphIndex(wanted))
            return {fallback.get(), index};
        if (uint32_t index = fallback->glyphIndex(codepoint))
            return {fallback.get(), index};
    }
    // The face is never null, even when nothing has the character; layoutText dereferences it
    // unchecked.
    return {&primary, 0};
}

}  // namespace engine
