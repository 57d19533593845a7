#pragma once

#include <string>

// Reports a state that should not happen ("ImpossibleError"); the caller carries on with a safe value.
void reportWordsFault(const std::string& action, const std::string& label);
