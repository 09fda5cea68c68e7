// The members of f(x) for each x in turn, each kept at its first occurrence.
#pragma once

#include <algorithm>
#include <vector>

#include "board/Cell.h"

namespace quorvane {

template <typename Of>
auto distinctUnion(const std::vector<Cell>& xs, Of of) {
    decltype(of(Cell{})) touched;
    for (const Cell x : xs) {
        for (const auto& member : of(x)) {
            if (std::ranges::find(touched, member) == touched.end()) {
                touched.push_back(member);
            }
        }
    }
    return touched;
}

}  // namespace quorvane
