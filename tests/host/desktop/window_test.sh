#!/bin/bash
# The real game in a real window that is smaller than the game and of another shape, under real pointer events.
# Usage, on an X server of its own: window_test.sh FOLDER_OF_THE_PROGRAMS
set -euo pipefail
programs=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 ASAN_OPTIONS=detect_leaks=0

# Half the game's size, with bars of 100 pixels at the sides.
width=540 height=605 bar=100

# pixel_of NODE COMMANDS: where the node is in the window, as the driver sees it after the commands.
pixel_of() {
  printf '%b\ntree\n' "$2" | "$programs/drive" 2>/dev/null |
    grep -oP "\"name\":\"$1\",\"tag\":-?\\d+,\"visible\":true,[^{]*\"box\":\\[\\K[^]]*" |
    awk -F, -v bar=$bar -v height=$height 'NR == 1 { print int(bar + ($1 + $3) / 4), int(height - ($2 + $4) / 4) }'
}

launch() {
  "$programs/something-blue" --data "$data" --pictures "$data" &
  game=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Something Blue$')
  xdotool windowmove "$window" 0 0 windowsize --sync "$window" $width $height windowfocus "$window"
}

# click_until "X Y" CONDITION...
click_until() {
  local x y
  read -r x y <<<"$1"
  for _ in {1..60}; do
    xdotool mousemove "$x" "$y" click 1
    sleep 1
    if "${@:2}"; then return; fi
  done
  echo "Clicking at $1 did not lead to: ${*:2}" >&2
  exit 1
}

has_ended() { ! kill -0 "$game" 2>/dev/null; }
has_agreed() { grep -qs yinsi_agree "$data/settings.xml"; }

launch
click_until "$(pixel_of disagree 'wait 1')" has_ended
wait "$game"
if has_agreed; then exit 1; fi

launch
click_until "$(pixel_of agree 'wait 1')" has_agreed
# SDL turns this signal into the event of a closed window.
kill -TERM "$game"
wait "$game"

# Escape is the back key: it opens the exit dialog, whose button quits.
quit_button=$(pixel_of tuichu 'play\nback\nwait 1')
launch
escape_unless_ended() { has_ended || ! xdotool key Escape; }
click_until "$quit_button" escape_unless_ended
wait "$game"
