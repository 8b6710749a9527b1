"""Writes one sound input for each of the network client's fuzz targets into FOLDER/TARGET/."""

import io
import sys
import zipfile
from pathlib import Path


def archive():
    file = io.BytesIO()
    with zipfile.ZipFile(file, "w", zipfile.ZIP_DEFLATED) as writer:
        writer.writestr("folder/IMAGE.CAP", b"firmware " * 20)
    return file.getvalue()


def dial_up(login_option, *login):
    """See ppp_fuzzer.cpp for the steps."""
    service = "0101 0004 42494f53"
    steps = [
        (0x07, f"{service} 0102 0001 61 0104 0001 63 0103 0004 01000000"),
        (0x65, f"{service} 0103 0004 02000000"),
        (0, f"c021 01 41 0012 01 04 05d4 05 06 55667788 03 04 {login_option}"),
        (0, "c021 02 01 0004"),
        *((0, packet) for packet in login),
        (0, "8021 01 51 000a 03 06 0a400001"),
        *((0, f"8021 03 {identifier} 000a 03 06 0a400064") for identifier in ("02", "03")),
        (0, "8021 02 04 0004"),
        (0, "c021 09 42 0008 55667788"),
        (1, ""),
    ]
    payloads = [(step, bytes.fromhex(text)) for step, text in steps]
    return b"".join(bytes([step]) + len(data).to_bytes(2, "big") + data for step, data in payloads)


SEEDS = {
    "dns/alias": bytes.fromhex(
        "1234 8180 0001 0002 0000 0000 0161 0162 00 0001 0001"
        "c00c 0005 0001 0000003c 0003 017700  017700 0001 0001 0000003c 0004 01020304"
    ),
    "http/ok": b"HTTP/1.1 200 OK\r\nServer: lab\r\nContent-Length: 4\r\n\r\nbody",
    "update_index/two_groups": b"".join(
        b"<version>\t%d\r\n<release-date>\t1/2/2021\r\n<path>\t%s\r\n" % group
        for group in [(1001, b"\\pub\\a.zip"), (1002, b"/pub/b.zip")]
    ),
    "zip/one_member": archive(),
    "ppp/pap": dial_up("c023", "c023 02 02 0005 00"),
    "ppp/chap": dial_up("c223", "c223 01 07 0007 02 aabb", "c223 03 07 0004"),
}

for name, contents in SEEDS.items():
    path = Path(sys.argv[1], name)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(contents)
