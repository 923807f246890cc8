#include "window/glut_window.h"

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <GL/glxew.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "window/display_failure_lines.h"
#include "window/gl_state.h"
#include "window/presenter.h"
#include "frames/window_state/fullscreen_cycle.h"
#include "frames/window_state/redisplay_interval.h"
#include "frames/window_state/window_scale.h"
#include "frames/window_state/window_state.h"
#include "window/x11_close_request.h"
#include "window/x11_connection.h"
#include "window/x11_exposures.h"
#include "window/x11_frame_wakeup.h"
#include "window/x11_keyboard_state.h"
#include "window/x11_window_check.h"
#include "window/x11_window_identity.h"
#include "window/x11_window_input.h"
#include "window/x11_work_area.h"
#include "runtime/core/message_box.h"
#include "runtime/core/window_hooks.h"

namespace display {

namespace {

std::string initial_title() {
    if (!window_requests.title_set.load()) return "Untitled";
    window_requests.title_changed.store(0);
    std::lock_guard lock(window_requests.mutex);
    return window_requests.title;
}

}  // namespace

GlutWindow::GlutWindow(WindowStart start) : start_(start) { install_keyboard_state(); }

void GlutWindow::run(int argc, char** argv) {
    prepare_x11();
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
    // The program's first screen is 640 x 400 until it says otherwise.
    constexpr int32_t first_width = 640, first_height = 400;
    int32_t scale = std::clamp<int32_t>(start_.scale, 1, max_window_scale);
    if (start_.scale_auto) {
        const WorkArea area = screen_work_area();
        scale = largest_fitting_scale(area.width, area.height, first_width, first_height);
    }
    window_state.window_scale = scale;
    // Taken at the first draw after the window's first reshape.
    if (start_.fullscreen) window_state.fullscreen_request.store(fullscreen_square);
    const int32_t width = first_width * scale, height = first_height * scale;
    glutInitWindowSize(width, height);
    // Centred on the desktop: without a window manager nobody else places the window, and the
    // toolkit would leave it a pixel off the screen's corner.
    glutInitWindowPosition(std::max(0, (glutGet(GLUT_SCREEN_WIDTH) - width) / 2),
                           std::max(0, (glutGet(GLUT_SCREEN_HEIGHT) - height) / 2));
    // require_window found the mode possible before the threads started; only a server changed
    // since then gets here.
    if (!glutGet(GLUT_DISPLAY_MODE_POSSIBLE)) report_window_problem(WindowProblem::no_visual);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
    glutCreateWindow(initial_title().c_str());
    window_state.window_created.store(1);
    if (const GLenum status = glewInit(); status != GLEW_OK) {
        rt::alert(reinterpret_cast<const char*>(glewGetErrorString(status)));
    }
    gl.framebuffer_ext = glewIsSupported("GL_EXT_framebuffer_object") ? 1 : 0;
    // The toolkit made the window's context current: its display and drawable are the window's.
    Display* toolkit_display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    set_window_process(toolkit_display, window);
    set_window_class_and_icon(toolkit_display, window);
    intercept_close_request(toolkit_display, window);
    watch_exposures(toolkit_display, window);
    start_frame_wakeups(window);
    // Before the input thread starts, which reads the hook.
    rt::window_hooks.toggle_fullscreen_key = toggle_fullscreen_key;
    start_window_input(window);
    presenter.buffers.init(toolkit_display, window);
    glutDisplayFunc(present_frame);
    glutTimerFunc(redisplay_first_ms, redisplay_timer, 0);
    glutReshapeFunc(window_reshaped);
    glutMainLoop();
}

}  // namespace display
