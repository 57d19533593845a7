#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace engine {

FontFace::FontFace(FT_FaceRec_* face, std::string path) : face_(face), path_(std::move(path)) {}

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
    for (const auto& fallback : fallbacks_) {
        if (uint32_t index = fallback->glyphIndex(codepoint))
            return {fallback.get(), index};
    }
    return {&primary, 0};
}

}  // namespace engine
