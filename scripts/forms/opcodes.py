"""Opcodes whose fields are C++ expressions, to be assembled by platform/formats/ifr_assembler.h."""

import dataclasses
import re


@dataclasses.dataclass
class Opcode:
    code: str  # An enumerator of efi::IfrOp.
    fields: list = dataclasses.field(default_factory=list)
    scope: list = None  # The opcodes inside, or None when it opens no scope.


def sized(width, value):
    return f"Sized({width}, {value})"


def u8(value):
    return sized(1, value)


def u16(value):
    return sized(2, value)


def type_field(name):
    return u8(f"efi::IfrType::{name}")


def guid(token):
    """A GUID as written, or the name of a C++ constant."""
    return f'Guid{{"{token.text}"}}' if token.kind == "guid" else token.text


def camel_case(name):
    """Setup.port_enabled[2] -> SetupPortEnabled2"""
    return "".join(part[0].upper() + part[1:] for part in re.findall(r"[A-Za-z0-9]+", name))
