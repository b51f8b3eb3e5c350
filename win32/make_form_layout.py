#!/usr/bin/env python3
"""Writes the Windows main window's layout and texts as C++ constants, read
from the Designer form the Qt program is built from, so that both programs
show one form.

    make_form_layout.py FORM.ui OUTPUT.h
"""
import sys
import xml.etree.ElementTree as ElementTree


def wide(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"')
    return 'L"' + escaped + '"'


def widget(form, name):
    found = form.find(".//widget[@name='%s']" % name)
    if found is None:
        sys.exit("%s: no widget %s" % (sys.argv[1], name))
    return found


def prop(element, name):
    found = element.find("property[@name='%s']" % name)
    if found is None:
        sys.exit("%s: %s has no property %s" % (sys.argv[1], element.get("name"), name))
    return found


def bounds(element):
    rect = prop(element, "geometry").find("rect")
    return "{%s, %s, %s, %s}" % tuple(rect.find(side).text for side in ("x", "y", "width", "height"))


def main():
    form = ElementTree.parse(sys.argv[1]).getroot().find("widget")
    geometry = prop(form, "geometry").find("rect")
    table = widget(form, "gdt_values")
    help_lines = (prop(widget(form, "Memo1"), "plainText").find("string").text or "").split("\n")
    row_height = table.find("attribute[@name='verticalHeaderDefaultSectionSize']/number").text
    lines = [
        "// Made by win32/make_form_layout.py from ui/main_window.ui; do not edit.",
        "#pragma once",
        "",
        "#include <array>",
        "#include <string_view>",
        "",
        "#include \"win32/form_bounds.h\"",
        "",
        "namespace vintrel::form_description {",
        "",
        "inline constexpr std::wstring_view kCaption = %s;" % wide(prop(form, "windowTitle").find("string").text),
        "inline constexpr int kLeft = %s;" % prop(form, "Left").find("number").text,
        "inline constexpr int kTop = %s;" % prop(form, "Top").find("number").text,
        "inline constexpr int kClientWidth = %s;" % geometry.find("width").text,
        "inline constexpr int kClientHeight = %s;" % geometry.find("height").text,
        "inline constexpr int kPixelsPerInch = %s;" % prop(form, "PixelsPerInch").find("number").text,
        "",
        "inline constexpr Bounds kButton1 = %s;" % bounds(widget(form, "Button1")),
        "inline constexpr Bounds kGdtValues = %s;" % bounds(table),
        "inline constexpr Bounds kMemo1 = %s;" % bounds(widget(form, "Memo1")),
        "",
        "inline constexpr std::wstring_view kButton1Caption = %s;"
        % wide(prop(widget(form, "Button1"), "text").find("string").text),
        "inline constexpr std::wstring_view kGdtValuesName = %s;" % wide(prop(table, "accessibleName").find("string").text),
        "inline constexpr int kKeyColumnWidth = %s;" % prop(table, "KeyColumnWidth").find("number").text,
        "inline constexpr int kRowHeight = %s;" % row_height,
        "",
        "inline constexpr std::array<std::wstring_view, %d> kHelpLines = {" % len(help_lines),
    ]
    lines += ["    %s," % wide(line) for line in help_lines]
    lines += ["};", "", "}  // namespace vintrel::form_description", ""]
    with open(sys.argv[2], "w", encoding="utf-8") as output:
        output.write("\n".join(lines))


main()
