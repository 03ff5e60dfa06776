#!/usr/bin/env bash
# Starts $GAME on a folder that another game holds, so that it is refused in a window, then sends SIGNAL to the game or
# to the process that shows the window. Prints what is left once all have ended, or 10 s later: "game ended N" or "game goes on", "window gone"
# or "window up", and whether the process that showed it has ended: "its process ended" or "its process goes on".
# Usage: refusal_ended_by_signal.sh SIGNAL game|window
set -u
. "$(dirname "$0")/waits.sh"
. "$(dirname "$0")/refused.sh"
signal=$1 whom=$2
mkdir -p data
# As another game that uses the folder holds it.
exec {other}<data
flock --nonblock $other || exit 1
# Not deaf to interrupts, as a shell that is not interactive leaves what it starts in the background.
env --default-signal=INT "$GAME" --data-dir data >game.log 2>&1 &
game=$!
wait_until 100 "The window of the refusal" refusal_window >/dev/null || exit 1
shower=$(pgrep -P $game)
[ "$whom" = game ] && kill -"$signal" $game || kill -"$signal" $shower
all_ended() { ended $game && ended $shower && ! refusal_window >/dev/null; }
wait_until 10 "The end of the game, its window and the window's process" all_ended 2>/dev/null
if ended $game; then
    wait $game
    echo "game ended $?"
else
    echo "game goes on"
fi
refusal_window >/dev/null && echo "window up" || echo "window gone"
ended $shower && echo "its process ended" || echo "its process goes on"
kill -KILL $game $shower 2>/dev/null
wait 2>/dev/null
