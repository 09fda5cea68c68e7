/*
 * Registers a gtest global environment that creates one VirtualDisplay before the first test and
 * destroys it after the last, holding it in a function-local static that displayName also reads.
 */
#include "XvfbEnvironment.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>

#include "VirtualDisplay.h"

namespace quorvane::e2e {
namespace {

std::unique_ptr<VirtualDisplay>& server() {
    static std::unique_ptr<VirtualDisplay> instance;
    return instance;
}

class XvfbEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        try {
            server() = std::make_unique<VirtualDisplay>();
        } catch (const std::exception& e) {
            GTEST_FAIL() << e.what();
        }
    }

    void TearDown() override { server().reset(); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new XvfbEnvironment);

}  // namespace

const std::string& displayName() {
    static const std::string none;
    // Empty while no server runs, such as after a failed start.
    return server() ? server()->name() : none;
}

}  // namespace quorvane::e2e
