"""Splits a .forms file into statements: a keyword, the rest of its line and an optional block."""

import dataclasses
import re

from build_support import BuildError

_TOKEN = re.compile(
    r"""
      (?P<skip>[ \t]+|\#[^\n]*|\\\n)
    | (?P<end>[\n;])
    | (?P<guid>[0-9A-Fa-f]{8}(?:-[0-9A-Fa-f]{4}){3}-[0-9A-Fa-f]{12})
    | (?P<number>0x[0-9A-Fa-f]+|\d+)
    | (?P<text>"(?:[^"\\\n]|\\.)*")
    | (?P<name>[A-Za-z_]\w*(?:::\w+|\.\w+|\[\d+\])*)
    | (?P<symbol>==|!=|<=|>=|<<|>>|[-+*/%&|~<>=(){},?:])
    """,
    re.VERBOSE,
)


class FormsError(BuildError):
    def __init__(self, place, message):
        super().__init__(f"{place}: {message}")


@dataclasses.dataclass(frozen=True)
class Token:
    kind: str
    text: str
    place: str

    def fail(self, message):
        raise FormsError(self.place, message)


class Statement:
    """Its words are consumed as they are read, so that whatever is left over can be reported."""

    def __init__(self, keyword, words, block):
        self.keyword = keyword.text
        self.place = keyword.place
        self.words = words
        self.block = block

    def fail(self, message):
        raise FormsError(self.place, message)

    def take(self, what):
        """The next word."""
        if not self.words:
            self.fail(f"{self.keyword} needs {what}")
        return self.words.pop(0)

    def take_optional(self):
        return self.words.pop(0) if self.words else None

    def flag(self, name):
        """Whether the bare word is present."""
        for index, word in enumerate(self.words):
            if word.text == name and not self._is_part_of_setting(index):
                del self.words[index]
                return True
        return False

    def setting(self, name):
        """The value of name=value: a token, a list of tokens for (a, b), or None."""
        for index, word in enumerate(self.words[:-2]):
            if word.text == name and self.words[index + 1].text == "=":
                del self.words[index : index + 2]
                return self._take_value(index)
        return None

    def finish(self):
        if self.words:
            self.fail(f"unexpected '{self.words[0].text}' in {self.keyword}")

    def _is_part_of_setting(self, index):
        return any(word.text == "=" for word in self.words[max(index - 1, 0) : index + 2])

    def _take_value(self, index):
        if index >= len(self.words):
            self.fail("a value is cut short")
        word = self.words.pop(index)
        if word.text == "-":
            return dataclasses.replace(word, kind="number", text="-" + self._take_value(index).text)
        if word.text != "(":
            return word
        values = []
        while (value := self._take_value(index)).text != ")":
            if value.text != ",":
                values.append(value)
        return values


def _tokenize(path):
    source = path.read_text(encoding="utf-8") + "\n"
    position, line = 0, 1
    while position < len(source):
        match = _TOKEN.match(source, position)
        if not match:
            raise FormsError(f"{path}:{line}", f"unexpected character {source[position]!r}")
        if match.lastgroup != "skip":
            yield Token(match.lastgroup, match.group(), f"{path}:{line}")
        line += match.group().count("\n")
        position = match.end()


def _parse_block(tokens, opening, path):
    statements, words = [], []

    def flush(block):
        if not words:
            return
        statement = Statement(words[0], words[1:], block)
        words.clear()
        if statement.keyword == "insert":
            statements.extend(parse(path.parent / statement.take("a file").text.strip('"')))
        else:
            statements.append(statement)

    for token in tokens:
        if token.text == "{":
            if not words:
                token.fail("a block needs a statement")
            flush(_parse_block(tokens, token, path))
        elif token.text == "}":
            if not opening:
                token.fail("unmatched '}'")
            flush([])
            return statements
        elif token.kind == "end":
            flush([])
        else:
            words.append(token)
    if opening:
        opening.fail("this block is never closed")
    return statements


def parse(path):
    return _parse_block(_tokenize(path), None, path)


def walk(statements):
    for statement in statements:
        yield statement
        yield from walk(statement.block)
