// The text form of a list: "[", the items with "," between each two, "]".
#pragma once

#include <string>
#include <vector>

namespace quorvane {

template <typename T, typename ItemText>
std::string listText(const std::vector<T>& items, ItemText itemText) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += ",";
        }
        text += itemText(items[i]);
    }
    return text + "]";
}

}  // namespace quorvane
