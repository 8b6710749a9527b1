"""The layer check, run over planted sources in a copy of the project's layers, its table, the
build files that say what the build writes, and what those read. No virtual machine runs."""

import shutil
import subprocess
import sys
from pathlib import Path

import pytest

import check_layers
from virtual_board import BUILD

ROOT = Path(check_layers.__file__).resolve().parent.parent
TABLE = "docs/architecture.md"


def read_by_the_check(path):
    return path.name in ("layers.txt", "architecture.md", "CMakeLists.txt", "manifest.toml") or (
        path.suffix == ".forms" or path.suffix == ".strings" and path.parent.name == "en-US"
    )


def project_files():
    for top in ROOT.iterdir():
        if top != BUILD and not top.name.startswith("."):
            yield from [top] if top.is_file() else top.rglob("*")


@pytest.fixture
def tree(tmp_path):
    for path in filter(read_by_the_check, project_files()):
        copy = tmp_path / path.relative_to(ROOT)
        copy.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy(path, copy)
    return tmp_path


def complaint_of(tree, sources):
    """What the check says of SOURCES, each planted source with its text; None if it passes."""
    for name, text in sources.items():
        (tree / name).parent.mkdir(parents=True, exist_ok=True)
        (tree / name).write_text(text)
    done = subprocess.run(
        [sys.executable, "-B", ROOT / "scripts/check_layers.py"],
        cwd=tree,
        input="\n".join(sources),
        capture_output=True,
        text=True,
    )
    if done.returncode == 0:
        return None
    assert done.stderr.count("\n") == 1, done.stderr
    return done.stderr


def rewrite(path, old, new):
    assert old in path.read_text()
    path.write_text(path.read_text().replace(old, new))


def test_what_a_folder_may_include(tree):
    includes = [
        "tools/update/own.h",
        "net/http/http_session.h",
        "engine/boot/boot_state.h",
        "platform/status.h",
        "strings/wizards.h",
        "art/setup.h",
        "embedded/BuiltInFont.h",
        "forms/board_setup_ids.h",
        "board_strings/forms.h",
        "build_settings.h",
    ]
    source = "".join(f'#include "{header}"\n' for header in includes) + "#include <vector>\n"
    # Tests are not part of the layers.
    test = '#include "driver/driver_entry.h"\n#include "tests/host/fake/machine.h"\n'
    sources = {"tools/update/own.cpp": source, "tests/host/a_test.cpp": test}
    assert complaint_of(tree, sources) is None


@pytest.mark.parametrize(
    "source, line, complaint",
    [
        ("net/http/a.cpp", '  #include "setup/theme.h"', "may not include setup/theme.h"),
        ("gfx/a.cpp", '#  include "engine/core/a.h"', "may not include engine/core/a.h"),
        ("ui/runtime/a.h", '\t#\tinclude "ui/widgets/a.h"', "may not include ui/widgets/a.h"),
        ("net/a.cpp", '#include "gfx/canvas.h"', "may not include gfx/canvas.h"),
        ("engine/core/a.cpp", '#include "strings/setup.h"', "may not include strings/setup.h"),
        ("engine/textui/a.cpp", '#include "embedded/BuiltInFont.h"', "may not include embedded/"),
        ("setup/a.cpp", '#include "board_strings/update_boot.h"', "may not include board_strings/"),
        # The board's forms are an input that only what builds on it may name.
        ("engine/boot/a.cpp", '#include "forms/board_setup_ids.h"', "may not include forms/board_"),
        ("ui/widgets/a.cpp", '#include "board_strings/forms.h"', "may not include board_strings/"),
        ("platform/a.cpp", '#include "forms/board_setup.h"', "may not include forms/board_setup.h"),
        ("driver/a.cpp", '#include "tests/host/fake/machine.h"', "may not include tests/"),
        ("driver/a.cpp", '#include "strings/nowhere.h"', "which the build does not write"),
    ],
)
def test_an_include_against_the_layers(tree, source, line, complaint):
    assert complaint in complaint_of(tree, {source: f'#include "platform/status.h"\n{line}\n'})


@pytest.mark.parametrize(
    "path, old, new, complaint",
    [
        ("layers.txt", "\ndriver          tools\n", "\n", "table of docs/architecture.md lists"),
        ("layers.txt", "tools           setup net", "tools  setup", "tools builds on setup, net; "),
        (TABLE, "| `engine/boot/` | `engine/textui` |", "| `engine/boot/` | |", "on nothing"),
        ("layers.txt", "gfx             platform\n", "", "on gfx, which is not listed above"),
        ("layers.txt", "\nnet ", "\nnetwork ", "there is no folder network"),
        ("layers.txt", ": cursors", ":", "gives the topic cursors of data/ to no folder"),
        ("layers.txt", ": cursors", ": cursors engine", "engine to engine/core and ui/runtime"),
        ("layers.txt", ": cursors", ": cursors pointer", "the topic pointer, which data/ lacks"),
        ("layers.txt", "en-US/forms.strings :", "en-US/form.strings :", "form.strings, which is no"),
        ("layers.txt", " board_strings/forms.h", " board_strings/x.h", "x.h, which the build does not"),
        ("layers.txt", "input board_forms", "input board", "the input board is named as a folder"),
        ("layers.txt", "input board_forms", "input forms", "builds on board_forms, which is not"),
        (TABLE, ", `board_forms` |", " |", "setup builds on ui/widgets, engine/boot; layers.txt"),
    ],
)
def test_a_fault_of_the_layers(tree, path, old, new, complaint):
    rewrite(tree / path, old, new)
    assert complaint in complaint_of(tree, {"platform/a.cpp": "\n"})


@pytest.mark.parametrize(
    "source, line, complaint",
    [
        ("gfx/a.h", "Color Blend(Color over, Color under);", ":1: Color: spell it colour"),
        ("ui/widgets/a.cpp", "// The row's background color.", "color: spell it colour"),
        ("setup/a.cpp", "void AddFavorite();", "Favorite: spell it favourite"),
        ("ui/runtime/a.h", "class Widget;", "Widget: a rectangle of the view tree is a View"),
        ("engine/boot/a.cpp", "bool quiet = State().quiet_boot;", "State(): say which"),
        ("setup/a.cpp", "int width = ui::Screen().width();", "ui::Screen(): say which"),
        ("ui/widgets/a.h", "KeyboardLayout layout;", "KeyboardLayout: the soft keyboard's"),
        ("engine/core/a.h", "NumericDisplay display;", "NumericDisplay: a number's display"),
        ("engine/textui/a.h", "Attribute colours = kWhite;", "Attribute: a text cell's colours"),
        ("setup/a.cpp", "textui::Attribute colours;", "textui::Attribute: a text cell's"),
        ("gfx/a.h", "BltPixel ForegroundColor;", "gfx/a.h:1: Color: spell it colour"),
        # What another spelling or another meaning keeps, because others see it or it is another's.
        ("platform/efi/a.h", "BltPixel ForegroundColor;\nBltPixel BackgroundColor;", None),
        ("setup/a.cpp", 'FormId tab = board_forms::kFavorites; Open(u"My Favorites");', None),
        ("setup/a.cpp", "Attribute::Width; view->State(); Page::Screen() {}", None),
    ],
)
def test_a_name_that_the_house_spells_otherwise(tree, source, line, complaint):
    found = complaint_of(tree, {source: f"{line}\n"})
    assert found is None if complaint is None else complaint in found, found


def test_every_header_that_the_build_writes_belongs_to_a_folder(monkeypatch):
    monkeypatch.chdir(ROOT)
    layers = check_layers.read_layers(check_layers.LAYERS.read_text())
    owners = check_layers.generated_headers(layers)
    generated = BUILD / "generated"
    written = {path.relative_to(generated).as_posix() for path in generated.rglob("*.h")}
    assert written and written <= owners.keys(), written - owners.keys()
