#!/bin/sh
# The terminal front-end end to end, in a real terminal: tmux panes of 80x24 with
# TERM=xterm-256color, read back with capture-pane and played by keys.
#
#   tmux_test.sh COMMAND [ARGS...]     e.g.  tmux_test.sh yarisma --terminal --seed 7
#
# The command must start the quiz in the terminal with a fixed seed: the script cannot read the
# game's state, so it plays the first question four times, once per answer key, and exactly one
# of the four runs must win the first level. Exit status 0 passed, 1 failed, 77 skipped.

set -u

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed"
  exit 77
fi
if [ $# -lt 1 ]; then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
fi

work=$(mktemp -d)
# The tester's own records stay out of it: every run starts with none, as a first game.
export XDG_DATA_HOME="$work/data-home"
# A server of our own: the tester's tmux sessions are not touched.
t() { tmux -f /dev/null -S "$work/tmux.sock" "$@"; }
trap 't kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

quote() { printf "'%s'" "$(printf %s "$1" | sed "s/'/'\\\\''/g")"; }
game=""
for arg in "$@"; do game="$game $(quote "$arg")"; done

failures=0
fail() {
  echo "FAIL: $1"
  if [ $# -ge 2 ]; then
    echo "--- screen of $2 ---"
    screen "$2"
    echo "---"
  fi
  failures=$((failures + 1))
}

# A pane that runs the game from a shell, then reports how it ended and whether the terminal
# modes came back as they were. The shell outlives a Ctrl-C (its trap is not inherited).
start() {
  t new-session -d -s "$1" -x "$2" -y "$3" \
    "trap : INT; before=\$(stty -g); TERM=xterm-256color $game; code=\$?; \
     [ \"\$(stty -g)\" = \"\$before\" ] && echo 'terminal restored'; \
     echo \"game exited: \$code\"; exec sleep 600"
}

# Targets name the session exactly: a bare "b" may resolve to another session's pane.
key() { t send-keys -t "=$1:" "$2"; }
screen() { t capture-pane -p -t "=$1:"; }
shows() { screen "$1" | grep -qF -- "$2"; }

# Waits up to $3 seconds (default 10) for $2 on the screen of $1.
wait_for() {
  tries=$((${3:-10} * 5))
  while [ "$tries" -gt 0 ]; do
    shows "$1" "$2" && return 0
    sleep 0.2
    tries=$((tries - 1))
  done
  return 1
}

# The screen row, colours included, of the ladder's second level: the first row where the
# amount 1.000 stands on its own (not 1.000.000).
level2_row() {
  n=$(screen "$1" | grep -n -E '(^|[^.0-9])1\.000([^.0-9]|$)' | head -n 1 | cut -d: -f1)
  [ -n "$n" ] && t capture-pane -p -e -t "=$1:" | sed -n "${n}p"
}

# 1. A terminal that is too small says so, and the game appears once it is large enough.
start small 60 20
wait_for small "Terminal en az 80x24 olmalı (şu an 60x20)" || fail "no size message at 60x20" small
t resize-window -t "=small:" -x 80 -y 24
wait_for small "KAZANDIĞINIZ PARA: 0" || fail "no stage after growing to 80x24" small
key small q

# 2. The first question, answered with each key in a fresh run of the same seed.
# Each run is a session named after the key it answers with.
for pane in a b c d; do start "$pane" 80 24; done
for pane in a b c d; do
  wait_for "$pane" "KAZANDIĞINIZ PARA: 0" || { fail "no stage at 80x24" "$pane"; break; }
  wait_for "$pane" "REKLAM:" || fail "no banner" "$pane"
done
if [ "$failures" -ne 0 ]; then
  echo "the game did not come up; nothing more to check"
  exit 1
fi
level2_before=$(level2_row a)
[ -n "$level2_before" ] || fail "no 1.000 on the ladder" a
for pane in a b c d; do key "$pane" "$pane"; done

winners=""
for pane in a b c d; do
  outcome=""
  for _ in $(seq 50); do
    if shows "$pane" "KAZANDIĞINIZ PARA: 500"; then
      outcome=won
      winners="$winners $pane"
      break
    fi
    if shows "$pane" "OYUN BİTTİ"; then
      outcome=lost
      shows "$pane" "KAZANDIĞINIZ PARA: 0" || fail "the loss panel does not show 0" "$pane"
      break
    fi
    sleep 0.2
  done
  [ -n "$outcome" ] || fail "answering $pane neither won nor lost" "$pane"
done
# shellcheck disable=SC2086  # split on purpose: one word per winning key
set -- $winners
if [ $# -ne 1 ]; then
  fail "expected exactly one right answer among a b c d, got:${winners:- none}" a
else
  winner=$1
  echo "the right answer was ${winner}"
  # The level marker moves on the frame after the pay.
  tries=50
  while [ "$(level2_row "$winner")" = "$level2_before" ] && [ "$tries" -gt 0 ]; do
    sleep 0.2
    tries=$((tries - 1))
  done
  [ "$tries" -gt 0 ] || fail "the ladder's marker did not move up to level 2" "$winner"
  shows "$winner" "OYUN BİTTİ" && fail "the winner sees the loss panel" "$winner"
fi

# 3. What goes to the terminal: the changed cells only. Over a couple of seconds a lost game's
# panel and a paused game write nothing, nor wake (an advert that arrives may wake one once),
# and a countdown writes about one cell's worth for each eighth of a cell its bar moves (a
# cursor move, two colours, the letter, curses' reset; the number as it changes), nowhere near
# a screen's.
written() { wc -c <"$work/$1.out" | tr -d ' '; }
# The game's process in a pane (the pane's shell runs it as its child), and how often its main
# thread has woken from a wait.
game_pid() { ps -o pid= --ppid "$(t display-message -p -t "=$1:" '#{pane_pid}')" | head -n 1 | tr -d ' '; }
wakeups() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0; }
record() {
  t pipe-pane -t "=$1:"  # closes the pane's last pipe
  : >"$work/$1.out"
  t pipe-pane -t "=$1:" "cat >>'$work/$1.out'"
}
# Eighths of a cell the countdown's bar is long: its whole cells and its last part.
bar_eighths() {
  bar=$(screen "$1" | grep -E '█|▏|▎|▍|▌|▋|▊|▉' | head -n 1)
  eighths=$(($(printf %s "$bar" | grep -o '█' | wc -l) * 8))
  i=1
  for part in ▏ ▎ ▍ ▌ ▋ ▊ ▉; do
    case $bar in *"$part"*) eighths=$((eighths + i)) ;; esac
    i=$((i + 1))
  done
  echo "$eighths"
}
start e 80 24
wait_for e "KAZANDIĞINIZ PARA: 0" || fail "no stage at 80x24" e
wait_for e "REKLAM:" || fail "no banner" e  # an advert that comes is written, paused or not
loser=""
for pane in a b c d; do shows "$pane" "OYUN BİTTİ" && loser=$pane && break; done
[ -n "$loser" ] && record "$loser"
key e p
wait_for e "DURAKLATILDI" || fail "no pause cover" e
sleep 0.5  # the cover's own frame
record e
still="e $loser"
for pane in $still; do eval "pid_$pane=\$(game_pid $pane); woke_$pane=\$(wakeups \$pid_$pane)"; done
sleep 2
[ -n "$loser" ] && [ "$(written "$loser")" -ne 0 ] &&
  fail "the lost game's still panel wrote $(written "$loser") bytes in 2 s" "$loser"
[ "$(written e)" -eq 0 ] || fail "the paused game wrote $(written e) bytes in 2 s" e
for pane in $still; do
  eval "pid=\$pid_$pane; before=\$woke_$pane"
  woke=$(($(wakeups "$pid") - before))
  [ "$woke" -le 1 ] || fail "the still game in pane $pane woke $woke times in 2 s" "$pane"
done
key e p
sleep 0.3
from=$(bar_eighths e)
record e
sleep 2
to=$(bar_eighths e)
moved=$((from - to))
bytes=$(written e)
echo "countdown: the bar moved $moved eighths of a cell in 2 s, $bytes bytes written"
[ "$moved" -gt 0 ] || fail "the countdown's bar did not move ($from, $to eighths)" e
[ "$bytes" -le $((48 * (moved + 4))) ] ||
  fail "the countdown wrote $bytes bytes for $moved eighths of its bar" e

# 4. Leaving: q, and Ctrl-C, both give the shell its terminal back.
for pane in a b c e; do key "$pane" q; done
key d C-c
for pane in small a b c e; do
  wait_for "$pane" "game exited: 0" || fail "q did not end the game with 0" "$pane"
done
wait_for d "game exited: 130" || fail "Ctrl-C did not end the game with 130" d
for pane in small a b c d; do
  shows "$pane" "terminal restored" || fail "the terminal modes were not restored" "$pane"
  shows "$pane" "KAZANDIĞINIZ PARA" && fail "the game's screen stayed after the exit" "$pane"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "PASS"
