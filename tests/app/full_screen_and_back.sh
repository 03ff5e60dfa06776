#!/usr/bin/env bash
# Under a window manager on the current display, starts $GAME full screen with the arguments given, then leaves full
# screen, and prints the window's place and size (as xdotool does) after each.
# Usage: full_screen_and_back.sh [ARGUMENTS]
. "$(dirname "$0")/waits.sh"
start_window_manager || exit 1

"$GAME" --fullscreen --data-dir data "$@" &
game=$!
window=$(wait_until 100 "The game's window" xdotool search --onlyvisible --pid $game | head -n 1)
[ -n "$window" ] || exit 1
sleep 4
echo "full screen"
xdotool getwindowgeometry $window
wmctrl -i -r $window -b remove,fullscreen
sleep 2
echo "windowed"
xdotool getwindowgeometry $window
kill $game
finish_within 60 "The end of the game" $game
