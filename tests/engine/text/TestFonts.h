#pragma once

// Debian's DejaVu fonts stand in for the game's fonts in tests: the TeX Gyre math face has Latin but no
// Cyrillic, like the game font, and DejaVu Sans has both, like the fallback.
namespace engine::test {

inline constexpr const char* latinOnlyFont = "/usr/share/fonts/truetype/dejavu/DejaVuMathTeXGyre.ttf";
inline constexpr const char* fallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Every glyph 1233/2048 em wide: line breaks can be counted by hand.
inline constexpr const char* monoFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

#ifdef QM_FONT_DIR
inline constexpr const char* gameFont = QM_FONT_DIR "/Bangers.ttf";
inline constexpr const char* gameFallbackFont = QM_FONT_DIR "/FiraSansExtraCondensed-BlackItalic.woff";
#endif

}  // namespace engine::test
