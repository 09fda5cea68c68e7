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

// A primitive mode, a float, a character code, a stroke font, a buffer mask or
// a number of pixels.
using Arg = std::variant<GLenum, float, int, Font, Mask, Pixels>;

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

}  // namespace glrecorder
