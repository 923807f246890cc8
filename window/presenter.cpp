#include "window/presenter.h"

#include <GL/glew.h>
#include <GL/freeglut.h>

#include "frames/display_frame.h"
#include "window/gl_state.h"
#include "window/hardware_images.h"
#include "window/window_requests_apply.h"
#include "frames/window_state/redisplay_interval.h"
#include "frames/window_state/slot_claims.h"
#include "frames/window_state/window_policy.h"
#include "frames/window_state/window_state.h"
#include "window/x11_window_placement.h"
#include "runtime/core/message_box.h"
#include "runtime/core/shared_flags.h"

namespace display {

namespace {

bool same_size(const DisplayFrame& a, const DisplayFrame& b) { return a.width == b.width && a.height == b.height; }

// Brings the screen texture up to the new frame: only the changed rectangles when the texture
// already holds the frame before it, else a new texture. Returns what changed, in frame pixels.
Damage update_screen_texture(const DisplayFrame* shown, const DisplayFrame& newest) {
    HardwareImage* texture = hardware_image(presenter.screen_texture);
    const bool in_place = shown && texture && texture->texture && texture->storage_kind == storage_exact &&
                          texture->width == newest.width && texture->height == newest.height && same_size(*shown, newest) &&
                          shown->pixels && newest.pixels;
    if (in_place) {
        const Damage change = frame_difference(shown->pixels, newest.pixels, newest.width, newest.height);
        for (int i = 0; i < change.count(); ++i) {
            update_texture_rect(*texture, newest.pixels, change[i].x1, change[i].y1, change[i].x2, change[i].y2);
        }
        return change;
    }
    if (presenter.screen_texture) free_hardware_img(presenter.screen_texture, 0);
    presenter.screen_texture =
        newest.pixels ? create_hardware_image(newest.width, newest.height, newest.pixels, 0) : 0;
    return Damage::whole();
}

// Without a window manager the toolkit's full screen moves the window by the offset a frame would
// have had, which puts it off the screen's corner, and leaving it keeps that place: here the
// window goes to the corner and back to where it was.
struct UnframedPlace {
    bool saved = false;
    int x = 0, y = 0;
};
UnframedPlace unframed_place;

void enter_fullscreen() {
    Display* display = glXGetCurrentDisplay();
    const bool framed = window_is_framed(display, glXGetCurrentDrawable());
    if (!framed) unframed_place = {true, glutGet(GLUT_WINDOW_X), glutGet(GLUT_WINDOW_Y)};
    glutFullScreen();
    if (!framed) glutPositionWindow(0, 0);
}

void leave_fullscreen() {
    if (!unframed_place.saved) return;
    glutPositionWindow(unframed_place.x, unframed_place.y);
    unframed_place.saved = false;
}

// The window policy with the window's shared fields; its toolkit actions are done here.
void run_window_policy(int32_t sw, int32_t sh) {
    WindowState& w = window_state;
    const int32_t request = w.fullscreen_request.load();
    PolicyState s{w.window_width.load(), w.window_height.load(), w.previous_window_width, w.previous_window_height,
                  w.resize_mode.load(), w.window_follows_screen.load(), w.fullscreen_mode.load(), request,
                  w.reshape_pending, w.last_screen_width, w.last_screen_height, w.screen_aspect, w.window_aspect_set,
                  w.window_scale};
    const PolicyActions actions = apply_window_policy(s, sw, sh);
    w.reshape_pending = s.reshape_pending;
    w.last_screen_width = s.last_screen_width;
    w.last_screen_height = s.last_screen_height;
    w.screen_aspect = s.screen_aspect;
    w.window_aspect_set = s.window_aspect_set;
    w.fullscreen_mode.store(s.fullscreen_mode);
    // A request made meanwhile by another thread stays for the next draw.
    int32_t taken = request;
    if (actions.request_taken) w.fullscreen_request.compare_exchange_strong(taken, fullscreen_none);
    if (actions.resize) glutReshapeWindow(actions.width, actions.height);
    if (actions.enter_fullscreen) enter_fullscreen();
    if (request == fullscreen_off && actions.request_taken && actions.resize) leave_fullscreen();
    if (actions.redisplay) glutPostRedisplay();
}

int32_t bars_image() {
    if (!presenter.bars_image) {
        static const uint32_t black = 0;
        presenter.bars_image = create_hardware_image(1, 1, &black, 0);
    }
    return presenter.bars_image;
}

// Draws the layers of the picture into the back buffer (where the scissor lets it).
void draw_layers() {
    set_render_target(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const int32_t sw = presenter.screen_width, sh = presenter.screen_height;
    HardwareImage* texture = hardware_image(presenter.screen_texture);
    if (!presenter.screen_texture) {
        rt::alert("Invalid software_screen_hardware_frame!!");
    } else if (!texture) {
        rt::alert("Invalid software_screen_hardware_frame!");
    } else {
        queue_textured_quad(0, 0, sw - 1, sh - 1, presenter.screen_texture, 0, 0, 0, texture->width - 1,
                            texture->height - 1, 0, gl.destination.smooth);
        flush_quads();
    }
    // The graphics layers (hardware images) have nothing to draw in this system.
    if (const auto bars = bar_rects(gl.destination, gl.draw_area_width, gl.draw_area_height)) {
        const int32_t black = bars_image();
        queue_window_quad(bars->first, black, {0, 0, 0, 0}, 0, 0);
        queue_window_quad(bars->second, black, {0, 0, 0, 0}, 0, 0);
        flush_quads();
    }
}

bool same_destination(const Destination& a, const Destination& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.smooth == b.smooth && a.bars == b.bars;
}

void draw_and_show(const Damage& change, bool whole) {
    const int32_t ww = gl.draw_area_width, wh = gl.draw_area_height;
    presenter.buffers.before_draw();
    Damage needed = whole ? Damage::whole() : presenter.buffers.needed(change);
    PixelRect rects[Damage::max_rects];
    int count = 0;
    if (!needed.whole_picture()) {
        for (int i = 0; i < needed.count(); ++i) {
            const PixelRect r = window_damage(gl.destination, needed[i], ww, wh);
            if (r.x2 >= r.x1) rects[count++] = r;
        }
    }
    if (needed.whole_picture()) {
        draw_layers();
    } else {
        glEnable(GL_SCISSOR_TEST);
        for (int i = 0; i < count; ++i) {
            glScissor(rects[i].x1, wh - 1 - rects[i].y2, rects[i].x2 - rects[i].x1 + 1, rects[i].y2 - rects[i].y1 + 1);
            draw_layers();
        }
        glDisable(GL_SCISSOR_TEST);
    }
    // While Pause holds the program the window keeps the picture it had.
    if (rt::flags.suspend_state.load() & 1) {
        presenter.held_back = true;
        presenter.buffers.forget();
        glFlush();
        return;
    }
    if (!presenter.buffers.show(change, rects, count, needed.whole_picture(), ww, wh)) {
        window_state.redraw_requested.store(1);
        glutPostRedisplay();
    }
}

// Cheap enough for every timer tick: a scan of the three slot states and a few flags.
bool presentation_due() {
    if (newer_frame_ready(frame_slots)) return true;
    // Without a frame on screen there is nothing to draw again.
    return shown_slot(frame_slots) &&
           (window_state.window_changed || window_state.fullscreen_request.load() != fullscreen_none ||
            window_state.redraw_requested.load() || window_exposed.load() ||
            (presenter.held_back && !(rt::flags.suspend_state.load() & 1)));
}

}  // namespace

void present_frame() {
    PresenterState& p = presenter;
    if (p.presenting) return;
    p.presenting = 1;

    DisplayFrame* shown = shown_slot(frame_slots);
    const int64_t shown_number = shown ? shown->number.load(std::memory_order_relaxed) : 0;
    DisplayFrame* newest = claim_newest_ready(frame_slots, shown_number);
    const bool fresh = newest != nullptr;
    Damage change = Damage::whole();
    if (fresh) {
        // Compared with the frame on screen before that one is let go.
        change = update_screen_texture(shown, *newest);
        free_older_slots(frame_slots, *newest);
    } else {
        newest = shown;
    }
    if (!newest) {
        p.presenting = 0;
        return;
    }

    const int64_t target = frame_slots.last_published_frame.load();
    const bool resumed = p.held_back && !(rt::flags.suspend_state.load() & 1);
    // Taken now: whatever happens below, this call answers them.
    const bool redraw_asked = (window_state.redraw_requested.exchange(0) | window_exposed.exchange(0)) != 0;
    const bool window_news = window_state.window_changed || window_state.fullscreen_request.load() != fullscreen_none ||
                             redraw_asked || resumed;
    // A dropped attempt publishes a number too, but changes nothing to draw.
    if ((!fresh || change.empty()) && !window_news) {
        p.last_presented_frame = target;
        p.presenting = 0;
        return;
    }

    p.screen_width = newest->width;
    p.screen_height = newest->height;
    const bool reshaped = window_state.window_changed != 0;
    window_state.window_changed = 0;
    if (reshaped) p.buffers.reshaped();
    run_window_policy(p.screen_width, p.screen_height);

    gl.draw_area_width = window_state.window_width.load();
    gl.draw_area_height = window_state.window_height.load();
    const auto destination = destination_rect({p.screen_width, p.screen_height, gl.draw_area_width,
                                               gl.draw_area_height, window_state.fullscreen_mode.load(),
                                               window_state.fullscreen_smooth.load(), window_state.resize_mode.load(),
                                               window_state.window_scale});
    if (!destination) {
        // No area to draw in: whatever comes next is drawn whole.
        p.back_unknown = true;
        p.last_presented_frame = target;
        p.presenting = 0;
        return;
    }
    gl.destination = *destination;
    window_state.scaled_width.store(destination->scaled_width);
    window_state.scaled_height.store(destination->scaled_height);

    const bool whole = p.back_unknown || reshaped || redraw_asked || resumed || !fresh || change.whole_picture() ||
                       !same_destination(*destination, p.last_destination) ||
                       gl.draw_area_width != p.last_window_width || gl.draw_area_height != p.last_window_height;
    p.last_destination = *destination;
    p.last_window_width = gl.draw_area_width;
    p.last_window_height = gl.draw_area_height;
    p.back_unknown = false;
    p.held_back = false;

    draw_and_show(change, whole);
    p.last_presented_frame = target;
    p.presenting = 0;
}

void arm_redisplay_timer(uint32_t after_ms) {
    if (presenter.timer_armed) return;
    presenter.timer_armed = true;
    glutTimerFunc(after_ms, redisplay_timer, 0);
}

void redisplay_timer(int /*value*/) {
    presenter.timer_armed = false;
    apply_window_requests();
    // A redisplay only when there is something to draw (the toolkit asks for one by itself on
    // exposes and reshapes).
    if (presentation_due()) glutPostRedisplay();
    // Ticking on only while something waits for a later turn of the loop: a position asked for
    // together with a move, or a first frame made before the window could be woken for it.
    // Otherwise new frames and requests wake the loop (wake_window).
    if (window_requests_waiting() || !shown_slot(frame_slots)) {
        arm_redisplay_timer(redisplay_interval_ms(window_state.display_rate.load()));
    }
}

void window_reshaped(int width, int height) {
    WindowState& w = window_state;
    w.resize_width.store(width);
    w.resize_height.store(height);
    w.resize_event.store(-1);
    w.previous_window_width = w.window_width.load();
    w.previous_window_height = w.window_height.load();
    w.window_width.store(width);
    w.window_height.store(height);
    w.reshape_pending = 0;
    w.window_changed = 1;
    set_gl_mode(0);
}

}  // namespace display
