#!/usr/bin/env bash
# Starts games ($GAME) and drivers ($DRIVE) on data folders as a player might, in the current folder on the current
# display, and prints one line for each: "NAME plays" once its window is up or it answers, or "NAME ended N: WHAT IT SAID",
# with "in a window" after N where it told that in a window too, which is then closed.
# Usage: one_game_per_folder.sh
set -u
declare -A running
source "$(dirname "$0")/refused.sh"

# start NAME COMMAND...: the command in the background, until it has a window or has ended.
start() {
    local name=$1
    shift
    "$@" >"$name.log" 2>&1 &
    local process=$! told=""
    until xdotool search --onlyvisible --pid "$process" >/dev/null 2>&1; do
        if ! kill -0 "$process" 2>/dev/null; then
            wait "$process"
            echo "$name ended $?$told: $(head -n 1 "$name.log")"
            return
        fi
        answer_refusal && told=" in a window"
        sleep 0.2
    done
    running[$name]=$process
    echo "$name plays"
}

# drive NAME ARGUMENTS...: a driver that loads the game and then waits for its commands.
drive() {
    local name=$1
    shift
    coproc "$DRIVE" "$@" 2>"$name.log"
    local process=$COPROC_PID
    echo loaded >&"${COPROC[1]}"
    if read -r answer <&"${COPROC[0]}"; then
        running[$name]=$process
        echo "$name plays"
    else
        wait "$process"
        echo "$name ended $?: $(head -n 1 "$name.log")"
    fi
}

# finish NAME [SIGNAL]
finish() {
    kill -"${2:-TERM}" "${running[$1]}"
    wait "${running[$1]}" 2>/dev/null
    unset "running[$1]"
}

start first "$GAME" --data-dir data
start "second on the same folder" "$GAME" --data-dir data
drive "driver on the same folder" --data-dir data
finish first KILL
start "second after the first was killed" "$GAME" --data-dir data
start "other folder" "$GAME" --data-dir other
finish "second after the first was killed"
finish "other folder"

drive driver --data-dir driven
start "game on the driver's folder" "$GAME" --data-dir driven
finish driver KILL

start "first in the user's folders" "$GAME"
start "second in the user's folders" "$GAME"
start "in the user's data folder by name" "$GAME" --data-dir .local/share/fizzwick
for name in "${!running[@]}"; do finish "$name"; done
