// Compares a recorded call log with the expected one; on a difference, says
// where it is and shows the calls around it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "glrecorder/GlCall.h"

namespace quorvane {

// Walks the prefix the two logs share, then reports success or a failure message that shows the
// calls around the first difference.
inline ::testing::AssertionResult sameCalls(const glrecorder::CallLog& actual,
                                            const glrecorder::CallLog& expected) {
    const std::size_t common = std::min(actual.size(), expected.size());
    std::size_t first = 0;
    // The loop stops at the first unequal pair, or at the shorter log's length when one log is a
    // prefix of the other.
    while (first < common && actual[first] == expected[first]) {
        ++first;
    }
    // Both checks are needed: a log that is a strict prefix of the other passes the loop but fails
    // here, with first equal to its length.
    if (first == common && actual.size() == expected.size()) {
        return ::testing::AssertionSuccess();
    }
    constexpr std::size_t context = 3;
    // A window of up to three calls on each side; for example, first = 5 over logs of 10 and 8
    // calls gives from = 2 and to = min(9, 10) = 9.
    const std::size_t from = first > context ? first - context : 0;
    // The cap is the longer log's length, so rows past the shorter log print "(none)" on that side
    // instead of being cut off.
    const std::size_t to = std::min(first + context + 1, std::max(actual.size(), expected.size()));
    auto failure = ::testing::AssertionFailure();
    failure << actual.size() << " calls recorded, " << expected.size() << " expected; first difference at call "
            << first << "\n";
    for (std::size_t i = from; i < to; ++i) {
        failure << (i == first ? "> " : "  ") << "#" << i << "  recorded ";
        if (i < actual.size()) {
            failure << actual[i];
        } else {
            failure << "(none)";
        }
        failure << "\n" << (i == first ? "> " : "  ") << "#" << i << "  expected ";
        if (i < expected.size()) {
            failure << expected[i];
        } else {
            failure << "(none)";
        }
        failure << "\n";
    }
    return failure;
}

}  // namespace quorvane
