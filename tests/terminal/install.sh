#!/usr/bin/env bash
# install.sh CMAKE BUILD_DIR
# Installs BUILD_DIR into a temporary prefix and checks what a user gets there: bin/tarvo and
# bin/tarvo-int run the piped session of piped_session.sh, share/man/man1/tarvo.1 is a manual
# page that man renders without a warning, and `man tarvo` and `man tarvo-int` show it.
set -u
cmake=$1 build=$2
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
if ! "$cmake" --install "$build" --prefix "$prefix" > "$prefix/install.log" 2>&1; then
    echo "cmake --install failed:"
    cat "$prefix/install.log"
    exit 1
fi

failed=0
for binary in tarvo tarvo-int; do
    if [ ! -x "$prefix/bin/$binary" ]; then
        echo "bin/$binary is not installed"
        failed=1
    elif ! bash "$here/piped_session.sh" "$prefix/bin/$binary"; then
        echo "the installed bin/$binary fails the piped session"
        failed=1
    fi
done

page=$prefix/share/man/man1/tarvo.1
if [ ! -f "$page" ]; then
    echo "share/man/man1/tarvo.1 is not installed"
    exit 1
fi
export LC_ALL=C.UTF-8 MANWIDTH=80
warnings=$(man --warnings -l "$page" 2>&1 > "$prefix/page.txt")
if [ -n "$warnings" ]; then
    echo "man warns about tarvo.1:"
    echo "$warnings"
    failed=1
fi
# Found by name under the prefix, for either binary, as the same page.
for name in tarvo tarvo-int; do
    if ! man -M "$prefix/share/man" "$name" > "$prefix/$name.txt" 2>&1; then
        echo "man $name finds no page under the prefix:"
        cat "$prefix/$name.txt"
        failed=1
    elif ! cmp -s "$prefix/page.txt" "$prefix/$name.txt"; then
        echo "man $name is not the page of tarvo.1"
        failed=1
    fi
done
for section in NAME SYNOPSIS MODES "INTERACTIVE MODE" "THE C DIALECT" HEADERS ENVIRONMENT "EXIT STATUS" EXAMPLES; do
    grep -q "^$section\$" "$prefix/page.txt" || { echo "the rendered page has no section $section"; failed=1; }
done
exit $failed
