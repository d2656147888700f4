#!/usr/bin/env bash
# The game in a real window: a virtual X server, SDL's X11 video driver and real X input events
# (xdotool clicks and key presses) that go from the menu through the landing into the mine, pause,
# return to the menu and quit by the menu's exit button; then a second game fights day 1's wave on
# key presses alone. Then checks the run's report (the scenes it
# went through), X screenshots of the window (not blank), and that the run's recording replays
# headless to the same report.
#   run-window-test.sh GAME WINDOW_LAYOUT
# GAME is the game's executable; WINDOW_LAYOUT prints where its controls lie in a window of a size.
# Exits 77 (skipped) when an X tool is missing: scripts/install-deps.sh installs them. Under CI
# (CI=true), where install-deps has run, a missing tool is a failure instead.
set -euo pipefail

game=$1
layout=$2
for tool in Xvfb xdotool import identify; do
  if ! command -v "$tool" >/dev/null; then
    if [[ ${CI:-} == true ]]; then
      echo "window test: no $tool here, though CI installs it through scripts/install-deps.sh" >&2
      exit 1
    fi
    echo "skipped: no $tool here (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  for pid in $game_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "window test: $*" >&2
  for log in game.err layout.err replay.err window-replay.err xvfb.log; do
    if [[ -s $work/$log ]]; then
      echo "--- last lines of $log" >&2
      tail -n 20 "$work/$log" >&2
    fi
  done
  exit 1
}

# wait_until SECONDS WHAT COMMAND...: polls COMMAND until it succeeds; fails after SECONDS of wall time
# or when the game has ended meanwhile.
wait_until() {
  local limit=$1 what=$2
  shift 2
  local deadline=$((SECONDS + limit))
  until "$@"; do
    if [[ -n $game_pid ]] && ! kill -0 "$game_pid" 2>/dev/null; then
      "$@" && return 0  # it came with the game's last frame
      fail "the game ended before $what"
    fi
    ((SECONDS < deadline)) || fail "no $what within $limit s"
    sleep 0.1
  done
}

# The game's own clock in milliseconds, read from its recording: each frame line gives the length of
# the frames from it on. Waiting on it rather than on the wall clock keeps a slow machine in step.
recording=$work/run.rec
game_ms() {
  awk '$1 == "frame" { if (n != "") t += ($2 - n) * s; n = $2; s = $3 } END { printf "%d\n", t * 1000 }' \
    "$recording" 2>/dev/null || echo 0
}
game_ms_reached() { (($(game_ms) >= $1)); }
# wait_game SECONDS: lets SECONDS of the game's time pass.
wait_game() {
  local until=$(($(game_ms) + $1 * 1000))
  wait_until $((60 + $1 * 4)) "$1 s of game time" game_ms_reached "$until"
}
count() {
  local n
  n=$(grep -c -- "$1" "$2" 2>/dev/null || true)
  echo "${n:-0}"
}
more_than() { (($(count "$1" "$2") > $3)); }

# ---- the X server, on a display number it finds free ----
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_until 30 "display from Xvfb" test -s "$work/display"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

# start_in_window NAME ARGUMENTS...: the game in a window, its output in NAME.out and NAME.err; sets
# game_pid and win. The desktop's ad stand-in finds no ad: a window run's frames come at the pace of the
# machine, so the random draw that shows one (landing, back to the menu) would fall either way, and an
# ad over the menu takes the click meant for its buttons. Under the address sanitizer a windowed run leaves out the leak check: the X, GL and D-Bus
# client libraries keep memory to the end (some from libraries unloaded by then), and the game's own
# code is leak-checked by the headless tests.
window_id() { xdotool search --onlyvisible --name '^Cindervault$' 2>/dev/null | head -n 1; }
has_window() { [[ -n $(window_id) ]]; }
start_in_window() {
  local name=$1
  shift
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy CINDERVAULT_AD_DELAY_MS=0 CINDERVAULT_AD_FAIL=load \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$game" "$@" >"$work/$name.out" 2>"$work/$name.err" &
  game_pid=$!
  wait_until 60 "game window" has_window
  win=$(window_id)
}
# await_end RECORDING: the run's end, the recording's last line; fails unless the game exits with 0.
await_end() {
  wait_until 60 "end of the game" grep -q '^end ' "$1"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  ((status == 0)) || fail "the game exited with $status"
}
# same_report HOW REPORT: the report is the window run's.
same_report() {
  if [[ $2 != "$report" ]]; then
    echo "window run: $report" >&2
    echo "$1: $2" >&2
    fail "the recording replays $1 to another report"
  fi
}

# ---- the game, as a player starts it: a first launch in a window ----
start_in_window game --prefs "$work/prefs" --report --record "$recording"
eval "$(xdotool getwindowgeometry --shell "$win")"  # WIDTH, HEIGHT
timeout 20 xdotool windowfocus --sync "$win" || fail "the window takes no focus"
env -u DISPLAY "$layout" "$WIDTH" "$HEIGHT" >"$work/layout" 2>"$work/layout.err" || fail "the window's layout could not be read"

# click NAME: a real mouse click on the control's centre, once the game has seen it.
click() {
  local x y ups
  read -r x y < <(awk -v name="$1" '$1 == name { print $2, $3 }' "$work/layout")
  [[ -n $x ]] || fail "no place for $1"
  ups=$(count "pointer up 0 " "$recording")
  xdotool mousemove --window "$win" "$x" "$y" click 1
  wait_until 30 "click on $1 in the game" more_than "pointer up 0 " "$recording" "$ups"
}
last_frame() { awk '$1 == "frame" { f = $2 } END { print f + 0 }' "$recording"; }
frame_after() { (($(last_frame) > $1)); }
# press KEY [NAME]: a real key press, held until the game has run a frame with it down, as a finger's
# press lasts (the game reads keys once a frame). NAME is the key's name as the game records it, when
# it is not X's (the letters: X's b is the game's B).
press() {
  local downs name="key ${2:-$1} down"
  downs=$(count "$name" "$recording")
  xdotool keydown "$1"
  wait_until 30 "key $1 in the game" more_than "$name" "$recording" "$downs"
  wait_until 30 "a frame with $1 down" frame_after "$(awk -v key="$name" 'index($0, key) { f = $2 } END { print f }' "$recording")"
  xdotool keyup "$1"
}
scene_loads() { count "loading scene '$1'" "$work/game.err"; }
loaded() { (($(scene_loads "$1") >= $2)); }
# shot NAME: an X screenshot of the window that is not blank.
shot() {
  import -window "$win" "$work/$1.png" || fail "no screenshot of the window"
  local colours
  colours=$(identify -format '%k' "$work/$1.png")
  ((colours >= 16)) || fail "the window's $1 screenshot is blank ($colours colours)"
}

wait_until 60 "menu" loaded Menu 1
wait_game 1
click PlayButton
wait_game 1
click Planet2
wait_game 1
press Return  # lands
wait_until 60 "landing in the game" loaded Game 1
wait_game 3
press Return  # the first game's tip
wait_game 1
press Escape  # pauses
wait_game 1
shot paused
click PauseMenuButton
wait_until 60 "return to the menu" loaded Menu 2
wait_game 1
shot menu
click ExitButton
await_end "$recording"

report=$(tail -n 1 "$work/game.out")
[[ $report == *'"scenes":["Menu","Game","Menu"]'* ]] || fail "the report's scenes are wrong: $report"

# ---- the recording, replayed headless on a fresh first launch, is the same run ----
# Off the X display, as any headless run.
env -u DISPLAY CINDERVAULT_AD_DELAY_MS=0 CINDERVAULT_AD_FAIL=load SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$game" --headless --input "$recording" --prefs "$work/prefs-replay" --report >"$work/replay.out" \
  2>"$work/replay.err" || fail "the headless replay exited with $?"
same_report headless "$(tail -n 1 "$work/replay.out")"

# ---- and in a window at the recorded pace, deaf to the player's hands meanwhile ----
start_in_window window-replay --input "$recording" --prefs "$work/prefs-window-replay" --report \
  --record "$work/again.rec"
read -r x y < <(awk '$1 == "PlayButton" { print $2, $3 }' "$work/layout")
timeout 20 xdotool windowfocus --sync "$win" mousemove --window "$win" "$x" "$y" click 1 key Escape \
  || fail "no live input could be sent to the replay's window"
await_end "$work/again.rec"
same_report "in a window" "$(tail -n 1 "$work/window-replay.out")"
cmp -s "$recording" "$work/again.rec" || fail "the windowed replay recorded another run"

# ---- one wave fought with key presses only ----
# Day 1 on planet 0 sends one walker; the first run's saves hold the tip off. Its waits go by the game's clock; once the wave is fought the game is asked to quit as a
# closed window asks it (SDL turns SIGTERM into a quit; a background job ignores SIGINT), and only
# its report is checked: the day's wait makes it the longest part of this test.
recording=$work/fight.rec
start_in_window fight --scene Game --seed 1 --planet 0 --prefs "$work/prefs" --report --record "$recording"
timeout 20 xdotool windowfocus --sync "$win" || fail "the fight's window takes no focus"
# hold MILLISECONDS KEY...: the keys down for that long of the game's time.
hold() {
  local ms=$1
  shift
  xdotool keydown "$@"
  wait_until $((60 + ms / 250)) "$ms ms of game time" game_ms_reached $(($(game_ms) + ms))
  xdotool keyup "$@"
}
wait_game 1
hold 500 Right Down  # into the console's corner of the shelter
hold 500 Right
wait_game 1
press b B  # battle mode
# The side the walker comes from is drawn as the day goes, and a window's frames come at the
# machine's pace, so this player fires at both: once the walker stands at the shelter's wall, half a
# magazine down to the left, then the rest down to the right (7 hits kill it).
wait_until 600 "the attack" game_ms_reached 92000  # a loaded machine runs the game slower than the clock
hold 1300 a
hold 5200 f  # fire as fast as the gun reloads
hold 2600 d
hold 5200 f
press q Q  # out of battle mode
press e E  # the shop
press Escape  # and closed
wait_game 1
kill -TERM "$game_pid"
await_end "$recording"
fight=$(tail -n 1 "$work/fight.out")
# Whether the walker falls depends on how many frames the machine draws while the turn key is held
# (a held turn moves once a frame), so a loaded machine may miss it; the headless keys-only run
# (BattleKeysRunTest) holds the kill to frame-exact input. Here the keys must have fought: battle
# mode entered and left, the magazine fired, no kill out of sight, the shop closed again.
for want in '"killsOffScreen":0' '"battleMode":false' '"timeScale":1'; do
  [[ $fight == *"$want"* ]] || fail "the fight's report lacks $want: $fight"
done
[[ $fight =~ \"shotsFired\":([0-9]+) ]] && ((BASH_REMATCH[1] >= 7)) || fail "the turret fired too little: $fight"

echo "window test passed: menu, landing, game, pause, menu and exit by real X input; replayed headless and in a window alike; one wave fought with key presses only"
