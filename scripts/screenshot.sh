#!/usr/bin/env bash
# Starts the real program on a virtual display and saves PNGs of its windows.
#   scripts/screenshot.sh [build-dir] [out-dir]
# With QT_SCALE_FACTOR=2 in the environment the windows are drawn at double
# size. Steps between shots (clicks) are given by xdotool, as a user would:
# after the start state the script clicks through a whole run and shoots the
# main window again, the statistics window, each page of the analysis
# window, the help window opened with F1, the window "Vigenère-Quadrat"
# beside the strip of a classic auto-key run, and the practice window with
# its key search exercise (SCREENSHOT_RUN=0: start state only).
#   SCREENSHOT_TEXT=file   the run pastes this text into the input memo
#                          (through the clipboard) instead of the default
#                          text, and also shoots the strip moved to the end
#   SCREENSHOT_LARGE=1     the same with a text of more than 10 million
#                          letters: the default text, doubled 16 times
#   SCREENSHOT_WAIT=s      seconds to wait after each click (default 0.5;
#                          4 with a large text)
#   SCREENSHOT_SCREEN=WxH  the virtual screen's size (default 1600 x 1000
#                          times the scale); a small one makes the main
#                          window scroll its content
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
out=${2:-$here/screenshots}
mkdir -p "$out"
program="$build/app/vigenere-workbench"
[ -x "$program" ] || { echo "not built: $program" >&2; exit 1; }

if [ "${SCREENSHOT_LARGE:-0}" = 1 ] && [ -z "${SCREENSHOT_TEXT:-}" ]; then
  SCREENSHOT_TEXT=$(mktemp)
  trap 'rm -f "$SCREENSHOT_TEXT" "$SCREENSHOT_TEXT.2"' EXIT
  cp "$here/ui/resources/default_input.txt" "$SCREENSHOT_TEXT"
  for _ in $(seq 1 16); do
    cat "$SCREENSHOT_TEXT" "$SCREENSHOT_TEXT" >"$SCREENSHOT_TEXT.2"
    mv "$SCREENSHOT_TEXT.2" "$SCREENSHOT_TEXT"
  done
  export SCREENSHOT_TEXT
  export SCREENSHOT_WAIT=${SCREENSHOT_WAIT:-4}
fi

scale=${QT_SCALE_FACTOR:-1}
# Centres of the analysis window's four tabs, in window coordinates.
ANALYSIS_TAB_X=(70 170 265 360)
width=$((1600 * ${scale%.*}))
height=$((1000 * ${scale%.*}))
if [ -n "${SCREENSHOT_SCREEN:-}" ]; then
  width=${SCREENSHOT_SCREEN%x*}
  height=${SCREENSHOT_SCREEN#*x}
fi

if [ "${INNER_RUN:-}" = 1 ]; then
  # Clicks at window coordinates at 96 dpi, times the scale factor.
  click() {
    xdotool mousemove --window "$1" $(($2 * ${scale%.*})) $(($3 * ${scale%.*})) \
      click 1
    sleep "${SCREENSHOT_WAIT:-0.5}"
  }
  # Starts the program and sets `win` to its main window.
  start() {
    QT_QPA_PLATFORM=xcb "$program" &
    pid=$!
    for _ in $(seq 1 50); do
      if xdotool search --onlyvisible --name "Vigen" >/dev/null 2>&1; then break; fi
      sleep 0.2
    done
    sleep 1
    win=$(xdotool search --onlyvisible --name "Vigen" | head -n 1)
  }
  stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  }
  start
  import -window "$win" "$out/main_window.png"
  if [ "${SCREENSHOT_RUN:-1}" = 1 ]; then
    # A whole run with the default texts, clicked at the centres of the
    # buttons: "Text bereinigen", "Fünfer Blöcke generieren", "&Alle
    # Eingaben gültig???", "Verschlüsseln", then "Statistische Auswertung"
    # of the tests panel, which opens the statistics window.
    if [ -n "${SCREENSHOT_TEXT:-}" ]; then
      # Into the input memo, everything selected, the text pasted over it.
      xclip -selection clipboard -i "$SCREENSHOT_TEXT"
      click "$win" 300 140
      xdotool key ctrl+a
      xdotool key ctrl+v
      sleep "${SCREENSHOT_WAIT:-0.5}"
    fi
    click "$win" 476 236
    click "$win" 476 268
    click "$win" 476 300
    click "$win" 508 748
    # Before the statistics window opens over it.
    import -window "$win" "$out/main_window_run.png"
    if [ -n "${SCREENSHOT_TEXT:-}" ]; then
      # A click on the strip's left arrow focuses the scroll bar; End moves
      # it to the last position.
      click "$win" 630 584
      xdotool key End
      sleep "${SCREENSHOT_WAIT:-0.5}"
      import -window "$win" "$out/main_window_end.png"
    fi
    click "$win" 1100 820
    for _ in $(seq 1 25); do
      if xdotool search --onlyvisible --name "Statistische Auswertung" >/dev/null 2>&1; then break; fi
      sleep 0.2
    done
    if stats=$(xdotool search --onlyvisible --name "Statistische Auswertung" | head -n 1) && [ -n "$stats" ]; then
      # Its own "Statistische Auswertung" fills the histograms.
      click "$stats" 108 676
      sleep 0.5
      import -window "$stats" "$out/statistics_window.png" || true
      # Its "S&chließen", so that it no longer covers the tests panel.
      click "$stats" 300 676
    fi
    # The analysis window on the output of the run: "Ausgabetext" as the
    # reference text, then "Kasiski-Test"; the other pages by their tabs.
    click "$win" 640 811
    click "$win" 1100 724
    for _ in $(seq 1 25); do
      if xdotool search --onlyvisible --name "Kryptoanalyse" >/dev/null 2>&1; then break; fi
      sleep 0.2
    done
    if ana=$(xdotool search --onlyvisible --name "Kryptoanalyse" | head -n 1) && [ -n "$ana" ]; then
      sleep 2
      tab=0
      for page in kasiski friedman kappa key_search; do
        click "$ana" $((${ANALYSIS_TAB_X[$tab]})) 228
        sleep 0.5
        import -window "$ana" "$out/analysis_$page.png" || true
        tab=$((tab + 1))
      done
    fi
  fi
  import -window root "$out/screen.png"
  stop
  if [ "${SCREENSHOT_RUN:-1}" = 1 ]; then
    # "Decode" with "Stromchiffre": the key memo asks for the saved key.
    start
    click "$win" 39 815
    click "$win" 247 325
    import -window "$win" "$out/main_window_stream_decode.png"
    # F1 on the key mode just clicked: the help on the stream key.
    xdotool key F1
    for _ in $(seq 1 25); do
      if xdotool search --onlyvisible --name "^Hilfe$" >/dev/null 2>&1; then break; fi
      sleep 0.2
    done
    if help=$(xdotool search --onlyvisible --name "^Hilfe$" | head -n 1) && [ -n "$help" ]; then
      sleep 0.5
      import -window "$help" "$out/help_stromchiffre.png" || true
      # "Inhalt": the table of contents.
      xdotool key alt+i
      sleep 0.5
      import -window "$help" "$out/help_contents.png" || true
    fi
    stop
    # "Decode", "Auto-Key - Erweitert", "Beaufort", and a run: the longest
    # branch captions.
    start
    click "$win" 39 815
    click "$win" 247 393
    click "$win" 39 397
    click "$win" 476 236
    click "$win" 476 268
    click "$win" 476 300
    click "$win" 508 748
    import -window "$win" "$out/main_window_extended_decode.png"
    stop
    # "Auto-Key - Klassisch" and a run, then Ctrl+T ("Vigenère-Quadrat …"
    # in the strip, which a small screen may scroll away): the square at
    # the strip's centre; moved off the strip, three
    # steps on ("Vor ›"), the key letter's source framed in the strip.
    start
    click "$win" 247 291
    click "$win" 476 236
    click "$win" 476 268
    click "$win" 476 300
    click "$win" 508 748
    xdotool key --window "$win" ctrl+t
    for _ in $(seq 1 25); do
      if xdotool search --onlyvisible --name "^Vigenère-Quadrat$" >/dev/null 2>&1; then break; fi
      sleep 0.2
    done
    if square=$(xdotool search --onlyvisible --name "^Vigenère-Quadrat$" | head -n 1) && [ -n "$square" ]; then
      sleep 0.5
      import -window "$square" "$out/square_window.png" || true
      xdotool windowmove "$square" 0 $((300 * ${scale%.*}))
      sleep 0.5
      for _ in 1 2 3; do click "$square" 728 140; done
      import -window "$square" "$out/square_window_steps.png" || true
      import -window root "$out/screen_square.png"
    fi
    stop
  fi
  if [ "${SCREENSHOT_RUN:-1}" = 1 ]; then
    # The practice window (Ctrl+U in the input field), a few letters typed,
    # one of them wrong, and a tip; then the key search exercise.
    start
    click "$win" 300 140
    xdotool key ctrl+u
    for _ in $(seq 1 25); do
      if xdotool search --onlyvisible --name "^Üben$" >/dev/null 2>&1; then break; fi
      sleep 0.2
    done
    if practice=$(xdotool search --onlyvisible --name "^Üben$" | head -n 1) && [ -n "$practice" ]; then
      sleep 0.5
      # The first field, then letters and "Tipp" (Alt+T).
      click "$practice" 110 300
      xdotool type --delay 100 "QWER"
      xdotool key alt+t
      sleep 0.5
      import -window "$practice" "$out/practice_window.png" || true
      # "Neue Schlüsselaufgabe" (Alt+A), then "In der Schlüsselsuche" (Alt+S).
      xdotool key alt+a
      sleep 0.3
      xdotool key alt+s
      sleep 3
      if ana=$(xdotool search --onlyvisible --name "Kryptoanalyse" | head -n 1) && [ -n "$ana" ]; then
        import -window "$ana" "$out/analysis_key_search_exercise.png" || true
      fi
    fi
    stop
  fi
  exit 0
fi

INNER_RUN=1 xvfb-run -a -s "-screen 0 ${width}x${height}x24" \
  bash "$0" "$build" "$out"
echo "saved to $out"
