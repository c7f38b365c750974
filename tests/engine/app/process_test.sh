#!/usr/bin/env bash
# What only a whole process shows: the real window on a virtual display, missing devices, and signals.
# Usage: process_test.sh CASE PROGRAM_FOLDER DATA_FOLDER, where CASE is one of the capitalised functions.
set -euo pipefail

readonly programs=$2 data=$3
readonly WIDTH=400 HEIGHT=600
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -r "$folder"' EXIT

# wait_for DESCRIPTION COMMAND...
wait_for() {
    for _ in {1..600}; do
        "${@:2}" && return
        sleep 0.1
    done
    echo "gave up waiting for $1" >&2
    exit 1
}

# The display's memory is a file that ends with its pixels: blue, green, red and a spare byte each.
middle_is() {
    local screen=$folder/Xvfb_screen0
    local offset=$(($(stat -c %s "$screen") - (WIDTH * HEIGHT / 2 - WIDTH / 2) * 4))
    [[ $(od -An -tx1 -j "$offset" -N 3 "$screen") == " $1" ]]
}

start_display() {
    Xvfb -displayfd 3 -screen 0 "${WIDTH}x${HEIGHT}x24" -fbdir "$folder" -nolisten tcp -noreset 3> "$folder/display" &
    wait_for "the display" test -s "$folder/display"
    DISPLAY=:$(< "$folder/display")
    export DISPLAY SDL_VIDEODRIVER=x11
}

# expect_log PATTERN...: the log has just these lines.
expect_log() {
    cat "$folder/log"
    [[ $(wc -l < "$folder/log") == "$#" ]]
    for pattern; do grep -q "$pattern" "$folder/log"; done
}

# fails_with PATTERN
fails_with() {
    local status=0
    "$programs/snareway" --home "$folder/home" 2> "$folder/log" || status=$?
    expect_log "$1"
    [[ $status == 1 && ! -e $folder/home ]]
}

WindowAnswersClickAndFollowsItsSize() {
    cp -rs "$(realpath "$data")" "$folder/data"
    cat > "$folder/data/scenes/click.json" <<'JSON'
{ "objects": [
  { "template": "ui/event_system" },
  { "template": "ui/canvas",
    "children": [
      { "name": "Before", "template": "ui/dimmer", "components": [{ "type": "Image", "color": "#ff0000" }] },
      { "name": "After", "template": "ui/dimmer", "active": false, "components": [{ "type": "Image", "color": "#00ff00" }] },
      { "template": "ui/button", "rect": { "anchor": [0.25, 0.9] },
        "components": [
          { "type": "Button", "onClick": [{ "call": "SceneObject.SetActive", "target": "#After", "argument": true }] } ] } ] } ] }
JSON

    start_display
    "$programs/snareway" --scene click --size 270x480 --data "$folder/data" --home "$folder/home" &
    local game=$! window
    wait_for "the first frame" middle_is "00 00 ff"

    # The middle of the display then lies outside the window's first size.
    window=$(xdotool search --onlyvisible --name Snareway)
    xdotool windowmove "$window" -100 -200
    wait_for "the move" middle_is "00 00 00"
    xdotool windowsize "$window" 450 800
    wait_for "a frame of the new size" middle_is "00 00 ff"

    xdotool windowmove --sync "$window" 0 0 mousemove --window "$window" 112 80 click 1
    wait_for "the answer to the click" middle_is "00 ff 00"

    kill -TERM "$game"
    wait "$game"
}

WindowPlaysWithoutSoundAndSavesOnASignal() {
    # The save at the start is made to fail, so that only quitting can write it.
    mkdir -p "$folder/home/preferences.json.tmp"
    start_display
    printf '[general]\ndrivers=alsa\n[alsa]\ndevice=absent\n' > "$folder/sound"
    ALSOFT_CONF=$folder/sound ALSOFT_DRIVERS=alsa \
        "$programs/snareway" --scene game --size 135x240 --home "$folder/home" 2> "$folder/log" &
    local game=$!
    wait_for "the first save" grep -qs "not saved" "$folder/log"
    rmdir "$folder/home/preferences.json.tmp"

    kill -TERM "$game"
    wait "$game"
    expect_log "No sound device" "not saved"
    grep -q '"save"' "$folder/home/preferences.json"
}

PlaytestSavesOnASignal() {
    printf 'set GameManager.save.coins 4321\nget GameManager.save.coins\nwait 1e6\n' > "$folder/script"
    "$programs/playtest" --scene game --home "$folder/home" "$folder/script" > "$folder/output" &
    local game=$!
    wait_for "the script" test -s "$folder/output"

    kill -INT "$game"
    wait "$game" || [[ $? == 1 ]]
    grep -q '>4321<' "$folder/home/preferences.json"
}

NoDisplayIsOneLine() {
    unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
    fails_with "no display"
    WAYLAND_DISPLAY=absent fails_with "no display"
}

NoGraphicsDriverIsOneLine() {
    start_display
    export LSAN_OPTIONS=detect_leaks=0 # The loader of GL drivers leaks when it finds none.
    __GLX_VENDOR_LIBRARY_NAME=mesa LIBGL_DRIVERS_PATH=$folder/absent fails_with "no OpenGL"
}

# The D-Bus library, which SDL loads for a real window, leaves a buffer of its own behind.
echo "leak:libdbus-1.so" > "$folder/leaks"
export LSAN_OPTIONS=suppressions=$folder/leaks:print_suppressions=0

"$1"
