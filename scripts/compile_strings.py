"""Compiles FOLDER/<language>/<topic>.strings into HII string packages and C++ headers.

    # A comment.
    SaveAndReset = Save & reset
    Enabled 5 = Enabled            the English file may fix a string's id
    Slot := PCIEX16_1              reads the same in every language; only the English file has it
    Hint = " two\\r\\nlines "        quotes keep outer blanks; \\n \\r \\t \\e \\\\ \\uXXXX are escapes

Every string must exist in every language, with the same % directives as in English.
"""

import re
import struct
import sys
import zlib
from pathlib import Path

from build_support import BuildError, run_main, write_if_changed

LANGUAGES = {
    "en-US": "English",
    "fr-FR": "Français",
    "zh-CHT": "繁體中文",
    "zh-CHS": "简体中文",
    "ja-JP": "日本語",
    "de-DE": "Deutsch",
    "es-ES": "Español",
    "ru-RU": "Русский",
    "ko-KR": "한국어",
}
ENGLISH = "en-US"

LANGUAGE_NAME_ID = 1

# Fixed ids lie below. Each topic numbers the rest from blocks chosen by its name, so that a new
# string or topic changes one header only.
FIRST_FREE_ID = 4096
TOPIC_BLOCK = 256
BLOCK_COUNT = 97

STRING_PACKAGE = 0x04
BLOCK_END, BLOCK_STRING, BLOCK_SKIP = 0x00, 0x14, 0x21

LINE = re.compile(r"([A-Za-z]\w*)(?:\s+(\d+|0x[0-9A-Fa-f]+))?\s*(:?=)\s*(.*)")
ESCAPE = re.compile(r"\\(u[0-9A-Fa-f]{4}|.?)")
ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "e": "\x1b", "\\": "\\", '"': '"'}
DIRECTIVE = re.compile(r"%%|%[-0-9*l]*[sacduxXgr]")


def unescape(text, place):
    def expand(match):
        code = match[1]
        if len(code) > 1:
            return chr(int(code[1:], 16))
        if code not in ESCAPES:
            raise BuildError(f"{place}: unknown escape \\{code}")
        return ESCAPES[code]

    if len(text) >= 2 and text[0] == text[-1] == '"':
        text = text[1:-1]
    return ESCAPE.sub(expand, text)


def read_topic(path):
    """Returns {name: (fixed id or None, text, whether it is translated)}."""
    if not path.exists():
        raise BuildError(f"{path} is missing")
    try:
        lines = path.read_text(encoding="utf-8").split("\n")
    except UnicodeDecodeError as error:
        raise BuildError(f"{path} is not UTF-8") from error
    entries = {}
    for number, line in enumerate(lines, 1):
        line, place = line.strip(), f"{path}:{number}"
        if not line or line.startswith("#"):
            continue
        match = LINE.fullmatch(line)
        if not match:
            raise BuildError(f"{place}: expected 'Name = text'")
        if match[1] in entries:
            raise BuildError(f"{place}: {match[1]} is defined twice")
        string_id = match[2] and int(match[2], 0)
        entries[match[1]] = (string_id, unescape(match[4], place), match[3] == "=")
    return entries


def free_ids(topic, taken_blocks):
    for step in range(BLOCK_COUNT):
        block = (zlib.crc32(topic.encode()) + step) % BLOCK_COUNT
        if block not in taken_blocks:
            taken_blocks.add(block)
            first = FIRST_FREE_ID + block * TOPIC_BLOCK
            yield from range(first, first + TOPIC_BLOCK)
    raise BuildError("there are too many strings")


def assign_ids(topics):
    ids, owners, taken_blocks = {}, {LANGUAGE_NAME_ID: "the language's name"}, set()
    for topic, entries in topics.items():
        unused = free_ids(topic, taken_blocks)
        for name, (string_id, _, _) in entries.items():
            string_id = string_id or next(unused)
            if name in ids:
                raise BuildError(f"{topic}: {name} is defined in another topic too")
            if string_id in owners:
                raise BuildError(f"{topic}: {name} has id {string_id}, as {owners[string_id]} does")
            ids[name], owners[string_id] = string_id, name
    return ids


def read_language(folder, language, topics, ids):
    """Returns {id: text}."""
    texts = {LANGUAGE_NAME_ID: LANGUAGES[language]}
    for topic, english in topics.items():
        path = folder / language / f"{topic}.strings"
        entries = {name: entry for name, entry in english.items() if not entry[2]}
        entries |= read_topic(path)
        if odd := sorted(english.keys() ^ entries.keys()):
            problem = "is missing" if odd[0] in english else "has no English text"
            raise BuildError(f"{path}: {odd[0]} {problem}")
        for name, (_, text, _) in entries.items():
            if DIRECTIVE.findall(text) != DIRECTIVE.findall(english[name][1]):
                raise BuildError(f"{path}: {name} has other % directives than in English")
            if english[name][1] and not text:
                raise BuildError(f"{path}: {name} is empty")
            texts[ids[name]] = text
    return texts


def string_package(language, texts):
    blocks, expected = bytearray(), 1
    for string_id, text in sorted(texts.items()):
        if string_id != expected:
            blocks += struct.pack("<BH", BLOCK_SKIP, string_id - expected)
        blocks += bytes([BLOCK_STRING]) + (text + "\0").encode("utf-16-le")
        expected = string_id + 1
    blocks.append(BLOCK_END)

    fixed = struct.Struct("<III32xH")
    tag = language.encode() + b"\0"
    header_size = fixed.size + len(tag)
    length_and_type = (header_size + len(blocks)) | STRING_PACKAGE << 24
    return fixed.pack(length_and_type, header_size, header_size, LANGUAGE_NAME_ID) + tag + blocks


def header(namespace, names, ids):
    constants = "".join(f"inline constexpr StringId {name}{{{ids[name]}}};\n" for name in names)
    return (
        '// Generated by compile_strings.py.\n#pragma once\n\n#include "platform/string_id.h"\n\n'
        f"namespace {namespace} {{\n{constants}}}\n"
    )


def main():
    folder, base = map(Path, sys.argv[1:])
    topics = {path.stem: read_topic(path) for path in sorted((folder / ENGLISH).glob("*.strings"))}
    ids = assign_ids(topics)
    texts = {language: read_language(folder, language, topics, ids) for language in LANGUAGES}

    for topic, entries in topics.items():
        write_if_changed(base / f"{topic}.h", header(base.name, entries, ids))
    packages = b"".join(string_package(*item) for item in texts.items())
    characters = {c for table in texts.values() for text in table.values() for c in text}
    write_if_changed(base.with_suffix(".hii"), packages)
    write_if_changed(base.with_suffix(".chars"), "".join(sorted(characters)))


if __name__ == "__main__":
    run_main(main)
