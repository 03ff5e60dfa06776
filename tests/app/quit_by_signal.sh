#!/usr/bin/env bash
# Starts $GAME on the current display in the folder SIGNAL, waits until it has saved, minimises its window under a
# window manager if asked, then sends it the signal. Ends as the game ends, or with 1 if its quit saved nothing (in the
# background the game has saved on its way there).
# Usage: quit_by_signal.sh SIGNAL [minimised]
. "$(dirname "$0")/waits.sh"
signal=$1 folder=$1-$2
if [ "$2" = minimised ]; then
    start_window_manager || exit 1
fi
# Not deaf to interrupts, as a shell that is not interactive leaves what it starts in the background.
env --default-signal=INT "$GAME" --data-dir "$folder" &
game=$!
window=$(wait_until 100 "The game's window" xdotool search --onlyvisible --pid $game | head -n 1)
[ -n "$window" ] || exit 1
wait_until 100 "The game's first save" test -e "$folder/saves/player.dat" || exit 1
sleep 2
[ "$2" = minimised ] && xdotool windowminimize "$window" && sleep 2
cp "$folder/saves/player.dat" before.dat
kill -"$signal" $game
finish_within 60 "The end of the game after SIG$signal" $game || exit
# A clean quit saves the time played.
[ "$2" = minimised ] || ! cmp -s before.dat "$folder/saves/player.dat"
