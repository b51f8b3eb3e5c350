"""Zips a folder's files, in the same bytes whenever their contents are the same:
   zip_folder.py ZIP FOLDER
The members are in the order of their names, each dated SOURCE_DATE_EPOCH (the
zip's clock starts in 1980; the present if it is unset) and marked readable by
all, whatever the files' own times and modes or the order the file system
lists them in. (Neither a web host nor Windows asks for an executable bit.)"""

import os
import sys
import time
import zipfile

ZIP_EPOCH = 315532800  # 1980-01-01, the earliest time a zip records


def member_time():
    seconds = int(os.environ.get("SOURCE_DATE_EPOCH", time.time()))
    return time.gmtime(max(seconds, ZIP_EPOCH))[:6]


def files_under(folder):
    for parent, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(parent, name)
            yield path, os.path.relpath(path, folder).replace(os.sep, "/")


def main(zip_path, folder):
    date_time = member_time()
    members = sorted(files_under(folder), key=lambda member: member[1])
    with zipfile.ZipFile(zip_path, "w") as archive:
        for path, name in members:
            info = zipfile.ZipInfo(name, date_time)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = (0o100000 | 0o644) << 16  # a regular file, rw-r--r--
            info.create_system = 3  # Unix, whose mode bits the line above gives
            with open(path, "rb") as source:
                archive.writestr(info, source.read(), compresslevel=9)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
