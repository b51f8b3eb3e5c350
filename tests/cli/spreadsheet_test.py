#!/usr/bin/env python3
"""vintrel-turns --batch over sheets that LibreOffice Calc saved with its own
CSV export (sheets/, made by sheets/make_sheets.sh): Python's csv module must
read the output as the sheet's records, every field kept, with the turn
count appended that the five values alone give on the command line; empty
rows unchanged, the line ends and the byte-order mark as they were.

    spreadsheet_test.py [EMULATOR...] PROGRAM
"""
import csv
import io
import os
import subprocess
import sys
import tempfile
import unittest

PROGRAM = sys.argv[1:]
SHEETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sheets")
BOM = b"\xef\xbb\xbf"
# de_DE.UTF-8, whose decimal separator is the comma, built here: the machine
# need not have it.
LOCALE_DIR = tempfile.TemporaryDirectory()
subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(LOCALE_DIR.name, "de_DE.UTF-8")], check=True)
GERMAN = {"LOCPATH": LOCALE_DIR.name, "LC_ALL": "de_DE.UTF-8"}

# file, delimiter, encoding, the fields of f, Ae, Bs, U and D, the locale the
# sheet's numbers need.
SHEET_CASES = [
    ("comma.csv", ",", "utf-8", [0, 1, 2, 3, 4], {}),
    ("semicolon.csv", ";", "utf-8", [0, 1, 2, 3, 4], {}),
    ("tab.tsv", "\t", "utf-8", [1, 2, 3, 4, 5], {}),
    ("german.csv", ";", "utf-8", [0, 1, 2, 3, 4], GERMAN),
    ("note-cp1252.csv", ",", "cp1252", [3, 4, 5, 2, 1], {}),
    ("crlf.csv", ",", "utf-8", [1, 2, 3, 4, 5], {}),
    ("bom.csv", ";", "utf-8", [0, 1, 2, 3, 4], {}),
]


def run(arguments, environment):
    locale = ["--locale"] if environment else []
    return subprocess.run(PROGRAM + locale + arguments, capture_output=True,
                          env={**os.environ, "LC_ALL": "C", **environment}, check=False)


def records(data, delimiter, encoding):
    return list(csv.reader(io.StringIO(data.removeprefix(BOM).decode(encoding), newline=""), delimiter=delimiter))


def turn_count(values, environment):
    single = run(values, environment)
    return single.stdout.decode().strip() if single.returncode == 0 else single.stderr.decode()


class SpreadsheetTest(unittest.TestCase):
    def test_each_sheet_comes_back_whole_with_its_turn_counts(self):
        for name, delimiter, encoding, columns, environment in SHEET_CASES:
            with self.subTest(name):
                with open(os.path.join(SHEETS, name), "rb") as sheet:
                    given = sheet.read()
                batch = run(["--batch", os.path.join(SHEETS, name)], environment)
                self.assertEqual(batch.returncode, 0, batch.stderr)
                self.assertEqual(batch.stderr, b"")
                header, *rows = records(given, delimiter, encoding)
                expected = [header + ["N"]]
                for row in rows:
                    blank = not any(row)
                    expected.append(row if blank else row + [turn_count([row[i] for i in columns], environment)])
                self.assertEqual(records(batch.stdout, delimiter, encoding), expected)
                self.assertEqual(batch.stdout.count(b"\r\n"), given.count(b"\r\n"))
                self.assertEqual(batch.stdout.count(b"\n"), given.count(b"\n"))
                self.assertEqual(batch.stdout.startswith(BOM), given.startswith(BOM))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
