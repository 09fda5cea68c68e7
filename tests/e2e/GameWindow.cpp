/*
 * Opens a separate X connection to the game's display and finds the game's window among the root's
 * children by title. It places the window at (16, 16) and gives it the focus, then sends key and
 * button events with XTest and reads the window's pixels back. Every input call ends with XSync,
 * so the events have reached the server before it returns. capture turns each pixel into 8-bit RGB
 * through the image's channel masks; 32-bit least-significant-byte-first images take a direct
 * path. Waits retry every 5 ms for up to 20 s.
 */
#include "GameWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

namespace quorvane::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Used by every wait in this file: finding the window, its move and waitForSize.
constexpr auto windowTimeout = std::chrono::seconds(20);
constexpr auto pollInterval = std::chrono::milliseconds(5);
// Where the window is put: wholly inside the 1024x768 screen at every size the
// tests use.
constexpr int windowLeft = 16;
// click adds these to a window pixel to get the pointer's screen position, so the window must stay
// at this place.
constexpr int windowTop = 16;

// A window that goes away (the game quit) makes requests on it fail; the
// failure shows in the result of the request, so the error itself is ignored.
int ignoreError(Display*, XErrorEvent*) { return 0; }

// XFetchName returns a string that Xlib allocates and XFree releases; a window without a name
// gives the empty title.
std::string nameOf(Display* display, Window window) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) == 0 || name == nullptr) {
        return "";
    }
    std::string result = name;
    XFree(name);
    return result;
}

// Looks only at direct children of the root and takes the first one with the title that is also
// viewable; a mapped but unviewable or unmapped window with the same title is passed over.
std::optional<Window> findViewable(Display* display, const std::string& title) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return std::nullopt;
    }
    std::optional<Window> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (nameOf(display, children[i]) == title && XGetWindowAttributes(display, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable) {
            found = children[i];
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

// The condition is checked before the clock, so a condition that is already true returns at once;
// false comes only after the deadline has passed with the condition still false.
template <typename Condition>
bool pollUntil(Condition condition) {
    const auto deadline = Clock::now() + windowTimeout;
    while (!condition()) {
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(pollInterval);
    }
    return true;
}

// One colour channel of a TrueColor pixel, by the channel's mask.
class Channel {
public:
    // The shift is the number of zero bits below the mask, and the maximum is the mask shifted
    // down; mask 0xF800 gives shift 11 and maximum 31.
    explicit Channel(unsigned long mask)
        : mask_(mask), shift_(std::countr_zero(mask)), maximum_(static_cast<int>(mask >> shift_)) {}

    // The channel's value scaled to 0..255.
    int of(unsigned long pixel) const {
        const int value = static_cast<int>((pixel & mask_) >> shift_);
        // Scaling truncates: a 5-bit value of 16 becomes 16*255/31 = 131.
        return maximum_ == 255 ? value : value * 255 / maximum_;
    }

private:
    unsigned long mask_;
    int shift_;
    int maximum_;
};

}  // namespace

struct GameWindow::Connection {
    Display* display = nullptr;
    Window window = 0;

    // An unknown keysym name and a keysym with no key in the keyboard map both end as keycode 0
    // and throw.
    KeyCode code(const std::string& keysym) const {
        const KeySym sym = XStringToKeysym(keysym.c_str());
        const KeyCode keycode = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
        if (keycode == 0) {
            throw std::invalid_argument("no key for the keysym " + keysym);
        }
        return keycode;
    }
};

GameWindow::GameWindow(const std::string& displayName, const std::string& title) : x_(std::make_unique<Connection>()) {
    // Installed before any request, so that an error on a window that has gone away does not end
    // the test process through Xlib's default handler.
    XSetErrorHandler(ignoreError);
    x_->display = XOpenDisplay(displayName.c_str());
    if (x_->display == nullptr) {
        throw std::runtime_error("cannot open the display " + displayName);
    }
    Display* display = x_->display;
    std::optional<Window> window;
    // The assignment inside the lambda keeps the window found by the poll that succeeded.
    if (!pollUntil([&] { return (window = findViewable(display, title)).has_value(); })) {
        throw std::runtime_error("no viewable window titled \"" + title + "\" appeared");
    }
    x_->window = *window;

    // XSync sends the move; the new position is then polled for, because the attributes need not
    // show it at once.
    XMoveWindow(display, x_->window, windowLeft, windowTop);
    XSync(display, False);
    const bool moved = pollUntil([&] {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display, x_->window, &attributes) != 0 && attributes.x == windowLeft &&
               attributes.y == windowTop;
    });
    if (!moved) {
        throw std::runtime_error("the window did not move into the screen");
    }
    // XTest key events reach the window that has the focus, so the focus is set once the window is
    // in place.
    XSetInputFocus(display, x_->window, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
}

GameWindow::~GameWindow() {
    if (x_->display != nullptr) {
        XCloseDisplay(x_->display);
    }
}

std::string GameWindow::title() const { return nameOf(x_->display, x_->window); }

// A failed request, as for a destroyed window, gives {0, 0}, which capture treats as no picture.
WindowSize GameWindow::size() const {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(x_->display, x_->window, &attributes) == 0) {
        return {0, 0};
    }
    return {attributes.width, attributes.height};
}

bool GameWindow::waitForSize(WindowSize wanted) const {
    return pollUntil([&] { return size() == wanted; });
}

// Order: modifier down, key down, key up, modifier up, so the key is seen with the modifier held.
// An unknown key or modifier name throws before any event is sent.
void GameWindow::tap(const std::string& keysym, const std::string& heldModifier) const {
    Display* display = x_->display;
    const KeyCode key = x_->code(keysym);
    if (!heldModifier.empty()) {
        XTestFakeKeyEvent(display, x_->code(heldModifier), True, CurrentTime);
    }
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    if (!heldModifier.empty()) {
        XTestFakeKeyEvent(display, x_->code(heldModifier), False, CurrentTime);
    }
    XSync(display, False);
}

void GameWindow::press(const std::string& keysym) const {
    XTestFakeKeyEvent(x_->display, x_->code(keysym), True, CurrentTime);
    XSync(x_->display, False);
}

void GameWindow::release(const std::string& keysym) const {
    XTestFakeKeyEvent(x_->display, x_->code(keysym), False, CurrentTime);
    XSync(x_->display, False);
}

void GameWindow::click(int button, PixelPoint at) const {
    Display* display = x_->display;
    // The pointer moves in screen coordinates, so the window's fixed position is added to the
    // window pixel.
    XTestFakeMotionEvent(display, DefaultScreen(display), windowLeft + at.x, windowTop + at.y, CurrentTime);
    XTestFakeButtonEvent(display, static_cast<unsigned int>(button), True, CurrentTime);
    XTestFakeButtonEvent(display, static_cast<unsigned int>(button), False, CurrentTime);
    XSync(display, False);
}

void GameWindow::resize(WindowSize size) const {
    // Only sends the request; waitForSize confirms the new size.
    XResizeWindow(x_->display, x_->window, static_cast<unsigned int>(size.width),
                  static_cast<unsigned int>(size.height));
    XSync(x_->display, False);
}

std::optional<Picture> GameWindow::capture() const {
    Display* display = x_->display;
    const WindowSize s = size();
    // A zero size means the attributes request failed, so there is no picture to read.
    if (s.width == 0 || s.height == 0) {
        return std::nullopt;
    }
    XImage* image = XGetImage(display, x_->window, 0, 0, static_cast<unsigned int>(s.width),
                              static_cast<unsigned int>(s.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return std::nullopt;
    }
    // Without masks for the three channels, a pixel cannot be split into red, green and blue.
    if (image->red_mask == 0 || image->green_mask == 0 || image->blue_mask == 0) {
        XDestroyImage(image);
        throw std::runtime_error("the window's pixels are not TrueColor");
    }
    const Channel red(image->red_mask);
    const Channel green(image->green_mask);
    const Channel blue(image->blue_mask);
    // With 32 bits per pixel in least-significant-byte order, each pixel is copied out as one
    // 32-bit word; other layouts go through XGetPixel.
    const bool packed = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
    std::vector<Rgb> pixels(static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height));
    auto next = pixels.begin();
    for (int y = 0; y < s.height; ++y) {
        // Rows lie bytes_per_line apart, which can be more than width times bytes per pixel.
        const char* row = image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
        for (int x = 0; x < s.width; ++x) {
            // XGetPixel reads every layout; the usual one is read directly.
            unsigned long pixel = 0;
            if (packed) {
                std::uint32_t word = 0;
                std::memcpy(&word, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof word);
                pixel = word;
            } else {
                pixel = XGetPixel(image, x, y);
            }
            *next++ = {red.of(pixel), green.of(pixel), blue.of(pixel)};
        }
    }
    XDestroyImage(image);
    return Picture(s.width, s.height, std::move(pixels));
}

}  // namespace quorvane::e2e
