"""Finds English text in a screenshot."""

import csv
import io
import os
import subprocess
from difflib import SequenceMatcher

from PIL import ImageChops, ImageFilter, ImageOps

SCALE = 2
CLOSE_ENOUGH = 0.88


def _ink(picture):
    """Dark on white, whatever the colours of text and ground: what differs from its surroundings."""
    grey = picture.convert("L")
    ground = grey.reduce(4).filter(ImageFilter.MedianFilter(5)).resize(grey.size)
    ink = ImageChops.difference(grey, ground).resize((grey.width * SCALE, grey.height * SCALE), 3)
    return ImageOps.invert(ink.point(lambda level: min(255, max(0, level - 12) * 3)))


def _light_text(picture):
    """Light text only, dark on white; bright grounds, such as a selected row, drop out."""
    blue = picture.getchannel("B").resize((picture.width * SCALE, picture.height * SCALE), 3)
    return blue.point(lambda level: 255 - min(255, max(0, level - 70) * 2))


# Each way to read misses some text that another finds: the preparation, and the page layout mode.
SCATTERED, BLOCK = "11", "6"
READINGS = [(_ink, SCATTERED), (_light_text, SCATTERED), (_ink, BLOCK), (_light_text, BLOCK)]


def _letters(text):
    return "".join(c for c in text.lower() if c.isalnum())


class ScreenText:
    def __init__(self, picture, reading=READINGS[0]):
        prepare, layout = reading
        image = io.BytesIO()
        prepare(picture).save(image, "PPM")
        table = subprocess.run(
            ["tesseract", "-", "-", "--psm", layout, "-c", "tessedit_do_invert=0", "tsv"],
            input=image.getvalue(),
            capture_output=True,
            check=True,
            env={**os.environ, "OMP_THREAD_LIMIT": "1"},
        ).stdout.decode()
        rows = csv.DictReader(io.StringIO(table), delimiter="\t", quoting=csv.QUOTE_NONE)
        self._words = [row for row in rows if _letters(row["text"] or "")]

    def __str__(self):
        return " ".join(word["text"] for word in self._words)

    def find(self, text):
        """The middle of the first word of the best match, or None. Case and punctuation do not
        count, and a long text may have a letter misread; its digits must all be right."""
        wanted = _letters(text)
        best, best_score = None, CLOSE_ENOUGH
        for start, first in enumerate(self._words):
            seen = ""
            for word in self._words[start : start + len(text.split()) + 2]:
                seen += _letters(word["text"])
                score = SequenceMatcher(None, seen, wanted).ratio()
                if score > best_score and all(seen.count(c) >= wanted.count(c) for c in "0123456789"):
                    best, best_score = first, score
        if not best:
            return None
        x, y, width, height = (int(best[key]) for key in ("left", "top", "width", "height"))
        return (x + width // 2) // SCALE, (y + height // 2) // SCALE
