#include "runtime/strings/print_using_engine.h"

#include "runtime/strings/print_using_field.h"
#include "runtime/strings/print_using_layout.h"
#include "runtime/strings/string_functions.h"

namespace rt {

namespace {

void append_string_field(const StringField& field, const UsingValue& value, std::string& out) {
    const char* text = reinterpret_cast<const char*>(value.text);
    if (field.width == 0) {
        out.append(text, value.text_length);
        return;
    }
    const int32_t shown = value.text_length < field.width ? value.text_length : field.width;
    out.append(text, shown);
    out.append(field.width - shown, ' ');
}

}  // namespace

UsingResult format_using_value(const uint8_t* format, int32_t length, int32_t position, UsingValue& value,
                               std::string& out) {
    int32_t p = position > 0 && position < length ? position : 0;
    const bool entered_at_start = p == 0;
    bool wrapped = false;
    bool placed = false;
    for (;;) {
        if (p >= length) {
            if (placed) return {0, 0};
            // A format without any field: reported at once when the walk began at the start, else
            // after one more walk from the start (which finds a field if the format has one).
            if (entered_at_start || wrapped) return {0, illegal_function_call};
            wrapped = true;
            p = 0;
            continue;
        }
        NumericField numeric;
        if (scan_numeric_field(format, length, p, numeric)) {
            if (placed) return {p, 0};
            if (value.number == nullptr) return {0, type_mismatch};
            lay_out_number(numeric, *value.number, value.exponent_letter, out);
            placed = true;
            p = numeric.end;
            continue;
        }
        StringField string_field;
        if (scan_string_field(format, length, p, string_field)) {
            if (placed) return {p, 0};
            if (value.number != nullptr) return {0, type_mismatch};
            append_string_field(string_field, value, out);
            placed = true;
            p = string_field.end;
            continue;
        }
        // A literal character; '_' makes the next one literal too, even a field character.
        if (format[p] == '_' && p + 1 < length) ++p;
        out += static_cast<char>(format[p]);
        ++p;
    }
}

}  // namespace rt
