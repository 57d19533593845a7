#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace engine {

// A sound may come in variants, so that a sound heard again and again is not the same every time:
// "tap.ogg" with "tap.2.ogg", "tap.3.ogg" ... beside it. The full paths of the file and its variants in
// that order, found through the file utilities; empty when the file itself is missing.
std::vector<std::string> soundVariantPaths(const std::string& file);

// Picks the variant of each play at random, never the one played just before.
class VariantPicker {
  public:
    size_t pick(size_t count);

  private:
    std::minstd_rand random_{20240521u};
    size_t last_ = 0;
};

}  // namespace engine
