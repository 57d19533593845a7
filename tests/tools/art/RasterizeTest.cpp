/*
 * Tests the reading of a job list and the rendering of SVG files into PNG files of a given pixel
 * size. parseJobList takes an input, an output, a width and a height from each line, render
 * carries out one such job and returns an empty string or an error text, and isUpToDate tells
 * whether a job's output can stay as it is. Sources are written to the temporary folder, and the
 * PNG is decoded again to check its size and pixels.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "RenderJob.h"

namespace {

std::string writeFile(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + name;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be read as soon as the path is returned.
    std::ofstream(path) << text;
    return path;
}

// ARGB of one pixel of a decoded PNG (premultiplied, as cairo keeps it).
std::uint32_t pixelAt(cairo_surface_t* image, int x, int y) {
    // Cairo keeps a pixel as one 32-bit word in the byte order of the machine. Copying the whole
    // word makes the value read as alpha, red, green, blue from the top byte down, whatever that
    // order is.
    std::uint32_t pixel;
    std::memcpy(&pixel,
                cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image) + 4 * x,
                sizeof pixel);
    return pixel;
}

TEST(RasterizeJobList, ReadsJobsAndSkipsBlankAndCommentLines) {
    std::vector<RenderJob> jobs;
    std::string error;
    ASSERT_TRUE(parseJobList("# textures\n\na.svg a.png 136 68\nb.svg b.png 4 4\n", jobs, error)) << error;
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].input, "a.svg");
    EXPECT_EQ(jobs[0].output, "a.png");
    EXPECT_EQ(jobs[0].width, 136);
    EXPECT_EQ(jobs[0].height, 68);
}

TEST(RasterizeJobList, RejectsMalformedLinesWithTheirNumber) {
    // Refused are a missing height, a zero or negative size, an extra field, a word in place of a
    // number and a size beyond the limit. One bad line fails the whole list, even after a good
    // one.
    for (const char* text :
         {"a.svg a.png 10\n", "a.svg a.png 10 0\n", "a.svg a.png -3 5\n", "a.svg a.png 5 5 extra\n",
          "ok.svg ok.png 1 1\na.svg a.png ten 5\n", "a.svg a.png 99999 5\n"}) {
        SCOPED_TRACE(text);
        std::vector<RenderJob> jobs;
        std::string error;
        EXPECT_FALSE(parseJobList(text, jobs, error));
        EXPECT_NE(error.find("line"), std::string::npos);
    }
}

TEST(Rasterize, ScalesTheDocumentToThePixelSize) {
    // A 10 x 5 point document: left half red, right half transparent, rendered at 4 pixels per point.
    const std::string svg =
        writeFile("half.svg",
                  "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20' viewBox='0 0 10 5'>"
                  "<rect x='0' y='0' width='5' height='5' fill='#ff0000'/></svg>");
    RenderJob job{svg, testing::TempDir() + "half.png", 40, 20};
    ASSERT_EQ(render(job), "");
    cairo_surface_t* image = cairo_image_surface_create_from_png(job.output.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(image), 40);
    EXPECT_EQ(cairo_image_surface_get_height(image), 20);
    // At 4 pixels per point, pixel 5 lies at point 1.25 inside the red rectangle, and pixel 35 at
    // point 8.75 beyond its edge at 5. The zero there shows that no background is painted.
    EXPECT_EQ(pixelAt(image, 5, 10), 0xffff0000u);
    EXPECT_EQ(pixelAt(image, 35, 10), 0x00000000u);
    cairo_surface_destroy(image);
    EXPECT_TRUE(isUpToDate(job));
}

TEST(Rasterize, ReportsUnreadableSourcesAndUnwritableOutputs) {
    const std::string broken = writeFile("broken.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect");
    EXPECT_NE(render({broken, testing::TempDir() + "broken.png", 8, 8}), "");
    EXPECT_NE(render({testing::TempDir() + "missing.svg", testing::TempDir() + "missing.png", 8, 8}), "");
    // The source is valid this time, so only the missing output folder can cause the error.
    const std::string fine = writeFile(
        "fine.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8'/></svg>");
    EXPECT_NE(render({fine, testing::TempDir() + "no/such/folder/out.png", 8, 8}), "");
}

TEST(Rasterize, AMissingOutputIsNeverUpToDate) {
    // The source does exist, so the answer rests on the missing output alone.
    const std::string svg = writeFile("lonely.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>");
    EXPECT_FALSE(isUpToDate({svg, testing::TempDir() + "never_written.png", 8, 8}));
}

}  // namespace
