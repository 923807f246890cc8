#include "runtime/strings/string_storage.h"

#include <cstring>

#include "runtime/core/errors.h"
#include "runtime/strings/descriptor_pool.h"
#include "runtime/strings/low_memory_strings.h"
#include "runtime/strings/static_area.h"
#include "runtime/strings/string_area.h"
#include "runtime/strings/string_heap.h"

namespace rt {

namespace {

constexpr int32_t out_of_string_space = 14;

// Where a descriptor over no text points, so that no descriptor's data is ever null.
const uint8_t no_text[1] = {0};

struct Constants {
    RtString* empty = nullptr;
    RtString* space = nullptr;
};
Constants constants;

void copy_bytes(uint8_t* to, const uint8_t* from, int32_t length) {
    if (length > 0) std::memmove(to, from, static_cast<size_t>(length));
}

// Gives dest fresh bytes holding src's at the end of its area; no slack is added after them.
void place_at_end(RtString* dest, const RtString* src) {
    StringArea& area = area_of(dest);
    const auto length = static_cast<size_t>(src->length);
    if (area.used + length > area.limit) make_string_room(area, length);
    area.list.append(dest, area.used);
    dest->data = area.base + area.used;
    area.used += length;
    // src is read after the compaction that may have moved it.
    copy_bytes(dest->data, src->data, src->length);
}

[[gnu::noinline]] void relocate(RtString* dest, const RtString* src) {
    area_of(dest).list.release(dest->list_index);
    place_at_end(dest, src);
}

// The copy into dest when src is longer: in place when the bytes up to the next live string (or
// the area's end) are free, otherwise relocated.
void copy_growing(RtString* dest, const RtString* src) {
    StringArea& area = area_of(dest);
    LiveList& list = area.list;
    // Offsets from the area's base: the new end may lie beyond the area.
    const size_t new_end = static_cast<size_t>(dest->data - area.base) + static_cast<size_t>(src->length);
    // A temporary source in this list would have been taken over, so it never follows dest here.
    if (const uint32_t next = list.next_live_after(dest->list_index); next < list.count) {
        if (list.starts[next] < new_end) {
            relocate(dest, src);
        } else {
            copy_bytes(dest->data, src->data, src->length);
        }
        return;
    }
    // dest is the last string of its list: the released positions after it are cut off.
    list.count = dest->list_index + 1;
    if (new_end > area.limit) {
        relocate(dest, src);
        return;
    }
    copy_bytes(dest->data, src->data, src->length);
    area.used = new_end;
}

[[gnu::noinline]] void assign_fixed(RtString* dest, const RtString* src) {
    const int32_t copied = src->length < dest->length ? src->length : dest->length;
    copy_bytes(dest->data, src->data, copied);
    if (copied < dest->length) std::memset(dest->data + copied, ' ', static_cast<size_t>(dest->length - copied));
}

// dest takes src's bytes and live-list position; src's descriptor goes back to the pool.
void take_over(RtString* dest, RtString* src) {
    LiveList& list = area_of(dest).list;
    if (!dest->is_read_only) list.release(dest->list_index);
    dest->is_read_only = 0;
    dest->list_index = src->list_index;
    list.entries[dest->list_index] = dest;
    dest->data = src->data;
    dest->length = src->length;
    TemporaryList& temps = temporary_list;
    temps.entries[src->temp_index] = released_entry;
    if (src->temp_index == temps.count - 1) --temps.count;
    descriptor_give_back(src);
}

// The end of string_free, and all of it for a descriptor that owns no bytes (read-only or fixed):
// a temporary copied from, such as a literal, goes back without the work of releasing bytes.
void free_descriptor_only(RtString* s) {
    s->record_link = nullptr;
    if (s->temp_index != 0) temporary_list_remove(s);
    descriptor_give_back(s);
}

}  // namespace

void init_string_storage() {
    init_static_area();
    init_descriptor_pool();
    init_string_heap();
    init_low_memory_strings();
    init_temporary_list();
    constants.empty = string_new_low_memory(0, false);
    constants.space = string_new_low_memory(1, false);
    constants.space->data[0] = ' ';
}

RtString* empty_string_constant() { return constants.empty; }
RtString* space_string_constant() { return constants.space; }

RtString* string_new(int32_t length, bool temporary) {
    StringArea& heap = string_heap;
    if (length < 0) length = 0;
    const size_t needed = static_cast<size_t>(length) + string_slack;
    if (heap.used + needed > heap.limit) make_heap_room(needed);
    RtString* s = descriptor_take();
    s->data = heap.base + heap.used;
    s->length = length;
    heap.list.append(s, heap.used);
    heap.used += needed;
    if (temporary) temporary_list_append(s);
    return s;
}

RtString* string_from_literal(const uint8_t* bytes, int32_t length) {
    RtString* s = descriptor_take();
    // Read-only: these bytes are never written, moved or freed here.
    s->data = const_cast<uint8_t*>(bytes && length > 0 ? bytes : no_text);
    s->length = bytes && length > 0 ? length : 0;
    s->is_read_only = 1;
    temporary_list_append(s);
    return s;
}

RtString* string_from_text(const char* text) {
    const size_t length = text ? std::strlen(text) : 0;
    return string_from_literal(reinterpret_cast<const uint8_t*>(text),
                               length > INT32_MAX ? INT32_MAX : static_cast<int32_t>(length));
}

RtString* string_new_fixed(uint8_t* bytes, int32_t length) {
    RtString* s = descriptor_take();
    // Never written through when empty, so no_text can stand in for missing bytes.
    s->data = bytes && length > 0 ? bytes : const_cast<uint8_t*>(no_text);
    s->length = bytes && length > 0 ? length : 0;
    s->is_fixed = 1;
    return s;
}

RtString* string_make_temporary(RtString* s) {
    if (s->temp_index == 0) temporary_list_append(s);
    return s;
}

RtString* string_assign(RtString* dest, RtString* src) {
    if (dest == src) return dest;
    if (dest->is_fixed) [[unlikely]] {
        assign_fixed(dest, src);
    } else if (src->is_temporary && !src->is_fixed && !src->is_read_only &&
               src->in_low_memory == dest->in_low_memory) {
        take_over(dest, src);
        if (dest->low_memory_slot) [[unlikely]] store_low_memory_slot(dest);
        return dest;
    } else if (dest->is_read_only) [[unlikely]] {
        // A descriptor over bytes it does not own gets bytes of its own at the end of the heap.
        dest->is_read_only = 0;
        place_at_end(dest, src);
        dest->length = src->length;
    } else if (src->length > dest->length) {
        copy_growing(dest, src);
        dest->length = src->length;
    } else {
        copy_bytes(dest->data, src->data, src->length);
        dest->length = src->length;
    }
    if (src->is_temporary) {
        if (src->is_read_only || src->is_fixed) {
            free_descriptor_only(src);
        } else {
            string_free(src);
        }
    }
    if (dest->low_memory_slot) [[unlikely]] store_low_memory_slot(dest);
    return dest;
}

RtString* string_concat(RtString* a, RtString* b) {
    if (b->length == 0) return a;
    if (a->length == 0) return b;
    const int64_t length = int64_t{a->length} + b->length;
    if (length > INT32_MAX) {
        raise_error(out_of_string_space);
        return string_new(0, true);
    }
    RtString* joined = string_new(static_cast<int32_t>(length), true);
    // Read after string_new: compaction or growth may have moved a and b. Both are non-empty and
    // neither overlaps the new bytes.
    std::memcpy(joined->data, a->data, static_cast<size_t>(a->length));
    std::memcpy(joined->data + a->length, b->data, static_cast<size_t>(b->length));
    if (a->is_temporary) string_free(a);
    if (b->is_temporary && b != a) string_free(b);
    return joined;
}

void string_free(RtString* s) {
    if (!s->is_fixed && !s->is_read_only) {
        StringArea& area = area_of(s);
        LiveList& list = area.list;
        list.release(s->list_index);
        if (area.low_memory) {
            if (s->list_index + 1 == list.count) --list.count;
        } else {
            list.drop_released_tail();
            if (list.count == 0) {
                area.used = 0;
            } else {
                const RtString* last = list.entries[list.count - 1];
                const auto end = static_cast<size_t>(last->data + last->length - area.base) + string_slack;
                area.used = end < area.limit ? end : area.limit;
            }
        }
    }
    free_descriptor_only(s);
}

}  // namespace rt
