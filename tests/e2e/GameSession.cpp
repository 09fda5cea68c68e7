/*
 * Runs the game binary as a child process on the test display and waits for the expected pictures
 * by polling window captures. launch starts the process and then attaches a GameWindow; TearDown
 * releases the window first, then the process. showsEventually captures every 5 ms until a check
 * finds no differences, and fails early when the game has ended. On a timeout it reports the
 * differences of the last capture and saves a screenshot. endsWithStatus0 only waits for the
 * process to exit.
 */
#include "GameSession.h"

#include <sys/wait.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <sstream>
#include <thread>

#include "XvfbEnvironment.h"

namespace quorvane::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Generous, for a loaded machine: a frame normally shows within milliseconds.
constexpr auto pictureTimeout = std::chrono::seconds(15);
constexpr auto exitTimeout = std::chrono::seconds(15);
constexpr auto pollInterval = std::chrono::milliseconds(5);
// Limits the differences listed in a failure; with 30 differences, 12 are listed followed by "...
// and 18 more".
constexpr std::size_t differencesShown = 12;

std::string listed(const std::vector<std::string>& differences) {
    std::ostringstream text;
    for (std::size_t i = 0; i < differences.size() && i < differencesShown; ++i) {
        text << "\n  " << differences[i];
    }
    if (differences.size() > differencesShown) {
        text << "\n  ... and " << differences.size() - differencesShown << " more";
    }
    return text.str();
}

}  // namespace

void GameSession::SetUp() { launch({}); }

void GameSession::TearDown() {
    // The window's X connection is closed before ChildProcess's destructor ends the game.
    window_.reset();
    game_.reset();
}

void GameSession::launch(const std::vector<std::string>& arguments) {
    // ASSERT_ returns only from launch, so callers notice a failure through HasFatalFailure.
    ASSERT_FALSE(displayName().empty()) << "no X server to run the game on";
    std::vector<std::string> argv{QUORVANE_GAME_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // The game inherits the test's environment with the display and LIBGL_ALWAYS_SOFTWARE=1 set on
    // top, which selects software GL rendering.
    game_ = std::make_unique<ChildProcess>(ProcessOptions{
        argv,
        {"DISPLAY=" + displayName(), "LIBGL_ALWAYS_SOFTWARE=1"},
        "",
        -1,
    });
    try {
        window_ = std::make_unique<GameWindow>(displayName(), gameTitle);
    } catch (const std::exception& e) {
        // A zero timeout only asks whether the game has already ended, so the failure can say why
        // no window appeared.
        const auto status = game_->waitForExit(std::chrono::milliseconds(0));
        FAIL() << e.what() << (status ? "; the game ended with " + describeWaitStatus(*status) : "");
    }
}

void GameSession::tap(const std::string& keysym, const std::string& heldModifier) {
    window_->tap(keysym, heldModifier);
}

::testing::AssertionResult GameSession::shows(const ExpectedPicture& expected, Picture* shown) {
    const Cell cursor = expected.cursor();
    return showsEventually([&](const Picture& p) { return expected.differencesFrom(p); },
                           "the board with the cursor on " + toText(cursor), shown);
}

::testing::AssertionResult GameSession::showsEventually(const PictureCheck& check, const std::string& what,
                                                        Picture* shown) {
    // After a fatal failure there may be no window to capture, so no polling is done.
    if (HasFatalFailure()) {
        return ::testing::AssertionFailure() << "not waited for " << what << " after the failure above";
    }
    const auto deadline = Clock::now() + pictureTimeout;
    std::optional<Picture> last;
    // Reported when no capture succeeded before the deadline.
    std::vector<std::string> differences{"no picture could be read"};
    while (Clock::now() < deadline) {
        if (!game_->running()) {
            // running() has just reaped the process, so this returns the stored status at once.
            const auto status = game_->waitForExit(std::chrono::milliseconds(0));
            return ::testing::AssertionFailure()
                   << "the game ended with " << describeWaitStatus(*status) << " while the window should show "
                   << what;
        }
        if (auto picture = window_->capture()) {
            differences = check(*picture);
            if (differences.empty()) {
                if (shown != nullptr) {
                    *shown = *picture;
                }
                return ::testing::AssertionSuccess();
            }
            // Kept for the screenshot; differences belongs to this same capture.
            last = std::move(picture);
        }
        std::this_thread::sleep_for(pollInterval);
    }
    auto failure = ::testing::AssertionFailure();
    failure << "the window did not show " << what << " within " << pictureTimeout.count() << " s";
    if (last) {
        failure << "; screenshot: " << saveScreenshot(*last);
    }
    return failure << listed(differences);
}

::testing::AssertionResult GameSession::endsWithStatus0() {
    const auto status = game_->waitForExit(exitTimeout);
    if (!status) {
        return ::testing::AssertionFailure() << "the game still runs after " << exitTimeout.count() << " s";
    }
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
        return ::testing::AssertionFailure() << "the game ended with " << describeWaitStatus(*status);
    }
    return ::testing::AssertionSuccess();
}

std::string GameSession::saveScreenshot(const Picture& picture) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Numbered per fixture, so several timeouts in one test write separate files in the current
    // directory, such as PlayTest.RStartsANewGame-1.ppm and then -2.ppm.
    const std::string path = std::string(test->test_suite_name()) + "." + test->name() + "-" +
                             std::to_string(++screenshots_) + ".ppm";
    writePpm(picture, path);
    return std::filesystem::absolute(path).string();
}

}  // namespace quorvane::e2e
