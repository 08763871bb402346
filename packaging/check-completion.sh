#!/bin/bash
# Checks the bash completion of snr or quillane against the program itself: the commands and
# options it offers are the ones the program's help lists, the code pages are the ones the
# program takes, options it offers are accepted, and files are offered where a file goes.
# Run as: bash check-completion.sh COMPLETION-SCRIPT PROGRAM SCRATCH-FOLDER
set -u
script=$1 program=$(realpath "$2") scratch=$3
name=$(basename "$script")
failures=0

source "$script" || exit 1

# The words completion offers after the given words (the last one being completed), sorted,
# each followed by a blank.
offered() {
    COMP_WORDS=("$name" "$@")
    COMP_CWORD=$#
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    local function
    function=$(complete -p "$name" | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
    "$function" "$name" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
    sorted "${COMPREPLY[@]}"
}

sorted() {
    (($# == 0)) || printf '%s\n' "$@" | LC_ALL=C sort -u | tr '\n' ' '
}

expect() {  # what, expected, got
    if [[ $2 != "$3" ]]; then
        echo "FAIL: $1"
        echo "  expected: $2"
        echo "  got:      $3"
        failures=$((failures + 1))
    else
        echo "ok: $1"
    fi
}

# The options a help text lists: the words that begin an option line, "-o,--output" or
# "-o, --output" giving both.
optionsIn() {
    sorted $(grep -oE '^ +-[-a-zA-Z]+(, ?--?[-a-zA-Z]+)?' | tr ',' ' ')
}

# The code pages in a text such as "(874, 932, ..., 1258)", which may run over several lines.
codePagesIn() {
    sorted $(tr -s '\n ' '  ' | grep -oE '874(, [0-9]+)+' | head -n 1 | tr ',' ' ')
}

mkdir -p "$scratch" && cd "$scratch" || exit 1
rm -f ./*
touch sleep.toml sleep.snr

if [[ $name == snr ]]; then
    help=$("$program" --help)
    commands=$(sorted help $(sed -n '/^Subcommands:/,/^$/p' <<<"$help" | grep -oE '^  [a-z]+'))
    expect "the commands" "$commands" "$(offered '')"
    expect "a command begun" "pack " "$(offered pa)"
    expect "the commands after help" "$commands" "$(offered help '')"
    expect "the program's own options" "$(optionsIn <<<"$help")" "$(offered -)"
    for command in pack unpack dump score check; do
        expect "the options of $command" "$(optionsIn < <("$program" help "$command"))" \
            "$(offered "$command" -)"
    done
    pages=$(codePagesIn < <("$program" check --codepage 1 sleep.snr 2>&1))
    expect "the code pages" "$pages" "$(offered check --codepage '')"
    expect "the code pages after an option" "$pages" "$(offered score --json --codepage '')"
    expect "files after a command" "sleep.snr sleep.toml " "$(offered pack '')"
    expect "files after -o" "sleep.snr " "$(offered unpack sleep.snr -o sleep.s)"
    expect "answers after the file of score" "1 2 3 4 5 6 7 8 " \
        "$(offered score --codepage 1252 sleep.snr 1 '')"
else
    help=$("$program" --help)
    expect "the options" "$(optionsIn <<<"$help")" "$(offered -)"
    pages=$(codePagesIn <<<"$help")
    expect "the code pages" "$pages" "$(offered --codepage '')"
    expect "the questions" "$(sorted $(seq 1 11))" "$(offered --question '')"
    expect "files" "sleep.snr sleep.toml " "$(offered '')"
    expect "files after --render" "sleep.snr " "$(offered --render sleep.s)"
fi

# Every option offered is one the program takes: the ones that end at once end well.
for option in -h --help -v --version; do
    if [[ " $(offered -) " == *" $option "* ]] && ! "$program" "$option" >/dev/null 2>&1; then
        echo "FAIL: $name $option is offered but refused"
        failures=$((failures + 1))
    fi
done

((failures == 0)) || { echo "$failures failed"; exit 1; }
