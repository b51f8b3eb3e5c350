#!/usr/bin/env bash
# The one-design forms of vintrel-turns, positional and named, as a table:
# what each command line prints, where, and its exit code.
#   single_test.sh [EMULATOR...] PROGRAM
set -uo pipefail
program=("$@")
source "$(dirname "${BASH_SOURCE[0]}")/test_support.sh"

# expect NAME EXIT STDOUT STDERR [ARGUMENT]...
# STDOUT is the whole output less its final newline. STDERR is its first line;
# after a usage mistake (exit 2) the usage line must follow, otherwise nothing.
expect() {
    local name=$1 code=$2 out=$3 err=$4 actual=0
    shift 4
    env "${environment[@]}" "${program[@]}" "$@" >"$tmp/out" 2>"$tmp/err" || actual=$?
    [ "$actual" = "$code" ] || fail "$name: exit $actual, expected $code"
    if [ -n "$out" ]; then
        cmp -s "$tmp/out" <(printf '%s\n' "$out") || fail "$name: stdout [$(cat "$tmp/out")], expected [$out]"
    else
        [ ! -s "$tmp/out" ] || fail "$name: stdout [$(cat "$tmp/out")], expected none"
    fi
    local first rest
    first=$(head -n 1 "$tmp/err")
    rest=$(tail -n +2 "$tmp/err")
    [ "$first" = "$err" ] || fail "$name: stderr [$first], expected [$err]"
    if [ "$code" = 2 ]; then
        [[ $rest == "Usage: vintrel-turns "* ]] || fail "$name: no usage line after the mistake"
    else
        [ -z "$rest" ] || fail "$name: more on stderr than one line: [$rest]"
    fi
}

environment=(LC_ALL=C)
expect "defaults" 0 "3.92156862745098" ""
expect "positional, just below 15" 0 "15" "" 20 25 400 12 0.25
expect "positional negative voltage" 0 "-3.92156862745098" "" 100 51 300 -12 0.5
expect "negative zero duty" 0 "0" "" 100 51 300 12 -0
expect "after --, a value" 0 "-3.92156862745098" "" -- 100 51 300 -12 0.5
expect "long option, others default" 0 "261.437908496732" "" --frequency 1.5
expect "long options with =" 0 "5.88235294117647" "" --duty=0.75 --voltage=12
expect "short options, glued and apart" 0 "4" "" -a50 -u 12
expect "short option taking a negative value" 0 "-3.92156862745098" "" -u -12
expect "exponent form" 0 "3.92156862745098E302" "" -f 1e-300
expect "subnormal result" 0 "2E-308" "" -a 1e310
expect "underflow is no error" 0 "0" "" -u 1e-200 -d 1e-200
expect "not a number" 1 "" "vintrel-turns: 'abc' is not a valid floating point value." -a abc
expect "text quoted whole" 1 "" "vintrel-turns: ' 1 000 ' is not a valid floating point value." -b " 1 000 "
expect "empty text" 1 "" "vintrel-turns: '' is not a valid floating point value." 100 51 "" 12 0.5
expect "comma without --locale" 1 "" "vintrel-turns: '0,5' is not a valid floating point value." -d 0,5
expect "division by zero" 1 "" "vintrel-turns: Floating point division by zero." -f 0
expect "zero by zero" 1 "" "vintrel-turns: Invalid floating point operation." -a 0 -u 0
expect "quotient overflow" 1 "" "vintrel-turns: Floating point overflow." -u 1e300 -d 1e10
expect "row 1 fails before row 2" 1 "" "vintrel-turns: Floating point overflow." -f 1e306 -a abc
expect "--help wins" 0 "$("${program[@]}" --help)" "" -f 0 --help
expect "--locale in the C locale" 0 "3.92156862745098" "" --locale
expect "too few values" 2 "" "vintrel-turns: 5 values expected, 3 found" 1 2 3
expect "-h is --help" 0 "$("${program[@]}" --help)" "" -h
expect "-h among short options" 0 "$("${program[@]}" --help)" "" -d0.5 -h
expect "--separator without --batch" 2 "" "vintrel-turns: --separator is for --batch" -s ';' 100 51 300 12 0.5
for separator in '' ';;' '"'; do
    expect "separator [$separator]" 2 "" \
        "vintrel-turns: the separator must be one character other than '\"' and a line break" --batch -s "$separator"
done
expect "positional and named" 2 "" "vintrel-turns: give the values either by position or by name, not both" \
    -f 1 100 51 300 12 0.5
expect "unknown short option" 2 "" "vintrel-turns: invalid option -- 'x'" -x
expect "unknown long option" 2 "" "vintrel-turns: unrecognized option '--frequence=1'" --frequence=1
expect "missing argument" 2 "" "vintrel-turns: option '--duty' requires an argument" --duty
expect "flag with an argument" 2 "" "vintrel-turns: option '--locale' doesn't allow an argument" --locale=de
expect "values with --batch" 2 "" "vintrel-turns: --batch reads every value from its input" --batch -f 1

environment=("${COMMA_LOCALE[@]}")
expect "comma locale, --locale" 0 "3,92156862745098" "" --locale 100 51 300 12 0,5
expect "comma locale, --locale, default 0.5 rejected" 1 "" "vintrel-turns: '0.5' is not a valid floating point value." --locale
expect "comma locale without --locale" 0 "3.92156862745098" ""
expect "comma locale without --locale, comma rejected" 1 "" "vintrel-turns: '0,5' is not a valid floating point value." -d 0,5

code=0
help=$("${program[@]}" --help 2>"$tmp/err") || code=$?
[ "$code" = 0 ] || fail "--help: exit $code, stderr [$(cat "$tmp/err")]"
[[ $help == "Usage: vintrel-turns "* ]] || fail "--help: no usage on stdout"
# --locale names where the separator comes from in the platform's own words.
if [[ ${program[-1]} == *.exe ]]; then
    separator_source="the regional settings" other_source="LC_NUMERIC"
else
    separator_source="LC_NUMERIC" other_source="regional"
fi
grep -qF "$separator_source instead of '.'" <<<"$help" || fail "--help: no '$separator_source' for --locale"
! grep -qF "$other_source" <<<"$help" || fail "--help speaks of '$other_source'"

# --version, line by line: the name and version, LICENSE's own copyright line,
# and the licence as GNU programs state theirs. Each entry is a glob pattern.
copyright=$(grep -m 1 '^Copyright (c) ' "$(dirname "${BASH_SOURCE[0]}")/../../LICENSE")
version_lines=(
    'vintrel-turns (Vintrel) [0-9]*.[0-9]*.[0-9]*'
    "$copyright"
    'License MIT: <https://opensource.org/licenses/MIT>.'
    'This is free software: you are free to change and redistribute it.'
    'There is NO WARRANTY, to the extent permitted by law.'
)
code=0
"${program[@]}" --version >"$tmp/out" 2>"$tmp/err" || code=$?
[ "$code" = 0 ] || fail "--version: exit $code"
[ ! -s "$tmp/err" ] || fail "--version: stderr [$(cat "$tmp/err")]"
mapfile -t version <"$tmp/out"
[ ${#version[@]} = ${#version_lines[@]} ] || fail "--version: ${#version[@]} lines, expected ${#version_lines[@]}"
for i in "${!version_lines[@]}"; do
    # shellcheck disable=SC2053 # the right side is a pattern
    [[ ${version[i]-} == ${version_lines[i]} ]] || fail "--version line $((i + 1)): [${version[i]-}], expected [${version_lines[i]}]"
done
[ -z "$(tail -c 1 "$tmp/out")" ] || fail "--version: the last line has no line feed"

if "${program[@]}" >/dev/full 2>"$tmp/err"; then
    fail "a lost output reported success"
fi
[ "$(cat "$tmp/err")" = "vintrel-turns: write error: No space left on device" ] || fail "write error: [$(cat "$tmp/err")]"

# A locale that is not installed is named, not replaced by another's rule.
# (Windows takes the separator from its regional settings, not from LC_ALL.)
if [[ ${program[-1]} != *.exe ]]; then
    code=0
    LC_ALL=xx_XX.UTF-8 "${program[@]}" --locale 100 51 300 12 0.5 >"$tmp/out" 2>"$tmp/err" || code=$?
    [ "$code" = 2 ] || fail "a locale not installed: exit $code, expected 2"
    [ ! -s "$tmp/out" ] || fail "a locale not installed: stdout [$(cat "$tmp/out")]"
    [ "$(cat "$tmp/err")" = "vintrel-turns: locale 'xx_XX.UTF-8' is not available (locale -a lists those installed)" ] ||
        fail "a locale not installed: stderr [$(cat "$tmp/err")]"
fi

[ "$failures" = 0 ] && echo "all cases passed"
exit $((failures > 0))
