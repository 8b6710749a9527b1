"""Checks that includes point one way, as layers.txt says, that the Layers table of
docs/architecture.md says the same, and that the sources use the house's one spelling and one name
for each thing. Reads the names of the sources from standard input."""

import re
import sys
from pathlib import Path
from typing import NamedTuple

from build_support import BuildError, run_main

LAYERS = Path("layers.txt")
ARCHITECTURE = Path("docs/architecture.md")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.MULTILINE)
LAYER_LINE = re.compile(r"[a-z]")
INPUT_LINE = re.compile(r"input\s")
TABLE_ROW = re.compile(r"^\| `([\w/]+)/` \|([^|]*)\|", re.MULTILINE)
EMBED_FILE = re.compile(r"^\s*embed_file\((\w+) (\w+)", re.MULTILINE)
STRING_PACKAGES = re.compile(
    r"^\s*add_string_packages\((\w+) \$\{CMAKE_CURRENT_SOURCE_DIR\}/([\w/]+)\)", re.MULTILINE
)
# What every folder may include: the build settings.
SHARED = {"build_settings.h": "platform"}

# Spellings and names that the house does not use, each with the one it does, and the folder
# prefix where the name is refused (empty for everywhere).
REFUSED = [
    ("", re.compile(r"color", re.IGNORECASE), "spell it colour"),
    ("", re.compile(r"favorite", re.IGNORECASE), "spell it favourite"),
    ("", re.compile(r"\bWidget\w*"), "a rectangle of the view tree is a View"),
    ("", re.compile(r"(?<![\w.>:])(?:(?:boot|engine|textui|ui)::)?(?:State|Screen)\(\)"),
     "say which: TheBootState(), TheEngineState(), TheTextScreen() or TheGraphicsScreen()"),
    ("", re.compile(r"\btextui::Attribute\b"), "a text cell's colours are a CellColour"),
    ("", re.compile(r"(?<!Soft)\bKeyboardLayout\b"), "the soft keyboard's is SoftKeyboardLayout"),
    ("", re.compile(r"\bNumericDisplay\b"), "a number's display is a NumberDisplay"),
    ("engine/", re.compile(r"(?<![\w:.])Attribute\b|\btextui::Attribute\b"),
     "a text cell's colours are a CellColour; Attribute is an item's"),
]
# What keeps another spelling because someone else sees it, with the sources where it stands.
ALLOWED = [
    # Members of the font display information, spelt as the UEFI standard spells them, and the
    # fake firmware that fills them.
    (("platform/efi/", "tests/host/fake/"), re.compile(r"\b(?:Foreground|Background)Color\b")),
    # The tab of the board's forms, as the board names it and its strings show it, where setup and
    # its tests find it.
    (("setup/", "tests/host/"), re.compile(r"\bkFavorites\b|My Favorites?\b")),
]


class Layer(NamedTuple):
    builds_on: list
    topics: list


class Input(NamedTuple):
    """Files that a board gives the build, and the headers that the build writes from them."""
    sources: list
    headers: list


def read_layers(text):
    """The folders and inputs of layers.txt in its order. Each builds only on what is listed above
    it."""
    layers = {}
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        where = f"{LAYERS}:{number}"
        if not LAYER_LINE.match(line):
            raise BuildError(f"{where}: a line begins with its folder")
        if INPUT_LINE.match(line):
            name, layer = read_input(line, where)
        else:
            name, layer = read_folder(line, where, layers)
        if name in layers:
            raise BuildError(f"{where}: {name} is listed twice")
        layers[name] = layer
    return layers


def read_folder(line, where, layers):
    graph, _, topics = line.partition(":")
    folder, *builds_on = graph.split()
    if not Path(folder).is_dir():
        raise BuildError(f"{where}: there is no folder {folder}")
    if below := next((name for name in builds_on if name not in layers), None):
        raise BuildError(f"{where}: {folder} builds on {below}, which is not listed above it")
    return folder, Layer(builds_on, topics.split())


def read_input(line, where):
    graph, _, headers = line.partition(":")
    _, name, *sources = graph.split()
    if Path(name).exists():
        raise BuildError(f"{where}: the input {name} is named as a folder is")
    if missing := next((source for source in sources if not Path(source).is_file()), None):
        raise BuildError(f"{where}: the input {name} names {missing}, which is no file")
    if not sources or not headers.split():
        raise BuildError(f"{where}: the input {name} names no files or no headers")
    return name, Input(sources, headers.split())


def folders_of(layers):
    return {name: layer for name, layer in layers.items() if isinstance(layer, Layer)}


def inputs_of(layers):
    return {name: layer for name, layer in layers.items() if isinstance(layer, Input)}


def check_table(layers):
    """The Layers table lists the same folders in the same order, each on the same folders."""
    section = ARCHITECTURE.read_text().partition("\n## Layers\n")[2].partition("\n## ")[0]
    table = f"the Layers table of {ARCHITECTURE}"
    rows = {folder: re.findall(r"`([\w/]+)`", cell) for folder, cell in TABLE_ROW.findall(section)}
    folders = folders_of(layers)
    if list(rows) != list(folders):
        raise BuildError(f"{table} lists {listing(rows)}; {LAYERS} lists {listing(folders)}")
    for folder, layer in folders.items():
        if rows[folder] != layer.builds_on:
            raise BuildError(f"{table} says that {folder} builds on {listing(rows[folder])}; "
                             f"{LAYERS} says {listing(layer.builds_on)}")


def listing(folders):
    return ", ".join(folders) or "nothing"


def folder_of(path, layers):
    return next((name for name in [*folders_of(layers), "tests"] if path.startswith(name + "/")),
                None)


def topic_owners(layers, topics):
    """The folder that each topic of data/ belongs to; every topic belongs to one."""
    owners = {}
    for folder, layer in folders_of(layers).items():
        for topic in layer.topics:
            if topic in owners:
                raise BuildError(f"{LAYERS} gives {topic} to {owners[topic]} and {folder}")
            if topic not in topics:
                raise BuildError(f"{LAYERS} gives {folder} the topic {topic}, which data/ lacks")
            owners[topic] = folder
    if orphan := next((topic for topic in sorted(topics) if topic not in owners), None):
        raise BuildError(f"{LAYERS} gives the topic {orphan} of data/ to no folder")
    return owners


def generated_headers(layers):
    """The headers that the build writes, each with the folder whose sources it serves. A header of
    data/'s strings or artwork is its topic's; one that an input names is the input's; the others
    belong where they are made."""
    components = {folder.replace("/", "_"): folder for folder in folders_of(layers)}
    headers = dict(SHARED)
    by_topic = {}
    for topic in Path("data/art").glob("*/manifest.toml"):
        by_topic.setdefault(topic.parent.name, []).append(f"art/{topic.parent.name}.h")
    for folder in [*folders_of(layers), "data"]:
        for cmake in sorted(Path(folder).glob("**/CMakeLists.txt")):
            text = cmake.read_text()
            for component, function in EMBED_FILE.findall(text):
                headers[f"embedded/{function}.h"] = components.get(component)
            for name, strings in STRING_PACKAGES.findall(text):
                maker = folder_of(cmake.as_posix(), layers)
                for topic in (cmake.parent / strings / "en-US").glob("*.strings"):
                    header = f"{name}/{topic.stem}.h"
                    if maker:
                        headers.setdefault(header, maker)
                    else:
                        by_topic.setdefault(topic.stem, []).append(header)
    owners = topic_owners(layers, by_topic)
    headers.update((header, owners[topic]) for topic, made in by_topic.items() for header in made)
    for top in [*folders_of(layers), "tests"]:
        for forms in Path(top).glob("**/*.forms"):
            for header in (f"forms/{forms.stem}.h", f"forms/{forms.stem}_ids.h"):
                headers[header] = folder_of(forms.as_posix(), layers)
    for name, given in inputs_of(layers).items():
        if unwritten := next((header for header in given.headers if header not in headers), None):
            raise BuildError(f"{LAYERS} gives the input {name} the header {unwritten}, "
                             "which the build does not write")
        headers.update((header, name) for header in given.headers)
    return headers


def check_includes(sources, layers):
    visible = {}
    for name, layer in layers.items():
        below = layer.builds_on if isinstance(layer, Layer) else []
        visible[name] = {name}.union(*(visible[lower] for lower in below))
    generated = generated_headers(layers)
    for source in sources:
        if (folder := folder_of(source, layers)) is None or folder == "tests":
            continue
        for header in INCLUDE.findall(Path(source).read_text()):
            if (owner := folder_of(header, layers) or generated.get(header)) is None:
                raise BuildError(f"{source} includes {header}, which is no folder's source and "
                                 "which the build does not write")
            if owner not in visible[folder]:
                raise BuildError(f"{source} may not include {header}")


def check_names(sources):
    for source in sources:
        text = Path(source).read_text()
        for prefix, allowed in ALLOWED:
            if source.startswith(prefix):
                text = allowed.sub(lambda kept: " " * len(kept[0]), text)
        for prefix, name, instead in REFUSED:
            if source.startswith(prefix) and (found := name.search(text)):
                line = text.count("\n", 0, found.start()) + 1
                raise BuildError(f"{source}:{line}: {found[0]}: {instead}")


def main():
    layers = read_layers(LAYERS.read_text())
    check_table(layers)
    sources = sys.stdin.read().split()
    check_includes(sources, layers)
    check_names(sources)


if __name__ == "__main__":
    run_main(main)
