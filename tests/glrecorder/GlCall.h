// One recorded OpenGL or GLUT call, and builders for the calls a test expects.
#pragma once

#include <GL/gl.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace glrecorder {

struct Font {
    const void* font;

    friend bool operator==(const Font&, const Font&) = default;
};

// The buffers that glClear clears.
struct Mask {
    GLbitfield bits;

    friend bool operator==(const Mask&, const Mask&) = default;
};

// A position or a size in window pixels.
struct Pixels {
    int count;

    friend bool operator==(const Pixels&, const Pixels&) = default;
};

// GLUT's display mode bits.
struct DisplayMode {
    unsigned int bits;

    friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

// The window title.
struct Text {
    std::string text;

    friend bool operator==(const Text&, const Text&) = default;
};

// A pointer handed over as it is, such as glutInit's &argc and argv.
struct Address {
    const void* pointer;

    friend bool operator==(const Address&, const Address&) = default;
};

// A callback registered with GLUT, kept as a plain function pointer: two are
// equal when they are the same function.
struct Callback {
    void (*function)();

    template <typename Function>
    static Callback of(Function* function) {
        return {reinterpret_cast<void (*)()>(function)};
    }

    friend bool operator==(const Callback&, const Callback&) = default;
};

// A primitive mode, a float, a character code, a stroke font, a buffer mask, a
// number of pixels, a display mode, a title, a pointer or a callback.
using Arg = std::variant<GLenum, float, int, Font, Mask, Pixels, DisplayMode, Text, Address, Callback>;

struct GlCall {
    std::string name;
    std::vector<Arg> args;
};

using CallLog = std::vector<GlCall>;

// The same function with the same arguments; floats are equal only when
// their bit patterns are.
bool operator==(const GlCall& a, const GlCall& b);

// "glVertex2f(0.34641016, -0.51)": each float in the shortest digits that
// read back as exactly that float.
std::ostream& operator<<(std::ostream& out, const GlCall& call);

GlCall begin(GLenum mode);
GlCall end();
GlCall color3f(float r, float g, float b);
GlCall vertex2f(float x, float y);
GlCall translatef(float x, float y, float z);
GlCall scalef(float x, float y, float z);
GlCall loadIdentity();
GlCall lineWidth(float width);
// In GLUT's Roman stroke font.
GlCall strokeCharacter(char c);
GlCall clear(GLbitfield mask);
GlCall viewport(int x, int y, int width, int height);
GlCall swapBuffers();
GlCall postRedisplay();
GlCall getModifiers();

// The start-up: GLUT, the window and the registration of the callbacks.
GlCall init(int* argc, char** argv);
GlCall initDisplayMode(unsigned int mode);
GlCall createWindow(const std::string& title);
GlCall reshapeWindow(int width, int height);
GlCall displayFunc(void (*callback)());
GlCall keyboardFunc(void (*callback)(unsigned char, int, int));
GlCall keyboardUpFunc(void (*callback)(unsigned char, int, int));
GlCall specialFunc(void (*callback)(int, int, int));
GlCall specialUpFunc(void (*callback)(int, int, int));
GlCall mouseFunc(void (*callback)(int, int, int, int));
GlCall reshapeFunc(void (*callback)(int, int));

}  // namespace glrecorder
