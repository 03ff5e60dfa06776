#!/usr/bin/env bash
# Starts $GAME on the current display in the folder SIGNAL, waits until it has saved, minimises its window under a
# window manager if asked, then sends it the signal. Ends as the game ends, or with 1 if its quit saved nothing (in the
# background the game has saved on its way there).
# Usage: quit_by_signal.sh SIGNAL [minimised]
signal=$1 folder=$1-$2
if [ "$2" = minimised ]; then
    openbox >/dev/null 2>&1 &
    trap "kill $!" EXIT
    until wmctrl -m >/dev/null 2>&1; do sleep 0.2; done
fi
# Not deaf to interrupts, as a shell that is not interactive leaves what it starts in the background.
env --default-signal=INT "$GAME" --data-dir "$folder" &
game=$!
window=$(timeout 100 xdotool search --sync --onlyvisible --pid $game | head -n 1)
until [ -e "$folder/saves/player.dat" ]; do sleep 0.2; done
sleep 2
[ "$2" = minimised ] && xdotool windowminimize "$window" && sleep 2
cp "$folder/saves/player.dat" before.dat
kill -"$signal" $game
wait $game || exit
# A clean quit saves the time played.
[ "$2" = minimised ] || ! cmp -s before.dat "$folder/saves/player.dat"
