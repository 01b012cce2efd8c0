#!/usr/bin/env bash
# Installs the game, opens its real window, resizes it and switches the music off with real clicks.
# Usage: xvfb-run real-window.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -9 $game; rm -rf "$work"' EXIT
cd "$work"

cmake --install "$build" --prefix installed >/dev/null
echo 'set TUTORIAL 1' | "$build/brimvalo-drive" --save save >/dev/null

# The driver knows where things are in a window of the final size.
middle_of() {
    printf 'open MainScreen\nlook %s\n' "$1" | "$build/brimvalo-drive" --size 800x600 | tail -1 |
        python3 -c 'import json, sys; x, y, w, h = json.load(sys.stdin)["objects"][0]["rect"]; print(int(x + w / 2), int(y + h / 2))'
}
read -ra settings <<<"$(middle_of OnButtonClick_3)"
read -ra music <<<"$(middle_of MusicTgl)"

export ASAN_OPTIONS=detect_leaks=0 # The system's OpenGL drivers leak when they are unloaded.
# No sound driver has this name, so the game must go on silently.
SDL_AUDIODRIVER=none SDL_VIDEODRIVER=x11 installed/bin/brimvalo --size 400x300 --save save --online &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Brimvalo$')
xdotool windowmove "$window" 0 0 windowsize "$window" 800 600

music_is_off() { grep -q '"MUSICFLAG": 0' save/save.json; }
until music_is_off; do
    ((SECONDS < 180)) || { echo "The clicks never switched the music off."; exit 1; }
    xdotool mousemove "${settings[@]}" click 1 sleep 1
    music_is_off || xdotool mousemove "${music[@]}" click 1 sleep 1
done

kill -TERM "$game"
wait "$game"
game=
