#pragma once
// The game's view of strings: variables and values named after the BASIC keywords, so that a
// statement reads as it was written, e.g. command = LTRIM$(RTRIM$(UCASE$(command))).
//
// A StringValue is a handle on a descriptor that lives until the end of its statement (literals
// and function results are temporaries); never keep one across statements. A StringVariable owns
// its descriptor. Assignment is skipped while an error is pending: the failed statement does not
// apply its result. GCC and clang take '$' in identifiers.
#include <cstddef>
#include <cstdint>

#include "runtime/core/errors.h"
#include "runtime/strings/binary_strings.h"
#include "runtime/strings/string_functions.h"
#include "runtime/strings/string_overwrite.h"
#include "runtime/strings/string_storage.h"

namespace rt {

class StringValue {
public:
    explicit StringValue(RtString* descriptor) : descriptor_(descriptor) {}
    // A string literal: a temporary read-only descriptor over its bytes, embedded zeros included.
    template <size_t N>
    StringValue(const char (&literal)[N])
        : descriptor_(string_from_literal(reinterpret_cast<const uint8_t*>(literal), static_cast<int32_t>(N - 1))) {}

    RtString* descriptor() const { return descriptor_; }

private:
    RtString* descriptor_;
};

// A runtime text up to its terminating zero, as a temporary.
inline StringValue TEXT(const char* text) { return StringValue(string_from_text(text)); }

class StringVariable {
public:
    StringVariable() = default;
    ~StringVariable() {
        if (descriptor_) string_free(descriptor_);
    }
    StringVariable(const StringVariable&) = delete;

    StringVariable& operator=(StringValue value) {
        if (!error_pending()) string_assign(descriptor(), value.descriptor());
        return *this;
    }
    StringVariable& operator=(const StringVariable& other) { return *this = StringValue(other); }

    operator StringValue() const { return StringValue(descriptor()); }

    // The descriptor is made on first use, so that a variable may be a global constructed before
    // the string storage exists.
    RtString* descriptor() const {
        if (!descriptor_) descriptor_ = string_new(0, false);
        return descriptor_;
    }

    // A string FUNCTION's result: the variable's descriptor is listed as temporary and handed to
    // the caller's statement, which releases it (or takes it over in an assignment).
    StringValue return_value() {
        RtString* result = string_make_temporary(descriptor());
        descriptor_ = nullptr;
        return StringValue(result);
    }

private:
    mutable RtString* descriptor_ = nullptr;
};

// A fixed-length variable (STRING * length): its bytes come from the static area, zero-filled;
// assignment pads with spaces or cuts.
class FixedStringVariable {
public:
    explicit FixedStringVariable(int32_t length);
    ~FixedStringVariable() { string_free(descriptor_); }
    FixedStringVariable(const FixedStringVariable&) = delete;

    FixedStringVariable& operator=(StringValue value) {
        if (!error_pending()) string_assign(descriptor_, value.descriptor());
        return *this;
    }
    FixedStringVariable& operator=(const FixedStringVariable& other) { return *this = StringValue(other); }

    operator StringValue() const { return StringValue(descriptor_); }
    RtString* descriptor() const { return descriptor_; }

private:
    RtString* descriptor_;
};

// a$ + b$
inline StringValue operator+(StringValue a, StringValue b) {
    return StringValue(string_concat(a.descriptor(), b.descriptor()));
}

inline bool operator==(StringValue a, StringValue b) { return string_equal(a.descriptor(), b.descriptor()) != 0; }
inline bool operator!=(StringValue a, StringValue b) { return string_not_equal(a.descriptor(), b.descriptor()) != 0; }
inline bool operator<(StringValue a, StringValue b) { return string_less(a.descriptor(), b.descriptor()) != 0; }
inline bool operator>(StringValue a, StringValue b) { return string_greater(a.descriptor(), b.descriptor()) != 0; }
inline bool operator<=(StringValue a, StringValue b) { return string_less_equal(a.descriptor(), b.descriptor()) != 0; }
inline bool operator>=(StringValue a, StringValue b) { return string_greater_equal(a.descriptor(), b.descriptor()) != 0; }

inline int32_t LEN(StringValue s) { return s.descriptor()->length; }
inline StringValue UCASE$(StringValue s) { return StringValue(string_ucase(s.descriptor())); }
inline StringValue LCASE$(StringValue s) { return StringValue(string_lcase(s.descriptor())); }
inline StringValue LTRIM$(StringValue s) { return StringValue(string_ltrim(s.descriptor())); }
inline StringValue RTRIM$(StringValue s) { return StringValue(string_rtrim(s.descriptor())); }
inline StringValue LEFT$(StringValue s, int32_t n) { return StringValue(string_left(s.descriptor(), n)); }
inline StringValue RIGHT$(StringValue s, int32_t n) { return StringValue(string_right(s.descriptor(), n)); }
inline StringValue MID$(StringValue s, int32_t start) { return StringValue(string_mid(s.descriptor(), start, 0, 0)); }
inline StringValue MID$(StringValue s, int32_t start, int32_t n) {
    return StringValue(string_mid(s.descriptor(), start, n, 1));
}
inline StringValue CHR$(int32_t code) { return StringValue(string_chr(code)); }
inline StringValue SPACE$(int32_t n) { return StringValue(string_space(n)); }
inline StringValue STRING$(int32_t n, int32_t code) { return StringValue(string_string(n, code)); }
inline int32_t INSTR(StringValue s, StringValue t) { return string_instr(1, s.descriptor(), t.descriptor(), 0); }
inline int32_t INSTR(int32_t start, StringValue s, StringValue t) {
    return string_instr(start, s.descriptor(), t.descriptor(), 1);
}
inline int32_t ASC(StringValue s) { return string_asc(s.descriptor(), 1, 0); }
inline int32_t ASC(StringValue s, int32_t position) { return string_asc(s.descriptor(), position, 1); }

// The MID$ statement: MID$(dest$, start [, n]) = src$. Read as a value it is the MID$ function.
class MidTarget {
public:
    MidTarget(RtString* dest, int32_t start, int32_t n, int32_t passed)
        : dest_(dest), start_(start), n_(n), passed_(passed) {}
    MidTarget& operator=(StringValue src) {
        string_mid_statement(dest_, start_, n_, src.descriptor(), passed_);
        return *this;
    }
    operator StringValue() const { return StringValue(string_mid(dest_, start_, n_, passed_)); }

private:
    RtString* dest_;
    int32_t start_, n_, passed_;
};
inline MidTarget MID$(StringVariable& dest, int32_t start) { return {dest.descriptor(), start, 0, 0}; }
inline MidTarget MID$(StringVariable& dest, int32_t start, int32_t n) { return {dest.descriptor(), start, n, 1}; }
inline MidTarget MID$(FixedStringVariable& dest, int32_t start) { return {dest.descriptor(), start, 0, 0}; }
inline MidTarget MID$(FixedStringVariable& dest, int32_t start, int32_t n) {
    return {dest.descriptor(), start, n, 1};
}

inline void LSET(FixedStringVariable& target, StringValue src) { string_lset(target.descriptor(), src.descriptor()); }
inline void RSET(FixedStringVariable& target, StringValue src) { string_rset(target.descriptor(), src.descriptor()); }
inline void LSET(StringVariable& target, StringValue src) { string_lset(target.descriptor(), src.descriptor()); }
inline void RSET(StringVariable& target, StringValue src) { string_rset(target.descriptor(), src.descriptor()); }

inline StringValue MKI$(int16_t value) { return StringValue(string_mk(value)); }
inline StringValue MKL$(int32_t value) { return StringValue(string_mk(value)); }
inline StringValue MKS$(float value) { return StringValue(string_mk(value)); }
inline StringValue MKD$(double value) { return StringValue(string_mk(value)); }
inline int16_t CVI(StringValue s) { return string_cv<int16_t>(s.descriptor()); }
inline int32_t CVL(StringValue s) { return string_cv<int32_t>(s.descriptor()); }
inline float CVS(StringValue s) { return string_cv<float>(s.descriptor()); }
inline double CVD(StringValue s) { return string_cv<double>(s.descriptor()); }
inline StringValue MKSMBF$(float value) { return StringValue(string_mksmbf(value)); }
inline StringValue MKDMBF$(double value) { return StringValue(string_mkdmbf(value)); }
inline float CVSMBF(StringValue s) { return string_cvsmbf(s.descriptor()); }
inline double CVDMBF(StringValue s) { return string_cvdmbf(s.descriptor()); }

}  // namespace rt
