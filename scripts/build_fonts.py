"""Cuts down and merges packaged fonts as data/fonts/recipe.toml says.

Under the output folder this writes fonts/built_in.ttf and fonts/files/<GUID>.
"""

import argparse
import io
import tomllib
from pathlib import Path

from fontTools import subset
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

from build_support import BuildError, run_main, write_if_changed

FONT_FOLDER = Path("/usr/share/fonts/truetype")
# Text is neither shaped nor kerned from tables.
UNUSED_TABLES = ["GSUB", "GPOS", "GDEF", "kern", "DSIG", "FFTM"]
COPYRIGHT_AND_LICENCE_NAMES = [0, 13]


def code_points(ranges):
    return {code for first, last in ranges for code in range(first, last + 1)}


def characters_in(files):
    text = "".join(file.read_text(encoding="utf-8") for file in files)
    return {ord(character) for character in set(text) if character >= " "}


def open_face(face):
    return TTFont(FONT_FOLDER / face, lazy=True, recalcTimestamp=False)


def to_bytes(font):
    output = io.BytesIO()
    font.save(output)
    return output.getvalue()


def cut_down(recipe, characters):
    options = subset.Options(notdef_outline=True, name_IDs=COPYRIGHT_AND_LICENCE_NAMES)
    options.drop_tables += UNUSED_TABLES
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters)
    font = open_face(recipe["face"])
    subsetter.subset(font)
    font["hhea"].ascent = round(recipe["ascent"] * font["head"].unitsPerEm)
    font["hhea"].descent = -round(recipe["descent"] * font["head"].unitsPerEm)
    return to_bytes(font)


def copy_glyphs(source, target, characters):
    """Adds the glyphs, scaled to the target's grid and without hints."""
    scale = target["head"].unitsPerEm / source["head"].unitsPerEm
    glyphs, names = source.getGlyphSet(), source.getBestCmap()
    target_glyphs, target_metrics, target_maps = target["glyf"], target["hmtx"], target["cmap"].tables
    for code in sorted(characters):
        outline = DecomposingRecordingPen(glyphs)
        glyphs[names[code]].draw(outline)
        pen = TTGlyphPen(None)
        outline.replay(TransformPen(pen, (scale, 0, 0, scale, 0, 0)))
        glyph = pen.glyph()
        glyph.recalcBounds(target_glyphs)

        name = f"added{code:X}"
        target_glyphs[name] = glyph
        target_metrics[name] = (round(glyphs[names[code]].width * scale), getattr(glyph, "xMin", 0))
        for table in target_maps:
            table.cmap[code] = name
    target.setGlyphOrder(target_glyphs.glyphOrder)


def merge(recipe, characters):
    font = TTFont(io.BytesIO(cut_down(recipe, characters)), recalcTimestamp=False)
    font.ensureDecompiled()
    missing = characters - font.getBestCmap().keys()
    for addition in recipe["additions"]:
        if not missing:
            break
        source = open_face(addition["face"])
        found = missing & source.getBestCmap().keys()
        if "only" in addition:
            found &= code_points(addition["only"])
        copy_glyphs(source, font, found)
        missing -= found
    if missing:
        raise BuildError("No font has " + ", ".join(f"U+{code:04X}" for code in sorted(missing)))
    return to_bytes(font)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("recipe", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("texts", type=Path, nargs="*", help="files with the characters needed")
    arguments = parser.parse_args()
    output = arguments.output / "fonts"

    recipe = tomllib.loads(arguments.recipe.read_text())
    metrics = recipe["metrics"]
    basic = code_points(recipe["basic_repertoire"])
    everything = basic | characters_in(arguments.texts)
    write_if_changed(output / "built_in.ttf", merge(recipe["built_in"] | metrics, everything))
    for guid, face in recipe["firmware_files"].items():
        write_if_changed(output / "files" / guid, cut_down({"face": face} | metrics, basic))


if __name__ == "__main__":
    run_main(main)
