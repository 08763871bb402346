#!/bin/bash
# shellcheck disable=SC2317  # the table's rows call the steps below by name
# Checks packaging/windows/tested-build, the guard that lets scripts/release ship only the Windows
# packages scripts/ci-windows tried from the very tree it releases. Each row of the table makes a
# small checkout of its own (a git repository holding the guard, scripts/version and a
# CMakeLists.txt stating 0.93), goes through a build's steps with something done before the
# build, during it or after it, and says whether the release must take the packages.
# Run as: bash check-tested-build.sh TESTED-BUILD VERSION-SCRIPT SCRATCH-FOLDER
set -u
guard=$(realpath "$1") version_script=$(realpath "$2") scratch=$3
failures=0
command -v git >/dev/null || { echo "git is missing"; exit 1; }

git_in() { git -C "$repo" -c user.name=Tester -c user.email=tester@example.org "$@"; }
commit() { git_in add -A && git_in commit -q --allow-empty -m "$1"; }
make_packages() { # CONTENT
  mkdir -p "$build/packages"
  echo "zip $1" >"$build/packages/quillane-0.93-windows-x64.zip"
  echo "setup $1" >"$build/packages/quillane-0.93-setup.exe"
}

# What the rows do: before the build (before start), during it (between start and mark) and
# after it (before check).
nothing() { :; }
change_uncommitted() { echo change >"$repo/notes.txt"; }
undo_change() { rm "$repo/notes.txt"; }
commit_change() { echo change >"$repo/notes.txt" && commit "a change"; }
commit_nothing() { commit "no change to the tree"; }
edit_installer() { echo more >>"$build/packages/quillane-0.93-setup.exe"; }
remove_zip() { rm "$build/packages/quillane-0.93-windows-x64.zip"; }
forget_note() { rm "$build/tested-source"; }
rebuild_unmarked() { "$guard_copy" start "$build" >/dev/null && make_packages other; }

# name | done before the build | during it | after it | taken (yes) or refused (no)
rows=(
  "a clean checkout's packages are taken|nothing|nothing|nothing|yes"
  "a later commit with the same tree is the same source|nothing|nothing|commit_nothing|yes"
  "a build of uncommitted changes is refused once they are gone|change_uncommitted|nothing|undo_change|no"
  "a change while building is refused once it is gone|nothing|change_uncommitted|undo_change|no"
  "a change committed while building is refused|nothing|commit_change|nothing|no"
  "a change committed after the build is refused|nothing|nothing|commit_change|no"
  "uncommitted changes at release time are refused|nothing|nothing|change_uncommitted|no"
  "an installer changed after it was tried is refused|nothing|nothing|edit_installer|no"
  "a missing zip is refused|nothing|nothing|remove_zip|no"
  "a build without a note is refused|nothing|nothing|forget_note|no"
  "a new build that has not passed is refused|nothing|nothing|rebuild_unmarked|no"
)

for row in "${rows[@]}"; do
  IFS='|' read -r name before during after taken <<<"$row"
  repo="$scratch/$before-$during-$after"
  build="$repo/build-windows"
  rm -rf "$repo"
  mkdir -p "$repo/scripts" "$repo/packaging/windows"
  cp "$version_script" "$repo/scripts/version"
  guard_copy="$repo/packaging/windows/tested-build"
  cp "$guard" "$guard_copy"
  echo 'project(Quillane VERSION 0.93 LANGUAGES CXX)' >"$repo/CMakeLists.txt"
  echo '/build*/' >"$repo/.gitignore"
  git init -q "$repo" && commit "first"

  "$before"
  tree=$("$guard_copy" start "$build")
  make_packages tried
  "$during"
  "$guard_copy" mark "$build" "$tree" >/dev/null
  "$after"
  if shipped=$("$guard_copy" check "$build" 2>/dev/null); then result=yes; else result=no; fi

  if [ "$result" != "$taken" ]; then
    echo "FAIL: $name: taken=$result"
    failures=$((failures + 1))
  elif [ "$taken" = yes ] && [ "$shipped" != "$build/packages/quillane-0.93-windows-x64.zip
$build/packages/quillane-0.93-setup.exe" ]; then
    echo "FAIL: $name: the packages named are: $shipped"
    failures=$((failures + 1))
  fi
done

[ "$failures" -eq 0 ] && echo "tested-build: all ${#rows[@]} rows hold"
exit $((failures > 0))
