"""Compiles a .forms file (see docs/forms.md) into a C++ header that holds its forms package."""

import argparse
import pathlib

from build_support import run_main, write_if_changed
from forms.formset import Formset
from forms.header import render_header
from forms.syntax import parse


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=pathlib.Path)
    parser.add_argument("header", type=pathlib.Path)
    arguments = parser.parse_args()
    formset = Formset(parse(arguments.source))
    write_if_changed(arguments.header, render_header(arguments.source, formset))


if __name__ == "__main__":
    run_main(main)
