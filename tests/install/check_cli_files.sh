#!/usr/bin/env bash
# The command-line tool's installed companions, checked against the
# installed program itself:
#   check_cli_files.sh PREFIX
# - the manual page renders with `man -l` and names every command and every
#   option that `vigenere --help` names, and the version;
# - the bash completion completes commands, options, the names of the
#   settings and file names, and knows every option of --help;
# - the AppStream metadata passes `appstreamcli validate`.
set -euo pipefail
prefix=$1
program=$prefix/bin/vigenere
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

export LC_ALL=C.UTF-8
help=$("$program" --help)
version=$("$program" --version)
[[ $version =~ ^vigenere\ [0-9]+\.[0-9]+ ]] || fail "--version printed '$version'"
options=$(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
commands=$(sed -n '/^Befehle:/,/^$/s/^  \([a-z]\+\) .*/\1/p' <<<"$help")
[ -n "$options" ] && [ -n "$commands" ] || fail "no options or commands in --help"

# --- Manual page -------------------------------------------------------------
for page in share/man/man1/vigenere.1.gz share/man/de/man1/vigenere.1.gz; do
  [ -f "$prefix/$page" ] || fail "$page missing"
done
page=$(MANWIDTH=100 MAN_KEEP_FORMATTING=0 man -l -P cat \
  "$prefix/share/man/de/man1/vigenere.1.gz" 2>&1 | col -b) ||
  fail "man -l failed: $page"
for heading in BEZEICHNUNG ÜBERSICHT BESCHREIBUNG Befehle Beispiele; do
  grep -q "^$heading" <<<"$page" || fail "the manual page lacks $heading"
done
grep -q "${version#vigenere }" <<<"$page" || fail "the manual page lacks the version"
for word in $options $commands; do
  grep -q -- "$word" <<<"$page" || fail "the manual page lacks $word"
done
# Every word of --help stands in the page (it is made from it); headings
# lose their colon, "Aufruf:" becomes the synopsis.
words() { tr -s '[:space:]' '\n' | sed 's/:$//' | grep -v '^$' | sort -u; }
missing=$(comm -23 <(words <<<"$help") <(words <<<"$page") | grep -vx 'Aufruf' || true)
[ -z "$missing" ] || fail "the manual page lacks words of --help: $missing"

# --- Completion -------------------------------------------------------------
completion=$prefix/share/bash-completion/completions/vigenere
[ -f "$completion" ] || fail "no bash completion"
# shellcheck source=/dev/null
source "$completion"
complete -p vigenere | grep -q -- '-F _vigenere vigenere' ||
  fail "completion not registered: $(complete -p vigenere 2>&1)"
completes() {  # completes "expected words" word...
  local expected=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _vigenere
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//')
  local want
  want=$(tr ' ' '\n' <<<"$expected" | sort | tr '\n' ' ' | sed 's/ $//')
  [ "$got" = "$want" ] || fail "vigenere ${*:2}<Tab>: '$got', expected '$want'"
}
completes "encode" vigenere en
completes "clean count" vigenere c
completes "analyse" vigenere an
# The values the program itself takes, from its message on a wrong one.
values() {  # values command option
  "$program" "$1" "$2" '?' </dev/null 2>&1 |
    sed -n 's/.*(möglich: \(.*\))$/\1/p' | tr -d ,
}
completes "$(values encode --key-mode)" vigenere encode -m ""
completes "$(values break --mode)" vigenere break --mode ""
completes "stream" vigenere encode --key-mode st
completes "vigenere beaufort" vigenere decode -v ""
completes "standard revers" vigenere encode -k ANKER -x ""
completes "with without" vigenere encode -u w
completes "de en" vigenere break -l ""
completes "vigenere vigenere-revers beaufort" vigenere break --variant ""
completes "--key-mode --keyword --keyword-use --key-out" vigenere encode --ke
completes "--stream-key" vigenere decode -m stream --st
completes "--help --version" vigenere --
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
touch "$scratch/brief.txt" "$scratch/buch.txt" "$scratch/geheim.txt"
completes "$scratch/brief.txt $scratch/buch.txt" vigenere encode -k ANKER "$scratch/b"
completes "$scratch/buch.txt" vigenere encode -m running --running-key "$scratch/bu"
completes "$scratch/geheim.txt" vigenere break "$scratch/g"
# Every option of --help, and every command, is offered somewhere.
for word in $options; do
  grep -q -- "$word" "$completion" || fail "the completion lacks $word"
done
for word in $commands; do
  grep -qw -- "$word" "$completion" || fail "the completion lacks $word"
done
# ... and it offers no option that --help does not name.
for word in $(grep -v '^ *#' "$completion" | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -qx -- "$word" <<<"$options" || fail "the completion offers $word, unknown to --help"
done

# --- AppStream --------------------------------------------------------------
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml 2>/dev/null || true)
[ -n "$metainfo" ] || fail "no AppStream metadata"
for file in $metainfo; do
  appstreamcli validate --no-net --pedantic "$file" >/dev/null 2>&1 ||
    fail "appstreamcli validate $file: $(appstreamcli validate --no-net --pedantic "$file" 2>&1)"
  grep -q '<summary xml:lang="de">' "$file" || fail "no German summary"
  grep -q '<summary>' "$file" || fail "no English summary"
  grep -q 'docs/erste-schritte.png</image>' "$file" || fail "no screenshot"
done

[ "$failures" -eq 0 ] || exit 1
echo "manual page, completion and AppStream metadata as expected"
