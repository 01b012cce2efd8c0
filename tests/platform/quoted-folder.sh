#!/usr/bin/env bash
# Builds an object through tools/keep-warnings in a folder whose name holds a quote, as a second download's may, then
# asks ninja again: it must find nothing to do, the object's list of headers read whole.
# Usage: quoted-folder.sh SOURCE_FOLDER COMPILER
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
project="$work/newbie's brimvalo (1)"
mkdir -p "$project/tools" "$project/src" "$project/build"
cp "$1/tools/keep-warnings" "$project/tools/"
echo 'inline int Answer() { return 42; }' >"$project/src/Answer.h"
echo '#include "Answer.h"
int Asked() { return Answer(); }' >"$project/src/Asked.cpp"
cat >"$project/build/build.ninja" <<NINJA
rule compile
  command = "$project/tools/keep-warnings" $2 -MD -MT \$out -MF \$out.d -I"$project/src" -c "$project/src/Asked.cpp" -o \$out
  depfile = \$out.d
  deps = gcc
build Asked.o: compile
NINJA
ninja -C "$project/build" >/dev/null
ninja -C "$project/build" -n | grep -q 'no work to do'
touch "$project/src/Answer.h"
ninja -C "$project/build" -n | grep -q 'Asked.o'
