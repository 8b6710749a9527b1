"""Turns infix expressions into the postfix opcodes of IFR."""

import re

from .opcodes import Opcode, camel_case, guid, sized, type_field, u8, u16

# From the loosest binding to the tightest.
_BINARY = [
    {"or": "Or"},
    {"and": "And"},
    {
        "==": "Equal",
        "!=": "NotEqual",
        "<": "LessThan",
        "<=": "LessEqual",
        ">": "GreaterThan",
        ">=": "GreaterEqual",
        "in": "EqIdValList",
    },
    {"|": "BitwiseOr"},
    {"&": "BitwiseAnd"},
    {"<<": "ShiftLeft", ">>": "ShiftRight"},
    {"+": "Add", "-": "Subtract"},
    {"*": "Multiply", "/": "Divide", "%": "Modulo"},
]
_COMPARISON_LEVEL = 2

_CONSTANTS = {"true", "false", "this", "ones", "version", "undefined"}
_FUNCTIONS = {
    "catenate",
    "length",
    "match",
    "mid",
    "question_ref2",
    "string_ref2",
    "to_boolean",
    "to_lower",
    "to_uint",
    "to_upper",
    "token",
}
# Their last argument is a number that goes into the opcode.
_FUNCTIONS_WITH_FORMAT = {"find", "span", "to_string"}

# Marks a control that the engine repeats for each entry of a list.
_EACH = "0xFFFF"


class _Number(Opcode):
    def __init__(self, value):
        self.value = value
        self.is_short = not value[0].isdigit() or int(value, 0) <= 0xFFFF
        width = 2 if self.is_short else 8
        super().__init__(f"Uint{width * 8}", [sized(width, value)])


def _is_question(operand):
    return len(operand) == 1 and operand[0].code == "QuestionRef1"


def _is_short_number(operand):
    return len(operand) == 1 and isinstance(operand[0], _Number) and operand[0].is_short


def _combine(code, left, right):
    """Uses the short test of a question where there is one: special controls are found by it."""
    if code in ("Equal", "NotEqual") and _is_question(left):
        negation = [Opcode("Not")] if code == "NotEqual" else []
        if _is_short_number(right):
            return [Opcode("EqIdVal", left[0].fields + right[0].fields)] + negation
        if _is_question(right):
            return [Opcode("EqIdId", left[0].fields + right[0].fields)] + negation
    return left + right + [Opcode(code)]


class _Parser:
    def __init__(self, statement, formset):
        self._statement = statement
        self._formset = formset

    def expression(self):
        condition = self._binary(0)
        if not self._accept("?"):
            return condition
        if_true = self.expression()
        self._expect(":")
        return condition + self.expression() + if_true + [Opcode("Conditional")]

    def _binary(self, level):
        if level == len(_BINARY):
            return self._operand()
        if level == _COMPARISON_LEVEL and self._accept("not"):
            return self._binary(level) + [Opcode("Not")]
        left = self._binary(level + 1)
        while operator := next((word for word in _BINARY[level] if self._accept(word)), None):
            if operator == "in":
                left = self._membership(left)
            else:
                left = _combine(_BINARY[level][operator], left, self._binary(level + 1))
        return left

    def _membership(self, left):
        self._expect("(")
        values = self._arguments()
        if not _is_question(left) or not all(map(_is_short_number, values)):
            self._statement.fail("'in' tests a question against constants")
        fields = left[0].fields + [u16(len(values))] + [value[0].fields[0] for value in values]
        return [Opcode("EqIdValList", fields)]

    def _operand(self):
        token = self._statement.take("an operand")
        if token.text == "(":
            inner = self.expression()
            self._expect(")")
            return inner
        if token.text == "~":
            return self._operand() + [Opcode("BitwiseNot")]
        if token.kind == "text":
            return [Opcode("StringRef1", [self._formset.string(token)])]
        if token.kind == "number" or re.match(r"k[A-Z]|.*::", token.text):
            return [_Number(token.text)]
        if token.kind != "name":
            token.fail(f"unexpected '{token.text}' in an expression")
        if self._accept("("):
            return self._call(token)
        if token.text == "each":
            return [_Number(_EACH)]
        if token.text in _CONSTANTS:
            return [Opcode(camel_case(token.text))]
        return [Opcode("QuestionRef1", [u16(self._formset.question_id(token))])]

    def _call(self, function):
        if function.text in ("string", "rule", "get", "set", "question_in"):
            call = getattr(self, "_" + function.text)(self._statement.take("an argument"))
            self._expect(")")
            return call
        arguments = self._arguments()
        if function.text == "map":
            return arguments[0] + [Opcode("Map", scope=sum(arguments[1:], []))]
        fields = []
        if function.text in _FUNCTIONS_WITH_FORMAT:
            if not _is_short_number(arguments[-1]):
                function.fail(f"{function.text} ends with a format number")
            fields = [u8(arguments.pop()[0].value)]
        elif function.text not in _FUNCTIONS:
            function.fail(f"unknown function '{function.text}'")
        return sum(arguments, []) + [Opcode(camel_case(function.text), fields)]

    def _string(self, name):
        return [Opcode("StringRef1", [self._formset.string(name)])]

    def _rule(self, name):
        return [Opcode("RuleRef", [u8(self._formset.rule_id(name))])]

    def _get(self, path):
        return [Opcode("Get", self._store_access(path))]

    def _set(self, path):
        self._expect(",")
        return self.expression() + [Opcode("Set", self._store_access(path))]

    def _question_in(self, formset):
        self._expect(",")
        if formset.kind == "text":
            fields = [self._formset.string(formset)]
        else:
            fields = [u16(0), guid(formset)]
        return self.expression() + [Opcode("QuestionRef3", fields)]

    def _store_access(self, path):
        field = self._formset.field(path)
        return field.address + [field.number_type if field.width else type_field("Uint8")]

    def _arguments(self):
        arguments = [self.expression()]
        while self._accept(","):
            arguments.append(self.expression())
        self._expect(")")
        return arguments

    def _accept(self, text):
        words = self._statement.words
        return bool(words and words[0].text == text and words.pop(0))

    def _expect(self, text):
        if not self._accept(text):
            self._statement.fail(f"'{text}' is missing")


def compile_expression(statement, formset):
    """Takes an expression from the statement's words. Its first opcode encloses the others."""
    first, *rest = _Parser(statement, formset).expression()
    if rest:
        first.scope = rest
    return [first]
