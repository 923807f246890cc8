"""Holds a terminal's picture (tmux capture-pane -e -N) against the page it was made from.

Usage: compare_cells.py <page dump> <capture> <row to skip> <cursor>: a row that changes every
frame (the game's clock) may be left out (0 for none); cursor is the terminal's cursor as
"column,row,shown" (zero-based), which must be where the page shows its cursor, or hidden. The page dump has one line per cell, row by row:
the character as UTF-8, the foreground and background as RRGGBB, the blink bit, tab-separated.
Exit 0 and a summary when every cell of the page shows its character in its colours (and blinks
when the page's does); exit 1 naming the first cells that differ. A cell whose page colours differ
and whose terminal foreground is its background (bold black on black, which a terminal that draws
bold as a heavier face shows as nothing) is named as such first."""
import re
import sys

COLUMNS, ROWS = 80, 25
# The 16 ANSI colours as tmux numbers them, for a terminal that was given those instead of RGB.
ANSI = ["000000", "aa0000", "00aa00", "aa5500", "0000aa", "aa00aa", "00aaaa", "aaaaaa",
        "555555", "ff5555", "55ff55", "ffff55", "5555ff", "ff55ff", "55ffff", "ffffff"]


def read_page(path):
    cells, cursor = [], None
    with open(path, encoding="utf-8") as f:
        for line in f.read().split("\n"):
            if not line:
                continue
            fields = line.split("\t")
            if fields[0] == "cursor":
                cursor = (int(fields[1]), int(fields[2]), fields[3] == "1")
                continue
            char, fg, bg, blink = fields
            cells.append((char, fg.lower(), bg.lower(), blink == "1"))
    return cells, cursor


def sgr(params, state):
    p = [int(x) if x else 0 for x in params.split(";")] if params else [0]
    i = 0
    while i < len(p):
        v = p[i]
        if v == 0:
            state.update(fg=None, bg=None, blink=False, bold=False)
        elif v == 1:
            state["bold"] = True
        elif v == 22:
            state["bold"] = False
        elif v == 5:
            state["blink"] = True
        elif v == 25:
            state["blink"] = False
        elif v in (38, 48) and i + 1 < len(p) and p[i + 1] == 2:
            state["fg" if v == 38 else "bg"] = "%02x%02x%02x" % (p[i + 2], p[i + 3], p[i + 4])
            i += 4
        elif v in (38, 48) and i + 1 < len(p) and p[i + 1] == 5:
            n = p[i + 2]
            state["fg" if v == 38 else "bg"] = ANSI[n] if n < 16 else "idx%d" % n
            i += 2
        elif 30 <= v <= 37:
            state["fg"] = ANSI[v - 30]
        elif 90 <= v <= 97:
            state["fg"] = ANSI[v - 90 + 8]
        elif 40 <= v <= 47:
            state["bg"] = ANSI[v - 40]
        elif 100 <= v <= 107:
            state["bg"] = ANSI[v - 100 + 8]
        elif v == 39:
            state["fg"] = None
        elif v == 49:
            state["bg"] = None
        i += 1


def read_capture(path):
    rows = []
    state = dict(fg=None, bg=None, blink=False, bold=False)
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for line in lines[:ROWS]:
        row = []
        for m in re.finditer(r"\x1b\[([0-9;:]*)m|(.)", line):
            if m.group(1) is not None:
                sgr(m.group(1).replace(":", ";"), state)
            else:
                row.append((m.group(2), state["fg"], state["bg"], state["blink"]))
        rows.append(row)
    return rows


def main():
    page, cursor = read_page(sys.argv[1])
    capture = read_capture(sys.argv[2])
    if len(page) != COLUMNS * ROWS:
        print("the page dump has %d cells" % len(page))
        return 1
    skipped = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    differences, invisible = [], []
    for index, (char, fg, bg, blink) in enumerate(page):
        r, c = divmod(index, COLUMNS)
        if r + 1 == skipped:
            continue
        row = capture[r] if r < len(capture) else []
        shown = row[c] if c < len(row) else (" ", None, None, False)
        if fg != bg and shown[1] == shown[2]:
            invisible.append("row %d column %d: %r drawn in its background colour %s" % (r + 1, c + 1, char, shown[1]))
        if shown != (char, fg, bg, blink):
            differences.append("row %d column %d: page %r, terminal %r" % (r + 1, c + 1, (char, fg, bg, blink), shown))
    if len(sys.argv) > 4 and cursor is not None:
        column, row, shown = sys.argv[4].split(",")
        terminal_cursor = (int(row), int(column), shown == "1")
        page_row, page_column, visible = cursor
        expected = (page_row, page_column, True) if visible else None
        if expected is None and terminal_cursor[2]:
            differences.append("the terminal shows a cursor the page hides")
        elif expected is not None and terminal_cursor != expected:
            differences.append("cursor: page %r, terminal %r" % (expected, terminal_cursor))
    if invisible:
        print("%d cells cannot be seen; %s" % (len(invisible), "; ".join(invisible[:3])))
        return 1
    if differences:
        print("%d cells differ; %s" % (len(differences), "; ".join(differences[:3])))
        return 1
    print("all %d cells equal the page (character, foreground, background), cursor %s" %
          (len(page) - (COLUMNS if skipped else 0), "at row %d column %d" % (cursor[0] + 1, cursor[1] + 1) if cursor and cursor[2] else "hidden"))
    return 0


sys.exit(main())
