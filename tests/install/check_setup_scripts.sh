#!/usr/bin/env bash
# The set-up of a fresh machine, without installing anything:
#   check_setup_scripts.sh SOURCE_DIR
# - scripts/run.sh's set holds what building and running needs and none of
#   the test tools; the full set (scripts/test.sh, .ci/run) holds it, the
#   packaging tools and the test tools;
# - without root and without sudo, run.sh and test.sh say in one German line
#   what an administrator has to run, and neither install nor build;
# - not root but with sudo, the packages are installed through sudo; as
#   root, with apt-get itself.
# The machine is played by stand-ins on PATH: id, dpkg-query (nothing is
# installed), sudo, apt-get and cmake, which only note their calls.
set -euo pipefail
source_dir=$1
setup=$source_dir/scripts/setup.sh
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

run_set=$(bash "$setup" --list --run)
package_set=$(bash "$setup" --list --package)
full_set=$(bash "$setup" --list)
for package in build-essential cmake ninja-build qt6-base-dev \
  qt6-translations-l10n fonts-liberation2; do
  grep -qx "$package" <<<"$run_set" || fail "the run set lacks $package"
done
for package in libgtest-dev libgmock-dev libbenchmark-dev clang clang-format \
  imagemagick xvfb xdotool appstream; do
  grep -qx "$package" <<<"$run_set" && fail "the run set holds the test tool $package"
  grep -qx "$package" <<<"$full_set" || fail "the full set lacks $package"
done
for package in file dpkg-dev; do
  grep -qx "$package" <<<"$package_set" || fail "the packaging set lacks $package"
done
missing=$(comm -23 <(sort <<<"$package_set") <(sort <<<"$full_set"))
[ -z "$missing" ] || fail "the full set lacks $missing"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
bin=$scratch/bin
calls=$scratch/calls
mkdir -p "$bin"
ln -s "$(command -v bash)" "$bin/bash"
ln -s "$(command -v dirname)" "$bin/dirname"
stand_in() {  # stand_in NAME SCRIPT
  printf '#!%s\n%s\n' "$(command -v bash)" "$2" >"$bin/$1"
  chmod +x "$bin/$1"
}
stand_in id 'echo "$FAKE_UID"'
stand_in dpkg-query 'exit 1'
for tool in apt-get sudo cmake; do
  stand_in "$tool" "echo \"$tool \$*\" >>\"$calls\""
done
play() {  # play UID SCRIPT [ARGUMENTS]: the script on the stand-in machine
  local uid=$1
  shift
  rm -f "$calls"
  touch "$calls"
  env -i PATH="$bin" FAKE_UID="$uid" QT_QPA_PLATFORM=offscreen \
    BUILD_DIR="$scratch/build" bash "$@" >"$scratch/out" 2>"$scratch/err"
}

# Without root and without sudo.
rm "$bin/sudo"
for script in run.sh test.sh; do
  if play 1000 "$source_dir/scripts/$script"; then
    fail "$script without root and sudo succeeded"
  fi
  [ "$(wc -l <"$scratch/err")" -eq 1 ] ||
    fail "$script without root and sudo said more than one line: $(cat "$scratch/err")"
  grep -q '^Zum Einrichten fehlen Pakete: .*Bitte als Administrator (root) ausführen: apt-get update && apt-get install --no-install-recommends .*qt6-base-dev' "$scratch/err" ||
    fail "$script without root and sudo said: $(cat "$scratch/err")"
  grep -q "danach erneut: bash scripts/$script" "$scratch/err" ||
    fail "$script does not say to run it again: $(cat "$scratch/err")"
  [ ! -s "$scratch/out" ] || fail "$script printed: $(cat "$scratch/out")"
  [ ! -s "$calls" ] || fail "$script without root and sudo ran: $(cat "$calls")"
done
grep -q libgtest-dev "$scratch/err" || fail "test.sh does not ask for GoogleTest"
play 1000 "$setup" --run || true
grep -q libgtest-dev "$scratch/err" && fail "run.sh asks for GoogleTest: $(cat "$scratch/err")"

# Not root, with sudo: through sudo, and then the build.
stand_in sudo "echo \"sudo \$*\" >>\"$calls\""
play 1000 "$source_dir/scripts/run.sh" || true
grep -q '^sudo apt-get install -y -qq --no-install-recommends build-essential .*qt6-base-dev' "$calls" ||
  fail "run.sh with sudo ran: $(cat "$calls")"
grep -q '^apt-get' "$calls" && fail "run.sh with sudo ran apt-get without sudo"
grep -q -- '^cmake .*-DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF' "$calls" ||
  fail "run.sh does not build without the tests: $(cat "$calls")"
grep -q libgtest-dev "$calls" && fail "run.sh installs GoogleTest"
play 1000 "$source_dir/scripts/test.sh" || true
grep -q -- '^cmake .*-DBUILD_TESTING=ON -DBUILD_BENCHMARKS=ON' "$calls" ||
  fail "test.sh does not switch the tests on: $(cat "$calls")"

# As root: apt-get itself.
play 0 "$setup" || true
grep -q '^apt-get install -y -qq --no-install-recommends .*libgtest-dev' "$calls" ||
  fail "setup.sh as root ran: $(cat "$calls")"
grep -q '^sudo' "$calls" && fail "setup.sh as root used sudo"

[ "$failures" -eq 0 ] || exit 1
echo "set-up sets and the calls without root, with sudo and as root as expected"
