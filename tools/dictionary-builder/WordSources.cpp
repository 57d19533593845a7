#include "WordSources.h"

#include <algorithm>
#include <fstream>

namespace dictionary {

std::optional<std::vector<std::string>> readWordList(const std::string& path, ListFormat format) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::string> entries;
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        const bool countLine = first && format == ListFormat::hunspell;
        first = false;
        if (countLine)
            continue;
        if (format == ListFormat::hunspell)
            line.resize(std::min(line.size(), line.find_first_of("/\t ")));
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        // A leading byte-order mark would hide the first word.
        if (entries.empty() && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);
        if (!line.empty())
            entries.push_back(line);
    }
    if (in.bad())
        return std::nullopt;
    return entries;
}

}  // namespace dictionary
