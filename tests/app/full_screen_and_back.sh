#!/usr/bin/env bash
# Under a window manager on the current display, starts $GAME full screen with the arguments given, then leaves full
# screen, and prints the window's place and size (as xdotool does) after each.
# Usage: full_screen_and_back.sh [ARGUMENTS]
openbox >/dev/null 2>&1 &
trap "kill $!" EXIT
until wmctrl -m >/dev/null 2>&1; do sleep 0.2; done

"$GAME" --fullscreen --data-dir data "$@" &
game=$!
window=$(timeout 100 xdotool search --sync --onlyvisible --pid $game | head -n 1)
[ -n "$window" ] || exit 1
sleep 4
echo "full screen"
xdotool getwindowgeometry $window
wmctrl -i -r $window -b remove,fullscreen
sleep 2
echo "windowed"
xdotool getwindowgeometry $window
kill $game
wait $game
