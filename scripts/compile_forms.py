"""Compiles a .forms file (see docs/forms.md) into a C++ header that holds its forms package, and
one beside it that holds only the ids of its forms and questions."""

import argparse
import pathlib

from build_support import run_main, write_if_changed
from forms.formset import Formset
from forms.header import ids_header_name, render_header, render_ids_header
from forms.syntax import parse


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=pathlib.Path)
    parser.add_argument("header", type=pathlib.Path)
    arguments = parser.parse_args()
    formset = Formset(parse(arguments.source))
    write_if_changed(arguments.header, render_header(arguments.source, formset))
    ids_header = arguments.header.with_name(ids_header_name(arguments.source))
    write_if_changed(ids_header, render_ids_header(arguments.source, formset))


if __name__ == "__main__":
    run_main(main)
