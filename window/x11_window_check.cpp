#include "window/x11_window_check.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "window/x11_connection.h"
#include "runtime/core/lifecycle.h"

namespace display {

namespace {

const char* display_variable() {
    const char* name = std::getenv("DISPLAY");
    return name ? name : "";
}

// The attributes of the toolkit's display mode that the window asks for (GLUT_DOUBLE | GLUT_RGBA
// | GLUT_DEPTH): any colour depth, at least one bit of depth buffer.
bool has_window_visual(Display* display) {
    int attributes[] = {GLX_RGBA,         GLX_DOUBLEBUFFER, GLX_RED_SIZE,   1, GLX_GREEN_SIZE, 1,
                        GLX_BLUE_SIZE,    1,                GLX_DEPTH_SIZE, 1, None};
    XVisualInfo* visual = glXChooseVisual(display, DefaultScreen(display), attributes);
    if (!visual) return false;
    XFree(visual);
    return true;
}

// Connects to the display named by DISPLAY and asks for the OpenGL extension and a visual of the
// window's display mode (double-buffered RGBA with a depth buffer). The connection stays open
// when the window can be had, and is closed when it cannot.
WindowProblem probe_window() {
    const std::string name = display_variable();
    if (name.empty()) return WindowProblem::no_display_variable;
    prepare_x11();
    Display* display = XOpenDisplay(name.c_str());
    if (!display) return WindowProblem::cannot_connect;
    int error_base = 0, event_base = 0;
    WindowProblem problem = WindowProblem::none;
    if (!glXQueryExtension(display, &error_base, &event_base)) {
        problem = WindowProblem::no_glx;
    } else if (!has_window_visual(display)) {
        problem = WindowProblem::no_visual;
    }
    // A server whose last client leaves resets itself and turns new connections away meanwhile: the
    // check stays connected while the window's own connection is made, and for the process's life.
    if (problem != WindowProblem::none) XCloseDisplay(display);
    return problem;
}

}  // namespace

void require_window() {
    const WindowProblem problem = probe_window();
    if (problem != WindowProblem::none) report_window_problem(problem);
}

void report_window_problem(WindowProblem problem) {
    std::fprintf(stderr, "%s\n", window_problem_line(problem, display_variable()).c_str());
    rt::exit_process(1);
}

}  // namespace display
