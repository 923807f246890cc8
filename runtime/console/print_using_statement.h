#pragma once
// One PRINT USING statement: the values go into the format in order, the format position carried
// from one to the next, and the finished text is printed at the end. The game's clock reads
//   PrintUsing(clock_format).single(clock_minutes).single(clock_seconds).print(line_break);
#include <cstdint>

#include "runtime/strings/rt_string.h"

namespace rt {

class PrintUsing {
public:
    // The format stays the caller's; it must live until the statement ends.
    explicit PrintUsing(const RtString* format);
    // Frees the output string.
    ~PrintUsing();
    PrintUsing(const PrintUsing&) = delete;
    PrintUsing& operator=(const PrintUsing&) = delete;

    // Each value is skipped while an error is pending.
    PrintUsing& single(float value);
    PrintUsing& double_value(double value);
    PrintUsing& extended(long double value);
    PrintUsing& int64(int64_t value);
    PrintUsing& uint64(uint64_t value);
    PrintUsing& string(const RtString* value);

    // The text built so far.
    const RtString& text() const { return *output_; }

    // Prints the text, with the line break unless the statement ends in ';'. After an error only
    // the text built before it is printed, without the line break; the error is put aside for the
    // print and pending again afterwards, for the statement check to report.
    void print(bool line_break);

private:
    const RtString* format_;
    int32_t position_ = 0;
    RtString* output_;
};

}  // namespace rt
