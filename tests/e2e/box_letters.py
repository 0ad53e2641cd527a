#!/usr/bin/env python3
"""Checks the pictures that scripts/screenshots/windows-boxes.sh took of the
program's boxes at 100, 125 and 150 % and the text OCR read back from each.
Broken letters, as Tahoma's embedded bitmaps draw them ("PE_RAX", "Setuo",
"Ne,"), fail it:
- of the words of the box's text (from text/danish_texts.h) that OCR reads at
  100 %, it reads all but one at 125 and 150 % too, and most of them at each
  scale. (One: up to 16 pixels Wine's Tahoma is drawn from its own bitmaps,
  whose J lacks its hook at 125 %; Windows draws its own, whole ones there.);
- every button's text is read at each scale;
- a box that Qt draws is 1.25 or 1.5 times as wide as at 100 %. (The error box
  is the system's: it wraps its text anew at each scale.)
    box_letters.py SHOT_DIR"""
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCALES = (100, 125, 150)
LETTERS = "a-zæøå"


def danish_text(name):
    """The UTF-8 text of a constant in text/danish_texts.h, its pieces joined."""
    header = (ROOT / "text" / "danish_texts.h").read_text(encoding="utf-8")
    match = re.search(r"\b" + name + r"\s*=\s*((?:\s*\"(?:[^\"\\]|\\.)*\")+);", header)
    if not match:
        sys.exit(f"no {name} in text/danish_texts.h")
    pieces = re.findall(r"\"((?:[^\"\\]|\\.)*)\"", match.group(1))
    return "".join(pieces).replace('\\"', '"')


def text_words(text):
    """The words of a text, three letters or more, without the places to fill."""
    text = re.sub(r"%\d", " ", text.lower())
    return sorted({w for w in re.findall(f"[{LETTERS}]+", text) if len(w) >= 3})


# Each box: its text's constant, its buttons' constants, the least share of
# its words to read at each scale, and whether Qt draws it.
BOXES = {
    "question": ("kLoadQuestion", ["kYesButtonText", "kNoButtonText"], 0.8, True),
    "saved": ("kSavedMessage", ["kOkButtonText"], 0.9, True),
    "error": ("kDamagedTableReplacedMessage", ["kOkButtonText"], 0.85, False),
}


def width(picture):
    out = subprocess.run(["identify", "-format", "%w", str(picture)], check=True,
                         capture_output=True, text=True).stdout
    return int(out)


def read_back(shots, box, scale):
    """The words OCR read: as separate tokens, and as one run of letters, in
    which a word that OCR split in two ("ud læst") is still found."""
    read = (shots / f"{box}-{scale}.txt").read_text(encoding="utf-8").lower()
    return set(re.findall(f"[{LETTERS}]+", read)), re.sub(f"[^{LETTERS}]", "", read)


def main():
    shots = pathlib.Path(sys.argv[1])
    problems = []
    for box, (text, buttons, share, drawn_by_qt) in BOXES.items():
        words = text_words(danish_text(text))
        button_words = [danish_text(b).lower() for b in buttons]
        _, letters = read_back(shots, box, 100)
        at_100 = {w for w in words if w in letters}
        base = width(shots / f"{box}-100.png")
        for scale in SCALES:
            tokens, letters = read_back(shots, box, scale)
            found = {w for w in words if w in letters}
            picture = shots / f"{box}-{scale}.png"
            print(f"{box} at {scale} %: {len(found)} of {len(words)} words read, "
                  f"{width(picture)} pixels wide")
            lost = sorted(at_100 - found)
            if len(lost) > 1:
                problems.append(f"{box} at {scale} %: read at 100 % but not here: {' '.join(lost)}")
            if len(found) < share * len(words):
                missing = sorted(set(words) - found)
                problems.append(f"{box} at {scale} %: not read: {' '.join(missing)}")
            for button in button_words:
                if button not in tokens:
                    problems.append(f"{box} at {scale} %: the button {button} is not read")
            ratio = width(picture) / base
            if drawn_by_qt and abs(ratio - scale / 100) > 0.1:
                problems.append(f"{box} at {scale} %: {ratio:.2f} times as wide as at 100 %")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
