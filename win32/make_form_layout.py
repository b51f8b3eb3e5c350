#!/usr/bin/env python3
"""Writes the Windows main window's layout and texts as C++ constants, read
from the Designer form the Qt program is built from, so that both programs
show one form.

    make_form_layout.py FORM.ui OUTPUT.h
"""
import sys

from form_reader import Form, cpp_literal


def wide(text):
    return cpp_literal(text, "L")


def bounds(form, element):
    return "{%d, %d, %d, %d}" % form.rect(element)


def main():
    form = Form(sys.argv[1])
    window = form.window
    _, _, client_width, client_height = form.rect(window)
    table = form.widget("gdt_values")
    help_lines = form.text(form.widget("Memo1"), "plainText").split("\n")
    lines = [
        "// Made by win32/make_form_layout.py from form/main_window.ui; do not edit.",
        "#pragma once",
        "",
        "#include <array>",
        "#include <string_view>",
        "",
        "#include \"win32/form_bounds.h\"",
        "",
        "namespace vintrel::form_description {",
        "",
        "inline constexpr std::wstring_view kCaption = %s;" % wide(form.text(window, "windowTitle")),
        "inline constexpr int kLeft = %s;" % form.number(window, "Left"),
        "inline constexpr int kTop = %s;" % form.number(window, "Top"),
        "inline constexpr int kClientWidth = %s;" % client_width,
        "inline constexpr int kClientHeight = %s;" % client_height,
        "inline constexpr int kPixelsPerInch = %s;" % form.number(window, "PixelsPerInch"),
        "",
        "inline constexpr Bounds kButton1 = %s;" % bounds(form, form.widget("Button1")),
        "inline constexpr Bounds kGdtValues = %s;" % bounds(form, table),
        "inline constexpr Bounds kMemo1 = %s;" % bounds(form, form.widget("Memo1")),
        "",
        "inline constexpr std::wstring_view kButton1Caption = %s;"
        % wide(form.text(form.widget("Button1"), "text")),
        "inline constexpr std::wstring_view kGdtValuesName = %s;" % wide(form.text(table, "accessibleName")),
        "inline constexpr int kKeyColumnWidth = %s;" % form.number(table, "KeyColumnWidth"),
        "inline constexpr int kRowHeight = %d;" % form.row_height(table),
        "",
        "inline constexpr std::array<std::wstring_view, %d> kHelpLines = {" % len(help_lines),
    ]
    lines += ["    %s," % wide(line) for line in help_lines]
    lines += ["};", "", "}  // namespace vintrel::form_description", ""]
    with open(sys.argv[2], "w", encoding="utf-8") as output:
        output.write("\n".join(lines))


main()
