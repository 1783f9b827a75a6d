#!/usr/bin/python3
"""Cuts DejaVu Sans down to the letters the game can show, as the page's web fonts.

Usage: make_fonts.py OUT_DIR FONT_DIR SOURCE_DIR...

The letters are printable ASCII, Turkish, the punctuation of the texts, and every other
character that appears in the sources of the game's texts (content/, game/, scenes/, ...),
so that a new text cannot bring a letter the font lacks.
"""
import pathlib
import sys

from fontTools import subset

FACES = {"yarisma-sans.woff2": "DejaVuSans.ttf", "yarisma-sans-bold.woff2": "DejaVuSans-Bold.ttf"}
ALWAYS = (
    [chr(c) for c in range(0x20, 0x7F)]
    + list("çğıöşüÇĞİÖŞÜâîûÂÎÛ“”‘’–—…•₺✓✗×·«»")
    + ["\u00A0", "\uFFFD"]
)


def letters(source_dirs):
    found = set(ALWAYS)
    for root in source_dirs:
        for path in pathlib.Path(root).rglob("*"):
            if path.suffix not in {".cpp", ".h", ".txt", ".tsv"} or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="ignore")
            found.update(c for c in text if ord(c) >= 0xA0 and c.isprintable())
    return "".join(sorted(found))


def main(argv):
    if len(argv) < 4:
        sys.exit("usage: make_fonts.py OUT_DIR FONT_DIR SOURCE_DIR...")
    out, fonts, sources = pathlib.Path(argv[1]), pathlib.Path(argv[2]), argv[3:]
    out.mkdir(parents=True, exist_ok=True)
    text = letters(sources)
    for name, face in FACES.items():
        source = fonts / face
        if not source.is_file():
            sys.exit(f"make_fonts.py: {source} is missing; install fonts-dejavu-core")
        options = subset.Options()
        options.flavor = "woff2"
        options.layout_features = ["kern", "liga"]
        options.name_IDs = ["*"]  # the licence travels with the font
        options.notdef_outline = True
        options.drop_tables += ["FFTM"]  # a font editor's timestamp
        font = subset.load_font(str(source), options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        subset.save_font(font, str(out / name), options)


if __name__ == "__main__":
    main(sys.argv)
