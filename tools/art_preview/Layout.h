#pragma once

#include <string>
#include <vector>

// One drawing command of a preview layout. Canvas coordinates are pixels, y down.
struct LayoutCommand {
    enum class Kind { Image, Fit, Checker, Text, Rect, Clip, NoClip };
    Kind kind = Kind::Image;
    std::string path;  // image file, or the text to write
    double x = 0, y = 0;
    double w = 0, h = 0;                  // Fit, Checker: the box; Text: w is the font size
    double scaleX = 1, scaleY = 1;        // Image
    double rotation = 0;                  // Image: degrees, clockwise
    double anchorX = 0.5, anchorY = 0.5;  // Image: fractions of the image, from its lower-left corner
    double red = 0, green = 0, blue = 0, alpha = 1;  // Rect: colour, 0..255
};

struct Layout {
    int width = 0;
    int height = 0;
    double red = 1, green = 1, blue = 1;
    std::vector<LayoutCommand> commands;
};

// Lines:
//   canvas W H R G B                  (size in pixels, background colour 0..255)
//   image PATH X Y SX SY ROT AX AY    (the image's anchor point placed at (X, Y))
//   fit PATH X Y W H                  (the image scaled down to fit the box, centred)
//   checker X Y W H                   (a grey checkerboard, so transparency shows)
//   text X Y SIZE WORDS...
//   rect X Y W H R G B A              (a filled rectangle, colour and alpha 0..255)
//   clip X Y W H / noclip             (later drawing limited to the box, until noclip)
// Returns false and sets `error` on the first bad line.
bool parseLayout(const std::string& text, Layout& layout, std::string& error);

// Draws the layout and writes it as a PNG. Returns "" or an error message.
std::string drawLayout(const Layout& layout, const std::string& output);
