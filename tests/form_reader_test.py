#!/usr/bin/env python3
"""The form's reader, which the Windows program's and the page's builds run:
it reads the real form, and names with the form's path whatever it misses."""
import os
import re
import sys
import tempfile
import unittest

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(root, "ui"))
from form_reader import Form  # noqa: E402

FORM = os.path.join(root, "ui", "main_window.ui")


class FormReaderTest(unittest.TestCase):
    def test_reads_the_form(self):
        form = Form(FORM)
        table = form.widget("gdt_values")
        self.assertEqual(form.text(form.window, "windowTitle"), "Vintrel by Kelo")
        self.assertEqual(form.rect(form.window)[2:], (436, 574))
        self.assertEqual(form.rect(form.widget("Button1")), (8, 528, 121, 41))
        self.assertEqual(form.texts(table, "TitleCaptions"), ["Параметр", "Значение"])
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


if __name__ == "__main__":
    unittest.main()
