#!/usr/bin/env bash
# vintrel-turns --batch over small files: good, bad, blank and header lines,
# the separators, the comma locale, a line longer than the read buffer.
#   batch_test.sh [EMULATOR...] PROGRAM
set -uo pipefail
program=("$@")
source "$(dirname "${BASH_SOURCE[0]}")/test_support.sh"

# check NAME EXIT EXPECTED_STDOUT_FILE EXPECTED_STDERR: after a run into
# $tmp/out and $tmp/err that ended with $code.
check() {
    [ "$code" = "$2" ] || fail "$1: exit $code, expected $2"
    cmp -s "$tmp/out" "$3" || fail "$1: output differs:$(printf '\n')$(diff "$3" "$tmp/out")"
    [ "$(cat "$tmp/err")" = "$4" ] || fail "$1: stderr [$(cat "$tmp/err")], expected [$4]"
}

printf '%s\n' 'f (kHz),Ae (mm2),Bs (mT),U (V),D' '100,51,300,12,0.5' '' >"$tmp/mixed.csv"
printf '20,25,400,12,0.25\r\n' >>"$tmp/mixed.csv"
printf '%s\n' '100,abc,300,12,0.5' '   ' '0,51,300,12,0.5' '100,51,300,12' '100,51,300,12,0.5,' \
    '1.5, 51 ,300,12,0.5' >>"$tmp/mixed.csv"
printf '100,51,300,12,-0' >>"$tmp/mixed.csv"
# The CRLF line keeps its line end; the last line, which has none, gets the
# one before it. An error text holding the comma is quoted; an empty sixth
# field, as Excel writes one, is kept.
{
    printf '%s\n' 'f (kHz),Ae (mm2),Bs (mT),U (V),D,N' '100,51,300,12,0.5,3.92156862745098' ''
    printf '20,25,400,12,0.25,15\r\n'
    cat <<'END'
100,abc,300,12,0.5,'abc' is not a valid floating point value.
   
0,51,300,12,0.5,Floating point division by zero.
100,51,300,12,"5 values expected, 4 found."
100,51,300,12,0.5,,3.92156862745098
1.5, 51 ,300,12,0.5,261.437908496732
100,51,300,12,-0,0
END
} >"$tmp/mixed.expected"
mixed_errors="vintrel-turns: line 5: 'abc' is not a valid floating point value.
vintrel-turns: line 7: Floating point division by zero.
vintrel-turns: line 8: 5 values expected, 4 found.
vintrel-turns: 3 of 8 lines failed"
code=0
"${program[@]}" --batch "$tmp/mixed.csv" >"$tmp/out" 2>"$tmp/err" || code=$?
check "file with good, bad, blank and header lines" 1 "$tmp/mixed.expected" "$mixed_errors"
code=0
"${program[@]}" --batch <"$tmp/mixed.csv" >"$tmp/out" 2>"$tmp/err" || code=$?
check "the same from standard input" 1 "$tmp/mixed.expected" "$mixed_errors"

printf '100\t50\t300\t12\t0.5\n20\t25\t400\t12\t0.25\n' >"$tmp/tabs.tsv"
printf '100\t50\t300\t12\t0.5\t4\n20\t25\t400\t12\t0.25\t15\n' >"$tmp/tabs.expected"
code=0
"${program[@]}" --batch - <"$tmp/tabs.tsv" >"$tmp/out" 2>"$tmp/err" || code=$?
check "tabs, every line computed, no header" 0 "$tmp/tabs.expected" ""

printf '%s\n' 'f;Ae;Bs;U;D' '100;51;300;12;0,5' '1,5;51;300;12;0,5' >"$tmp/semicolons.csv"
printf '%s\n' 'f;Ae;Bs;U;D;N' '100;51;300;12;0,5;3,92156862745098' '1,5;51;300;12;0,5;261,437908496732' \
    >"$tmp/semicolons.expected"
code=0
env "${COMMA_LOCALE[@]}" "${program[@]}" --locale --batch "$tmp/semicolons.csv" >"$tmp/out" 2>"$tmp/err" ||
    code=$?
check "semicolons and the decimal comma" 0 "$tmp/semicolons.expected" ""

: >"$tmp/nothing"
code=0
env "${COMMA_LOCALE[@]}" "${program[@]}" --locale --batch "$tmp/mixed.csv" >"$tmp/out" 2>"$tmp/err" || code=$?
check "the comma cannot separate both" 2 "$tmp/nothing" \
    "vintrel-turns: ',' is the decimal separator and cannot also separate the fields"

code=0
"${program[@]}" --batch "$tmp/absent.csv" >"$tmp/out" 2>"$tmp/err" || code=$?
check "a file that is not there" 2 "$tmp/nothing" \
    "vintrel-turns: cannot open '$tmp/absent.csv': No such file or directory"

# A folder opens on some systems and fails at the first read: either way it
# is named, with the system's reason.
code=0
"${program[@]}" --batch "$tmp" >"$tmp/out" 2>"$tmp/err" || code=$?
[ "$code" = 2 ] || fail "a folder: exit $code, expected 2"
[[ $(cat "$tmp/err") == "vintrel-turns: cannot "*" '$tmp': "?* ]] || fail "a folder: stderr [$(cat "$tmp/err")]"

# A quote left open at the end of the input fails its line and is closed
# before the line end, so that the new field stays a field of its own.
printf '100,51,300,12,"0.5\n' >"$tmp/open.csv"
printf '100,51,300,12,"0.5",A quoted field has no closing quote.\n' >"$tmp/open.expected"
code=0
"${program[@]}" --batch "$tmp/open.csv" >"$tmp/out" 2>"$tmp/err" || code=$?
check "an open quote" 1 "$tmp/open.expected" "vintrel-turns: line 1: A quoted field has no closing quote.
vintrel-turns: 1 of 1 line failed"

# A sheet's empty rows, written with its separator, pass as blank lines; a
# byte-order mark is read past and written again before the output.
printf '\xEF\xBB\xBFf;Ae;Bs;U;D\r\n;;;;\r\n100;51;300;12;0.5\r\n"";;"";;\r\n' >"$tmp/sheet.csv"
printf '\xEF\xBB\xBFf;Ae;Bs;U;D;N\r\n;;;;\r\n100;51;300;12;0.5;3.92156862745098\r\n"";;"";;\r\n' >"$tmp/sheet.expected"
code=0
"${program[@]}" --batch "$tmp/sheet.csv" >"$tmp/out" 2>"$tmp/err" || code=$?
check "empty rows and a byte-order mark" 0 "$tmp/sheet.expected" ""

# --separator is taken as given, over what the input looks like.
printf 'f|Ae|Bs|U|D|a,b,c,d,e\n100|51|300|12|0.5|1,2,3,4,5\n' >"$tmp/bars.csv"
printf 'f|Ae|Bs|U|D|a,b,c,d,e|N\n100|51|300|12|0.5|1,2,3,4,5|3.92156862745098\n' >"$tmp/bars.expected"
code=0
"${program[@]}" --batch -s '|' "$tmp/bars.csv" >"$tmp/out" 2>"$tmp/err" || code=$?
check "a separator given" 0 "$tmp/bars.expected" ""
code=0
env "${COMMA_LOCALE[@]}" "${program[@]}" --locale --batch --separator=, "$tmp/bars.csv" >"$tmp/out" 2>"$tmp/err" ||
    code=$?
check "a separator given that is the decimal one" 2 "$tmp/nothing" \
    "vintrel-turns: ',' is the decimal separator and cannot also separate the fields"

# A full disk stops the run with the system's reason.
code=0
"${program[@]}" --batch "$tmp/mixed.csv" >/dev/full 2>"$tmp/err" || code=$?
[ "$code" = 2 ] || fail "a full disk: exit $code, expected 2"
[ "$(cat "$tmp/err")" = "vintrel-turns: write error: No space left on device" ] || fail "a full disk: [$(cat "$tmp/err")]"

# Three million zeros after the point: the whole line is read, the first
# value is zero and the division fails.
{
    printf '0.'
    head -c 3000000 /dev/zero | tr '\0' '0'
    printf '1,51,300,12,0.5\n100,51,300,12,0.5\n'
} >"$tmp/long.csv"
code=0
"${program[@]}" --batch "$tmp/long.csv" >"$tmp/out" 2>"$tmp/err" || code=$?
[ "$code" = 1 ] || fail "long line: exit $code"
[ "$(head -n 1 "$tmp/out" | cut -c 3000003-)" = "1,51,300,12,0.5,Floating point division by zero." ] ||
    fail "long line: [$(head -n 1 "$tmp/out" | cut -c 3000003- | head -c 200)]"
[ "$(tail -n +2 "$tmp/out")" = "100,51,300,12,0.5,3.92156862745098" ] || fail "the line after the long one"

[ "$failures" = 0 ] && echo "all cases passed"
exit $((failures > 0))
