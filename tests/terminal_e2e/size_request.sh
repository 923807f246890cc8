#!/usr/bin/env bash
# A terminal one row short of the page is asked to grow; one that does grow shows the page and
# gets its old size back at the end, one that does not says what to do (see the script).
set -euo pipefail
PROBE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
timeout 120 python3 "$(dirname "$0")/lib/growing_terminal.py" "$PROBE" "$WORK/report"
