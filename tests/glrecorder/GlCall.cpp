/*
 * Implements comparison and printing of recorded calls, and the builders that produce the expected
 * GlCall values. Equality matches the name, then the argument count, then each argument by variant
 * alternative and value. Printing visits each argument with ArgPrinter, which names the known GL
 * and GLUT constants. Builders wrap integers in tagged types so each kind of argument lands in its
 * own alternative.
 */
#include "glrecorder/GlCall.h"

#include <GL/freeglut.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>

namespace glrecorder {

namespace {

bool sameArg(const Arg& a, const Arg& b) {
    // Different alternatives never match even with equal numbers, so int 7 and Pixels{7} differ.
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* x = std::get_if<float>(&a)) {
        // Bit comparison tells 0.0f from -0.0f and lets a NaN equal the same NaN, neither of which
        // float == does.
        return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

struct ArgPrinter {
    std::ostream& out;

    void operator()(GLenum mode) const {
        if (mode == GL_POLYGON) {
            out << "GL_POLYGON";
        } else if (mode == GL_QUADS) {
            out << "GL_QUADS";
        } else {
            out << "mode " << mode;
        }
    }
    void operator()(float x) const {
        std::array<char, 32> digits{};
        // With no format given, to_chars writes the shortest digits that read back as the same
        // float, which fits in the 32 chars.
        const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), x);
        out.write(digits.data(), result.ptr - digits.data());
    }
    // The int alternative holds a character code, so 65 prints as 'A'.
    void operator()(int c) const { out << '\'' << static_cast<char>(c) << '\''; }
    void operator()(Font f) const {
        out << (f.font == GLUT_STROKE_ROMAN ? "GLUT_STROKE_ROMAN" : "another font");
    }
    void operator()(Mask m) const {
        if (m.bits == GL_COLOR_BUFFER_BIT) {
            out << "GL_COLOR_BUFFER_BIT";
        } else {
            out << "mask " << m.bits;
        }
    }
    void operator()(Pixels p) const { out << p.count; }
    void operator()(DisplayMode m) const {
        if (m.bits == GLUT_DOUBLE) {
            out << "GLUT_DOUBLE";
        } else {
            out << "display mode " << m.bits;
        }
    }
    void operator()(const Text& t) const { out << '"' << t.text << '"'; }
    void operator()(Address a) const { out << a.pointer; }
    // The cast to const void* makes the stream print the address rather than a bool.
    void operator()(Callback c) const { out << "function " << reinterpret_cast<const void*>(c.function); }
};

}  // namespace

bool operator==(const GlCall& a, const GlCall& b) {
    if (a.name != b.name || a.args.size() != b.args.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.args.size(); ++i) {
        if (!sameArg(a.args[i], b.args[i])) {
            return false;
        }
    }
    return true;
}

std::ostream& operator<<(std::ostream& out, const GlCall& call) {
    out << call.name << '(';
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        if (i > 0) {
            out << ", ";
        }
        std::visit(ArgPrinter{out}, call.args[i]);
    }
    return out << ')';
}

// GLenum is unsigned, so a mode lands in the GLenum alternative and never equals a character code
// held as int.
GlCall begin(GLenum mode) { return {"glBegin", {mode}}; }
GlCall end() { return {"glEnd", {}}; }
GlCall color3f(float r, float g, float b) { return {"glColor3f", {r, g, b}}; }
GlCall vertex2f(float x, float y) { return {"glVertex2f", {x, y}}; }
GlCall translatef(float x, float y, float z) { return {"glTranslatef", {x, y, z}}; }
GlCall scalef(float x, float y, float z) { return {"glScalef", {x, y, z}}; }
GlCall loadIdentity() { return {"glLoadIdentity", {}}; }
GlCall lineWidth(float width) { return {"glLineWidth", {width}}; }
GlCall strokeCharacter(char c) {
    // The cast puts the character in the int alternative, the same one the recorded
    // glutStrokeCharacter stores.
    return {"glutStrokeCharacter", {Font{GLUT_STROKE_ROMAN}, static_cast<int>(c)}};
}

// A bare GLbitfield would fall into the GLenum alternative; Mask keeps a clear mask apart from a
// primitive mode.
GlCall clear(GLbitfield mask) { return {"glClear", {Mask{mask}}}; }
GlCall viewport(int x, int y, int width, int height) {
    return {"glViewport", {Pixels{x}, Pixels{y}, Pixels{width}, Pixels{height}}};
}
GlCall swapBuffers() { return {"glutSwapBuffers", {}}; }
GlCall postRedisplay() { return {"glutPostRedisplay", {}}; }
GlCall getModifiers() { return {"glutGetModifiers", {}}; }

// The pointers themselves are kept, so a match needs the very same argc and argv variables.
GlCall init(int* argc, char** argv) { return {"glutInit", {Address{argc}, Address{argv}}}; }
GlCall initDisplayMode(unsigned int mode) { return {"glutInitDisplayMode", {DisplayMode{mode}}}; }
GlCall createWindow(const std::string& title) { return {"glutCreateWindow", {Text{title}}}; }
GlCall reshapeWindow(int width, int height) { return {"glutReshapeWindow", {Pixels{width}, Pixels{height}}}; }
// Callback::of casts every signature to void(*)(), so callbacks match only by address.
GlCall displayFunc(void (*callback)()) { return {"glutDisplayFunc", {Callback::of(callback)}}; }
GlCall keyboardFunc(void (*callback)(unsigned char, int, int)) {
    return {"glutKeyboardFunc", {Callback::of(callback)}};
}
GlCall keyboardUpFunc(void (*callback)(unsigned char, int, int)) {
    return {"glutKeyboardUpFunc", {Callback::of(callback)}};
}
GlCall specialFunc(void (*callback)(int, int, int)) { return {"glutSpecialFunc", {Callback::of(callback)}}; }
GlCall specialUpFunc(void (*callback)(int, int, int)) { return {"glutSpecialUpFunc", {Callback::of(callback)}}; }
GlCall mouseFunc(void (*callback)(int, int, int, int)) { return {"glutMouseFunc", {Callback::of(callback)}}; }
GlCall reshapeFunc(void (*callback)(int, int)) { return {"glutReshapeFunc", {Callback::of(callback)}}; }

}  // namespace glrecorder
