#!/usr/bin/env bash
# Starts games ($GAME) and drivers ($DRIVE) on data folders as a player might, in the current folder on the current
# display, and prints one line for each: "NAME plays" once its window is up or it answers; "NAME ended N: WHAT IT SAID",
# with "in a window" after N where it told that in a window too, which is then closed; or "NAME came to nothing" when it
# did neither in time.
# Usage: one_game_per_folder.sh
set -u
. "$(dirname "$0")/waits.sh"
declare -A running
source "$(dirname "$0")/refused.sh"

# shown_or_ended PROCESS: whether the process has a window up or has ended; a window in which it tells what it ends on is
# closed meanwhile, and `told` says so.
shown_or_ended() {
    answer_refusal && told=" in a window"
    xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1 || ended "$1"
}

# start NAME COMMAND...: the command in the background, until it has a window or has ended.
start() {
    local name=$1
    shift
    "$@" >"$name.log" 2>&1 &
    local process=$! told=""
    if ! wait_until 100 "A window or the end of '$name'" shown_or_ended "$process"; then
        kill -KILL "$process"
        wait "$process" 2>/dev/null
        echo "$name came to nothing"
    elif ended "$process"; then
        wait "$process"
        echo "$name ended $?$told: $(head -n 1 "$name.log")"
    else
        running[$name]=$process
        echo "$name plays"
    fi
}

# drive NAME ARGUMENTS...: a driver that loads the game and then waits for its commands.
drive() {
    local name=$1
    shift
    coproc "$DRIVE" "$@" 2>"$name.log"
    local process=$COPROC_PID
    echo loaded >&"${COPROC[1]}"
    if read -r -t 100 answer <&"${COPROC[0]}"; then
        running[$name]=$process
        echo "$name plays"
    elif [ $? -gt 128 ]; then
        echo "The answer of '$name' to 'loaded' did not come in 100 s." >&2
        kill -KILL "$process"
        wait "$process" 2>/dev/null
        echo "$name came to nothing"
    else
        finish_within 60 "The end of '$name'" "$process"
        echo "$name ended $?: $(head -n 1 "$name.log")"
    fi
}

# finish NAME [SIGNAL]
finish() {
    kill -"${2:-TERM}" "${running[$1]}"
    finish_within 60 "The end of '$1'" "${running[$1]}"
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
