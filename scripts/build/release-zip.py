#!/usr/bin/env python3
"""Packs the Windows program into the technician's zip.

Packs for a technician: PELRAX_JSON.exe, the console program
PELRAX_JSON_KONSOL.exe, SHA256SUMS and "LÆS MIG.txt", in that order, each
with the given time and no trace of the build machine (owner, permissions,
time zone), so that the same programs and version always give the same bytes.

    scripts/build/release-zip.py PROGRAM.exe CONSOLE.exe VERSION EPOCH OUT.zip

EPOCH, in seconds, is the time that every file carries (the commit's time).
"""
import hashlib
import pathlib
import struct
import sys
import time
import zipfile
import zlib

README_TEMPLATE = pathlib.Path(__file__).parent.parent / "data" / "laes-mig.txt"
README_NAME = "LÆS MIG.txt"


class DosNameInfo(zipfile.ZipInfo):
    """An entry whose name is stored in the DOS code page, with the UTF-8
    name beside it in Info-ZIP's Unicode path field.

    Explorer before Windows 10 ignores the UTF-8 flag and reads names in the
    DOS code page (850 in Denmark), where Æ is the same byte as in 437;
    unzip and 7-Zip read the Unicode field.
    """

    def __init__(self, name, date_time):
        super().__init__(name, date_time)
        dos_name = name.encode("cp437")
        utf8_name = name.encode("utf-8")
        if dos_name != utf8_name:
            self.extra = struct.pack("<HHBI", 0x7075, 5 + len(utf8_name), 1,
                                     zlib.crc32(dos_name)) + utf8_name

    def _encodeFilenameFlags(self):
        return self.filename.encode("cp437"), self.flag_bits


def readme(version):
    """The template with the version, as Notepad wants it: UTF-8 with a
    byte-order mark, CR LF line ends."""
    text = README_TEMPLATE.read_text(encoding="utf-8").replace("@VERSION@", version)
    return b"\xef\xbb\xbf" + text.replace("\n", "\r\n").encode("utf-8")


PROGRAM_NAMES = ["PELRAX_JSON.exe", "PELRAX_JSON_KONSOL.exe"]


def checksums(programs):
    """One line per program, as sha256sum writes them and Get-FileHash
    gives them."""
    return "".join(f"{hashlib.sha256(data).hexdigest()}  {name}\n"
                   for name, data in programs).encode("ascii")


def main(program_path, console_path, version, epoch, out_path):
    programs = [(name, pathlib.Path(path).read_bytes())
                for name, path in zip(PROGRAM_NAMES, [program_path, console_path])]
    # A zip file's times start in 1980.
    date_time = max(time.gmtime(int(epoch))[:6], (1980, 1, 1, 0, 0, 0))
    entries = programs + [("SHA256SUMS", checksums(programs)),
                          (README_NAME, readme(version))]
    with zipfile.ZipFile(out_path, "w") as archive:
        for name, data in entries:
            info = DosNameInfo(name, date_time)
            info.compress_type = zipfile.ZIP_DEFLATED
            # Made on DOS, with the archive attribute alone: what a file
            # on Windows has, and nothing of this machine's owner or umask.
            info.create_system = 0
            info.external_attr = 0x20
            archive.writestr(info, data, compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
