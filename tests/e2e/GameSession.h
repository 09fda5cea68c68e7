// The fixture of the end-to-end tests: a fresh game process for every test, in
// a window on the shared Xvfb server, driven by real key and mouse events.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ExpectedPicture.h"
#include "GameWindow.h"
#include "Picture.h"

namespace quorvane::e2e {

inline const std::string gameTitle = "Quorvane 8*8";

// What is wrong with a picture, one line per fault; empty when it is right.
using PictureCheck = std::function<std::vector<std::string>(const Picture&)>;

class GameSession : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the game with these command-line arguments and finds its window.
    void launch(const std::vector<std::string>& arguments);

    GameWindow& window() { return *window_; }

    // Press and release of a key, by its X keysym name; nothing is waited for.
    void tap(const std::string& keysym, const std::string& heldModifier = "");

    // Polls the window until it shows the expected picture. On a timeout the
    // failure names what differs and a screenshot is saved.
    ::testing::AssertionResult shows(const ExpectedPicture& expected, Picture* shown = nullptr);
    // The same for any check; `what` names the awaited picture.
    ::testing::AssertionResult showsEventually(const PictureCheck& check, const std::string& what,
                                               Picture* shown = nullptr);

    // Waits for the game to end; success when it ends with exit status 0.
    ::testing::AssertionResult endsWithStatus0();

private:
    std::string saveScreenshot(const Picture& picture);

    std::unique_ptr<ChildProcess> game_;
    std::unique_ptr<GameWindow> window_;
    int screenshots_ = 0;
};

}  // namespace quorvane::e2e
