#!/usr/bin/env bash
# edited_session.sh BINARY
# Runs `BINARY -i` on a pseudo-terminal of a private tmux server and types as a person would:
# a statement mended with the cursor keys, an earlier line recalled with the up key and edited
# with Ctrl-A, Ctrl-E and backspace, a character deleted with Ctrl-D, a UTF-8 character, a line
# erased with Ctrl-U, a statement over three lines, an error, a line longer than 255 bytes, then
# Ctrl-D at the empty prompt. The screen must then be edited_session.screen, line for line:
# prompts, results, the caret under the echoed line and the exit status. The lines are those of
# piped_session.in. Exits with 77 (skipped) when tmux is not installed.
set -u
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tmux_session.sh"
start_session "$binary"

expect_line 'tarvo>'
type_text 'printf("%d\n", 6 7);'
keys Left Left Left
type_text '* '
expect_line 'tarvo> printf("%d\n", 6 * 7);'
keys Enter
expect_line 'tarvo>'

keys Up
expect_line 'tarvo> printf("%d\n", 6 * 7);'
keys C-a
type_text 'int a = 5; '
keys C-e BSpace BSpace BSpace
type_text 'a);'
expect_line 'tarvo> int a = 5; printf("%d\n", 6 * a);'
keys Enter
expect_line 'tarvo>'

type_text 'printf("%d\n", 123);'
keys Left Left Left C-d
expect_line 'tarvo> printf("%d\n", 12);'
keys Enter
expect_line 'tarvo>'

# A character beyond ASCII is one place for the cursor keys and reaches the program as typed.
type_text 'printf("%d\n", strlen("é"));'
keys Left Left Left Left
type_text 'a'
expect_line 'tarvo> printf("%d\n", strlen("éa"));'
keys Enter
expect_line 'tarvo>'

type_text 'this line is erased'
keys C-u
expect_line 'tarvo>'
type_text 'if (a == 5)'
keys Enter
expect_line '     >'
type_text 'printf("%s\n", "two lines");'
keys Enter
# The if statement runs its branch, then asks for one more line to see whether an else follows.
expect_line '     >'
type_text 'else printf("no\n");'
keys Enter
expect_line 'tarvo>'

type_text 'printf("%d\n", a +);'
keys Enter
expect_line 'tarvo>'

# 268 bytes: the first 255 end inside the blanks, the rest arrives behind "     > ".
type_text "printf(\"%d\\n\",$(printf '%250s' '')a);"
keys Enter
expect_line 'tarvo>'

keys C-d
expect_screen "$here/edited_session.screen"
