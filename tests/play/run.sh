#!/bin/sh
# usage: run.sh NAME.play PLAYTEST [OPTION...]
# Plays the script in a fresh home. Where NAME.relaunch exists, a second launch then plays that in the same home.
set -e
script=$1
shift
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

"$@" --home "$home" "$script"
sequel=${script%.play}.relaunch
if [ -f "$sequel" ]; then "$@" --home "$home" "$sequel"; fi
