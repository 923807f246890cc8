/*
 * Shows the runtime's message boxes as X11 dialogs. show opens a connection for each call and
 * loads a font, falling back to the stderr backend when either fails. DialogWindow then lays out
 * the text and buttons with that font's metrics, creates a centred fixed-size window and labels it
 * for the window manager. run maps it and feeds each event through handle into the
 * DialogController until the controller or a shutdown yields an answer. The dialog's GC and window
 * are released before the font.
 */
#include "window/x11_message_box.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <cstdint>
#include <optional>
#include <string>

#include "window/dialog_keysyms.h"
#include "window/dialog_layout.h"
#include "window/text_encoding.h"
#include "window/x11_connection.h"
#include "window/x11_window_identity.h"
#include "runtime/core/shared_flags.h"

namespace display {

namespace {

// Fonts tried in order; "fixed" is built into every X server.
constexpr const char* font_names[] = {"-*-helvetica-medium-r-normal--12-*-*-*-p-*-iso8859-1", "fixed"};

// While a dialog waits it also watches for the process shutting down, this often.
constexpr int shutdown_poll_ms = 100;

// Pixel values in the order the constructor allocates them: background, text, face, pressed_face,
// border, focus.
struct Palette {
    unsigned long background, text, face, pressed_face, border, focus;
};

// Widens each 8-bit channel to X's 16 bits by multiplying by 0x101, so 0xF0 becomes 0xF0F0 and
// 0xFF becomes 0xFFFF; when XAllocColor fails the screen's black pixel is used instead.
unsigned long allocate_color(Display* display, Colormap colormap, uint32_t rgb) {
    XColor color{};
    color.red = static_cast<unsigned short>(((rgb >> 16) & 0xFF) * 0x101);
    color.green = static_cast<unsigned short>(((rgb >> 8) & 0xFF) * 0x101);
    color.blue = static_cast<unsigned short>((rgb & 0xFF) * 0x101);
    color.flags = DoRed | DoGreen | DoBlue;
    return XAllocColor(display, colormap, &color) ? color.pixel : BlackPixel(display, DefaultScreen(display));
}

// With only_if_exists False the atom is created if the server does not know it yet.
Atom atom(Display* display, const char* name) { return XInternAtom(display, name, False); }

// Stores a single ATOM value in format 32, which Xlib reads from the Atom (a long).
void set_atom_property(Display* display, Window window, const char* property, const char* value) {
    const Atom value_atom = atom(display, value);
    XChangeProperty(display, window, atom(display, property), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value_atom), 1);
}

// The properties are typed UTF8_STRING, so the Latin-1 text is converted first and its UTF-8 byte
// count is passed as the length.
void set_utf8_property(Display* display, Window window, const char* property, std::string_view latin1) {
    const std::string utf8 = latin1_to_utf8(latin1);
    XChangeProperty(display, window, atom(display, property), atom(display, "UTF8_STRING"), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
}

// One dialog on screen: its window, drawing resources and answer.
class DialogWindow {
public:
    // layout_ is computed in the initialiser list through metrics(), which reads font_; this works
    // only because font_ is declared before layout_.
    DialogWindow(Display* display, XFontStruct* font, const rt::MessageBoxRequest& request)
        : display_(display), font_(font), controller_(request.buttons),
          layout_(layout_dialog(request.text, request.buttons, metrics())) {
        const int screen = DefaultScreen(display_);
        const Colormap colormap = DefaultColormap(display_, screen);
        palette_ = {allocate_color(display_, colormap, 0xF0F0F0), allocate_color(display_, colormap, 0x000000),
                    allocate_color(display_, colormap, 0xE1E1E1), allocate_color(display_, colormap, 0xCCE4F7),
                    allocate_color(display_, colormap, 0xADADAD), allocate_color(display_, colormap, 0x0078D7)};
        // Centres the dialog: a 400-pixel layout on a 1920-pixel screen gives x = 760; a layout
        // wider than the screen gives a negative x.
        const int x = (DisplayWidth(display_, screen) - layout_.width) / 2;
        const int y = (DisplayHeight(display_, screen) - layout_.height) / 2;
        window_ = XCreateSimpleWindow(display_, RootWindow(display_, screen), x, y, static_cast<unsigned>(layout_.width),
                                      static_cast<unsigned>(layout_.height), 1, palette_.border, palette_.background);
        gc_ = XCreateGC(display_, window_, 0, nullptr);
        XSetFont(display_, gc_, font_->fid);
        // The names, hints and protocols are set before run() maps the window, so the window
        // manager has them when the window first appears.
        describe(request, x, y);
        // StructureNotifyMask brings MapNotify and VisibilityChangeMask brings VisibilityNotify,
        // both of which handle answers.
        XSelectInput(display_, window_,
                     ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask |
                         VisibilityChangeMask);
    }

    // The flush makes the server remove the window now rather than at the next request on this
    // connection.
    ~DialogWindow() {
        XFreeGC(display_, gc_);
        XDestroyWindow(display_, window_);
        XFlush(display_);
    }

    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    // Shows the dialog and waits for its answer, handing the keyboard focus back afterwards.
    rt::MessageBoxAnswer run() {
        // The focus is recorded before mapping so it can be handed back once the dialog is
        // answered.
        Window previous_focus = None;
        int previous_revert = RevertToPointerRoot;
        XGetInputFocus(display_, &previous_focus, &previous_revert);
        XMapRaised(display_, window_);
        XFlush(display_);

        std::optional<rt::MessageBoxAnswer> answer;
        // Each pass drains the queued events, then sleeps in poll on the connection's socket for
        // at most shutdown_poll_ms; incoming data ends the sleep early, so exit_requested is
        // checked at least every 100 ms.
        while (!answer) {
            // A shutdown that begins meanwhile must not wait for somebody to answer.
            if (rt::flags.exit_requested.load(std::memory_order_relaxed) != 0) {
                answer = controller_.close_requested();
                break;
            }
            // Stops at the first answer, leaving any later events unread.
            while (!answer && XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                answer = handle(event);
            }
            if (!answer) {
                pollfd connection{ConnectionNumber(display_), POLLIN, 0};
                poll(&connection, 1, shutdown_poll_ms);
            }
        }

        Window focus = None;
        int revert = 0;
        XGetInputFocus(display_, &focus, &revert);
        // Focus is restored only while the dialog still holds it, so a window the user has since
        // focused keeps its focus.
        if (focus == window_) XSetInputFocus(display_, previous_focus, previous_revert, CurrentTime);
        return *answer;
    }

private:
    // The width function captures the font pointer, so the font must stay loaded while the layout
    // is computed.
    TextMetrics metrics() const {
        return {font_->ascent, font_->descent, [font = font_](std::string_view text) {
                    return XTextWidth(font, text.data(), static_cast<int>(text.size()));
                }};
    }

    void describe(const rt::MessageBoxRequest& request, int x, int y) {
        // XStoreName needs a NUL-terminated string, so the title is copied; WM_NAME receives the
        // Latin-1 bytes as they are, _NET_WM_NAME the UTF-8 conversion.
        const std::string title(request.title);
        XStoreName(display_, window_, title.c_str());
        set_utf8_property(display_, window_, "_NET_WM_NAME", request.title);
        // The message as text too, for whatever reads windows rather than pixels (screen readers,
        // the end-to-end tests).
        set_utf8_property(display_, window_, "_MARROWGATE_DIALOG_TEXT", request.text);

        // XClassHint has non-const char* fields, and the literals are only read by XSetClassHint.
        XClassHint class_hint{const_cast<char*>("marrowgate"), const_cast<char*>("Marrowgate")};
        XSetClassHint(display_, window_, &class_hint);
        set_window_process(display_, window_);
        XWMHints wm_hints{};
        // With input True the window manager may give the dialog keyboard focus.
        wm_hints.flags = InputHint | StateHint;
        wm_hints.input = True;
        wm_hints.initial_state = NormalState;
        XSetWMHints(display_, window_, &wm_hints);
        XSizeHints size_hints{};
        // Equal minimum, maximum and actual sizes ask the window manager not to resize the dialog,
        // since the layout is fixed.
        size_hints.flags = PPosition | PSize | PMinSize | PMaxSize;
        size_hints.x = x;
        size_hints.y = y;
        size_hints.width = size_hints.min_width = size_hints.max_width = layout_.width;
        size_hints.height = size_hints.min_height = size_hints.max_height = layout_.height;
        XSetWMNormalHints(display_, window_, &size_hints);

        // Registering WM_DELETE_WINDOW makes the close button send a ClientMessage that handle
        // turns into close_requested, instead of the connection being killed.
        delete_window_ = atom(display_, "WM_DELETE_WINDOW");
        XSetWMProtocols(display_, window_, &delete_window_, 1);
        // A dialog of no owner (no WM_TRANSIENT_FOR); a system-modal one is kept above the rest.
        set_atom_property(display_, window_, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG");
        // Set before mapping, so the dialog starts out in the above state.
        if (request.system_modal) set_atom_property(display_, window_, "_NET_WM_STATE", "_NET_WM_STATE_ABOVE");
    }

    std::optional<rt::MessageBoxAnswer> handle(const XEvent& event) {
        switch (event.type) {
        case Expose:
            // count is the number of Expose events still to follow, so the whole window is redrawn
            // once, at the last of a series.
            if (event.xexpose.count == 0) draw();
            break;
        case MapNotify:
            XRaiseWindow(display_, window_);
            // Takes focus only once mapped, since focus cannot go to an unviewable window.
            XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
            break;
        case VisibilityNotify:
            // Without a window manager nobody honours "above": a game window created after the
            // dialog (an error in the first statements) would cover it, so the dialog climbs back.
            if (event.xvisibility.state != VisibilityUnobscured) XRaiseWindow(display_, window_);
            break;
        case KeyPress: {
            XKeyEvent key = event.xkey;
            KeySym keysym = NoSymbol;
            char text[8];
            // Only the keysym is used; the text buffer is filled and ignored.
            XLookupString(&key, text, sizeof text, &keysym, nullptr);
            const int focused = controller_.focused();
            const auto answer = controller_.key(dialog_key_for_keysym(keysym));
            // Redraws only when the key moved focus without answering; for example, Tab taking
            // focus from button 0 to button 1.
            if (!answer && controller_.focused() != focused) draw();
            return answer;
        }
        case ButtonPress:
            // Only the left button presses and releases dialog buttons.
            if (event.xbutton.button == Button1) {
                controller_.pointer_pressed(button_at(layout_, event.xbutton.x, event.xbutton.y));
                draw();
            }
            break;
        case ButtonRelease:
            if (event.xbutton.button == Button1) {
                // button_at gives the button under the release point, and the controller decides
                // from it whether this answers; otherwise the pressed look is redrawn away.
                const auto answer = controller_.pointer_released(button_at(layout_, event.xbutton.x, event.xbutton.y));
                if (!answer) draw();
                return answer;
            }
            break;
        case ClientMessage:
            // Only a format-32 message whose first datum is WM_DELETE_WINDOW counts as a close
            // request.
            if (event.xclient.format == 32 && static_cast<Atom>(event.xclient.data.l[0]) == delete_window_) {
                return controller_.close_requested();
            }
            break;
        default:
            break;
        }
        return std::nullopt;
    }

    // Repaints the whole dialog every time: background, text lines, then each button with its
    // pressed or normal face.
    void draw() {
        XSetForeground(display_, gc_, palette_.background);
        XFillRectangle(display_, window_, gc_, 0, 0, static_cast<unsigned>(layout_.width),
                       static_cast<unsigned>(layout_.height));
        XSetForeground(display_, gc_, palette_.text);
        for (const DialogLine& line : layout_.lines) {
            XDrawString(display_, window_, gc_, line.x, line.baseline, line.text.data(), static_cast<int>(line.text.size()));
        }
        for (size_t i = 0; i < layout_.buttons.size(); ++i) {
            const DialogButton& button = layout_.buttons[i];
            const DialogRect& r = button.rect;
            const bool focused = static_cast<int>(i) == controller_.focused();
            const bool pressed = static_cast<int>(i) == controller_.pressed();
            XSetForeground(display_, gc_, pressed ? palette_.pressed_face : palette_.face);
            XFillRectangle(display_, window_, gc_, r.x, r.y, static_cast<unsigned>(r.width), static_cast<unsigned>(r.height));
            XSetForeground(display_, gc_, focused ? palette_.focus : palette_.border);
            // XDrawRectangle covers width + 1 pixels, so width - 1 outlines exactly r.width
            // pixels: 75 wide spans r.x to r.x + 74.
            XDrawRectangle(display_, window_, gc_, r.x, r.y, static_cast<unsigned>(r.width - 1),
                           static_cast<unsigned>(r.height - 1));
            if (focused) {
                // A second outline one pixel inside (r.x + 1 to r.x + 73 for width 75) thickens
                // the focus border.
                XDrawRectangle(display_, window_, gc_, r.x + 1, r.y + 1, static_cast<unsigned>(r.width - 3),
                               static_cast<unsigned>(r.height - 3));
                XSetForeground(display_, gc_, palette_.text);
                XSetLineAttributes(display_, gc_, 1, LineOnOffDash, CapButt, JoinMiter);
                // Dotted focus rectangle inset 4 pixels on each side: for width 75 it spans r.x +
                // 4 to r.x + 70.
                XDrawRectangle(display_, window_, gc_, r.x + 4, r.y + 4, static_cast<unsigned>(r.width - 9),
                               static_cast<unsigned>(r.height - 9));
                // Back to solid lines so the next button's outlines are not dashed.
                XSetLineAttributes(display_, gc_, 1, LineSolid, CapButt, JoinMiter);
            }
            XSetForeground(display_, gc_, palette_.text);
            XDrawString(display_, window_, gc_, button.label_x, button.label_baseline, button.label.data(),
                        static_cast<int>(button.label.size()));
        }
        XFlush(display_);
    }

    // Declaration order matters: font_ must precede layout_ for the constructor's initialiser
    // list.
    Display* display_;
    XFontStruct* font_;
    rt::DialogController controller_;
    DialogLayout layout_;
    Palette palette_{};
    Window window_ = None;
    GC gc_ = nullptr;
    Atom delete_window_ = None;
};

// Returns the first font in font_names that loads, or nullptr when none does.
XFontStruct* load_font(Display* display) {
    for (const char* name : font_names) {
        if (XFontStruct* font = XLoadQueryFont(display, name)) return font;
    }
    return nullptr;
}

// Static instance the runtime keeps a pointer to once installed, so it outlives every call to
// show.
X11MessageBox installed_box;

}  // namespace

rt::MessageBoxAnswer X11MessageBox::show(const rt::MessageBoxRequest& request) {
    X11Connection connection;
    Display* display = connection.display();
    // Without a display the request goes to the stderr backend.
    if (!display) return no_display_.show(request);
    XFontStruct* font = load_font(display);
    if (!font) return no_display_.show(request);
    rt::MessageBoxAnswer answer;
    {
        DialogWindow dialog(display, font, request);
        answer = dialog.run();
    }
    XFreeFont(display, font);
    return answer;
}

void install_x11_message_box() {
    // Runs before the backend is set, so no dialog can make an Xlib call ahead of it.
    prepare_x11();
    rt::set_message_box_backend(&installed_box);
}

}  // namespace display
