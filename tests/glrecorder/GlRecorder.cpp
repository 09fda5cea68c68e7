/*
 * Defines C-linkage versions of the GL and GLUT functions that append a GlCall to one process-wide
 * log and draw nothing. record clears the log, runs draw and returns a copy of it. recordedCount
 * and recorded read the log as it stands, so calls made after record returns keep adding to it
 * until the next record.
 */
#include "glrecorder/GlRecorder.h"

#include <GL/freeglut.h>
#include <GL/gl.h>

#include <utility>

namespace glrecorder {

namespace {

CallLog& log() {
    // Created on first use, whether record or an entry point touches it first.
    static CallLog calls;
    return calls;
}

void add(GlCall call) { log().push_back(std::move(call)); }

}  // namespace

CallLog record(const std::function<void()>& draw) {
    log().clear();
    draw();
    return log();
}

std::size_t recordedCount() { return log().size(); }

const CallLog& recorded() { return log(); }

}  // namespace glrecorder

// The entry points, with the signatures of the system headers above.
extern "C" {

// Gives the symbol behind GLUT_STROKE_ROMAN a definition here, so the strokeCharacter builder and
// the recorded glutStrokeCharacter see the same font pointer.
void* glutStrokeRoman = nullptr;

void glBegin(GLenum mode) { glrecorder::add(glrecorder::begin(mode)); }
void glEnd() { glrecorder::add(glrecorder::end()); }
void glColor3f(GLfloat r, GLfloat g, GLfloat b) { glrecorder::add(glrecorder::color3f(r, g, b)); }
void glVertex2f(GLfloat x, GLfloat y) { glrecorder::add(glrecorder::vertex2f(x, y)); }
void glTranslatef(GLfloat x, GLfloat y, GLfloat z) { glrecorder::add(glrecorder::translatef(x, y, z)); }
void glScalef(GLfloat x, GLfloat y, GLfloat z) { glrecorder::add(glrecorder::scalef(x, y, z)); }
void glLoadIdentity() { glrecorder::add(glrecorder::loadIdentity()); }
void glLineWidth(GLfloat width) { glrecorder::add(glrecorder::lineWidth(width)); }
// Font and character are stored as passed, so they equal strokeCharacter's Font and int only for
// GLUT_STROKE_ROMAN and the same code.
void glutStrokeCharacter(void* font, int character) {
    glrecorder::add({"glutStrokeCharacter", {glrecorder::Font{font}, character}});
}
void glClear(GLbitfield mask) { glrecorder::add(glrecorder::clear(mask)); }
// GLint and GLsizei go into Pixels, the same alternative the viewport builder expects.
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    glrecorder::add(glrecorder::viewport(x, y, width, height));
}
void glutSwapBuffers() { glrecorder::add(glrecorder::swapBuffers()); }
void glutPostRedisplay() { glrecorder::add(glrecorder::postRedisplay()); }
int glutGetModifiers() {
    // Records the query and returns 0, with no modifier bits set.
    glrecorder::add(glrecorder::getModifiers());
    return 0;
}

void glutInit(int* argc, char** argv) { glrecorder::add(glrecorder::init(argc, argv)); }
void glutInitDisplayMode(unsigned int mode) { glrecorder::add(glrecorder::initDisplayMode(mode)); }
int glutCreateWindow(const char* title) {
    // The C title is copied into the Text argument, so the pointer need not outlive the call.
    glrecorder::add(glrecorder::createWindow(title));
    return 1;
}
void glutReshapeWindow(int width, int height) { glrecorder::add(glrecorder::reshapeWindow(width, height)); }
void glutDisplayFunc(void (*callback)()) { glrecorder::add(glrecorder::displayFunc(callback)); }
void glutKeyboardFunc(void (*callback)(unsigned char, int, int)) {
    glrecorder::add(glrecorder::keyboardFunc(callback));
}
void glutKeyboardUpFunc(void (*callback)(unsigned char, int, int)) {
    glrecorder::add(glrecorder::keyboardUpFunc(callback));
}
void glutSpecialFunc(void (*callback)(int, int, int)) { glrecorder::add(glrecorder::specialFunc(callback)); }
void glutSpecialUpFunc(void (*callback)(int, int, int)) { glrecorder::add(glrecorder::specialUpFunc(callback)); }
void glutMouseFunc(void (*callback)(int, int, int, int)) { glrecorder::add(glrecorder::mouseFunc(callback)); }
void glutReshapeFunc(void (*callback)(int, int)) { glrecorder::add(glrecorder::reshapeFunc(callback)); }

}  // extern "C"
