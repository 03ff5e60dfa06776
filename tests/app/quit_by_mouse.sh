#!/usr/bin/env bash
# Starts $GAME on the current display, then presses Escape and clicks the quit dialog's Leave until the game ends.
. "$(dirname "$0")/waits.sh"
timeout 200 "$GAME" --data-dir data &
game=$!
window=$(wait_until 100 "The game's window" xdotool search --onlyvisible --name 'Fizzwick 2' | head -n 1)
[ -n "$window" ] || exit 1

# leave: presses Escape and clicks Leave, then tells whether the game has ended.
leave() {
    xdotool windowfocus "$window" key Escape sleep 1 mousemove --window "$window" 540 470 click 1 sleep 0.5 2>/dev/null
    ended $game
}
wait_until 120 "The end of the game after Escape and Leave" leave || exit 1
wait $game
