"""The release's zips (scripts/lib/zip_folder.py): the same files give the same
bytes whatever order they were written in, their times and modes; the members
come in the order of their names, dated SOURCE_DATE_EPOCH or 1980 if earlier.
   zip_folder_test.py ZIP_FOLDER_PY"""

import os
import subprocess
import sys
import tempfile
import unittest
import zipfile

ZIP_FOLDER = sys.argv.pop(1)
FILES = {"vintrel.html": b"<p>page</p>", "b/x.js": b"1;", "a-b.css": b"p{}", "LICENSE.txt": b"MIT"}


def make_folder(parent, names, mode, mtime):
    folder = tempfile.mkdtemp(dir=parent)
    for name in names:
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as file:
            file.write(FILES[name])
        os.chmod(path, mode)
        os.utime(path, (mtime, mtime))
    return folder


def zip_of(folder, epoch):
    path = folder + ".zip"
    subprocess.run([sys.executable, ZIP_FOLDER, path, folder], check=True,
                   env=dict(os.environ, SOURCE_DATE_EPOCH=str(epoch)))
    return path


class ZipFolderTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.work.cleanup()

    def test_same_bytes_from_other_order_times_and_modes(self):
        first = make_folder(self.work.name, list(FILES), 0o644, 1_600_000_000)
        second = make_folder(self.work.name, list(reversed(FILES)), 0o755, 1_700_000_000)
        with open(zip_of(first, 1_650_000_000), "rb") as a, open(zip_of(second, 1_650_000_000), "rb") as b:
            self.assertEqual(a.read(), b.read())

    def test_members_sorted_dated_and_readable_by_all(self):
        # (seconds since 1970, the date the members carry)
        cases = [(1_700_000_000, (2023, 11, 14, 22, 13, 20)), (0, (1980, 1, 1, 0, 0, 0))]
        for epoch, date_time in cases:
            with self.subTest(epoch=epoch):
                folder = make_folder(self.work.name, list(FILES), 0o600, 1_600_000_000)
                with zipfile.ZipFile(zip_of(folder, epoch)) as archive:
                    members = archive.infolist()
                    self.assertEqual([m.filename for m in members], sorted(FILES))
                    for member in members:
                        self.assertEqual(member.date_time, date_time)
                        self.assertEqual(member.external_attr >> 16, 0o100644)
                        self.assertEqual(archive.read(member), FILES[member.filename])


if __name__ == "__main__":
    unittest.main()
