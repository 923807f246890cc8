// A small program for the page, played by the browser test in place of the game: error 9 in the
// statement at line 123 (the page's message box), then _TITLE (the page's title) says whether the
// program went on, and END.
#include "frames/window_state/window_statements.h"
#include "runtime/console/print_statement.h"
#include "runtime/core/errors.h"
#include "runtime/program/program_end.h"
#include "runtime/program/startup.h"
#include "runtime/program/statement.h"
#include "runtime/strings/basic_strings.h"
#include "web/web_front_end.h"

namespace {

void error_then_title() {
    LINE(122, rt::PRINT("started"));
    LINE(123, rt::raise_error(9));
    LINE(124, display::title(*rt::StringValue("continued after line 123").descriptor()));
    LINE(125, rt::PRINT("continued"));
    LINE(126, rt::program_end());
}

}  // namespace

int main(int argc, char** argv) {
    static web::WebFrontEnd front_end;
    rt::runtime_main(argc, argv, error_then_title, &front_end);
}
