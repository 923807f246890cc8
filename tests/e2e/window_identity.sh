#!/usr/bin/env bash
# The window names itself as the desktop entry expects: WM_CLASS with the entry's StartupWMClass
# as its class, and _NET_WM_ICON with the packaged icon at 16, 32, 48, 64 and 128 pixels; the
# title stays the program's.
source "$(dirname "$0")/lib/e2e.bash"

start_program "$GAME"
window=$(wait_for_window Untitled)
desktop_file="$(dirname "$0")/../../packaging/org.marrowgate.Marrowgate.desktop"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[[ -n "$wm_class" ]] || fail "the desktop entry has no StartupWMClass"
class=$(xprop -id "$window" WM_CLASS)
[[ "$class" == "WM_CLASS(STRING) = \"marrowgate\", \"$wm_class\"" ]] || fail "the window's class is $class, not $wm_class"
echo "$class"
# The property's numbers: for each image its width and height, then its pixels.
xprop -id "$window" -notype 32c _NET_WM_ICON | sed -e 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n' > "$WORK/icon"
sizes=()
at=1
count=$(wc -l < "$WORK/icon")
while ((at <= count)); do
  width=$(sed -n "${at}p" "$WORK/icon")
  height=$(sed -n "$((at + 1))p" "$WORK/icon")
  [[ "$width" == "$height" ]] || fail "an icon image of $width x $height"
  sizes+=("$width")
  at=$((at + 2 + width * height))
done
((at == count + 1)) || fail "the icon's pixels do not add up: $count numbers"
[[ "${sizes[*]}" == "16 32 48 64 128" ]] || fail "icon sizes ${sizes[*]}"
echo "_NET_WM_ICON: ${sizes[*]} pixels"
# The 16-pixel image against the packaged SVG drawn by rsvg-convert, pixel for pixel.
rsvg-convert -w 16 -h 16 "$(dirname "$0")/../../packaging/marrowgate.svg" -o "$WORK/icon16.png"
convert "$WORK/icon16.png" -depth 8 rgba:- |
  python3 -c 'import sys; b = sys.stdin.buffer.read(); print("\n".join(str(b[i + 3] << 24 | b[i] << 16 | b[i + 1] << 8 | b[i + 2]) for i in range(0, len(b), 4)))' \
  > "$WORK/expected16"
sed -n "3,$((2 + 256))p" "$WORK/icon" > "$WORK/shown16"
cmp -s "$WORK/expected16" "$WORK/shown16" || fail "the 16-pixel icon differs from the SVG drawn at 16 pixels"
[[ "$(xdotool getwindowname "$window")" == Untitled ]] || fail "the title changed"
echo "the 16-pixel icon is the packaged SVG's, the title stays Untitled"
