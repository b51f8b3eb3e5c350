#!/usr/bin/env python3
"""The form's reader, which the Windows program's, the command line's and the
page's builds run: it reads the real form, and names with the form's path
whatever it misses; and the generators' C++ texts over it. Run with the form's
folder on the module path, as the build runs the generators."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

from form_reader import Form, cpp_literal

FORM_FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "form")
FORM = os.path.join(FORM_FOLDER, "main_window.ui")


def form_with_line(folder, line, instead):
    """A copy of the form in FOLDER whose table has INSTEAD where LINE stood."""
    with open(FORM, encoding="utf-8") as source:
        text = source.read().replace(line, instead)
    broken = os.path.join(folder, "broken.ui")
    with open(broken, "w", encoding="utf-8") as file:
        file.write(text)
    return broken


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


    def test_reads_the_table_lines_and_splits_each_at_its_first_equals_sign(self):
        with open(FORM, encoding="utf-8") as source:
            text = source.read().replace("Напряжение питания, В=12", "U=1=2")
        with tempfile.NamedTemporaryFile("w", suffix=".ui", encoding="utf-8") as changed:
            changed.write(text)
            changed.flush()
            form = Form(changed.name)
            table = form.widget("gdt_values")
            self.assertEqual(form.table_lines(table)[3], "U=1=2")
            self.assertEqual(form.table_keys(table), [
                "Рабочая частота, кГц", "Сечение магнитопровода (Ae), мм^2",
                "Амплитуда индукции магнитного поля (Bs), мТл", "U", "К. заполнения", "Количество витков"])

    def test_the_reader_and_the_page_refuse_a_line_without_a_key(self):
        with tempfile.TemporaryDirectory() as folder:
            broken = form_with_line(folder, "Напряжение питания, В=12", "Напряжение питания, В")
            message = "%s: gdt_values has a line without '=': Напряжение питания, В" % broken
            form = Form(broken)
            for what, read in [("lines", form.table_lines), ("keys", form.table_keys)]:
                with self.subTest(what), self.assertRaises(SystemExit) as failure:
                    read(form.widget("gdt_values"))
                self.assertEqual(str(failure.exception), message)
            web = os.path.join(FORM_FOLDER, "..", "web")
            outputs = [os.path.join(folder, name) for name in ("page.html", "form.css", "page.webmanifest")]
            run = subprocess.run([sys.executable, os.path.join(web, "make_page.py"), broken,
                                  os.path.join(web, "vintrel.html.in"), os.path.join(web, "vintrel-form.css.in"),
                                  os.path.join(web, "vintrel.css")] + outputs,
                                 capture_output=True, text=True, check=False)
            self.assertNotEqual(run.returncode, 0)
            self.assertEqual(run.stderr.strip(), message)
            self.assertEqual([name for name in outputs if os.path.exists(name)], [])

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
        with tempfile.TemporaryDirectory() as folder:
            broken = form_with_line(folder, "К. заполнения=0.5", "К. заполнения")
            run = subprocess.run([sys.executable, os.path.join(FORM_FOLDER, "make_form_table.py"), broken,
                                  os.path.join(folder, "form_table.h")], capture_output=True, text=True, check=False)
            self.assertNotEqual(run.returncode, 0)
            self.assertEqual(run.stderr.strip(), "%s: gdt_values has a line without '=': К. заполнения" % broken)
            self.assertFalse(os.path.exists(os.path.join(folder, "form_table.h")))


if __name__ == "__main__":
    unittest.main()
