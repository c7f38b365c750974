#!/usr/bin/env bash
# Opens the game in a real window on a virtual display, clicks a button, and watches the display's pixels.
# Usage: window_click_test.sh PROGRAM DATA_FOLDER
set -euo pipefail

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

cp -rs "$(realpath "$2")" "$folder/data"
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

Xvfb -displayfd 3 -screen 0 "${WIDTH}x${HEIGHT}x24" -fbdir "$folder" -nolisten tcp -noreset 3> "$folder/display" &
wait_for "the display" test -s "$folder/display"
DISPLAY=:$(< "$folder/display")
export DISPLAY SDL_VIDEODRIVER=x11

# The D-Bus library, which SDL loads for a real window, leaves a buffer of its own behind.
echo "leak:libdbus-1.so" > "$folder/leaks"
export LSAN_OPTIONS=suppressions=$folder/leaks

"$1" --scene click --size 270x480 --data "$folder/data" --home "$folder/home" &
game=$!
wait_for "the first frame" middle_is "00 00 ff"

window=$(xdotool search --onlyvisible --name Snareway)
xdotool mousemove --window "$window" 67 48 click 1
wait_for "the answer to the click" middle_is "00 ff 00"

kill -TERM "$game"
wait "$game"
