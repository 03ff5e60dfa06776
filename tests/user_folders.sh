#!/usr/bin/env bash
# Lists the game's folders among those of the user who runs the tests, in each of their XDG base folders (the ones
# exported, or the defaults below their home), so that a run of the tests can show that it left them as they were.
# Usage: user_folders.sh record LIST [TEMPORARY]   before the tests, emptying the temporary folder given to those that
#                                                  are not in fizzwick-tests of what a run that ended on an error left
#        user_folders.sh compare LIST              after them: fails, saying what changed
set -u
list() {
    local base
    for base in "${XDG_DATA_HOME:-$HOME/.local/share}" "${XDG_CONFIG_HOME:-$HOME/.config}" \
        "${XDG_CACHE_HOME:-$HOME/.cache}" "${XDG_STATE_HOME:-$HOME/.local/state}"; do
        if [ -e "$base/fizzwick" ]; then
            find "$base/fizzwick" -printf '%y %s %T@ %p\n' | sort
        else
            echo "none $base/fizzwick"
        fi
    done
}

case $1 in
record)
    list >"$2"
    if [ -n "${3:-}" ]; then find "$3" -mindepth 1 -maxdepth 1 -exec rm -rf {} +; fi
    ;;
compare)
    changes=$(list | diff "$2" -) && exit
    echo "The tests changed the user's own folders:"
    echo "$changes"
    exit 1
    ;;
esac
