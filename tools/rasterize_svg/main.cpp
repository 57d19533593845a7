// Renders SVGs to PNGs at given pixel sizes.
//   rasterize_svg INPUT.svg OUTPUT.png WIDTH HEIGHT
//   rasterize_svg --list JOBS.txt [--jobs N]   (lines of "input output width height"; up-to-date outputs
//   skipped)
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "RenderJob.h"

namespace {

// Returns the exit code, so main can end with "return usage()"; 2 sets a wrong command line apart
// from a failed render, which gives 1.
int usage() {
    std::fprintf(stderr,
                 "usage: rasterize_svg INPUT.svg OUTPUT.png WIDTH HEIGHT\n"
                 "       rasterize_svg --list JOBS.txt [--jobs N]\n");
    return 2;
}

// The workers share one counter, and each increment hands out an index exactly once, so no list
// entry is taken twice. A failed job does not stop the others; its message is kept and printed at
// the end.
int runAll(const std::vector<RenderJob>& jobs, unsigned threadCount) {
    std::atomic<size_t> next{0};
    std::atomic<int> rendered{0};
    std::mutex errorsMutex;
    std::vector<std::string> errors;
    auto worker = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            if (isUpToDate(jobs[i])) {
                continue;
            }
            // Rendering happens outside the lock, so threads wait for each other only while
            // storing a message.
            std::string error = render(jobs[i]);
            if (error.empty()) {
                ++rendered;
            } else {
                std::lock_guard lock(errorsMutex);
                errors.push_back(error);
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < threadCount; ++t) {
        threads.emplace_back(worker);
    }
    // After the joins no worker is left, so the errors can be read without the lock.
    for (auto& thread : threads) {
        thread.join();
    }
    for (const auto& error : errors) {
        std::fprintf(stderr, "rasterize_svg: %s\n", error.c_str());
    }
    // The middle figure is what remains: 10 jobs with 3 rendered and 1 failed leave 6 up to date.
    std::printf("rasterize_svg: %d rendered, %zu up to date, %zu failed\n", rendered.load(),
                jobs.size() - rendered.load() - errors.size(), errors.size());
    return errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Both forms can have four arguments, so the first one decides between a single render and a
    // list with --jobs.
    if (args.size() == 4 && args[0] != "--list") {
        // atoi gives 0 for text that is not a number, which the size check below turns into the
        // usage message. A single job is rendered even when its output is current.
        RenderJob job{args[0], args[1], std::atoi(args[2].c_str()), std::atoi(args[3].c_str())};
        if (job.width <= 0 || job.height <= 0) {
            return usage();
        }
        std::string error = render(job);
        if (!error.empty()) {
            std::fprintf(stderr, "rasterize_svg: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    // hardware_concurrency may return 0 when the count is unknown, and with no threads nothing
    // would be rendered.
    unsigned threadCount = std::max(1u, std::thread::hardware_concurrency());
    if (args.size() == 4 && args[2] == "--jobs") {
        // Raised to 1 before the cast, since a negative number would turn into a huge unsigned
        // one.
        threadCount = static_cast<unsigned>(std::max(1, std::atoi(args[3].c_str())));
    } else if (args.size() != 2) {
        return usage();
    }
    // Only two or four arguments get this far, so args[0] and args[1] both exist.
    if (args[0] != "--list") {
        return usage();
    }
    std::ifstream file(args[1]);
    if (!file) {
        std::fprintf(stderr, "rasterize_svg: cannot read %s\n", args[1].c_str());
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::vector<RenderJob> jobs;
    std::string error;
    // The whole list is parsed before any rendering, so one malformed line stops the run with no
    // image written.
    if (!parseJobList(text.str(), jobs, error)) {
        std::fprintf(stderr, "rasterize_svg: %s: %s\n", args[1].c_str(), error.c_str());
        return 1;
    }
    return runAll(jobs, threadCount);
}
