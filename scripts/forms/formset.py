"""A whole .forms file: its names, stores and forms."""

import itertools
import json

from .expressions import compile_expression
from .opcodes import Opcode, guid, u8, u16
from .questions import (
    MANUFACTURING_STORE,
    QUESTIONS,
    STANDARD_STORE,
    STATEMENTS,
    WITH_STORAGE,
    ControlCompiler,
    hidden_question,
)
from .stores import Store
from .syntax import FormsError, Token, walk

_CONDITIONS = {"suppress_if": "SuppressIf", "gray_if": "GrayOutIf", "disable_if": "DisableIf"}
_MARKERS = {"locked": "Locked", "modal": "ModalTag"}
_FIRST_AUTOMATIC_ID = 0x4000
# String 1 of a package is the name of its language.
FIRST_LITERAL_ID = 2


class Formset:
    def __init__(self, statements):
        self.includes = []
        self.stores = {}
        self.form_ids = {}
        self.question_ids = {}  # By name and by field.
        self.literals = []
        self.guid = None
        self._string_namespace = None
        self._rule_ids = {}
        self._id_of_statement = {}
        self._hidden_questions = []
        self._first_form = None

        self._name_everything(statements)
        self.opcode = self._compile_formset(statements)
        if self._hidden_questions:
            hidden = Opcode("SuppressIf", scope=[Opcode("True")] + self._hidden_questions)
            self._first_form.scope.append(hidden)

    def string(self, token):
        if not token or token.text == "none":
            return u16(0)
        if (token.kind == "text") == bool(self._string_namespace):
            token.fail(f"{token.text}: use string names with a strings line, else quoted texts")
        if self._string_namespace:
            return u16(f"{self._string_namespace}::{token.text}")
        text = json.loads(token.text)
        if text not in self.literals:
            self.literals.append(text)
        return u16(FIRST_LITERAL_ID + self.literals.index(text))

    def field(self, path):
        store, _, member = path.text.partition(".")
        if store not in self.stores or not member:
            path.fail(f"'{path.text}' is neither a question's name nor a field of a store")
        if self._string_namespace:
            name = Token("name", member, path.place)
        else:
            name = Token("text", json.dumps(member), path.place)
        return self.stores[store].field(member, lambda _: self.string(name))

    def question_id(self, token):
        if token.kind == "number":
            return token.text
        if token.text not in self.question_ids:
            field = self.field(token)
            if not field.width:
                token.fail(f"no question shows '{token.text}'")
            self.question_ids[token.text] = next(self._free_ids)
            self._hidden_questions.append(hidden_question(field, self.question_ids[token.text]))
        return self.question_ids[token.text]

    def form_id(self, token):
        if token.kind == "number":
            return token.text
        return self.form_ids.get(token.text) or token.fail(f"unknown form '{token.text}'")

    def rule_id(self, token):
        return self._rule_ids.get(token.text) or token.fail(f"unknown rule '{token.text}'")

    def compile_form_body(self, statements):
        return self._compile_block(statements, self._compile_in_form)

    def _name_everything(self, statements):
        """Gives out the ids first, so that anything may be named before it is declared."""
        questions = []
        for statement in walk(statements):
            if statement.keyword in QUESTIONS:
                questions.append((statement, statement.setting("id")))
            elif statement.keyword == "form":
                name, number = statement.take("a name"), statement.take("an id")
                self._define(self.form_ids, name, number.text)
                self._id_of_statement[statement] = number.text
            elif statement.keyword == "rule":
                self._id_of_statement[statement] = len(self._rule_ids) + 1
                self._define(self._rule_ids, statement.take("a name"), len(self._rule_ids) + 1)
        taken = {int(given.text, 0) for _, given in questions if given and given.kind == "number"}
        self._free_ids = (n for n in itertools.count(_FIRST_AUTOMATIC_ID) if n not in taken)
        for statement, given in questions:
            self._name_question(statement, given.text if given else next(self._free_ids))

    def _name_question(self, statement, question_id):
        self._id_of_statement[statement] = question_id
        if name := statement.setting("name"):
            self._define(self.question_ids, name, question_id)
        if statement.keyword in WITH_STORAGE and statement.words:
            if "." in (path := statement.words[0].text):
                self.question_ids.setdefault(path, question_id)

    @staticmethod
    def _define(table, name, value):
        if name.text in table:
            name.fail(f"'{name.text}' is defined twice")
        table[name.text] = value

    def _compile_formset(self, statements):
        opcode, forms = None, []
        for statement in statements:
            if statement.keyword in ("include", "strings"):
                self._compile_include(statement)
            elif statement.keyword == "formset":
                opcode = self._compile_formset_line(statement)
            elif statement.keyword == "store":
                store = Store(statement, len(self.stores) + 1)
                self._define(self.stores, Token("name", store.name, statement.place), store)
            else:
                forms.append(statement)
        if not opcode:
            raise FormsError(statements[0].place if statements else "", "no formset line")
        opcode.scope += [store.opcode() for store in self.stores.values()]
        opcode.scope += self._compile_block(forms, self._compile_form)
        return opcode

    def _compile_include(self, statement):
        self.includes.append(statement.take("a header").text)
        if statement.keyword == "strings":
            namespace = statement.take_optional()
            self._string_namespace = namespace.text if namespace else "strings"
        statement.finish()

    def _compile_formset_line(self, statement):
        kind = statement.setting("kind")
        scope = []
        for name in ("class", "subclass"):
            if value := statement.setting(name):
                code = u8(f"efi::IfrClassExtension::k{name.capitalize()}")
                fields = ["efi::IfrClassExtension::kGuid", code, u16(value.text)]
                scope.append(Opcode("Guid", fields))
        for store in (STANDARD_STORE, MANUFACTURING_STORE):
            scope.append(Opcode("DefaultStore", [u16(0), u16(store)]))
        self.guid = guid(statement.take("a guid"))
        texts = [self.string(statement.take("a title")), self.string(statement.take_optional())]
        statement.finish()
        classes = [u8(1), guid(kind) if kind else "efi::kPlatformSetupFormsetGuid"]
        return Opcode("FormSet", [self.guid] + texts + classes, scope)

    def _compile_block(self, statements, compile_statement):
        opcodes = []
        for statement in statements:
            if statement.keyword in _CONDITIONS:
                scope = compile_expression(statement, self)
                scope += self._compile_block(statement.block, compile_statement)
                opcodes.append(Opcode(_CONDITIONS[statement.keyword], scope=scope))
            else:
                opcodes.append(compile_statement(statement))
            statement.finish()
        return opcodes

    def _compile_form(self, statement):
        if statement.keyword != "form":
            statement.fail(f"'{statement.keyword}' cannot stand outside a form")
        is_map = statement.flag("map")
        fields = [u16(self._id_of_statement[statement]), self.string(statement.take("a title"))]
        if is_map:
            fields.append("efi::kStandardFormMethodGuid")
        form = Opcode("FormMap" if is_map else "Form", fields)
        self._first_form = self._first_form or form
        form.scope = self.compile_form_body(statement.block)
        return form

    def _compile_in_form(self, statement):
        if statement.keyword in _MARKERS:
            return Opcode(_MARKERS[statement.keyword])
        given_id = self._id_of_statement.get(statement)
        if statement.keyword == "rule":
            return Opcode("Rule", [u8(given_id)], compile_expression(statement, self))
        if statement.keyword not in STATEMENTS:
            statement.fail(f"unknown statement '{statement.keyword}'")
        return ControlCompiler(statement, self, given_id).compile()
