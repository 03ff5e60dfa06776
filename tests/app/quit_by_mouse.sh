#!/usr/bin/env bash
# Starts $GAME on the current display, then presses Escape and clicks the quit dialog's Leave until the game ends.
timeout 200 "$GAME" --data-dir data &
game=$!
window=$(timeout 100 xdotool search --sync --onlyvisible --name 'Fizzwick 2') || exit 1
while kill -0 $game 2>/dev/null; do
    xdotool windowfocus "$window" key Escape sleep 1 mousemove --window "$window" 540 470 click 1 sleep 0.5 2>/dev/null
done
wait $game
