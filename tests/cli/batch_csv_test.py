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

# name, input, delimiter, N of each record (None: a blank record, written
# unchanged), extra environment, extra arguments.
CASES = [
    ("a quoted number", '"100",50,300,12,0.5\n', ",", ["4"], {}, []),
    ("every field quoted", '"100","50","300","12","0.5"\n', ",", ["4"], {}, []),
    ("doubled quotes in a bad value", '100,"a""b",300,12,0.5\n', ",", [NOT_A_NUMBER % 'a"b'], {}, []),
    ("an error text holding the comma", '"1,5",51,300,12,0.5\n', ",", [NOT_A_NUMBER % "1,5"], {}, []),
    ("semicolons, an error text holding one", '100;"5;1";300;12;0.5\n', ";", [NOT_A_NUMBER % "5;1"], {}, []),
    ("tabs, an error text holding one", '100\t"5\t1"\t300\t12\t0.5\n', "\t", [NOT_A_NUMBER % "5\t1"], {}, []),
    ("a quote inside an unquoted field", '100,5"1,300,12,0.5\n', ",", [NOT_A_NUMBER % '5"1'], {}, []),
    ("a quote inside the first field", '5"1;51;300;12;0.5\n', ";", [NOT_A_NUMBER % '5"1'], {}, []),
    ("doubled quotes before the delimiter", '"f ""x"", kHz";Ae;Bs;U;D\n', ";", ["N"], {}, []),
    ("CRLF line ends", "f,Ae,Bs,U,D\r\n100,51,300,12,0.5\r\n20,25,400,12,0.25\r\n", ",",
     ["N", "3.92156862745098", "15"], {}, []),
    ("a line break inside quotes", '"multi\nline",51,300,12,0.5\r\n100,50,300,12,0.5\r\n', ",",
     [NOT_A_NUMBER % "multi\nline", "4"], {}, []),
    ("a quoted header holding the delimiters", '"f, kHz";"Ae; mm2";Bs;U;D\n100;51;300;12;0.5\n', ";",
     ["N", "3.92156862745098"], {}, []),
    ("four quoted fields", '"100","51","300","12"\n', ",", ["5 values expected, 4 found."], {}, []),
    ("a Note column after the fifth", 'f,Ae,Bs,U,D,Note\n100,51,300,12,0.5,"a, ""b""\nc"\n', ",",
     ["N", "3.92156862745098"], {}, []),
    ("an empty column after the fifth", "100,51,300,12,0.5,\n", ",", ["3.92156862745098"], {}, []),
    ("an unquoted header cell holding a comma", "f, kHz;Ae;Bs;U;D\n100;51;300;12;0.5\n", ";",
     ["N", "3.92156862745098"], {}, []),
    ("columns by name, a name column first", "Name,D,U,Bs,Ae,f\nT1,0.5,12,300,51,100\nT2,0.25,12,400,25\n", ",",
     ["N", "3.92156862745098", "5 values expected, 4 found."], {}, []),
    ("long option names, any case, blanks around", " Voltage ;FREQUENCY;area;Flux;duty \n12;100;51;300;0.5\n", ";",
     ["N", "3.92156862745098"], {}, []),
    ("the form's keys, lower case", "рабочая частота, кгц;СЕЧЕНИЕ МАГНИТОПРОВОДА (AE), ММ^2;"
     "Амплитуда индукции магнитного поля (Bs), мТл;Напряжение питания, В;К. заполнения\n20;25;400;12;0.25\n", ";",
     ["N", "15"], {}, []),
    ("a header naming four columns is positional", "Name,f,Ae,Bs,U\nT1,100,51,300,12,0.5\n", ",",
     ["N", NOT_A_NUMBER % "T1"], {}, []),
    ("empty rows, and one of another separator", "100,51,300,12,0.5\n,,,,\n\t\t\n;;;;\n", ",",
     ["3.92156862745098", None, None, "5 values expected, 1 found."], {}, []),
    ("an empty row first, semicolons", ";;;;\r\nf;Ae;Bs;U;D\r\n;;;;\r\n100;51;300;12;0.5\r\n", ";",
     [None, "N", None, "3.92156862745098"], {}, []),
    ("no separator splits five fields: the one splitting most", "100;51;300;12\n100;51,5\n", ";",
     ["5 values expected, 4 found.", "5 values expected, 2 found."], {}, []),
    ("the separator given", "100:51:300:12:0.5\n", ":", ["3.92156862745098"], {}, ["--separator=:"]),
    ("an empty quoted field", '100,"",300,12,0.5\n', ",", [NOT_A_NUMBER % ""], {}, []),
    ("the decimal comma inside quotes", '"100";"51";"300";"12";"0,5"\n100;51;300;12;"1,5,"\n', ";",
     ["3,92156862745098", NOT_A_NUMBER % "1,5,"], COMMA, ["--locale"]),
    ("a last line without its line end", '100,50,300,12,0.5\r\n20,25,400,12,0.25', ",", ["4", "15"], {}, []),
]


def is_turn_count(field):
    if field is None:
        return True
    try:
        float(field.replace(",", "."))
        return True
    except ValueError:
        return field == "N"


def records(text, delimiter):
    return list(csv.reader(io.StringIO(text, newline=""), delimiter=delimiter))


class BatchCsvTest(unittest.TestCase):
    def test_output_reads_back_as_the_input_records_and_one_field(self):
        for name, given, delimiter, turns, environment, arguments in CASES:
            with self.subTest(name):
                run = subprocess.run(PROGRAM + arguments + ["--batch"], input=given.encode(), capture_output=True,
                                     env={**os.environ, "LC_ALL": "C", **environment}, check=False)
                self.assertEqual(run.returncode, 0 if all(map(is_turn_count, turns)) else 1, run.stderr)
                output = run.stdout.decode()
                expected = [record if n is None else record + [n]
                            for record, n in zip(records(given, delimiter), turns, strict=True)]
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
        # Standard error shows the failure's start and end, not the whole field.
        errors = run.stderr.decode()
        self.assertTrue(errors.startswith("vintrel-turns: line 1: '" + field[:100]), errors[:200])
        failure, count = errors.split("\nvintrel-turns: ")
        self.assertLess(len(failure), 300)
        self.assertIn("...", failure)
        self.assertTrue(failure.endswith(field[-20:] + "' is not a valid floating point value."), failure[-100:])
        self.assertEqual(count, "1 of 2 lines failed\n")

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
