// The game's window as the tests see it through their own X connection:
// found by its title, moved into the screen and given the keyboard; real input
// events sent with the XTest extension; pixels read back.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Picture.h"

namespace quorvane::e2e {

struct WindowSize {
    int width;
    int height;

    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

class GameWindow {
public:
    // Waits for a viewable top-level window with this title, moves it to a place
    // where it lies wholly on the screen and gives it the input focus. Throws
    // std::runtime_error when no such window appears in time.
    GameWindow(const std::string& displayName, const std::string& title);
    ~GameWindow();

    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    std::string title() const;
    WindowSize size() const;
    // Polls until the window has this size; false after a timeout.
    bool waitForSize(WindowSize wanted) const;

    // Press and release of a key named by its X keysym name ("space", "Left",
    // "q", "F1", ...), with a modifier key held around it when one is named.
    void tap(const std::string& keysym, const std::string& heldModifier = "") const;
    // Only the press, or only the release.
    void press(const std::string& keysym) const;
    void release(const std::string& keysym) const;
    // Press and release of a mouse button with the pointer at a window pixel.
    void click(int button, PixelPoint at) const;
    void resize(WindowSize size) const;

    // The window's pixels; nothing if they cannot be read (the window is gone).
    std::optional<Picture> capture() const;

private:
    struct Connection;
    std::unique_ptr<Connection> x_;
};

}  // namespace quorvane::e2e
