#!/bin/sh
# Runs a command with DISPLAY on a private Xvfb server that lives as long as
# the command. Listing a GoogleTest program's tests needs no display; any
# other run fails without Xvfb, as tests skipped for want of a display would
# pass unseen.
case " $* " in
    *" --gtest_list_tests "*) exec "$@" ;;
esac
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "run_under_xvfb: Xvfb is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
fi
dir=$(mktemp -d) || exit 1
# Xvfb picks a free display number and writes it to the descriptor. Without
# -noreset the server starts over whenever its last client leaves, as the
# tests' connections all do between two tests, and a connection made during
# that reset is refused: the next test would skip or fail by chance.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
server=$!
tries=0
while [ ! -s "$dir/display" ] && [ $tries -lt 200 ]; do
    sleep 0.05
    tries=$((tries + 1))
done
if [ ! -s "$dir/display" ]; then
    echo "run_under_xvfb: Xvfb did not start:" >&2
    cat "$dir/log" >&2
    kill "$server" 2>/dev/null
    rm -rf "$dir"
    exit 1
fi
DISPLAY=":$(cat "$dir/display")"
export DISPLAY
"$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$dir"
exit $status
