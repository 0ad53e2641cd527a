#!/usr/bin/env python3
"""The technician's zip as scripts/build/release-zip.py packs it: the same bytes
from a second run on another day, time zone and umask; the four files in
order, the window's program and the console program first; a checksum for
each that matches; a "LÆS MIG.txt" that Notepad reads.

    release_zip_test.py                                     runs on stand-ins
    release_zip_test.py ZIP PROGRAM.exe CONSOLE.exe VERSION checks a built release
"""
import hashlib
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
PACK = ROOT / "scripts" / "build" / "release-zip.py"
PROGRAMS = ["PELRAX_JSON.exe", "PELRAX_JSON_KONSOL.exe"]
NAMES = PROGRAMS + ["SHA256SUMS", "LÆS MIG.txt"]
EPOCH = 1765750000  # 2025-12-14 22:06:40 UTC

# What the technician must be told, each by words that "LÆS MIG.txt" holds.
README_MUST_SAY = {
    "the tills": "64-bit Windows 7 SP1, 8.1, 10 eller 11",
    "where to copy it": "ind i den mappe, hvor PELRAX_INTG.json ligger",
    "a writable folder": "Mappen skal være skrivbar",
    "close PELRAX_INTG first": "Luk PELRAX_INTG, før du gemmer",
    "SmartScreen's warning": '"Windows beskyttede din pc"',
    "past it": '"Flere oplysninger" og derefter på "Kør alligevel"',
    "or unblock": '"Fjern blokering"',
    "the checksum": "Get-FileHash .\\PELRAX_JSON.exe -Algorithm SHA256",
    "the way back": "omdøb PELRAX_INTG.json.bak til PELRAX_INTG.json",
    "the console program": "PELRAX_JSON_KONSOL.exe kontroller",
    "many tills": "Invoke-Command -ComputerName (Get-Content kasser.txt)",
    "the exit codes": "$LASTEXITCODE",
    "Ansible": "win_command",
}


def pack(programs, version, out, env_changes=None, umask=0o022):
    env = dict(os.environ, **(env_changes or {}))
    old = os.umask(umask)
    try:
        subprocess.run([sys.executable, str(PACK), *map(str, programs), version, str(EPOCH),
                        str(out)], check=True, env=env, cwd=out.parent)
    finally:
        os.umask(old)


def problems_of(zip_path, programs, version):
    """What is wrong with a release zip, as a list of sentences; programs:
    the bytes of the window's program and of the console program."""
    found = []
    with zipfile.ZipFile(zip_path) as archive:
        names = archive.namelist()
        if names != NAMES:
            return [f"the zip holds {names}, not {NAMES}"]
        for name, program in zip(PROGRAMS, programs):
            if archive.read(name) != program:
                found.append(f"{name} is not the program given")
        sums = archive.read("SHA256SUMS")
        expected = "".join(f"{hashlib.sha256(program).hexdigest()}  {name}\n"
                           for name, program in zip(PROGRAMS, programs)).encode()
        if sums != expected:
            found.append(f"SHA256SUMS holds {sums!r}, not {expected!r}")
        found += readme_problems(archive.read("LÆS MIG.txt"), version)
    return found


def readme_problems(data, version):
    found = []
    if not data.startswith(b"\xef\xbb\xbf"):
        found.append("LÆS MIG.txt lacks the UTF-8 byte-order mark")
    try:
        text = data[3:].decode("utf-8")
    except UnicodeDecodeError as error:
        return found + [f"LÆS MIG.txt is not UTF-8: {error}"]
    if "\r" in text.replace("\r\n", "") or "\n" in text.replace("\r\n", ""):
        found.append("LÆS MIG.txt has a line end other than CR LF")
    if not text.endswith("\r\n"):
        found.append("LÆS MIG.txt's last line has no line end")
    if f"PELRAX_JSON {version} " not in text:
        found.append(f"LÆS MIG.txt does not name version {version}")
    for what, words in README_MUST_SAY.items():
        if words not in text:
            found.append(f"LÆS MIG.txt does not tell {what}: {words!r}")
    return found


class ReleaseZipTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        self.programs = [b"MZ\x90\x00 a stand-in for the program \xff" * 100,
                         b"MZ\x90\x00 a stand-in for the console program \xfe" * 90]
        self.program_paths = [self.folder / name for name in PROGRAMS]
        for path, data in zip(self.program_paths, self.programs):
            path.write_bytes(data)

    def test_second_run_gives_the_same_bytes(self):
        first = self.folder / "first" / "release.zip"
        second = self.folder / "second" / "release.zip"
        first.parent.mkdir()
        second.parent.mkdir()
        pack(self.program_paths, "1.10", first, {"TZ": "UTC"}, 0o022)
        # Another day for the program files, another time zone and umask.
        for path in self.program_paths:
            os.utime(path, (time.time() - 86400 * 3,) * 2)
        pack(self.program_paths, "1.10", second, {"TZ": "Europe/Copenhagen"}, 0o077)
        self.assertEqual(first.read_bytes(), second.read_bytes())

    def test_holds_both_programs_their_checksums_and_the_readme(self):
        out = self.folder / "release.zip"
        pack(self.program_paths, "1.10", out)
        self.assertEqual(problems_of(out, self.programs, "1.10"), [])

    def test_a_swapped_program_is_caught(self):
        out = self.folder / "release.zip"
        pack(list(reversed(self.program_paths)), "1.10", out)
        self.assertEqual(len(problems_of(out, self.programs, "1.10")), 3)

    def test_every_file_carries_the_given_time_and_no_owner(self):
        out = self.folder / "release.zip"
        pack(self.program_paths, "1.10", out, {"TZ": "America/New_York"})
        with zipfile.ZipFile(out) as archive:
            for info in archive.infolist():
                with self.subTest(name=info.filename):
                    self.assertEqual(info.date_time, (2025, 12, 14, 22, 6, 40))
                    self.assertEqual((info.create_system, info.external_attr), (0, 0x20))

    def test_readme_name_reads_in_the_dos_code_page_and_as_unicode(self):
        out = self.folder / "release.zip"
        pack(self.program_paths, "1.10", out)
        data = out.read_bytes()
        # Stored name in the DOS code page, without the UTF-8 flag...
        self.assertIn(b"L\x92S MIG.txt", data)
        with zipfile.ZipFile(out) as archive:
            info = archive.getinfo("LÆS MIG.txt")
            self.assertEqual(info.flag_bits & 0x800, 0)
            # ...and the UTF-8 name in Info-ZIP's Unicode path field.
            self.assertIn("LÆS MIG.txt".encode("utf-8"), info.extra)
            self.assertEqual(info.extra[:2], b"\x75\x70")

    def test_readme_checks_catch_each_fault(self):
        good = "PELRAX_JSON 1.10 -\n" + "\n".join(README_MUST_SAY.values()) + "\n"
        faults = {
            "no byte-order mark": good.replace("\n", "\r\n").encode(),
            "LF line ends": b"\xef\xbb\xbf" + good.encode(),
            "a lone CR": b"\xef\xbb\xbf" + good.replace("\n", "\r\n").replace("1.10 -", "1.10 \r-").encode(),
            "Latin-1 text": b"\xef\xbb\xbf" + good.replace("\n", "\r\n").encode("latin-1"),
            "no way back": b"\xef\xbb\xbf" + good.replace("\n", "\r\n").replace(".bak", "").encode(),
        }
        self.assertEqual(readme_problems(b"\xef\xbb\xbf" + good.replace("\n", "\r\n").encode(), "1.10"), [])
        for name, data in faults.items():
            with self.subTest(fault=name):
                self.assertNotEqual(readme_problems(data, "1.10"), [])


if __name__ == "__main__":
    if len(sys.argv) == 5:
        zip_path, program_path, console_path, version = sys.argv[1:]
        programs = [pathlib.Path(path).read_bytes() for path in (program_path, console_path)]
        problems = problems_of(zip_path, programs, version)
        print("\n".join(problems) or f"{zip_path}: the four files, as they should be")
        sys.exit(1 if problems else 0)
    unittest.main()
