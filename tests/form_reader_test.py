#!/usr/bin/env python3
"""The form's reader, which the Windows program's, the command line's and the
page's builds run: it reads the real form, and names with the form's path
whatever it misses; and the generators' C++ texts over it."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(root, "ui"))
from form_reader import Form, cpp_literal  # noqa: E402

FORM = os.path.join(root, "ui", "main_window.ui")


class FormReaderTest(unittest.TestCase):
    def test_reads_the_form(self):
        form = Form(FORM)
        table = form.widget("gdt_values")
        self.assertEqual(form.text(form.window, "windowTitle"), "Vintrel by Kelo")
        self.assertEqual(form.rect(form.window)[2:], (436, 574))
        self.assertEqual(form.rect(form.widget("Button1")), (8, 528, 121, 41))
        self.assertEqual(form.texts(table, "TitleCaptions"), ["Параметр", "Значение"])
        self.assertEqual(form.texts(table, "Strings")[4], "К. заполнения=0.5")
        self.assertEqual(form.number(table, "KeyColumnWidth"), 287)
        self.assertEqual(form.row_height(table), 18)

    def test_names_what_it_misses(self):
        with open(FORM, encoding="utf-8") as source:
            text = source.read()
        cases = [
            ("a widget", r'name="Memo1"', 'name="Memo2"', lambda f: f.widget("Memo1"), "no widget Memo1"),
            ("a number", r'name="KeyColumnWidth"', 'name="Other"', lambda f: f.number(f.widget("gdt_values"),
             "KeyColumnWidth"), "gdt_values has no number property KeyColumnWidth"),
            ("a text", r'name="accessibleName"', 'name="Other"', lambda f: f.text(f.widget("gdt_values"),
             "accessibleName"), "gdt_values has no string property accessibleName"),
            ("the row height", r'name="verticalHeaderDefaultSectionSize"', 'name="Other"',
             lambda f: f.row_height(f.widget("gdt_values")), "gdt_values has no default row height"),
        ]
        for what, pattern, replacement, read, message in cases:
            with self.subTest(what), tempfile.NamedTemporaryFile("w", suffix=".ui", encoding="utf-8") as broken:
                broken.write(re.sub(pattern, replacement, text))
                broken.flush()
                with self.assertRaises(SystemExit) as failure:
                    read(Form(broken.name))
                self.assertEqual(str(failure.exception), "%s: %s" % (broken.name, message))


    def test_writes_texts_as_cpp_literals(self):
        cases = [
            ("plain", "мм^2=51", "", '"мм^2=51"'),
            ("quote and backslash", 'a"b\\c', "", '"a\\"b\\\\c"'),
            ("line break", "a\nb", "L", 'L"a\\nb"'),
        ]
        for what, text, prefix, literal in cases:
            with self.subTest(what):
                self.assertEqual(cpp_literal(text, prefix), literal)

    def test_the_table_generator_refuses_a_line_without_a_key(self):
        with open(FORM, encoding="utf-8") as source:
            text = source.read().replace("К. заполнения=0.5", "К. заполнения")
        with tempfile.TemporaryDirectory() as folder:
            broken = os.path.join(folder, "broken.ui")
            with open(broken, "w", encoding="utf-8") as file:
                file.write(text)
            run = subprocess.run([sys.executable, os.path.join(root, "ui", "make_form_table.py"), broken,
                                  os.path.join(folder, "form_table.h")], capture_output=True, text=True, check=False)
            self.assertNotEqual(run.returncode, 0)
            self.assertEqual(run.stderr.strip(), "%s: gdt_values has a line without '=': К. заполнения" % broken)
            self.assertFalse(os.path.exists(os.path.join(folder, "form_table.h")))


if __name__ == "__main__":
    unittest.main()
