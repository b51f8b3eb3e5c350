#!/usr/bin/env python3
"""Writes the parameter table's captions and lines as C++ constants, read from
the Designer form, for the programs that fill the table without Qt's form
loader (the Windows program and the command line): the form is the table's
one source.

    make_form_table.py FORM.ui OUTPUT.h
"""
import sys

from form_reader import Form, cpp_literal


def texts(name, size, values):
    # std::to_array keeps the form's count, so that one of another size does
    # not compile instead of being padded with empty texts.
    return ["inline constexpr ParameterTable::%s %s = std::to_array<std::string_view>({" % (size, name)] + [
        "    %s," % cpp_literal(value) for value in values] + ["});"]


def main():
    form = Form(sys.argv[1])
    table = form.widget("gdt_values")
    lines = form.table_lines(table)
    output = [
        "// Made by form/make_form_table.py from form/main_window.ui; do not edit.",
        "#pragma once",
        "",
        "#include <array>",
        "#include <string_view>",
        "",
        "#include \"calc/parameter_table.h\"",
        "",
        "namespace vintrel::form_table {",
        "",
    ]
    output += texts("kTitleCaptions", "CaptionTexts", form.texts(table, "TitleCaptions"))
    output += texts("kStrings", "LineTexts", lines)
    output += [
        "",
        "// The table as the window's is when it is created.",
        "inline ParameterTable Table() { return {kTitleCaptions, kStrings}; }",
        "",
        "}  // namespace vintrel::form_table",
        "",
    ]
    with open(sys.argv[2], "w", encoding="utf-8") as file:
        file.write("\n".join(output))


main()
