/*
 * Creates the game window with freeglut on the calling thread and stays in the toolkit's main loop
 * until that window closes. X11 is prepared first, then the toolkit is set up for a 640 x 400
 * double-buffered RGBA window with a depth buffer, and the process exits with code 1 when that
 * mode cannot be had. Once the window exists, its X11 display and drawable go to the
 * window-process, close-request and input helpers, and then GLEW is loaded.
 */
#include "display/glut_window.h"

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <GL/glx.h>

#include <string>

#include "display/x11_close_request.h"
#include "display/x11_connection.h"
#include "display/x11_keyboard_state.h"
#include "display/x11_window_identity.h"
#include "display/x11_window_input.h"
#include "runtime/core/lifecycle.h"
#include "runtime/core/message_box.h"

namespace display {

namespace {

bool framebuffer_objects = false;

// Clears to opaque black and swaps; as the only display callback set here, every redisplay shows
// an empty window.
void on_display() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glutSwapBuffers();
}

}  // namespace

GlutWindow::GlutWindow() { install_keyboard_state(); }

void GlutWindow::run(int argc, char** argv) {
    prepare_x11();
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
    glutInitWindowSize(640, 400);
    if (!glutGet(GLUT_DISPLAY_MODE_POSSIBLE)) rt::exit_process(1);
    // The main loop returns when the window is closed instead of the toolkit ending the process,
    // so run returns to its caller.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
    glutCreateWindow("Untitled");
    // The toolkit made the window's context current: its display and drawable are the window's.
    Display* toolkit_display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    set_window_process(toolkit_display, window);
    intercept_close_request(toolkit_display, window);
    start_window_input(window);
    // A failed GLEW load only raises an alert; the display callback and main loop still start.
    if (const GLenum status = glewInit(); status != GLEW_OK) {
        rt::alert(reinterpret_cast<const char*>(glewGetErrorString(status)));
    }
    framebuffer_objects = glewIsSupported("GL_EXT_framebuffer_object");
    glutDisplayFunc(on_display);
    glutMainLoop();
}

}  // namespace display
