# shellcheck shell=dash
# Waits with a bound, for the test scripts, which source it; sh or bash.

# wait_until SECONDS WHAT COMMAND...: runs COMMAND every fifth of a second until it succeeds, and prints what it
# printed then. If it has not succeeded after SECONDS, says on standard error that WHAT did not come, and fails.
wait_until() {
    local seconds="$1" what="$2" deadline
    shift 2
    deadline=$(($(date +%s) + seconds))
    until "$@" 2>/dev/null; do
        if [ "$(date +%s)" -ge "$deadline" ]; then
            did_not_come "$what" "$seconds"
            return 1
        fi
        sleep 0.2
    done
}

# did_not_come WHAT SECONDS: says so on standard error.
did_not_come() {
    echo "$1 did not come in $2 s." >&2
}

# ended PROCESS: whether the process has ended, also when no shell has yet heard of its end (a zombie).
ended() {
    [ ! -e "/proc/$1" ] || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}

# finish_within SECONDS WHAT PROCESS: waits until the process, a child of this shell, has ended, and ends with its
# status. If it has not ended after SECONDS, says so of WHAT, kills it and fails.
finish_within() {
    # The shell's own notes on how the process ended are left out.
    if ! wait_until "$1" "$2" ended "$3" 2>/dev/null; then
        did_not_come "$2" "$1"
        kill -KILL "$3" 2>/dev/null
        wait "$3" 2>/dev/null
        return 1
    fi
    wait "$3" 2>/dev/null
}

# start_window_manager: starts one on the current display, to end with the script, and waits until it has come. Says
# so, with the last it said, if it ends first.
start_window_manager() {
    local said failed=0
    said=$(mktemp)
    openbox >"$said" 2>&1 &
    window_manager=$!
    trap 'kill $window_manager 2>/dev/null' EXIT
    wait_until 60 "The window manager" come_or_end "$window_manager" >/dev/null || failed=1
    if [ $failed -eq 0 ] && ended "$window_manager"; then
        echo "The window manager ended before it came on display $DISPLAY: $(tail -n 3 "$said")" >&2
        failed=1
    fi
    rm -f "$said"
    return $failed
}

# come_or_end PROCESS: whether the window manager has come, or the process has ended.
come_or_end() {
    wmctrl -m || ended "$1"
}
