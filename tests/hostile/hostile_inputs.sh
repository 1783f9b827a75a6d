#!/bin/sh
# Hostile input, through the real executable: each case is a command line, the exit code it must
# end with, a fragment its stderr must hold (or must not hold, written !fragment) and the seconds
# it may take. Built before the table: huge and sparse question files, devices in place of
# files, a full disk, short files, records files that are none, a pipe for the picture, and signals to a picture that would
# take minutes or waits on a pipe.
#
#   hostile_inputs.sh YARISMA      exit 0 passed, 1 failed
#
# The terminal cases need tmux (they are skipped without it): a 1 MB question line must still
# quit on q at once, and a terminal that cannot move its cursor is refused.

set -u

if [ $# -ne 1 ]; then
  echo "usage: $0 YARISMA" >&2
  exit 2
fi
game=$1
case $game in /*) ;; *) game=$(pwd)/$game ;; esac

work=$(mktemp -d)
# The tester's own records stay out of it: every run starts with none, as a first game.
export XDG_DATA_HOME="$work/data-home"
t() { tmux -f /dev/null -S "$work/tmux.sock" "$@"; }
beside=$(dirname "$game")/hostile_inputs_$$.ttf
cleanup() {
  command -v tmux >/dev/null 2>&1 && t kill-server >/dev/null 2>&1
  rm -rf "$work"
  rm -f "$beside"
}
trap cleanup EXIT
cd "$work" || exit 1
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8

# Question files of six lines, the first one hostile; and files in place of fonts.
lines() { printf '\nA\nB\nC\nD\nA\n'; }
{ head -c 1000000 /dev/zero | tr '\0' x; lines; } >word_1mb.txt
{ yes 'kelime' | head -n 150000 | tr '\n' ' '; lines; } >words_1mb.txt
{ head -c 100000000 /dev/zero | tr '\0' x; lines; } >word_100mb.txt
truncate -s 4G sparse_4g.txt
printf 'Soru\nA\nB\n' >short.txt
: >empty.txt
truncate -s 300M huge.ttf
font=$(fc-match -f '%{file}' 'DejaVu Sans' 2>/dev/null)
[ -f "$font" ] || font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
cp "$font" same_name.ttf
printf 'not a font' >"$beside"  # the same name beside the executable must not win

failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

# check NAME CODE FRAGMENT SECONDS ARGS...   (ARGS may start with VAR=value words)
check() {
  name=$1 code=$2 fragment=$3 seconds=$4
  shift 4
  start=$(date +%s)
  timeout -s KILL "$seconds" env "$@" --seed=7 >out.txt 2>err.txt </dev/null
  got=$?
  took=$(($(date +%s) - start))
  if [ "$got" -eq 137 ]; then
    fail "$name: still running after ${seconds}s"
    return
  fi
  [ "$got" -eq "$code" ] || fail "$name: exit $got, not $code ($(head -c 300 err.txt))"
  case $fragment in
    '') ;;
    !*) grep -qF -- "${fragment#!}" err.txt && fail "$name: stderr holds '${fragment#!}'" ;;
    *) grep -qF -- "$fragment" err.txt || fail "$name: no '$fragment' in: $(head -c 300 err.txt)" ;;
  esac
  [ "$(wc -l <err.txt)" -le 1 ] || [ "$code" -eq 0 ] || fail "$name: more than one line: $(cat err.txt)"
  echo "ok   $name (${took}s)"
}
pic=$work/p.png
# name                              code  message                                   s  command
check "1 MB one-word question"      0 "" 10 "$game" --question-file word_1mb.txt --screenshot "$pic"
check "1 MB question of words"      0 "" 10 "$game" --question-file words_1mb.txt --screenshot "$pic"
check "100 MB one-word question"    2 "word_100mb.txt is larger than 16 MiB" 10 \
  "$game" --question-file word_100mb.txt --screenshot "$pic"
check "4 GiB sparse question file"  2 "sparse_4g.txt is larger than 16 MiB" 10 \
  "$game" --question-file sparse_4g.txt --screenshot "$pic"
check "question file of 3 lines"    2 "cannot show the question file short.txt: it has 3 lines" 10 \
  "$game" --question-file short.txt --screenshot "$pic"
check "... in the terminal"         2 "cannot show the question file short.txt: it has 3 lines" 10 \
  "$game" --terminal --question-file short.txt
check "empty question file"         2 "cannot show the question file empty.txt: it is empty" 10 \
  "$game" --question-file empty.txt --screenshot "$pic"
check "question file a device"      2 "cannot read the question file /dev/zero" 10 \
  "$game" --question-file /dev/zero --screenshot "$pic"
check "font /dev/zero"              1 "the font file /dev/zero is not a regular file" 10 \
  "$game" --font /dev/zero --screenshot "$pic"
check "300 MiB sparse font"         1 "huge.ttf is larger than 256 MiB" 10 \
  "$game" --font huge.ttf --screenshot "$pic"
check "YARISMA_FONT 300 MiB"        1 "huge.ttf is larger than 256 MiB" 10 \
  YARISMA_FONT=huge.ttf "$game" --screenshot "$pic"
check "picture on a full disk"      1 "cannot write the picture /dev/full (No space left on device)" 60 \
  "$game" --screenshot /dev/full --frames 2
check "picture in no folder"        1 "cannot write the picture /no/such/p.png" 60 \
  "$game" --screenshot /no/such/p.png --frames 2
mkfifo pipe.png
check "picture to a pipe nobody reads" 1 "cannot write the picture pipe.png (a pipe that nothing reads)" 60 \
  "$game" --screenshot pipe.png --frames 2
check "unknown locale"              0 "unknown locale 'garbage'; using" 60 \
  "$game" --locale garbage --screenshot "$pic" --frames 2
check "unknown --press key"         2 "--press takes a key written on a button" 10 \
  "$game" --screenshot "$pic" --press ZZZ@2
check "--press as on the buttons"   0 "" 60 "$game" --screenshot "$pic" --frames 3 --press esc@1 --press y@2
check "--terminal --screenshot"     2 "--screenshot is for the window; it cannot go with --terminal" 10 \
  "$game" --terminal --screenshot "$pic"
check "--fullscreen --screenshot"   2 "--fullscreen cannot go with --screenshot" 10 \
  "$game" --fullscreen --screenshot "$pic"
check "terminal without a terminal" 1 "no terminal to play in" 10 "$game" --terminal

# Records files that are no files, or too large to be records: refused unread, in one line, and
# the picture drawn all the same. (A device needs mknod, which only root may use.)
records_case() {  # name, why, how to plant data/records.json
  name=$1 why=$2
  shift 2
  rm -rf data && mkdir data
  if ! "$@" 2>/dev/null; then
    echo "skip $name: cannot be made here"
    return
  fi
  check "$name" 0 "are damaged ($why" 10 "$game" --data-dir data --screenshot "$pic" --frames 2
  [ "$(wc -l <err.txt)" -eq 1 ] || fail "$name: not one line: $(cat err.txt)"
  [ -e data/records.json.bad ] || [ -L data/records.json.bad ] || fail "$name: not kept aside"
}
records_case "records file a pipe"        "a pipe"            mkfifo data/records.json
records_case "records file a device"      "a device"          mknod data/records.json c 1 5
records_case "records file a link"        "a link"            ln -s /dev/zero data/records.json
records_case "records file of 1 GiB"      "larger than 1 MiB" truncate -s 1G data/records.json

# Memory running out is an error with its line, never a success. (Not under ASan, whose shadow
# memory needs more address space than any limit that would bite here.)
if ! ldd "$game" 2>/dev/null | grep -q libasan; then
  { head -c 16777000 /dev/zero | tr '\0' x; lines; } >word_16mb.txt
  check "out of memory"             1 "of memory" 60 \
    sh -c 'ulimit -v 160000 && exec "$@"' sh "$game" --question-file word_16mb.txt --screenshot "$pic"
fi

# Without a sound card, the sound library's own search stays quiet: our one line says it. (The
# window on SDL's off-screen driver opens the sound after its first frame, as on a desktop.)
check "no sound card, one line"     0 "!ALSA lib" 60 \
  SDL_AUDIODRIVER=alsa "$game" --frames 30

# The relative font must have been the one in the current folder: the one beside the
# executable is not a font, so the run above would have failed on it.
cp same_name.ttf "$(basename "$beside")"
check "relative font wins over the executable's folder" 0 "" 60 \
  "$game" --font "$(basename "$beside")" --screenshot "$pic" --frames 2
rm -f "$(basename "$beside")"

# A picture of a billion frames stops on a signal within a frame, and writes nothing: frames
# that change nothing draw nothing, so a million would be over in a second.
# Waits until the process catches the signal (its handler is set: it is drawing).
catching() {  # pid, signal number
  local tries=0 mask
  while [ "$tries" -lt 600 ]; do
    mask=$(sed -n 's/^SigCgt:\t*//p' "/proc/$1/status" 2>/dev/null) || return 1
    [ -n "$mask" ] && [ $(((0x$mask >> ($2 - 1)) & 1)) -eq 1 ] && return 0
    sleep 0.1
    tries=$((tries + 1))
  done
  return 1
}
# Sends the signal and gives the process 20 s to end (a frame, or the start it arrived in, on a
# loaded machine under the sanitizers; a billion frames take many minutes); kills it past that.
stop_within() {  # pid, signal name
  local waited=0
  kill -s "$2" "$1"
  while kill -0 "$1" 2>/dev/null && [ "$waited" -lt 200 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  kill -0 "$1" 2>/dev/null || return 0
  kill -s KILL "$1"
  return 1
}
for signal in TERM INT; do
  rm -f stopped.png
  "$game" --screenshot stopped.png --frames 1000000000 2>err.txt &
  pid=$!
  number=15
  [ "$signal" = INT ] && number=2
  catching "$pid" "$number" || fail "the picture never caught SIG$signal"
  start=$(date +%s)
  stop_within "$pid" "$signal" || fail "SIG$signal did not stop a picture within 20 s"
  wait "$pid"
  got=$?
  want=143
  [ "$signal" = INT ] && want=130
  [ "$got" -eq "$want" ] || fail "SIG$signal: exit $got, not $want"
  [ -e stopped.png ] && fail "SIG$signal: a picture was written"
  echo "ok   SIG$signal stops a picture ($(($(date +%s) - start))s)"
done

# A picture into a pipe: whole when something reads it; and when its reader never reads, the
# picture waits on it only until a signal, which ends the run as any other.
cat pipe.png >piped.png &
check "picture to a pipe that is read" 0 "" 60 "$game" --screenshot pipe.png --frames 2
wait
[ "$(head -c 4 piped.png | od -An -c | tr -d ' ')" = "211PNG" ] || fail "the piped picture is no PNG"
sleep 600 <>pipe.png &
reader=$!
"$game" --screenshot pipe.png --frames 2 --size 1920x1080 2>err.txt &
pid=$!
tries=0
until ls -l "/proc/$pid/fd" 2>/dev/null | grep -q 'pipe\.png' || [ "$tries" -ge 600 ]; do
  sleep 0.1
  tries=$((tries + 1))
done
if [ "$tries" -ge 600 ]; then
  fail "the picture never opened its pipe"
fi
stop_within "$pid" TERM || fail "SIGTERM did not stop a picture waiting on a pipe within 20 s"
wait "$pid"
got=$?
kill "$reader"
if [ "$got" -ne 143 ]; then
  fail "SIGTERM on a pipe's picture: exit $got, not 143 ($(cat err.txt))"
elif [ -s err.txt ]; then
  fail "SIGTERM on a pipe's picture said: $(cat err.txt)"
else
  echo "ok   SIGTERM stops a picture waiting on a pipe"
fi

# The terminal, in a real one.
if command -v tmux >/dev/null 2>&1; then
  screen() { t capture-pane -p -t "=$1:"; }
  wait_for() {  # session, text, seconds
    tries=$(($3 * 5))
    while [ "$tries" -gt 0 ]; do
      screen "$1" | grep -qF -- "$2" && return 0
      sleep 0.2
      tries=$((tries - 1))
    done
    return 1
  }
  start_pane() {  # session, TERM, game arguments
    name=$1 term=$2
    shift 2
    t new-session -d -s "$name" -x 80 -y 24 \
      "TERM=$term '$game' $* 2>&1; echo \"game exited: \$?\"; exec sleep 600"
  }

  start_pane long xterm-256color --terminal --question-file "$work/word_1mb.txt"
  if wait_for long "SORU DOSYASI" 60; then
    t send-keys -t "=long:" q
    if wait_for long "game exited: 0" 10; then
      echo "ok   terminal quits on q with a 1 MB question line"
    else
      fail "terminal: q did not quit within 10 s with a 1 MB line"
    fi
  else
    fail "terminal: the 1 MB question did not show within 60 s: $(screen long)"
  fi

  start_pane dumb dumb --terminal
  if wait_for dumb "game exited: 1" 20; then
    if screen dumb | tr -d '\n' | grep -qF "cannot use this terminal (TERM=dumb): it cannot move the cursor"; then
      echo "ok   TERM=dumb is refused"
    else
      fail "TERM=dumb: no message: $(screen dumb)"
    fi
  else
    fail "TERM=dumb was not refused: $(screen dumb)"
  fi
else
  echo "skip terminal cases: tmux is not installed"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo PASS
