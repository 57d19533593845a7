#pragma once

#include <string>
#include <vector>

#include "WordTable.h"

namespace dictionary {

// Writes a fresh database at path (through a temporary file, so a failed run leaves no half-written file).
// Returns an error message, empty on success.
std::string writeDatabase(const std::string& path, const std::vector<WordRow>& words,
                          const std::vector<LetterRow>& letters);

}  // namespace dictionary
