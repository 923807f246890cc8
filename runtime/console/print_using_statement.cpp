/*
 * Builds the text of one PRINT USING statement and prints it. The constructor allocates an empty
 * output string that the object owns and the destructor frees. Each value call passes the format,
 * the value and the carried position to its print_using_* formatter, which appends to the output
 * string.
 */
#include "runtime/console/print_using_statement.h"

#include "runtime/console/print_engine.h"
#include "runtime/core/errors.h"
#include "runtime/strings/print_using.h"
#include "runtime/strings/string_storage.h"

namespace rt {

PrintUsing::PrintUsing(const RtString* format) : format_(format), output_(string_new(0, false)) {}

PrintUsing::~PrintUsing() { string_free(output_); }

PrintUsing& PrintUsing::single(float value) {
    // The returned position is where the next value resumes in the format, so values must be fed
    // in statement order.
    position_ = print_using_single(format_, value, position_, output_);
    return *this;
}

PrintUsing& PrintUsing::double_value(double value) {
    position_ = print_using_double(format_, value, position_, output_);
    return *this;
}

PrintUsing& PrintUsing::extended(long double value) {
    position_ = print_using_extended(format_, value, position_, output_);
    return *this;
}

PrintUsing& PrintUsing::int64(int64_t value) {
    position_ = print_using_int64(format_, value, position_, output_);
    return *this;
}

PrintUsing& PrintUsing::uint64(uint64_t value) {
    position_ = print_using_uint64(format_, value, position_, output_);
    return *this;
}

PrintUsing& PrintUsing::string(const RtString* value) {
    position_ = print_using_string(format_, value, position_, output_);
    return *this;
}

void PrintUsing::print(bool line_break) {
    if (!error_pending()) {
        print_string(*output_, line_break ? 1 : 0);
        return;
    }
    // print_string returns at once while an error is pending, so the error is cleared for this one
    // call and restored afterwards.
    const uint32_t pending = errors.new_error;
    errors.new_error = 0;
    print_string(*output_, 0);
    errors.new_error = pending;
}

}  // namespace rt
