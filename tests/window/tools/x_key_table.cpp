// Prints what XLookupString reports for every keycode of the X server's keymap under each
// modifier combination the game's keys meet: one line per keycode and combination,
//   keycode <tab> modifiers <tab> keysym (hex) <tab> text (bytes in hex, "-" for none)
// The output is the test data of the key translation tests (x_us_keys.tsv). Run once by hand on
// a private X server with the US layout:
//   Xvfb :73 & DISPLAY=:73 setxkbmap us && DISPLAY=:73 ./x_key_table > x_us_keys.tsv
// Built with: c++ -std=c++20 x_key_table.cpp -lX11 -o x_key_table (not part of the build).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_key_table: cannot open the X display\n");
        return 1;
    }
    int min_keycode = 0, max_keycode = 0;
    XDisplayKeycodes(display, &min_keycode, &max_keycode);
    const struct {
        const char* name;
        unsigned int state;
    } combinations[] = {
        {"none", 0},
        {"shift", ShiftMask},
        {"ctrl", ControlMask},
        {"alt", Mod1Mask},
        {"shift+ctrl", ShiftMask | ControlMask},
        {"shift+alt", ShiftMask | Mod1Mask},
        {"ctrl+alt", ControlMask | Mod1Mask},
    };
    std::printf("# keycode\tmodifiers\tkeysym\ttext\n");
    for (int keycode = min_keycode; keycode <= max_keycode; ++keycode) {
        for (const auto& combination : combinations) {
            XKeyEvent event{};
            event.type = KeyPress;
            event.display = display;
            event.keycode = static_cast<unsigned int>(keycode);
            event.state = combination.state;
            char text[16];
            KeySym keysym = NoSymbol;
            const int length = XLookupString(&event, text, sizeof text, &keysym, nullptr);
            if (keysym == NoSymbol && length == 0) continue;
            std::printf("%d\t%s\t0x%lx\t", keycode, combination.name, keysym);
            if (length == 0) std::printf("-");
            for (int i = 0; i < length; ++i) std::printf("%02x", static_cast<unsigned char>(text[i]));
            std::printf("\n");
        }
    }
    XCloseDisplay(display);
    return 0;
}
