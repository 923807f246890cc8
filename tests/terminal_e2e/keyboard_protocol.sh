#!/usr/bin/env bash
# The keyboard protocol that reports presses, releases and modifier keys: against a terminal
# played by a script that speaks it, the keys reach _KEYHIT and INKEY$ as real presses and
# releases, the keys held when the terminal loses the keyboard are released, and the protocol is
# popped and focus reporting switched off at the end.
set -euo pipefail
PROBE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
timeout 120 python3 "$(dirname "$0")/lib/protocol_terminal.py" "$PROBE" "$WORK/report"
