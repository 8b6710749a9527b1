"""The forms language: syntax, expressions, IFR generation and the generated header."""
