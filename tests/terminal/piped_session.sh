#!/usr/bin/env bash
# piped_session.sh BINARY
# Pipes piped_session.in into `BINARY -i`: standard output must be piped_session.out byte for
# byte (banner, prompts without echo, continuation prompts, the rest of a line longer than 255
# bytes behind "     > ", the caret at column + 7, the closing newline) and the exit status 1,
# left by the session's error. These are the lines edited_session.sh types on a terminal.
set -u
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
timeout 30 "$binary" -i < "$here/piped_session.in" > "$actual"
status=$?
failed=0
if ! cmp -s "$here/piped_session.out" "$actual"; then
    echo "standard output differs from piped_session.out:"
    diff -u "$here/piped_session.out" "$actual" | cat -A | head -n 40
    failed=1
fi
if [ "$status" != 1 ]; then
    echo "exit status $status, expected 1"
    failed=1
fi
exit $failed
