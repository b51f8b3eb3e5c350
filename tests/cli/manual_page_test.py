#!/usr/bin/env python3
"""The manual page's options are those of --help, which the program makes
from the option table its parser reads: the same spellings in the same order,
and the same defaults, which are the form's.

    manual_page_test.py MANUAL_PAGE PROGRAM
"""
import re
import subprocess
import sys
import unittest

MANUAL_PAGE, PROGRAM = sys.argv[1], sys.argv[2]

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


class ManualPageTest(unittest.TestCase):
    def test_lists_the_options_and_defaults_of_the_help(self):
        shown = subprocess.run([PROGRAM, "--help"], capture_output=True, text=True, check=True).stdout
        with open(MANUAL_PAGE, encoding="utf-8") as page:
            documented = manual_options(page.read())
        listed = help_options(shown)
        self.assertIn(("f", "frequency", "F", "100"), listed)
        self.assertIn((None, "batch", None, None), listed)
        self.assertEqual(documented, listed)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
