#!/usr/bin/env python3
"""vintrel-turns --batch as a CSV reader sees it: for each input of the table,
Python's csv module must read the output as the input's records, each with
one more field, the turn count or the error text.

    batch_csv_test.py [EMULATOR...] PROGRAM
"""
import csv
import io
import os
import subprocess
import sys
import tempfile
import unittest

PROGRAM = sys.argv[1:]
# de_DE.UTF-8, whose decimal separator is the comma, built here: the machine
# need not have it.
LOCALE_DIR = tempfile.TemporaryDirectory()
subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(LOCALE_DIR.name, "de_DE.UTF-8")], check=True)
COMMA = {"LOCPATH": LOCALE_DIR.name, "LC_ALL": "de_DE.UTF-8"}
NOT_A_NUMBER = "'%s' is not a valid floating point value."

# name, input, delimiter, N of each record, extra environment and arguments.
CASES = [
    ("a quoted number", '"100",50,300,12,0.5\n', ",", ["4"], {}),
    ("every field quoted", '"100","50","300","12","0.5"\n', ",", ["4"], {}),
    ("doubled quotes in a bad value", '100,"a""b",300,12,0.5\n', ",", [NOT_A_NUMBER % 'a"b'], {}),
    ("an error text holding the comma", '"1,5",51,300,12,0.5\n', ",", [NOT_A_NUMBER % "1,5"], {}),
    ("semicolons, an error text holding one", '100;"5;1";300;12;0.5\n', ";", [NOT_A_NUMBER % "5;1"], {}),
    ("tabs, an error text holding one", '100\t"5\t1"\t300\t12\t0.5\n', "\t", [NOT_A_NUMBER % "5\t1"], {}),
    ("a quote inside an unquoted field", '100,5"1,300,12,0.5\n', ",", [NOT_A_NUMBER % '5"1'], {}),
    ("a quote inside the first field", '5"1;51;300;12;0.5\n', ";", [NOT_A_NUMBER % '5"1'], {}),
    ("doubled quotes before the delimiter", '"f ""x"", kHz";Ae;Bs;U;D\n', ";", ["N"], {}),
    ("CRLF line ends", "f,Ae,Bs,U,D\r\n100,51,300,12,0.5\r\n20,25,400,12,0.25\r\n", ",",
     ["N", "3.92156862745098", "15"], {}),
    ("a line break inside quotes", '"multi\nline",51,300,12,0.5\r\n100,50,300,12,0.5\r\n', ",",
     [NOT_A_NUMBER % "multi\nline", "4"], {}),
    ("a quoted header holding the delimiters", '"f, kHz";"Ae; mm2";Bs;U;D\n100;51;300;12;0.5\n', ";",
     ["N", "3.92156862745098"], {}),
    ("four quoted fields", '"100","51","300","12"\n', ",", ["5 values expected, 4 found."], {}),
    ("an empty quoted field", '100,"",300,12,0.5\n', ",", [NOT_A_NUMBER % ""], {}),
    ("the decimal comma inside quotes", '"100";"51";"300";"12";"0,5"\n100;51;300;12;"1,5,"\n', ";",
     ["3,92156862745098", NOT_A_NUMBER % "1,5,"], COMMA),
    ("a last line without its line end", '100,50,300,12,0.5\r\n20,25,400,12,0.25', ",", ["4", "15"], {}),
]


def is_turn_count(field):
    try:
        float(field.replace(",", "."))
        return True
    except ValueError:
        return field == "N"


def records(text, delimiter):
    return list(csv.reader(io.StringIO(text, newline=""), delimiter=delimiter))


class BatchCsvTest(unittest.TestCase):
    def test_output_reads_back_as_the_input_records_and_one_field(self):
        for name, given, delimiter, turns, environment in CASES:
            with self.subTest(name):
                arguments = ["--locale", "--batch"] if environment else ["--batch"]
                run = subprocess.run(PROGRAM + arguments, input=given.encode(), capture_output=True,
                                     env={**os.environ, "LC_ALL": "C", **environment}, check=False)
                self.assertEqual(run.returncode, 0 if all(map(is_turn_count, turns)) else 1, run.stderr)
                output = run.stdout.decode()
                expected = [record + [n] for record, n in zip(records(given, delimiter), turns, strict=True)]
                self.assertEqual(records(output, delimiter), expected)
                # Each record ends as its input did; a last one without an end
                # takes the one before it.
                self.assertEqual(output.count("\r\n"), given.count("\r\n") + (not given.endswith("\n")))
                self.assertTrue(output.endswith("\n"))

    def test_a_quoted_field_longer_than_the_read_buffer(self):
        # Its record is joined line by line across refills of the buffer.
        field = "ab\r\n" * 400000
        given = '100,51,300,12,"%s"\r\n100,50,300,12,0.5\r\n' % field
        run = subprocess.run(PROGRAM + ["--batch"], input=given.encode(), capture_output=True,
                             env={**os.environ, "LC_ALL": "C"}, check=False)
        self.assertEqual(run.returncode, 1)
        csv.field_size_limit(2 * len(given))
        expected = [["100", "51", "300", "12", field, NOT_A_NUMBER % field], ["100", "50", "300", "12", "0.5", "4"]]
        self.assertEqual(records(run.stdout.decode(), ","), expected)
        self.assertTrue(run.stderr.decode().startswith("vintrel-turns: line 1: '" + field))

    def test_failed_lines_are_named_then_counted(self):
        given = "f,Ae,Bs,U,D\n" + "".join("%d,51,300,12,0.5\n" % (i % 2) for i in range(24))
        run = subprocess.run(PROGRAM + ["--batch"], input=given.encode(), capture_output=True,
                             env={**os.environ, "LC_ALL": "C"}, check=False)
        self.assertEqual(run.returncode, 1)
        # Zero frequencies fail, on every other line from line 2.
        named = ["vintrel-turns: line %d: Floating point division by zero." % line for line in range(2, 22, 2)]
        self.assertEqual(run.stderr.decode().splitlines(), named + ["vintrel-turns: 12 of 24 lines failed"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
