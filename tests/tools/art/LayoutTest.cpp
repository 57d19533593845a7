/*
 * Tests a small text format for composing pictures. parseLayout turns the text into a canvas and a
 * list of commands or fills in an error; drawLayout paints such a layout into a PNG and returns an
 * empty string or an error text. The drawing is judged by loading the PNG again and reading single
 * pixels.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

#include "Layout.h"

namespace {

TEST(PreviewLayout, ReadsEveryCommandKind) {
    Layout layout;
    std::string error;
    ASSERT_TRUE(
        parseLayout("canvas 100 50 255 0 0\n"
                    "# a comment\n"
                    "checker 0 0 10 10\n"
                    "image a.png 5 6 1 2 90 0.3 0.8\n"
                    "fit b.png 1 2 30 40\n"
                    "rect 1 2 3 4 10 20 30 255\n"
                    "clip 0 0 50 50\n"
                    "noclip\n"
                    "text 3 4 12 node letter 139\n",
                    layout, error))
        << error;
    EXPECT_EQ(layout.width, 100);
    EXPECT_EQ(layout.height, 50);
    // Colours are written as 0 to 255 and kept as 0 to 1, so 255 becomes 1.0.
    EXPECT_DOUBLE_EQ(layout.red, 1.0);
    // Nine lines give seven commands: the canvas line fills the layout's own fields and the
    // comment is skipped.
    ASSERT_EQ(layout.commands.size(), 7u);
    const auto& image = layout.commands[1];
    EXPECT_EQ(image.kind, LayoutCommand::Kind::Image);
    EXPECT_EQ(image.path, "a.png");
    EXPECT_DOUBLE_EQ(image.scaleY, 2);
    EXPECT_DOUBLE_EQ(image.rotation, 90);
    EXPECT_DOUBLE_EQ(image.anchorY, 0.8);
    // A text command keeps the rest of its line, spaces included, in the path field.
    EXPECT_EQ(layout.commands[6].path, "node letter 139");
}

TEST(PreviewLayout, RejectsUnknownOrIncompleteLinesAndAMissingCanvas) {
    // The faults in turn: an image line that ends after the position, an unknown command, no
    // canvas line, a canvas of zero width, and a fit line with three numbers instead of four.
    for (const char* text :
         {"canvas 10 10 0 0 0\nimage a.png 1 2\n", "canvas 10 10 0 0 0\nsparkle 1 2\n", "checker 0 0 5 5\n",
          "canvas 0 10 0 0 0\n", "canvas 10 10 0 0 0\nfit a.png 1 2 3\n"}) {
        SCOPED_TRACE(text);
        Layout layout;
        std::string error;
        EXPECT_FALSE(parseLayout(text, layout, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(PreviewLayout, DrawsAnImageWithItsAnchorOnThePoint) {
    // A 2 x 2 white image anchored at its lower-left corner on (4, 6) covers pixels x 4..5, y 4..5.
    const std::string dot = testing::TempDir() + "dot.png";
    cairo_surface_t* white = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2, 2);
    cairo_t* cr = cairo_create(white);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(white, dot.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(white);

    Layout layout;
    std::string error;
    ASSERT_TRUE(parseLayout("canvas 10 10 0 0 0\nimage " + dot + " 4 6 1 1 0 0 0\n", layout, error)) << error;
    const std::string out = testing::TempDir() + "anchored.png";
    ASSERT_EQ(drawLayout(layout, out), "");
    cairo_surface_t* picture = cairo_image_surface_create_from_png(out.c_str());
    ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS);
    // Rows are reached through the stride, since cairo may pad them, and each pixel takes four
    // bytes.
    auto at = [&](int x, int y) {
        const unsigned char* p =
            cairo_image_surface_get_data(picture) + y * cairo_image_surface_get_stride(picture) + 4 * x;
        return static_cast<int>(p[1]);  // green channel
    };
    EXPECT_EQ(at(4, 4), 255);
    EXPECT_EQ(at(5, 5), 255);
    // The pixel left of the anchor and the one below it stay black, so an image shifted by one
    // pixel either way would be noticed.
    EXPECT_EQ(at(3, 4), 0);
    EXPECT_EQ(at(4, 6), 0);
    cairo_surface_destroy(picture);
}

TEST(PreviewLayout, NamesImagesItCannotRead) {
    Layout layout;
    std::string error;
    // Parsing accepts the path of a file that does not exist; the fault shows only when the layout
    // is drawn.
    ASSERT_TRUE(parseLayout("canvas 4 4 0 0 0\nfit /no/such/image.png 0 0 4 4\n", layout, error));
    EXPECT_NE(drawLayout(layout, testing::TempDir() + "missing.png").find("/no/such/image.png"),
              std::string::npos);
}

}  // namespace
