#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

// One TrueType/OpenType face, loaded once and shared by every label that names its file.
class FontFace {
  public:
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& path() const { return path_; }
    // 0 when the face has no glyph for the character.
    uint32_t glyphIndex(char32_t codepoint) const;
    // Horizontal advance in points at the given size, from the unhinted outline metrics.
    float advance(uint32_t glyph, float size) const;
    float ascender(float size) const;
    float descender(float size) const;  // negative below the baseline
    float lineHeight(float size) const;
    // True for a face whose lower-case letters are capitals (a titling or comic lettering face): its
    // "x" stands as tall as its "H".
    bool drawsLowerCaseAsCapitals() const { return lowerCaseAsCapitals_; }

    FT_FaceRec_* face() const { return face_; }

  private:
    friend class FontLibrary;
    FontFace(FT_FaceRec_* face, std::string path);

    FT_FaceRec_* face_;
    std::string path_;
    bool lowerCaseAsCapitals_ = false;
    mutable std::unordered_map<uint32_t, int32_t> advanceUnits_;
};

// Where a character's glyph comes from: the label's own face or the first fallback that has it.
struct ResolvedGlyph {
    const FontFace* face = nullptr;
    uint32_t index = 0;
};

// The FreeType library, the faces loaded so far and the fallback faces tried for characters a face lacks.
class FontLibrary {
  public:
    static FontLibrary& instance();
    ~FontLibrary();

    // The face of a font file, loaded on first use; null when the file is missing or not a font.
    std::shared_ptr<FontFace> face(const std::string& path);
    // Faces tried in order for characters the label's face does not have.
    void setFallbackFonts(const std::vector<std::string>& paths);
    const std::vector<std::string>& fallbackFonts() const { return fallbackPaths_; }

    // The primary face's glyph, else the first fallback's; a primary that draws its lower case as capitals
    // gets capitals from the fallbacks too, so letters it lacks look like its own.
    ResolvedGlyph resolve(const FontFace& primary, char32_t codepoint);
    FT_LibraryRec_* library() const { return library_; }

  private:
    FontLibrary();

    FT_LibraryRec_* library_ = nullptr;
    std::unordered_map<std::string, std::shared_ptr<FontFace>> faces_;
    std::vector<std::string> fallbackPaths_;
    std::vector<std::shared_ptr<FontFace>> fallbacks_;
};

}  // namespace engine
