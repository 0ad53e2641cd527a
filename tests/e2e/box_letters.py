#!/usr/bin/env python3
"""Checks the pictures that scripts/screenshot-windows-boxes.sh took of the
program's boxes at 100, 125 and 150 %: OCR must read back every word of the
box's text (taken from text/danish_texts.h) and its buttons at each scale, and
a box must be about as much wider as the scale says. Broken letters, as Tahoma's
embedded bitmaps draw them ("PE_RAX", "Setuo", "Ne,"), fail both.
    box_letters.py SHOT_DIR"""
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCALES = (100, 125, 150)


def danish_text(name):
    """The UTF-8 text of a constant in text/danish_texts.h, its pieces joined."""
    header = (ROOT / "text" / "danish_texts.h").read_text(encoding="utf-8")
    match = re.search(r"\b" + name + r"\s*=\s*((?:\s*\"(?:[^\"\\]|\\.)*\")+);", header)
    if not match:
        sys.exit(f"no {name} in text/danish_texts.h")
    pieces = re.findall(r"\"((?:[^\"\\]|\\.)*)\"", match.group(1))
    return "".join(pieces).replace('\\"', '"')


def words(text):
    """The words OCR should read: three letters or more, no places to fill."""
    text = re.sub(r"%\d", " ", text)
    return {w.lower() for w in re.findall(r"[\wæøåÆØÅ]{3,}", text)}


# Each box: its text's constants and its buttons; the share of words that must
# be read (the error box names a long scratch path that OCR may split).
BOXES = {
    "question": (["kLoadQuestion", "kYesButtonText", "kNoButtonText"], 1.0),
    "saved": (["kSavedMessage", "kOkButtonText"], 1.0),
    "error": (["kDamagedTableReplacedMessage"], 0.9),
}


def width(picture):
    out = subprocess.run(["identify", "-format", "%w", str(picture)], check=True,
                         capture_output=True, text=True).stdout
    return int(out)


def main():
    shots = pathlib.Path(sys.argv[1])
    problems = []
    for box, (names, share) in BOXES.items():
        expected = set()
        for name in names:
            expected |= words(danish_text(name))
        # Buttons of two letters ("Ja", "OK") count too.
        expected |= {danish_text(n).lower() for n in names if len(danish_text(n)) < 3}
        base = width(shots / f"{box}-100.png")
        for scale in SCALES:
            read = (shots / f"{box}-{scale}.txt").read_text(encoding="utf-8").lower()
            read_words = set(re.findall(r"[\wæøåÆØÅ]+", read))
            missing = sorted(w for w in expected if w not in read_words)
            found = 1 - len(missing) / len(expected)
            print(f"{box} at {scale} %: {found:.0%} of {len(expected)} words read, "
                  f"{width(shots / f'{box}-{scale}.png')} pixels wide")
            if found < share:
                problems.append(f"{box} at {scale} %: not read: {' '.join(missing)}")
            ratio = width(shots / f"{box}-{scale}.png") / base
            if abs(ratio - scale / 100) > 0.12:
                problems.append(f"{box} at {scale} %: {ratio:.2f} times as wide as at 100 %")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
