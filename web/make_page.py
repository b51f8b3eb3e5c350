#!/usr/bin/env python3
"""Writes the browser page and its web app manifest from the Designer form the
Qt program is built from, so that the page shows the same texts at the same
places and sizes.

    make_page.py FORM.ui TEMPLATE.html.in STYLE.css OUTPUT.html OUTPUT.webmanifest
"""
import hashlib
import html
import json
import string
import sys
import xml.etree.ElementTree as ElementTree


def fail(message):
    sys.exit("%s: %s" % (sys.argv[1], message))


def widget(form, name):
    found = form.find(".//widget[@name='%s']" % name)
    if found is None:
        fail("no widget " + name)
    return found


def prop(element, name):
    found = element.find("property[@name='%s']" % name)
    if found is None:
        fail("%s has no property %s" % (element.get("name"), name))
    return found


def text(element, name):
    return prop(element, name).find("string").text or ""


def texts(element, name):
    return [item.text or "" for item in prop(element, name).find("stringlist")]


def number(element, name):
    return int(prop(element, name).find("number").text)


def place(element):
    """The CSS of a child widget's rectangle in the form's client area."""
    rect = prop(element, "geometry").find("rect")
    x, y, width, height = (int(rect.find(side).text) for side in ("x", "y", "width", "height"))
    return "left:%dpx;top:%dpx;width:%dpx;height:%dpx" % (x, y, width, height)


def main():
    form = ElementTree.parse(sys.argv[1]).getroot().find("widget")
    table = widget(form, "gdt_values")
    client = prop(form, "geometry").find("rect")
    row_height = table.find("attribute[@name='verticalHeaderDefaultSectionSize']/number")
    if row_height is None:
        fail("gdt_values has no default row height")
    # The table's model: it goes into the core as the Qt form loads it there.
    data = {"captions": texts(table, "TitleCaptions"), "lines": texts(table, "Strings")}
    # Firefox reuses a style sheet it loaded before without asking the service
    # worker: a changed style sheet needs a new address.
    with open(sys.argv[3], "rb") as style:
        style_version = hashlib.sha256(style.read()).hexdigest()[:12]
    values = {
        "title": html.escape(text(form, "windowTitle")),
        "client_size": "width:%spx;height:%spx" % (client.find("width").text, client.find("height").text),
        "button": html.escape(text(widget(form, "Button1"), "text")),
        "button_place": place(widget(form, "Button1")),
        "grid_name": html.escape(text(table, "accessibleName"), quote=True),
        "grid_place": place(table),
        "key_column_width": "%dpx" % number(table, "KeyColumnWidth"),
        "row_height": "%spx" % row_height.text,
        "rows": "\n".join("<tr><td></td><td></td></tr>" for _ in data["lines"]),
        "help": html.escape(text(widget(form, "Memo1"), "plainText")),
        "help_place": place(widget(form, "Memo1")),
        # "</" cannot end the script element early: JSON escapes it.
        "form_data": json.dumps(data, ensure_ascii=False).replace("</", "<\\/"),
        "style_version": style_version,
    }
    with open(sys.argv[2], encoding="utf-8") as template:
        page = string.Template(template.read()).substitute(values)
    with open(sys.argv[4], "w", encoding="utf-8") as output:
        output.write(page)
    manifest = {
        "name": text(form, "windowTitle"),
        "start_url": "vintrel.html",
        "display": "standalone",
        "lang": "ru",
        "icons": [{"src": "vintrel-%d.png" % size, "sizes": "%dx%d" % (size, size), "type": "image/png"}
                  for size in (192, 512)],
    }
    with open(sys.argv[5], "w", encoding="utf-8") as output:
        json.dump(manifest, output, ensure_ascii=False, indent=2)
        output.write("\n")


main()
