"""Variable stores and their fields."""

import dataclasses

from .opcodes import Opcode, guid, sized, u8, u16

_FIELD_TYPES = {
    "u8": "uint8_t",
    "u16": "uint16_t",
    "u32": "uint32_t",
    "u64": "uint64_t",
    "char16": "char16_t",
}
_DEFAULT_ATTRIBUTES = 7


@dataclasses.dataclass
class Field:
    """Where a question keeps its value."""

    address: list  # The store id and the offset or name.
    width: str = None
    element_width: str = "1"

    @property
    def number_type(self):
        return u8(f"NumberType({self.width})")


class Store:
    def __init__(self, statement, store_id):
        self.id = store_id
        self._guid = statement.setting("guid")
        attributes = statement.setting("attributes")
        self._attributes = attributes.text if attributes else _DEFAULT_ATTRIBUTES
        self.name = statement.take("a name").text
        self._kind = statement.take("efi, buffer or name_value").text
        if self._kind not in ("efi", "buffer", "name_value"):
            statement.fail(f"unknown kind of store '{self._kind}'")
        layout = statement.take_optional()
        statement.finish()
        if not layout and not self._guid:
            statement.fail("a store needs a C++ layout or a guid")
        self._layout = layout.text if layout else self.name + "Store"
        self.declaration = self._declare(statement.block) if statement.block else None

    def field(self, member, name_to_string):
        if self._kind == "name_value":
            return Field([u16(self.id), name_to_string(member)])
        value = f"std::declval<{self._layout}&>().{member}"
        address = [u16(self.id), u16(f"offsetof({self._layout}, {member})")]
        return Field(address, f"sizeof({value})", f"sizeof({value}[0])")

    def opcode(self):
        store_guid = guid(self._guid) if self._guid else f"{self._layout}::kGuid"
        if self._kind == "name_value":
            return Opcode("VarStoreNameValue", [u16(self.id), store_guid])
        size_and_name = [u16(f"sizeof({self._layout})"), f'TextView(u"{self.name}")']
        if not self._guid:
            size_and_name[1] = f"TextView({self._layout}::kName)"
        if self._kind == "buffer":
            return Opcode("VarStore", [store_guid, u16(self.id)] + size_and_name)
        fields = [u16(self.id), store_guid, sized(4, self._attributes)]
        return Opcode("VarStoreEfi", fields + size_and_name)

    def _declare(self, members):
        lines = [
            f"struct {self._layout} {{",
            f'  static constexpr const char16_t* kName = u"{self.name}";',
            f"  static constexpr Guid kGuid = {guid(self._guid)};",
        ]
        for member in members:
            if member.keyword not in _FIELD_TYPES:
                member.fail(f"unknown type '{member.keyword}'")
            lines.append(f"  {_FIELD_TYPES[member.keyword]} {member.take('a name').text};")
            member.finish()
        return "\n".join(lines + ["};"])
