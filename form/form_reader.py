"""Reads the Designer form form/main_window.ui for the programs that are built
from it without Qt (the Windows program, the command line and the browser
page). Whatever it misses or breaks it names, with the form's path, and ends
the build. The generators find it on their module path, which the build sets
to this folder.

    form = Form(path)
    table = form.widget("gdt_values")
    form.text(table, "accessibleName"), form.number(table, "KeyColumnWidth"), ...
    form.table_lines(table), form.table_keys(table)
"""
import sys
import xml.etree.ElementTree as ElementTree


class Form:
    def __init__(self, path):
        self.path = path
        self.window = ElementTree.parse(path).getroot().find("widget")
        if self.window is None:
            self.fail("no window widget")

    def fail(self, message):
        sys.exit("%s: %s" % (self.path, message))

    def widget(self, name):
        found = self.window.find(".//widget[@name='%s']" % name)
        if found is None:
            self.fail("no widget " + name)
        return found

    def value(self, element, name, kind):
        """The <kind> of a widget's property `name`."""
        found = element.find("property[@name='%s']/%s" % (name, kind))
        if found is None:
            self.fail("%s has no %s property %s" % (element.get("name"), kind, name))
        return found

    def text(self, element, name):
        return self.value(element, name, "string").text or ""

    def texts(self, element, name):
        return [item.text or "" for item in self.value(element, name, "stringlist")]

    def number(self, element, name):
        return int(self.value(element, name, "number").text)

    def rect(self, element):
        """(x, y, width, height) of a widget's geometry."""
        rect = self.value(element, "geometry", "rect")
        return tuple(int(rect.find(side).text) for side in ("x", "y", "width", "height"))

    def table_lines(self, table):
        """The table's "key=value" lines; a line without "=" ends the build."""
        lines = self.texts(table, "Strings")
        for line in lines:
            if "=" not in line:
                self.fail("%s has a line without '=': %s" % (table.get("name"), line))
        return lines

    def table_keys(self, table):
        """The key of each line: its text before the first "="."""
        return [line.partition("=")[0] for line in self.table_lines(table)]

    def row_height(self, table):
        found = table.find("attribute[@name='verticalHeaderDefaultSectionSize']/number")
        if found is None:
            self.fail("%s has no default row height" % table.get("name"))
        return int(found.text)


def cpp_literal(text, prefix=""):
    """`text` as a C++ string literal; `prefix` "L" makes it a wide one."""
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return prefix + '"' + escaped + '"'
