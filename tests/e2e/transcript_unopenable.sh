#!/usr/bin/env bash
# A transcript file that cannot be opened stops the game before its window opens: exit code 1 and
# one line on standard error naming the file and the reason.
source "$(dirname "$0")/lib/e2e.bash"

expect_refusal "transcript that cannot be opened" \
  "marrowgate: cannot open the transcript file '$WORK/no-such-folder/transcript.txt': No such file or directory" \
  "$GAME" --transcript "$WORK/no-such-folder/transcript.txt"
