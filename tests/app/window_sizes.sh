#!/usr/bin/env bash
# Under a window manager on the current display, plays a level in the driver's window while the window is made larger,
# smaller, maximised, full screen and windowed again. After each change it keeps the driver's picture of the frame
# shown (FOLDER/shot-N.png) and what the window shows (FOLDER/shown-N.xwd), and prints the change: once after the first
# frame that follows the window system's report of it (FOLDER/shot-N-first.png and FOLDER/shown-N-first.xwd), and
# again two seconds later.
# Usage: window_sizes.sh DRIVER FOLDER
. "$(dirname "$0")/waits.sh"
driver=$1 folder=$2
start_window_manager || exit 1

coproc drive { "$driver" --window --data-dir "$folder/data" --level 1:40 2>"$folder/driver.log"; }
# The shell forgets the coprocess's number once it has ended.
driver_process=$drive_PID
ask() {
    echo "$1" >&"${drive[1]}"
    if ! read -r -t 100 answer <&"${drive[0]}"; then
        echo "The driver's answer to '$1' did not come in 100 s."
    elif [[ $answer != *'"ok":true'* ]]; then
        echo "The driver did not do '$1': $answer"
    else
        return
    fi
    tail -n 8 "$folder/driver.log"
    exit 1
}
ask loaded
ask "show 1"
window=$(wait_until 100 "The driver's window" xdotool search --onlyvisible --name fizzwick-drive | head -n 1)
[ -n "$window" ] || exit 1

# Each change, and the size that the window has once the window manager has made it, or what it is then made.
changes=(
    "as it opened|true|1334x750"
    "less high|xdotool windowsize $window 1000 600|1000x600"
    "larger|xdotool windowsize $window 1400 800|1400x800"
    "narrow and high|xdotool windowsize $window 640 860|640x860"
    "resized twice at once|xdotool windowsize $window 1200 700 windowsize $window 900 500|900x500"
    "maximised|wmctrl -i -r $window -b add,maximized_vert,maximized_horz|_NET_WM_STATE_MAXIMIZED_HORZ"
    "restored|wmctrl -i -r $window -b remove,maximized_vert,maximized_horz|900x500"
    "full screen|wmctrl -i -r $window -b add,fullscreen|1600x900"
    "windowed again|wmctrl -i -r $window -b remove,fullscreen|900x500"
)

# made EXPECTED: whether the window has the size expected, or the state.
made() {
    case $1 in
        _NET_*) xprop -id "$window" _NET_WM_STATE | grep -q "$1" ;;
        *) xdotool getwindowgeometry "$window" | grep -q "Geometry: $1\$" ;;
    esac
}

for number in "${!changes[@]}"; do
    IFS='|' read -r name command expected <<< "${changes[$number]}"
    $command
    # A window manager that is kept busy may make the change only after a while.
    wait_until 30 "The window's change '$name'" made "$expected" || exit 1
    # The report waits for the driver, which shows nothing meanwhile, and a frame shows it.
    sleep 1
    for after in "-first|show 0.01" "|show 2"; do
        IFS='|' read -r suffix play <<< "$after"
        ask "$play"
        ask "shot $folder/shot-$number$suffix.png"
        xwd -id "$window" -silent -out "$folder/shown-$number$suffix.xwd" || exit 1
    done
    echo "$number $name"
done
exec {drive[1]}>&-
finish_within 60 "The end of the driver" "$driver_process"
