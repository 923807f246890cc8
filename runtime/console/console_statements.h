#pragma once
// The console statements and functions. Optional arguments come with a passed-mask: bit 0 for the
// first optional argument, bit 1 for the second and so on; an argument whose bit is clear is absent
// whatever its value. Every statement does nothing while an error is pending in the statement, and
// every refusal raises error 5 "Illegal function call" and changes nothing.
#include <cstdint>

namespace rt {

// CLS [method] [, fill]: method bit 0, fill colour bit 1.
void cls(int32_t method, int32_t fill, uint32_t passed);
// COLOR [fg] [, bg] [, border]: bits 0-2.
void color(int32_t fg, int32_t bg, int32_t border, uint32_t passed);
// LOCATE [row] [, column] [, cursor] [, start] [, end]: bits 0-4.
void locate(int32_t row, int32_t column, int32_t cursor, int32_t start, int32_t end, uint32_t passed);
// CSRLIN: the row the next output goes to.
int32_t csrlin();
// POS(0): the column the next output goes to; the argument is ignored.
int32_t pos(int32_t dummy);
// VIEW PRINT [top TO bottom]: the pair is bit 0.
void view_print(int32_t top, int32_t bottom, uint32_t passed);
// WIDTH [#]device, [columns] [, rows]: device 0 the screen, 2 the printer; columns bit 0, rows bit 1.
void width(int32_t device, int32_t columns, int32_t rows, uint32_t passed);
// SCREEN [mode] [, colour switch] [, active page] [, visual page]: bits 0-3. Only text mode 0 is
// available: the pixel modes raise error 73 "Feature unavailable".
void screen(int32_t mode, int32_t colour_switch, int32_t active, int32_t visual, uint32_t passed);
// PCOPY source, destination: page numbers (created on first use) or image handles.
void pcopy(int32_t source, int32_t destination);
// _WIDTH [(image)] and _HEIGHT [(image)]: bit 0; columns and rows of a text page. An invalid handle
// raises error 258 "Invalid handle" and gives 0.
int32_t image_width(int32_t image, uint32_t passed);
int32_t image_height(int32_t image, uint32_t passed);
// KEY ON and KEY OFF: the function-key bar on the last row of page 0.
void key_on();
void key_off();

}  // namespace rt
