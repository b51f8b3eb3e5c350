#!/usr/bin/env python3
"""Writes the browser page, the stylesheet of its form and its web app manifest
from the Designer form the Qt program is built from, so that the page shows the
same texts at the same places and sizes.

    make_page.py FORM.ui PAGE.html.in FORM.css.in STYLE.css OUTPUT.html OUTPUT.css OUTPUT.webmanifest

The page names each style sheet with a hash of its text: Firefox reuses a
sheet it loaded before without asking the service worker, so a changed sheet
needs a new address.
"""
import hashlib
import html
import json
import string
import sys

from form_reader import Form


def place(form, element):
    """The CSS declarations of a child widget's rectangle in the form's client
    area."""
    return "left: %dpx; top: %dpx; width: %dpx; height: %dpx;" % form.rect(element)


def write_from_template(template_path, output_path, values):
    """Writes the template filled in; returns the hash of what it wrote."""
    with open(template_path, encoding="utf-8") as template:
        text = string.Template(template.read()).substitute(values)
    with open(output_path, "w", encoding="utf-8") as output:
        output.write(text)
    return version_of(text.encode())


def version_of(content):
    return hashlib.sha256(content).hexdigest()[:12]


def main():
    form_path, page_template, style_template, style_sheet, page_path, style_path, manifest_path = sys.argv[1:]
    form = Form(form_path)
    window = form.window
    table = form.widget("gdt_values")
    _, _, client_width, client_height = form.rect(window)
    # The table's model: it goes into the core as the Qt form loads it there.
    data = {"captions": form.texts(table, "TitleCaptions"), "lines": form.table_lines(table)}
    form_style_version = write_from_template(style_template, style_path, {
        # The window, its 1 px border, the page's 8 px margins and a scroll bar.
        "window_fits": "%dpx" % (client_width + 2 + 16 + 16),
        "client_size": "width: %dpx; height: %dpx;" % (client_width, client_height),
        "button_place": place(form, form.widget("Button1")),
        "table_place": place(form, table),
        "key_column_width": "%dpx" % form.number(table, "KeyColumnWidth"),
        "row_height": "%dpx" % form.row_height(table),
        "help_place": place(form, form.widget("Memo1")),
    })
    with open(style_sheet, "rb") as style:
        style_version = version_of(style.read())
    write_from_template(page_template, page_path, {
        "title": html.escape(form.text(window, "windowTitle")),
        "button": html.escape(form.text(form.widget("Button1"), "text")),
        "table_name": html.escape(form.text(table, "accessibleName"), quote=True),
        # The captions and keys the core will show, so that the table has its
        # height from the first paint; the values wait for the core.
        "headers": "".join('<th role="columnheader">%s</th>' % html.escape(caption) for caption in data["captions"]),
        "rows": "\n".join("<tr><td>%s</td><td></td></tr>" % html.escape(key) for key in form.table_keys(table)),
        "help": html.escape(form.text(form.widget("Memo1"), "plainText")),
        # "</" cannot end the script element early: JSON escapes it.
        "form_data": json.dumps(data, ensure_ascii=False).replace("</", "<\\/"),
        "style_version": style_version,
        "form_style_version": form_style_version,
    })
    manifest = {
        "name": form.text(window, "windowTitle"),
        "start_url": "vintrel.html",
        "display": "standalone",
        "lang": "ru",
        "icons": [{"src": "vintrel-%d.png" % size, "sizes": "%dx%d" % (size, size), "type": "image/png"}
                  for size in (192, 512)],
    }
    with open(manifest_path, "w", encoding="utf-8") as output:
        json.dump(manifest, output, ensure_ascii=False, indent=2)
        output.write("\n")


main()
