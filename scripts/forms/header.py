"""Writes the C++ header of a compiled formset."""

import struct
import textwrap

from .opcodes import camel_case

_LONGEST_OPCODE = 127
_STRINGS_PACKAGE = 4
_UCS2_STRING_BLOCK = b"\x14"
_END_BLOCK = b"\x00"


def _calls(opcode, depth=1):
    indent = "  " * depth
    arguments = ", ".join([f"efi::IfrOp::{opcode.code}"] + opcode.fields)
    if opcode.scope is None:
        yield f"{indent}ifr.Add({arguments});"
        return
    yield f"{indent}ifr.Open({arguments});"
    for inner in opcode.scope:
        yield from _calls(inner, depth + 1)
    yield f"{indent}ifr.Close();"


def _string_package(literals):
    """An en-US string package of the quoted texts."""
    blocks = b"".join(
        _UCS2_STRING_BLOCK + (text + "\0").encode("utf-16-le") for text in ["English"] + literals
    )
    layout = "<III32xH6s"
    header_size = struct.calcsize(layout)
    length = header_size + len(blocks) + len(_END_BLOCK)
    length_and_type = length | _STRINGS_PACKAGE << 24
    header = struct.pack(layout, length_and_type, header_size, header_size, 1, b"en-US")
    return header + blocks + _END_BLOCK


def _constants(namespace, type_name, ids):
    yield f"namespace {namespace} {{"
    for name, value in ids.items():
        yield f"inline constexpr {type_name} k{camel_case(name)} = {value};"
    yield "}\n"


def ids_header_name(source):
    """The header of the form and question ids alone, for code that needs no more."""
    return f"{source.stem}_ids.h"


def render_ids_header(source, formset):
    lines = [f"// Generated from {source.name}.", "#pragma once\n", '#include "platform/efi/ifr.h"']
    lines += [f"\nnamespace forms::{source.stem} {{\n"]
    lines += _constants("form", "efi::FormId", formset.form_ids)
    lines += _constants("question", "efi::QuestionId", formset.question_ids)
    return "\n".join(lines + ["}\n"])


def render_header(source, formset):
    calls = list(_calls(formset.opcode))
    includes = ['"platform/formats/ifr_assembler.h"', f'"forms/{ids_header_name(source)}"']
    lines = [f"// Generated from {source.name}.", "#pragma once\n"]
    lines += [f"#include {header}" for header in includes + formset.includes]
    lines += [f"\nnamespace forms::{source.stem} {{\n"]
    lines += [f"inline constexpr Guid kGuid = {formset.guid};\n"]
    lines += ["#pragma pack(push, 1)"]
    lines += [store.declaration for store in formset.stores.values() if store.declaration]
    lines += ["#pragma pack(pop)\n"]
    lines += ["inline constexpr auto kPackage = AssembleFormsPackage([] {"]
    lines += [f"  IfrAssembler<{len(calls) * _LONGEST_OPCODE}> ifr;"]
    lines += calls + ["  return ifr;", "});\n"]
    if formset.literals:
        values = " ".join(f"{byte}," for byte in _string_package(formset.literals))
        lines += ["inline constexpr uint8_t kStringPackage[] = {", textwrap.fill(values, 100), "};\n"]
    return "\n".join(lines + ["}\n"])
