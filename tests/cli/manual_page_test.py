#!/usr/bin/env python3
"""The manual page's options are those of --help, which the program makes
from the option table its parser reads: the same spellings in the same order,
and the same defaults, which are the form's. The help's paragraphs after the
options (the minus sign, batch mode) stand word for word in the manual page
and in docs/command-line.md.

    manual_page_test.py MANUAL_PAGE PROGRAM COMMAND_LINE_DOC
"""
import re
import subprocess
import sys
import unittest

MANUAL_PAGE, PROGRAM, COMMAND_LINE_DOC = sys.argv[1:4]
ROFF_ESCAPES = {"\\-": "-", "\\(lq": '"', "\\(rq": '"', "\\(dq": '"', "\\(aq": "'"}

HELP_OPTION = re.compile(r"^  (?:-(\w), |    )--([a-z]+)(?:=(\w+))?  +(.*)$")
MANUAL_TAG = re.compile(r"^\.BR? (?:\\-(\w) \", \" )?\\-\\-([a-z]+)(?: =\\fI(\w+)\\fR)?$")
DEFAULT = re.compile(r"default (.+?)\)?\.?(?:\s|$)")


def default_of(text):
    found = DEFAULT.search(text)
    return found.group(1) if found else None


def help_options(text):
    """(short, long, argument, default) of each option --help lists."""
    options, description = [], None
    for line in text.splitlines() + [""]:
        found = HELP_OPTION.match(line)
        if found or not line.startswith("   "):
            if description is not None:
                options[-1] = options[-1] + (default_of(description),)
                description = None
        if found:
            options.append(found.group(1, 2, 3))
            description = found.group(4)
        elif description is not None:
            description += " " + line.strip()
    return options


def manual_options(page):
    """The same of each option the page's OPTIONS section lists."""
    section = page.split("\n.SH OPTIONS\n", 1)[1].split("\n.SH ", 1)[0]
    options = []
    for entry in section.split(".TP\n")[1:]:
        tag, description = entry.split("\n", 1)
        found = MANUAL_TAG.match(tag)
        if not found:
            raise AssertionError("an option the test cannot read: " + tag)
        options.append(found.group(1, 2, 3) + (default_of(description.replace("\n", " ")),))
    return options


def words(text):
    return " ".join(text.split())


def help_paragraphs(text):
    """The paragraphs between the option list and the exit status."""
    return [words(paragraph) for paragraph in text.split("\n\n")[2:-1]]


def manual_text(page):
    """The page's running text, without requests and escapes."""
    lines = [line for line in page.splitlines() if not line.startswith(".")]
    text = " ".join(lines)
    for escape, character in ROFF_ESCAPES.items():
        text = text.replace(escape, character)
    return words(text)


class ManualPageTest(unittest.TestCase):
    def test_lists_the_options_and_defaults_of_the_help(self):
        shown = subprocess.run([PROGRAM, "--help"], capture_output=True, text=True, check=True).stdout
        with open(MANUAL_PAGE, encoding="utf-8") as page:
            documented = manual_options(page.read())
        listed = help_options(shown)
        self.assertIn(("f", "frequency", "F", "100"), listed)
        self.assertIn((None, "batch", None, None), listed)
        self.assertEqual(documented, listed)

    def test_the_help_paragraphs_stand_in_the_page_and_the_doc(self):
        shown = subprocess.run([PROGRAM, "--help"], capture_output=True, text=True, check=True).stdout
        paragraphs = help_paragraphs(shown)
        self.assertEqual([p.split()[:3] for p in paragraphs], [["An", "argument", "that"], ["In", "batch", "mode"]])
        with open(MANUAL_PAGE, encoding="utf-8") as page:
            manual = manual_text(page.read())
        with open(COMMAND_LINE_DOC, encoding="utf-8") as doc:
            documented = words(doc.read().replace("`", ""))
        for paragraph in paragraphs:
            with self.subTest(paragraph[:40]):
                self.assertIn(paragraph, manual)
                self.assertIn(paragraph, documented)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
