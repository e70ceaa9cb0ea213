# Runs ended from outside on Windows: a run stopped midway (its temporary file
# open and half written) keeps its file from another run's cleanup and
# completes; one ended by Ctrl+C (Wine turns SIGINT into the console's event)
# leaves no file; a killed run's file is removed by the next lumafold-gen.exe
# on the same target. The older source stays until a run completes. (What
# the live run's lock prevents cannot be seen here: Wine lets a file that
# another handle marked for deletion be renamed and kept, Windows does not.)
source "$(dirname "$0")/wine-env.sh"
wine_ready
: "${LUMAFOLD_GEN_EXE:?}" "${LUMAFOLD_EXAMPLES:?}"
fresh_work interrupt
cp -rL "$LUMAFOLD_EXAMPLES/site" "$LUMAFOLD_EXAMPLES/site.F2D" .

failures=0
check() { # what, then a command that holds when it is so
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
temp_files() { find . -maxdepth 1 -name '.site.AWL.*.tmp' | wc -l; }

# Starts the stopped writer on site.AWL and waits until it is midway.
start_midway() {
    rm -f midway.txt go
    wine "$WINE_TEST_BIN/interrupt-test.exe" site.AWL >midway.txt 2>&1 &
    writer=$!
    for _ in $(seq 300); do
        grep -q midway midway.txt 2>/dev/null && return 0
        sleep 0.1
    done
    fail "the writer did not get midway: $(cat midway.txt)"
}
# Sends a signal to the Windows process of the writer (the one running its .exe).
signal_writer() { pkill "-$1" -f 'interrupt-test\.exe' || true; }

start_midway
check "a stopped run holds one temporary file" test "$(temp_files)" -eq 1
wine "$LUMAFOLD_GEN_EXE" site.F2D -o site.AWL >/dev/null || fail "lumafold-gen.exe beside the stopped run exited with $?"
check "another run on the same target completed beside it" grep -q "DATA_BLOCK DB900" site.AWL
touch go
wait "$writer" || true
check "the stopped run, let go, completed" test "$(tr -d '\r' <midway.txt)" = "$(printf 'midway\nwritten')"
check "its source replaced the other run's" grep -q "^// stamp" site.AWL
check "no temporary file is left" test "$(temp_files)" -eq 0

echo "older source" >site.AWL
cp site.AWL older.AWL
start_midway
signal_writer INT
wait "$writer" || true
check "Ctrl+C ended the writer before it wrote" test "$(tr -d '\r' <midway.txt)" = midway
check "Ctrl+C left no temporary file" test "$(temp_files)" -eq 0
check "Ctrl+C left the older source as it was" cmp site.AWL older.AWL

start_midway
signal_writer KILL
wait "$writer" || true
check "a killed run leaves its temporary file" test "$(temp_files)" -eq 1
check "a killed run left the older source as it was" cmp site.AWL older.AWL
wine "$LUMAFOLD_GEN_EXE" site.F2D -o site.AWL >/dev/null || fail "lumafold-gen.exe after the killed run exited with $?"
check "the next run on the same target removed it" test "$(temp_files)" -eq 0
wineserver -w
[ "$failures" -eq 0 ] || fail "$failures checks failed"
