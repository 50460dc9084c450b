#!/usr/bin/env bash
# interrupted_session.sh BINARY
# Ctrl-C in `BINARY -i` on a pseudo-terminal (tmux): a `while (1)` loop is stopped with the
# report "interrupted" under its line and the session goes on with the variable defined before
# it; Ctrl-C at the prompt drops the line being typed, also the second line of an unfinished
# statement, which is dropped whole; a statement that reads standard input to Ctrl-D leaves the
# session going. The screen must then be interrupted_session.screen, line for line. Without line
# editing the terminal echoes "^C" behind a dropped line, and the echo of the Ctrl-C that stops
# the loop may reach the screen after the caret line, before the report; both are taken off
# before comparing.
# Exits with 77 (skipped) when tmux is not installed.
set -u
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tmux_session.sh"
start_session "$binary"

# enter TEXT: types a line and presses Enter.
enter() {
    type_text "$1"
    keys Enter
}

# expect_output TEXT: waits until a line of the screen reads TEXT (what the program printed).
expect_output() {
    local tries
    for ((tries = 0; tries < 200; tries++)); do
        screen | grep -qxF "$1" && return 0
        sleep 0.05
    done
    echo "no line \"$1\" on the screen:"
    screen
    exit 1
}

expect_line 'tarvo>'
enter 'int kept = 41;'
expect_line 'tarvo>'
enter 'puts("running"); while (1) kept = kept;'
expect_output 'running'  # the loop is running, however slowly the machine runs it
keys C-c
expect_line 'tarvo>'

type_text 'printf("lost\n");'
expect_line 'tarvo> printf("lost\n");'
keys C-c
expect_line 'tarvo>'
enter 'if (kept)'
expect_line '     >'
type_text 'printf("half'
keys C-c
expect_line 'tarvo>'

enter 'int n = 0; while (getchar() != EOF) n++;'
sleep 0.3  # the program reads
enter 'ab'
keys C-d
expect_line 'tarvo>'
enter 'printf("%d %d\n", kept + 1, n);'
expect_line 'tarvo>'
keys C-d
expect_screen "$here/interrupted_session.screen" 's/\^C$//; s/^\^C\(:[0-9]*: interrupted\)$/\1/'
