#pragma once

#include <string>
#include <vector>

// One SVG to render into one PNG of a fixed pixel size.
struct RenderJob {
    std::string input;
    std::string output;
    int width = 0;
    int height = 0;
};

// Parses lines of "input.svg output.png width height"; blank lines and lines starting with '#' are skipped.
// Returns false and sets `error` on the first malformed line.
bool parseJobList(const std::string& text, std::vector<RenderJob>& jobs, std::string& error);

// True when the output exists and is newer than the input, so the job can be skipped.
bool isUpToDate(const RenderJob& job);

// Renders the job's SVG scaled to fit the pixel size and writes the PNG. Returns "" or an error message.
std::string render(const RenderJob& job);
