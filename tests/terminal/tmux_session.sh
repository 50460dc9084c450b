# tmux_session.sh: sourced by the terminal tests. start_session BINARY starts `BINARY -i` on an
# 80x40 pseudo-terminal of a private tmux server, in a clean environment (no ~/.editrc, a known
# terminal type, no locale), and writes "[exit status N]" when it ends; the helpers below type
# into it and read its screen. Exits with 77 (skipped) when tmux is not installed.
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 77; }

work=$(mktemp -d)
socket=$work/tmux.socket
session() { tmux -S "$socket" "$@"; }
trap 'session kill-server 2>/dev/null; rm -rf "$work"' EXIT
printf 'set -g default-terminal screen\nset -g default-shell /bin/sh\n' > "$work/tmux.conf"
unset TMUX  # a private server, also when the tests run inside tmux

# The shell catches Ctrl-C (its child starts with the default action again), so that it lives
# on to write the exit status.
start_session() {
    session -f "$work/tmux.conf" new-session -d -s test -x 80 -y 40 \
        "trap : INT; env -i HOME=$(printf %q "$work") TERM=screen $(printf %q "$1") -i; echo \"[exit status \$?]\"; exec sleep 60"
}

screen() { session capture-pane -p -t test; }
cursor_line() {
    local row
    row=$(session display-message -p -t test '#{cursor_y}')
    session capture-pane -p -t test -S "$row" -E "$row"
}
# Waits until the line under the cursor reads TEXT (the editor or the program has caught up).
expect_line() {
    local tries
    for ((tries = 0; tries < 200; tries++)); do
        [ "$(cursor_line)" = "$1" ] && return 0
        sleep 0.05
    done
    echo "the cursor line is not \"$1\" but \"$(cursor_line)\"; the screen:"
    screen
    exit 1
}
# Text goes in as bytes (tmux would take a trailing ';' for a command separator), keys by name.
type_text() { session send-keys -t test -H $(printf '%s' "$1" | od -An -v -tx1); }
keys() { session send-keys -t test "$@"; }

# expect_screen EXPECTED [SED_SCRIPT]: waits for the exit status line, then compares the screen
# down to its last written line (edited by SED_SCRIPT) with the file EXPECTED.
expect_screen() {
    local tries
    for ((tries = 0; tries < 200; tries++)); do
        screen | grep -q '^\[exit status' && break
        sleep 0.05
    done
    screen | sed -e "${2:-}" | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' > "$work/screen"
    if ! diff -u "$1" "$work/screen"; then
        echo "the screen differs from $(basename "$1")"
        exit 1
    fi
}
