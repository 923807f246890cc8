#pragma once
// Writing and reading the cells of text pages. The program thread writes cells while the display
// thread copies the visible page out without a lock. A copy by another thread is a relaxed atomic
// load of each aligned 8-byte word that holds the bytes; a single cell, and a block while a copy is
// under way, is stored the same way, word by word, so a frame may show a half-made line but never
// a torn word or a race. A block written while no copy is under way shuts the copies out for its
// duration and is written with plain block copies, as it is while no display thread can be
// reading (automatic display off, or no display thread), which is when the game redraws whole
// screens at 30 frames a second. The program thread, the only writer, reads its pages with plain
// loads.
// Cells are written through these functions only, and each of them counts its store, so that the
// display can tell an unwritten page without reading it.
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace rt {

// Bumped by the program thread, the only writer of cells, after every store below (on any page,
// with or without a display); polled by the display thread, which loads it with acquire before it
// copies the visible page. While it keeps the value seen at the last copy, every cell is as that
// copy found it, except for a store whose bump is still to come and will be seen next time.
inline std::atomic<uint64_t> cell_stores{0};

// Bytes to allocate for cell memory of its own: whole 8-byte words, so that the words holding the
// first and the last cell lie inside the block.
constexpr size_t cell_memory_bytes(size_t cell_bytes) { return (cell_bytes + 7) & ~size_t{7}; }

// One cell, attribute x 256 + character, at an even address.
void store_cell(uint8_t* cell, uint16_t value);

// count cells of the same value.
void fill_cells(uint8_t* cells, int64_t count, uint16_t value);

// Copies bytes into cell memory, word by word from the lowest address up, so the source may be
// cell memory itself as long as it does not start below the destination (scrolling up).
void store_cells(uint8_t* destination, const uint8_t* source, size_t bytes);

// The block writes of one scroll (the rows moved up, the new row filled) made as one: the page is
// handed over once for all of them. Program thread only, one at a time (never nested); never held
// across a wait, since a reader may be kept waiting until it ends.
class ScrollWrite {
public:
    ScrollWrite();
    ~ScrollWrite();
    ScrollWrite(const ScrollWrite&) = delete;
    ScrollWrite& operator=(const ScrollWrite&) = delete;
};

// The display's copy of cells another thread may be writing: each word is read once, atomically.
void load_cells(uint8_t* destination, const uint8_t* cells, size_t bytes);

// A copy of a page's cells kept by one consumer, stamped with the store count read just before it
// was made and the cells it came from. Only the thread that produces frames for that consumer
// calls refresh. The stamp is safe to trust because the count is loaded with acquire before the
// copy and every store bumps it with release afterwards: while both stay the same, the copy holds
// every store counted, and one whose bump is still to come is copied on the next call.
struct CellCopy {
    uint64_t stores = 0;
    const uint8_t* from = nullptr;

    // Copies bytes of cells into to unless they were copied there last time and no cell was
    // written since; must_copy copies regardless (to is new, or its cells are needed anyway).
    // True when it copied.
    bool refresh(uint8_t* to, const uint8_t* cells, size_t bytes, bool must_copy = false);
};

}  // namespace rt
