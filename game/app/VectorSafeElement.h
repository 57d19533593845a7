#pragma once

#include <vector>

// The element at the index, clamped to the list; a bad index is reported to analytics ("less" or "more",
// the index as label). An empty list answers 0, reported as "empty".
float vectorSafeElement(const std::vector<float>& list, int index);
