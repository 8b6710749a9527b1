"""Bad input stops a build script with one clear line and no output. No virtual machine runs."""

import random
import subprocess
import sys
from pathlib import Path

import pytest

import compile_strings

SCRIPTS = Path(compile_strings.__file__).parent
STOCK = Path("/usr/share/OVMF")
STOCK_CODE = STOCK / "OVMF_CODE_4M.fd"


def complaint_of(script, *arguments):
    done = subprocess.run(
        [sys.executable, "-B", SCRIPTS / script, *arguments], capture_output=True, text=True
    )
    assert done.returncode != 0
    assert done.stderr.count("\n") == 1, done.stderr
    return done.stderr


def complaint_of_packing(folder, stock, sections=""):
    (folder / "stock.fd").write_bytes(stock)
    (folder / "files.txt").write_text(sections)
    paths = [folder / name for name in ("stock.fd", "code.fd", "files.txt")]
    complaint = complaint_of("pack_flash.py", *paths)
    assert not (folder / "code.fd").exists()
    return complaint


@pytest.mark.parametrize(
    "name, overwritten_at, reason",
    [
        ("OVMF_CODE.fd", None, "1966080 bytes"),
        ("OVMF_CODE_4M.secboot.fd", None, "another shape"),
        (STOCK_CODE.name, 40, "no volume"),
        (STOCK_CODE.name, 5000, "does not unpack"),
    ],
)
def test_a_stock_firmware_of_another_shape(tmp_path, name, overwritten_at, reason):
    stock = bytearray((STOCK / name).read_bytes())
    if overwritten_at:
        stock[overwritten_at : overwritten_at + 4] = b"junk"
    assert reason in complaint_of_packing(tmp_path, stock)


def test_a_flash_overflow(tmp_path):
    noise = tmp_path / "noise"
    noise.write_bytes(random.Random(1).randbytes(2_500_000))
    sections = f"D1F0A3B6-7C25-4E88-9B41-6A5E20C7F913 raw {noise}\n"
    complaint = complaint_of_packing(tmp_path, STOCK_CODE.read_bytes(), sections)
    assert "the flash overflows by" in complaint


@pytest.mark.parametrize(
    "russian, reason",
    [
        (b"", "Greeting is missing"),
        (b"Greeting =", "Greeting is empty"),
        (b"Greeting = %s", "other % directives"),
        ("Greeting = Привет".encode("cp1251"), "not UTF-8"),
    ],
)
def test_a_string_that_one_language_lacks(tmp_path, russian, reason):
    for language in compile_strings.LANGUAGES:
        (tmp_path / language).mkdir()
        text = russian if language == "ru-RU" else b"Greeting = Hello"
        (tmp_path / language / "topic.strings").write_bytes(text)
    complaint = complaint_of("compile_strings.py", tmp_path, tmp_path / "strings")
    assert "ru-RU/topic.strings" in complaint and reason in complaint
    assert not (tmp_path / "strings.hii").exists()
