#!/usr/bin/env bash
# Sourced, it gives refusal_window and answer_refusal, which closes the window in which a game tells the sentence that it ends on, if one
# is up on the current display, and says by its status whether one was.
# Run as `refused.sh COMMAND...`, it runs a command that is to be refused, answers its window, and prints
# "in a window" or "on the console alone", then "ended N" with the command's status. It waits at most 60 s.

answer_refusal() {
    local window
    window=$(refusal_window) || return 1
    xdotool key --window "$window" Return 2>/dev/null
}

# refusal_window prints the id of the window in which a game tells the sentence that it ends on, and fails if there is
# none on the current display.
refusal_window() {
    local window
    # The window is made by a process of its own, so it is found by its title and kind.
    for window in $(xwininfo -root -tree 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) "Fizzwick 2".*/\1/p'); do
        if xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then
            echo "$window"
            return 0
        fi
    done
    return 1
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -u
    "$@" &
    process=$!
    told="on the console alone"
    for _ in $(seq 300); do
        kill -0 "$process" 2>/dev/null || break
        answer_refusal && told="in a window"
        sleep 0.2
    done
    if kill -0 "$process" 2>/dev/null; then
        echo "It had not ended after 60 s."
        kill -KILL "$process"
    fi
    wait "$process"
    status=$?
    echo "$told"
    echo "ended $status"
fi
