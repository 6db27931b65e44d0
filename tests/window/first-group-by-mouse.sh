#!/bin/bash
# The game in a real window on a virtual X display, played with the mouse from a first start to the first group that
# it clears in level 1, resized on the way, and switched to the full screen and back with F11; then the goals' guide
# is double-clicked through. Every step is known to have happened from the game's own log; a step
# that does not happen within its patience fails the test with the log's tail. The screen at each step is kept in
# SHOTS as an XWD picture.
#
#     tests/window/first-group-by-mouse.sh build/bin/lorimel build/shots/window

set -u
game=$1
shots=$2

work=$(mktemp -d)
log=$work/game.log
xvfb=
player=
finish() {
    [ -n "$player" ] && kill "$player" 2>/dev/null && wait "$player" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "FAILED: $*"
    [ -f "$log" ] && tail -n 30 "$log"
    exit 1
}

# The screen is large enough for the widest window that players use.
mkdir -p "$shots" "$work/screen"
rm -f "$shots"/*.xwd
Xvfb -displayfd 3 -screen 0 2560x1440x24 -nolisten tcp -fbdir "$work/screen" 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "the virtual display does not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(cat "$work/display")

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LORIMEL_LOG=info \
    "$game" --data-dir "$work/data" --size 1334x750 >"$log" 2>&1 &
player=$!
window=$(timeout 30 xdotool search --sync --name '^Lorimel') || fail "no game window opens"
window=${window%%$'\n'*}

# Lines that the log gains after `mark`.
mark() { marked=$(wc -l <"$log"); }
logged() { tail -n +"$((marked + 1))" "$log" | grep -qF "$1"; }

# Waits for a line of the log, at most so many seconds.
await() {
    local line=$1 patience=${2:-60}
    for _ in $(seq $((patience * 5))); do
        logged "$line" && return
        kill -0 "$player" 2>/dev/null || fail "the game ended while waiting for \"$line\""
        sleep 0.2
    done
    fail "the log never says \"$line\""
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Clicks a point of the window, once a second, until the log says that it was heard.
click_until() {
    local x=$1 y=$2 line=$3 tries=${4:-30}
    mark
    for _ in $(seq "$tries"); do
        click "$x" "$y"
        for _ in 1 2 3 4 5; do
            sleep 0.2
            logged "$line" && return
        done
        kill -0 "$player" 2>/dev/null || fail "the game ended while clicking for \"$line\""
    done
    fail "clicking at $x $y never brings \"$line\""
}

shot() { cp "$work/screen/Xvfb_screen0" "$shots/$1.xwd"; }

marked=0
await "The simulated PrivacyDialog shows"
sleep 1
shot privacy
click_until 843 561 "The simulated PrivacyDialog is answered"

# The login window is laid out again for a screen of another shape.
mark
xdotool windowsize "$window" 1024 768
await "The window is 1024 x 768 pixels" 10
sleep 1
shot login
click_until 512 697 "Story 1000100 begins" 90

# The opening film is skipped, and its talk read to its end by clicks on the middle.
sleep 2
shot film
click 936 42
click_until 512 384 "Story 1000100 ends" 60
await "The window UIGuidePortrait opens" 60
sleep 2
shot guide

# F11 fills the screen and gives the window back, with no window manager to ask: the game is laid out for the size
# that the window really has, and the mouse lands where the game drew the button.
mark
xdotool key --window "$window" F11
await "The window is 2560 x 1440 pixels" 10
sleep 1
shot fullscreen
click_until 173 1257 "The window GameTask opens"
sleep 1
mark
xdotool key --window "$window" F11
await "The window is 1024 x 768 pixels" 10
sleep 1
click_until 753 388 "The window GameTaskLackOfResourcesNotice opens"
sleep 1
click_until 512 556 "The window GameStartPanel opens"
sleep 1
shot start
click_until 512 565 "Level 1 begins"
sleep 2
shot level
click_until 550 450 "A group of 4 is cleared in level 1" 30
sleep 1
shot cleared
echo "A group is cleared in level 1"

# The goals' guide comes next. A double click on its Continue, and then on the next step's, moves the guide on by one
# step each time and reaches nothing on the board beneath.
await "The guide step GuideInGame1_1 shows" 30
sleep 1
shot goals
double_click() { xdotool mousemove --window "$window" "$1" "$2" click --repeat 2 --delay 100 1; }
mark
double_click 580 467
await "The guide step GuideInGame1_2 shows" 10
sleep 1
double_click 580 467
sleep 2
shot after-the-guide
logged "is cleared in level 1" && fail "a double click on a guide's Continue reached the board beneath"
echo "A double click on a guide's Continue moves it on and reaches nothing beneath"
