"""Statements and questions: one method for each keyword."""

from .expressions import compile_expression
from .opcodes import Opcode, guid, sized, type_field, u8, u16
from .stores import Field

STANDARD_STORE = 0
MANUFACTURING_STORE = 0x20

WITH_STORAGE = ("oneof", "checkbox", "numeric", "string", "password", "list", "date", "time")
QUESTIONS = WITH_STORAGE + ("action", "goto")
STATEMENTS = QUESTIONS + ("subtitle", "text", "label", "reset")

_QUESTION_FLAGS = {"read_only": "kReadOnly", "callback": "kCallback", "reset": "kResetRequired"}
_ACCESS = {"everyone": 1, "admin_edits": 2, "admin_only": 3}
_CLOCKS = {"clock": 0x10, "wakeup": 0x20}
_CHECKS = {"inconsistent_if": "InconsistentIf", "no_submit_if": "NoSubmitIf"}
_NO_STORAGE = [u16(0), u16(0xFFFF)]


def _text_of(token, fallback):
    return token.text if token else fallback


def _keep_current_value():
    """A default that loading defaults leaves alone."""
    value = Opcode("Value", scope=[Opcode("This")])
    return Opcode("Default", [u16(STANDARD_STORE), type_field("Other")], [value])


def hidden_question(field, question_id):
    """Lets conditions test a field that no visible question shows."""
    header = [u16(0), u16(0), u16(question_id)] + field.address + [u8(0)]
    limits = [sized(field.width, value) for value in (0, -1, 0)]
    flags = u8(f"SizeFlags({field.width}) | efi::IfrNumeric::kDisplayUnsigned")
    return Opcode("Numeric", header + [flags] + limits, [_keep_current_value()])


class ControlCompiler:
    def __init__(self, statement, formset, question_id):
        self._statement = statement
        self._formset = formset
        self._question_id = question_id
        self._field = None
        self._scope = []
        self._value_fields = None  # Turns a value as written into a type and its fields.

    def compile(self):
        statement = self._statement
        self._compile_attachments()
        code, fields = getattr(self, "_" + statement.keyword)()
        statement.finish()
        if statement.keyword == "subtitle":
            self._scope += self._formset.compile_form_body(statement.block)
        else:
            self._scope += self._compile_scope(statement.block)
        return Opcode(code, fields, self._scope or None)

    def _subtitle(self):
        return "Subtitle", self._prompt_and_help() + [u8(0)]

    def _text(self):
        value = self._formset.string(self._statement.setting("value"))
        return "Text", self._prompt_and_help() + [value]

    _label = _text

    def _reset(self):
        store = _text_of(self._statement.setting("store"), STANDARD_STORE)
        return "ResetButton", self._prompt_and_help() + [u16(store)]

    def _action(self):
        configuration = self._statement.setting("config")
        tail = [self._formset.string(configuration)] if configuration else []
        return "Action", self._question_header() + tail

    def _goto(self):
        if self._statement.flag("by_default"):
            return self._goto_by_default()
        question, formset, device = map(self._statement.setting, ("question", "formset", "device"))
        form = self._formset.form_id(self._statement.take("a form"))
        tail = [
            u16(form),
            u16(self._formset.question_id(question) if question else 0),
            guid(formset) if formset else "Guid{}",
            self._formset.string(device),
        ]
        length = 4 if device else 3 if formset else 2 if question else 1
        return "Ref", self._question_header() + tail[:length]

    def _goto_by_default(self):
        """A reference without a target of its own: default=(question, form, formset)."""
        self._value_fields = lambda values: [
            type_field("Ref"),
            u16(values[0].text),
            u16(self._formset.form_id(values[1])),
            guid(values[2]),
            u16(0),
        ]
        self._compile_defaults()
        return "Ref", self._question_header()

    def _oneof(self):
        self._take_number_field()
        self._compile_defaults()
        limits = [sized(self._field.width, value) for value in (0, -1, 0)]
        return "OneOf", self._question_header() + [self._number_flags("Unsigned")] + limits

    def _numeric(self):
        statement = self._statement
        self._take_number_field()
        self._compile_defaults()
        limits = [
            sized(self._field.width, _text_of(statement.setting(name), fallback))
            for name, fallback in (("min", 0), ("max", -1), ("step", 1))
        ]
        display = "Signed" if statement.flag("signed") else "Unsigned"
        display = "Hexadecimal" if statement.flag("hex") else display
        return "Numeric", self._question_header() + [self._number_flags(display)] + limits

    def _checkbox(self):
        self._take_field(width="1")
        self._value_fields = lambda value: [type_field("Boolean"), u8(value.text)]
        self._compile_defaults()
        if self._statement.flag("marked"):
            self._scope.append(Opcode("Guid", ["efi::kMarkedCheckboxGuid"]))
        return "Checkbox", self._question_header() + [u8(0)]

    def _string(self):
        minimum, maximum = self._take_text_field()
        self._value_fields = lambda value: [type_field("String"), self._formset.string(value)]
        self._compile_defaults()
        return "String", self._question_header() + [u8(minimum), u8(maximum), u8(0)]

    def _password(self):
        minimum, maximum = self._take_text_field()
        return "Password", self._question_header() + [u16(minimum), u16(maximum)]

    def _list(self):
        self._take_field()
        element = self._field.element_width
        self._value_fields = lambda values: [type_field("Buffer")] + [
            sized(element, value.text) for value in values
        ]
        self._compile_defaults()
        entries = u8(f"{self._field.width} / {element}")
        return "OrderedList", self._question_header() + [entries, u8(0)]

    def _date(self):
        return self._date_or_time("Date", (2, 1, 1))

    def _time(self):
        return self._date_or_time("Time", (1, 1, 1))

    def _date_or_time(self, code, widths):
        storage = next((_CLOCKS[name] for name in _CLOCKS if self._statement.flag(name)), 0)
        if not storage:
            self._take_field(width=str(sum(widths)))
        self._value_fields = lambda values: [type_field(code)] + [
            sized(width, value.text) for width, value in zip(widths, values)
        ]
        self._compile_defaults()
        return code, self._question_header() + [u8(storage)]

    def _take_field(self, width=None):
        size = self._statement.setting("size")
        path = self._statement.take("a field, or none")
        self._field = Field(_NO_STORAGE) if path.text == "none" else self._formset.field(path)
        self._field.width = self._field.width or _text_of(size, width)
        if not self._field.width:
            path.fail("a question without a layout needs size=BYTES")

    def _take_number_field(self):
        self._take_field()
        field = self._field
        self._value_fields = lambda value: [field.number_type, sized(field.width, value.text)]

    def _take_text_field(self):
        self._take_field()
        minimum = _text_of(self._statement.setting("min"), 0)
        return minimum, _text_of(self._statement.setting("max"), f"{self._field.width} / 2")

    def _number_flags(self, display):
        return u8(f"SizeFlags({self._field.width}) | efi::IfrNumeric::kDisplay{display}")

    def _prompt_and_help(self):
        prompt = self._formset.string(self._statement.take("a prompt"))
        return [prompt, self._formset.string(self._statement.take_optional())]

    def _question_header(self):
        flags = [
            f"efi::IfrQuestion::{constant}"
            for name, constant in _QUESTION_FLAGS.items()
            if self._statement.flag(name)
        ]
        address = self._field.address if self._field else _NO_STORAGE
        tail = [u16(self._question_id)] + address + [u8(" | ".join(flags) or 0)]
        return self._prompt_and_help() + tail

    def _compile_defaults(self):
        standard = self._statement.setting("default")
        manufacturing = self._statement.setting("manufacturing") or standard
        for store, value in ((STANDARD_STORE, standard), (MANUFACTURING_STORE, manufacturing)):
            if value:
                self._scope.append(self._default(store, value))
        if self._statement.flag("no_default"):
            self._scope.append(_keep_current_value())

    def _default(self, store, value):
        if not self._value_fields:
            self._statement.fail(f"{self._statement.keyword} takes no default")
        return Opcode("Default", [u16(store)] + self._value_fields(value))

    def _compile_attachments(self):
        statement = self._statement
        if seconds := statement.setting("refresh"):
            self._scope.append(Opcode("Refresh", [u8(seconds.text)]))
        if group := statement.setting("group"):
            self._scope.append(Opcode("RefreshId", [guid(group)]))
        if statement.flag("locked"):
            self._scope.append(Opcode("Locked"))
        access = next((_ACCESS[name] for name in _ACCESS if statement.flag(name)), 0)
        is_label = int(statement.keyword == "label")
        if access or is_label:
            self._scope.append(Opcode("Guid", ["IfrAnnotation::kGuid", u8(access), u8(is_label)]))

    def _compile_scope(self, statements):
        opcodes = []
        for statement in statements:
            opcodes.append(self._compile_in_scope(statement))
            statement.finish()
        return opcodes

    def _compile_in_scope(self, statement):
        keyword = statement.keyword
        if keyword == "option":
            return self._option(statement)
        if keyword == "default_in":
            value = statement.setting("value") or statement.fail("default_in needs value=")
            return self._default(statement.take("a default store").text, value)
        if keyword in _CHECKS:
            message = self._formset.string(statement.setting("message"))
            return Opcode(_CHECKS[keyword], [message], compile_expression(statement, self._formset))
        if keyword not in ("suppress_if", "default_by", "read", "write"):
            statement.fail(f"'{keyword}' cannot stand inside {self._statement.keyword}")
        expression = compile_expression(statement, self._formset)
        if keyword == "suppress_if":
            return Opcode("SuppressIf", scope=expression + self._compile_scope(statement.block))
        if keyword == "default_by":
            value = Opcode("Value", scope=expression)
            return Opcode("Default", [u16(STANDARD_STORE), type_field("Other")], [value])
        return Opcode(keyword.capitalize(), scope=expression)

    def _option(self, statement):
        if self._statement.keyword not in ("oneof", "list"):
            statement.fail("options belong to oneof and list")
        is_list = self._statement.keyword == "list"
        width = self._field.element_width if is_list else self._field.width
        value = statement.take("a value").text
        text = self._formset.string(statement.take("a text"))
        return Opcode("OneOfOption", [text, u8(0), u8(f"NumberType({width})"), sized(width, value)])
