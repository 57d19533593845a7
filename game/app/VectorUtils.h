#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

// A new list of each element mapped by the function, order kept.
template <typename T, typename Function>
auto vectorMap(const std::vector<T>& items, Function function) {
    std::vector<std::decay_t<std::invoke_result_t<Function, const T&>>> mapped;
    mapped.reserve(items.size());
    for (const T& item : items)
        mapped.push_back(function(item));
    return mapped;
}

// A new list of the elements the predicate accepts, order kept.
template <typename T, typename Predicate>
std::vector<T> vectorFiltered(const std::vector<T>& items, Predicate predicate) {
    std::vector<T> kept;
    for (const T& item : items) {
        if (predicate(item))
            kept.push_back(item);
    }
    return kept;
}

// Keeps, in place, the elements the predicate accepts.
template <typename T, typename Predicate>
void vectorFilter(std::vector<T>& items, Predicate predicate) {
    items.erase(std::remove_if(items.begin(), items.end(), [&](const T& item) { return !predicate(item); }),
                items.end());
}

// Removes the first text equal to the given one; answers whether one was found.
inline bool vectorErase(std::vector<std::string>& items, const std::string& text) {
    auto found = std::find(items.begin(), items.end(), text);
    if (found == items.end())
        return false;
    items.erase(found);
    return true;
}
