"""render_logo.py IN.svg OUT.bmp: renders a POST logo as a 24-bit BMP file."""

import io
import subprocess
import sys

from PIL import Image

from build_support import BuildError, run_main


def main():
    source, target = sys.argv[1:]
    rendered = subprocess.run(["rsvg-convert", source], stdout=subprocess.PIPE)
    if rendered.returncode:
        raise BuildError(f"cannot render {source}")
    Image.open(io.BytesIO(rendered.stdout)).convert("RGB").save(target, "BMP")


if __name__ == "__main__":
    run_main(main)
