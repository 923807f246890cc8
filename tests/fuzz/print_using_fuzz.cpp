// Arbitrary formats and values into PRINT USING, as statements of up to seven values each. Besides
// what the sanitizers catch, every statement must return positions inside the format, leave no
// temporary listed, keep the string storage's invariants and give back every descriptor.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "runtime/core/shared_flags.h"
#include "runtime/strings/print_using.h"
#include "runtime/strings/string_storage.h"
#include "runtime/strings/string_storage_view.h"
#include "runtime/strings/temporary_list.h"
#include "runtime/strings/string_storage_checks.h"

namespace {

// Reads the input front to back; past its end every read gives zeros.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    void read(void* to, size_t count) {
        auto* out = static_cast<uint8_t*>(to);
        for (size_t i = 0; i < count; ++i) out[i] = at_ < size_ ? data_[at_++] : 0;
    }
    uint8_t byte() {
        uint8_t b;
        read(&b, 1);
        return b;
    }
    template <class T>
    T value() {
        T v;
        read(&v, sizeof v);
        return v;
    }
    const uint8_t* rest() const { return data_ + at_; }
    int32_t rest_size() const { return static_cast<int32_t>(size_ - at_); }
    void skip(size_t count) { at_ = at_ + count < size_ ? at_ + count : size_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "print_using_fuzz: %s\n", what);
    std::abort();
}

uint32_t live_temporaries_from(uint32_t position) {
    const rt::StringStorageView view = rt::string_storage_view();
    uint32_t live = 0;
    for (uint32_t i = position; i < view.temp_count; ++i) live += view.temporaries[i] != nullptr;
    return live;
}

// The values of one statement: a kind byte each, then its bytes. Extended values come as their
// ten raw bytes, so unnormal and pseudo-denormal encodings are fed too.
struct Values {
    uint8_t kind[7];
    float single[7];
    double double_value[7];
    long double extended[7];
    int64_t integer[7];
    const uint8_t* text[7];
    int32_t text_length[7];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (rt::init_string_storage(), true);
    (void)ready;

    Input input(data, size);
    const uint8_t header = input.byte();
    const int32_t count = header & 7;
    // Bit 3: the first value starts at an arbitrary position, as a caller outside a statement may.
    int32_t position = header & 8 ? input.value<int16_t>() : 0;
    Values values{};
    for (int32_t i = 0; i < count; ++i) {
        values.kind[i] = input.byte() % 6;
        switch (values.kind[i]) {
            case 0: values.single[i] = input.value<float>(); break;
            case 1: values.double_value[i] = input.value<double>(); break;
            case 2: input.read(&values.extended[i], 10); break;
            case 3:
            case 4: values.integer[i] = input.value<int64_t>(); break;
            case 5:
                values.text_length[i] = input.byte() % 33;
                values.text[i] = input.rest();
                if (values.text_length[i] > input.rest_size()) values.text_length[i] = input.rest_size();
                input.skip(static_cast<size_t>(values.text_length[i]));
                break;
        }
    }

    const uint64_t descriptors_before = string_checks::descriptors_in_use();
    const uint32_t mark = rt::temporary_list.count;
    rt::RtString* format = rt::string_from_literal(input.rest(), input.rest_size());
    rt::RtString* output = rt::string_new(0, false);
    for (int32_t i = 0; i < count; ++i) {
        rt::RtString* text =
            values.kind[i] == 5 ? rt::string_from_literal(values.text[i], values.text_length[i]) : nullptr;
        const uint32_t temps_before = rt::temporary_list.count;
        switch (values.kind[i]) {
            case 0: position = rt::print_using_single(format, values.single[i], position, output); break;
            case 1: position = rt::print_using_double(format, values.double_value[i], position, output); break;
            case 2: position = rt::print_using_extended(format, values.extended[i], position, output); break;
            case 3: position = rt::print_using_int64(format, values.integer[i], position, output); break;
            case 4:
                position = rt::print_using_uint64(format, static_cast<uint64_t>(values.integer[i]), position, output);
                break;
            case 5: position = rt::print_using_string(format, text, position, output); break;
        }
        if (position < 0 || (position > 0 && position >= format->length)) fail("position outside the format");
        if (live_temporaries_from(temps_before) != 0) fail("a temporary left listed");
    }
    if (output->length < 0) fail("negative output length");

    rt::string_free(output);
    rt::release_temporaries(mark);
    if (rt::temporary_list.count != mark) fail("temporaries above the mark");
    if (string_checks::descriptors_in_use() != descriptors_before) fail("descriptors not given back");
    if (!string_checks::storage_problem().empty()) fail(string_checks::storage_problem().c_str());
    rt::errors.new_error = 0;
    rt::flags.event_pending = 0;
    return 0;
}
