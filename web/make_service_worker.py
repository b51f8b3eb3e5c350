#!/usr/bin/env python3
"""Writes the page's service worker, its cache named after a hash of the
site's files, so that each build that changes any of them caches afresh.

    make_service_worker.py TEMPLATE.js.in OUTPUT.js SITE_DIR FILE...
"""
import hashlib
import json
import os
import string
import sys


def main():
    template, output, site, files = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0")
        with open(os.path.join(site, name), "rb") as content:
            digest.update(content.read())
    with open(template, encoding="utf-8") as source:
        text = string.Template(source.read()).substitute(
            cache_name="vintrel-" + digest.hexdigest()[:12], files=json.dumps(files))
    with open(output, "w", encoding="utf-8") as result:
        result.write(text)


main()
