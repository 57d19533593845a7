/*
 * Parses lists of SVG jobs, compares file times to tell which outputs are current, and renders one
 * SVG through librsvg and cairo into a PNG. Rendering reports failure as text and success as an
 * empty string. The C objects it creates are held by unique_ptr with the deleters below, so every
 * early return releases them. Nothing is kept between calls.
 */
#include "RenderJob.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <sys/stat.h>

#include <memory>
#include <sstream>

bool parseJobList(const std::string& text, std::vector<RenderJob>& jobs, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Skipped lines are counted too, so the number in the message matches the line in the
        // file.
        ++number;
        // The blank test comes first, so line[0] exists when it is read. A "#" after leading
        // spaces does not start a comment.
        if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        RenderJob job;
        std::string rest;
        // Fields are split at white space, so a path cannot contain spaces. Reading into rest must
        // fail: "a.svg a.png 64 64 x" has a fifth field and is refused.
        if (!(fields >> job.input >> job.output >> job.width >> job.height) || (fields >> rest) ||
            job.width <= 0 || job.height <= 0 || job.width > 16384 || job.height > 16384) {
            error = "line " + std::to_string(number) + ": expected 'input output width height'";
            // Jobs from the lines before the bad one stay in the vector.
            return false;
        }
        jobs.push_back(job);
    }
    return true;
}

bool isUpToDate(const RenderJob& job) {
    struct stat in {};
    struct stat out {};
    // A missing input also counts as not up to date, so the job goes on to render, which reports
    // the problem.
    if (stat(job.input.c_str(), &in) != 0 || stat(job.output.c_str(), &out) != 0) {
        return false;
    }
    if (out.st_mtim.tv_sec != in.st_mtim.tv_sec) {
        return out.st_mtim.tv_sec > in.st_mtim.tv_sec;
    }
    // Equal times count as out of date: the order of the two writes is unknown, and rendering
    // again costs less than keeping a stale image.
    return out.st_mtim.tv_nsec > in.st_mtim.tv_nsec;
}

namespace {

struct GObjectUnref {
    void operator()(void* object) const { g_object_unref(object); }
};
struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDestroy {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// Takes over the error: the message is copied before g_error_free releases the memory it lives in.
std::string takeMessage(GError* error, const std::string& fallback) {
    if (error == nullptr) {
        return fallback;
    }
    std::string message = error->message;
    g_error_free(error);
    return message;
}

}  // namespace

std::string render(const RenderJob& job) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, GObjectUnref> handle(rsvg_handle_new_from_file(job.input.c_str(), &error));
    if (!handle) {
        return job.input + ": " + takeMessage(error, "cannot load");
    }
    std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.width, job.height));
    // cairo returns a surface in an error state rather than null, so the status has to be asked
    // for.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return job.output + ": cannot allocate the image";
    }
    std::unique_ptr<cairo_t, ContextDestroy> context(cairo_create(surface.get()));
    RsvgRectangle viewport{0, 0, static_cast<double>(job.width), static_cast<double>(job.height)};
    // The error pointer is still null here because loading succeeded; GLib requires that before it
    // is passed on again.
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        return job.input + ": " + takeMessage(error, "cannot render");
    }
    // Finishes any pending drawing before the pixels are read.
    cairo_surface_flush(surface.get());
    cairo_status_t status = cairo_surface_write_to_png(surface.get(), job.output.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        return job.output + ": " + cairo_status_to_string(status);
    }
    return "";
}
