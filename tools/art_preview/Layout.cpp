/*
 * Turns a layout text into a PNG with cairo. parseLayout reads it line by line into a canvas size,
 * a background and an ordered list of commands; drawLayout then runs that list on one surface, so
 * later commands paint over earlier ones. Clip commands change the state of the shared context and
 * affect what follows, while the drawing helpers save and restore it around their own changes.
 * Errors travel as text: parsing stops at the first bad line, but an unreadable image lets the
 * drawing go on.
 */
#include "Layout.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>

// Fills layout as it goes, so after a failure it may hold the commands read so far. Pass a fresh
// Layout, because commands are appended.
bool parseLayout(const std::string& text, Layout& layout, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool haveCanvas = false;
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the file.
        ++number;
        std::istringstream fields(line);
        std::string word;
        if (!(fields >> word) || word[0] == '#') {
            continue;
        }
        // A new command for each line keeps values from leaking from one line to the next.
        LayoutCommand command;
        bool ok = true;
        if (word == "canvas") {
            // Extraction stops at the first field that fails, and the size is checked only after
            // the whole line was read.
            ok = static_cast<bool>(fields >> layout.width >> layout.height >> layout.red >> layout.green >>
                                   layout.blue) &&
                 layout.width > 0 && layout.height > 0 && layout.width <= 32768 && layout.height <= 32768;
            // Cairo takes colours from 0 to 1: 51 becomes 0.2. Rect colours stay at 0..255 until
            // they are drawn.
            layout.red /= 255;
            layout.green /= 255;
            layout.blue /= 255;
            haveCanvas = ok;
        } else if (word == "image") {
            command.kind = LayoutCommand::Kind::Image;
            // The path ends at the first whitespace, so it cannot contain a space.
            ok = static_cast<bool>(fields >> command.path >> command.x >> command.y >> command.scaleX >>
                                   command.scaleY >> command.rotation >> command.anchorX >> command.anchorY);
        } else if (word == "fit") {
            command.kind = LayoutCommand::Kind::Fit;
            ok =
                static_cast<bool>(fields >> command.path >> command.x >> command.y >> command.w >> command.h);
        } else if (word == "checker") {
            command.kind = LayoutCommand::Kind::Checker;
            ok = static_cast<bool>(fields >> command.x >> command.y >> command.w >> command.h);
        } else if (word == "rect") {
            command.kind = LayoutCommand::Kind::Rect;
            ok = static_cast<bool>(fields >> command.x >> command.y >> command.w >> command.h >>
                                   command.red >> command.green >> command.blue >> command.alpha);
        } else if (word == "clip") {
            command.kind = LayoutCommand::Kind::Clip;
            ok = static_cast<bool>(fields >> command.x >> command.y >> command.w >> command.h);
        } else if (word == "noclip") {
            command.kind = LayoutCommand::Kind::NoClip;
        } else if (word == "text") {
            command.kind = LayoutCommand::Kind::Text;
            ok = static_cast<bool>(fields >> command.x >> command.y >> command.w);
            // Drops the spaces after the size, then takes the rest of the line, inner spaces
            // included.
            std::getline(fields >> std::ws, command.path);
        } else {
            ok = false;
        }
        if (!ok) {
            error = "line " + std::to_string(number) + ": cannot read '" + line + "'";
            return false;
        }
        // The canvas line has already written its values into layout and is not a drawing step.
        if (word != "canvas") {
            layout.commands.push_back(command);
        }
    }
    if (!haveCanvas) {
        error = "no canvas line";
        return false;
    }
    return true;
}

namespace {

struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDestroy {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;

// Paints whole 8-pixel cells from the box's corner and lets the clip trim the overhang: in a box
// 20 wide the third cell shows 4 pixels. Save and restore bring back the clip that was in force
// before.
void drawChecker(cairo_t* cr, const LayoutCommand& c) {
    const double cell = 8;
    cairo_save(cr);
    cairo_rectangle(cr, c.x, c.y, c.w, c.h);
    cairo_clip(cr);
    for (double y = c.y; y < c.y + c.h; y += cell) {
        for (double x = c.x; x < c.x + c.w; x += cell) {
            // Column plus row decides the shade: the cell at (8, 0) gives 1 and is dark, the one
            // at (8, 8) gives 2 and is light.
            bool dark = (static_cast<int>((x - c.x) / cell) + static_cast<int>((y - c.y) / cell)) % 2 != 0;
            double shade = dark ? 0.72 : 0.85;
            cairo_set_source_rgb(cr, shade, shade, shade);
            cairo_rectangle(cr, x, y, cell, cell);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void drawImage(cairo_t* cr, cairo_surface_t* image, const LayoutCommand& c) {
    double iw = cairo_image_surface_get_width(image);
    double ih = cairo_image_surface_get_height(image);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    if (c.kind == LayoutCommand::Kind::Fit) {
        // The 1.0 keeps small images from being enlarged. A 400x200 image in a 100x100 box gets
        // min(1, 0.25, 0.5) = 0.25, becomes 100x50 and is moved down by 25 to centre it.
        double scale = std::min({1.0, c.w / iw, c.h / ih});
        cairo_translate(cr, (c.w - iw * scale) / 2, (c.h - ih * scale) / 2);
        cairo_scale(cr, scale, scale);
    } else {
        // Cairo applies the latest transform to the image first: the anchor moves to the origin,
        // then come scaling and rotation around it, then the shift to (x, y). Another order would
        // turn the image around a different point.
        cairo_rotate(cr, c.rotation * M_PI / 180);
        cairo_scale(cr, c.scaleX, c.scaleY);
        // anchorY counts from the bottom but cairo's y runs down: with a height of 100 and anchorY
        // 0.25, the row 75 pixels from the top lands on y.
        cairo_translate(cr, -c.anchorX * iw, -(1 - c.anchorY) * ih);
    }
    // Must follow the transforms, because cairo fixes a source to the coordinate system in force
    // when it is set.
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

// Returns an empty string on success. A failed write is reported ahead of unreadable images.
std::string drawLayout(const Layout& layout, const std::string& output) {
    Surface canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, layout.width, layout.height));
    if (cairo_surface_status(canvas.get()) != CAIRO_STATUS_SUCCESS) {
        return "cannot allocate the canvas";
    }
    std::unique_ptr<cairo_t, ContextDestroy> context(cairo_create(canvas.get()));
    cairo_t* cr = context.get();
    cairo_set_source_rgb(cr, layout.red, layout.green, layout.blue);
    cairo_paint(cr);

    // Each path is loaded once, however many commands use it. A failed load is kept too and not
    // tried again.
    std::map<std::string, Surface> images;
    std::string missing;
    for (const auto& command : layout.commands) {
        switch (command.kind) {
            case LayoutCommand::Kind::Checker:
                drawChecker(cr, command);
                break;
            case LayoutCommand::Kind::Rect:
                cairo_set_source_rgba(cr, command.red / 255, command.green / 255, command.blue / 255,
                                      command.alpha / 255);
                cairo_rectangle(cr, command.x, command.y, command.w, command.h);
                cairo_fill(cr);
                break;
            case LayoutCommand::Kind::Clip:
                // Cairo can only narrow an existing clip, so it is reset first to let the new box
                // replace the old one.
                cairo_reset_clip(cr);
                cairo_rectangle(cr, command.x, command.y, command.w, command.h);
                cairo_clip(cr);
                break;
            case LayoutCommand::Kind::NoClip:
                cairo_reset_clip(cr);
                break;
            case LayoutCommand::Kind::Text:
                cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
                cairo_set_font_size(cr, command.w);
                // y is the baseline of the text, not its top.
                cairo_move_to(cr, command.x, command.y);
                cairo_show_text(cr, command.path.c_str());
                break;
            case LayoutCommand::Kind::Image:
            case LayoutCommand::Kind::Fit: {
                auto found = images.find(command.path);
                if (found == images.end()) {
                    found =
                        images
                            .emplace(command.path, cairo_image_surface_create_from_png(command.path.c_str()))
                            .first;
                }
                // Cairo returns a surface with an error status, not null, when a PNG cannot be
                // loaded.
                if (cairo_surface_status(found->second.get()) != CAIRO_STATUS_SUCCESS) {
                    missing += " " + command.path;
                    // Leaves only the switch, so the remaining commands are still drawn.
                    break;
                }
                drawImage(cr, found->second.get(), command);
                break;
            }
        }
    }
    cairo_status_t status = cairo_surface_write_to_png(canvas.get(), output.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        return output + ": " + cairo_status_to_string(status);
    }
    return missing.empty() ? "" : "cannot read" + missing;
}
