#!/usr/bin/env bash
# The window statements reach the window through the main thread: _TITLE, _SCREENMOVE and
# _SCREENX/_SCREENY, _SCREENHIDE and _SCREENSHOW, _RESIZE ON with stretching (dragging only the
# bottom edge to 640 x 600 gives 960 x 600) and _SCREENMOVE _MIDDLE.
source "$(dirname "$0")/lib/e2e.bash"

: >"$WORK/steps"
next_step() { printf x >>"$WORK/steps"; }
map_state() { xwininfo -id "$window" | awk '/Map State:/ {print $3}'; }

PROBE_MODE=window_statements PROBE_STEPS=$WORK/steps start_program "$PROBE"
window=$(wait_for_window "Case File")
wait_for_output "^screen "
grep -qx "screen 100 50" "$OUT" || fail "_SCREENX/_SCREENY: $(grep '^screen' "$OUT")"
[[ "$(window_place "$window")" == "100,50" ]] || fail "_SCREENMOVE 100, 50 put the window at $(window_place "$window")"

next_step
wait_for_output "^hidden -1"
deadline=$((SECONDS + WAIT_S))
until [[ "$(map_state)" == IsUnMapped ]]; do ((SECONDS < deadline)) || fail "the window stayed $(map_state)"; sleep 0.1; done
next_step
wait_for_output "^shown 0"
until [[ "$(map_state)" == IsViewable ]]; do ((SECONDS < deadline)) || fail "the window stayed $(map_state)"; sleep 0.1; done

next_step
wait_for_output "^resizable"
xdotool windowsize "$window" 640 600
wait_for_window_size "$window" "960 x 600"
sleep 0.3
next_step
wait_for_output "^middle "
grep -q "^resize -1 960x600 scaled 960x600" "$OUT" || fail "resize functions: $(grep '^resize' "$OUT")"
read -r screen_width _ screen_height <<<"$(screen_size)"
expected="$(((screen_width - 960) / 2)),$(((screen_height - 600) / 2))"
until [[ "$(window_place "$window")" == "$expected" ]]; do ((SECONDS < deadline)) || fail "_SCREENMOVE _MIDDLE: $(window_place "$window"), expected $expected"; sleep 0.1; done
grep -qx "middle ${expected/,/ }" "$OUT" || fail "_SCREENX/_SCREENY after _MIDDLE: $(grep '^middle' "$OUT")"

"$SEND_CLOSE_REQUEST" "$window"
expect_clean_exit "close request"
