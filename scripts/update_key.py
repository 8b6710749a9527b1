"""The key that signs firmware updates. As a program: makes the key unless it exists, and writes
its public modulus for the board."""

import argparse
import subprocess
from pathlib import Path

from build_support import BuildError, run_main, write_if_changed

SIGNATURE_SIZE = 256


def _openssl(*arguments, input=None):
    done = subprocess.run(["openssl", *map(str, arguments)], input=input, capture_output=True)
    if done.returncode:
        raise BuildError(f"openssl {arguments[0]}: {done.stderr.decode().strip()}")
    return done.stdout


def make_key(path):
    _openssl("genrsa", "-f4", "-out", path, SIGNATURE_SIZE * 8)


def modulus(key):
    number = bytes.fromhex(_openssl("rsa", "-in", key, "-noout", "-modulus").decode().split("=")[1])
    if len(number) != SIGNATURE_SIZE:
        raise BuildError(f"{key} is not an RSA key of {SIGNATURE_SIZE * 8} bits")
    return number


def sign(key, data):
    return _openssl("dgst", "-sha256", "-sign", key, input=data)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("key", type=Path)
    parser.add_argument("output", type=Path)
    arguments = parser.parse_args()
    if not arguments.key.exists():
        make_key(arguments.key)
    write_if_changed(arguments.output, modulus(arguments.key))


if __name__ == "__main__":
    run_main(main)
