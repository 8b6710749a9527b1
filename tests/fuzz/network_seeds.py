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


def oversized_archive():
    """One member whose header says it is 1 GiB long."""
    data = bytearray(archive())
    data[22:26] = (1 << 30).to_bytes(4, "little")
    return bytes(data)


def understated_archive():
    """One member whose header says it is 16 bytes long, and whose data makes more than any image."""
    file = io.BytesIO()
    with zipfile.ZipFile(file, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as writer:
        writer.writestr("BOMB.CAP", bytes(4_000_000))
    data = bytearray(file.getvalue())
    data[22:26] = (16).to_bytes(4, "little")
    return bytes(data)


def session(*packets):
    """See ppp_fuzzer.cpp for the steps: discovery, then these PPP packets, then a tick."""
    service = "0101 0004 42494f53"
    steps = [
        (0x07, f"{service} 0102 0001 61 0104 0001 63 0103 0004 01000000"),
        (0x65, f"{service} 0103 0004 02000000"),
        *((0, packet) for packet in packets),
        (1, ""),
    ]
    payloads = [(step, bytes.fromhex(text)) for step, text in steps]
    return b"".join(bytes([step]) + len(data).to_bytes(2, "big") + data for step, data in payloads)


def dial_up(login_option, *login, address="0a400064"):
    """A peer that agrees to everything, after one suggestion for our address."""
    return session(
        f"c021 01 41 0012 01 04 05d4 05 06 55667788 03 04 {login_option}",
        "c021 02 01 0004",
        *login,
        "8021 01 51 000a 03 06 0a400001",
        *(f"8021 03 {identifier} 000a 03 06 {address}" for identifier in ("02", "03")),
        "8021 02 04 0004",
        "c021 09 42 0008 55667788",
    )


# A peer that suggests other values for our options and then refuses them, before it agrees. Our
# identifiers count up from 1 across LCP, PAP and IPCP.
HAGGLING = session(
    "c021 03 01 000e 01 04 05c8 05 06 01020304",
    "c021 04 02 000e 01 04 05c8 05 06 01020304",
    "c021 01 41 0008 03 04 c023",
    "c021 02 03 0004",
    "c023 02 04 0005 00",
    "8021 04 05 0010 81 06 00000000 83 06 00000000",
    "8021 03 06 000a 03 06 0a400064",
    "8021 01 51 000a 03 06 0a400001",
    "8021 02 07 000a 03 06 0a400064",
    "c021 02 03 0004",
)

def refused_session(tags):
    """An offer, then a confirmation with session id 0 as a whole frame."""
    service = "0101 0004 42494f53"
    offer = bytes.fromhex(f"{service} 0102 0001 61 0103 0004 01000000")
    payload = bytes.fromhex(f"{service} 0103 0004 02000000 {tags}")
    header = bytes.fromhex("020000000001 020000000002 8863 11 65 0000")
    frame = header + len(payload).to_bytes(2, "big")
    steps = [(0x07, offer), (2, frame + payload), (1, b"")]
    return b"".join(bytes([step]) + len(data).to_bytes(2, "big") + data for step, data in steps)


DNS_QUESTION = "0000 0000 0161 0162 00 0001 0001"
DNS_ADDRESS = "c00c 0001 0001 0000003c 0004 01020304"

SEEDS = {
    "dns/alias": bytes.fromhex(
        "1234 8180 0001 0002 0000 0000 0161 0162 00 0001 0001"
        "c00c 0005 0001 0000003c 0003 017700  017700 0001 0001 0000003c 0004 01020304"
    ),
    "dns/not_a_response": bytes.fromhex(f"1234 0180 0001 0001 {DNS_QUESTION} {DNS_ADDRESS}"),
    "dns/no_such_name": bytes.fromhex(f"1234 8183 0001 0001 {DNS_QUESTION} {DNS_ADDRESS}"),
    "dns/loopback_first": bytes.fromhex(
        f"1234 8180 0001 0002 {DNS_QUESTION} c00c 0001 0001 0000003c 0004 7f000001 {DNS_ADDRESS}"
    ),
    "http/ok": b"HTTP/1.1 200 OK\r\nServer: lab\r\nContent-Length: 4\r\n\r\nbody",
    "http/lower_case": b"HTTP/1.1 200 OK\r\ncontent-length:4 \r\nCONTENT-LENGTH: 4\r\n\r\nbody",
    "http/two_lengths": b"HTTP/1.1 200 OK\r\nContent-Length: 4\r\nContent-Length: 5\r\n\r\nbody",
    "http/chunked": b"HTTP/1.1 200 OK\r\nContent-Length: 4\r\nTransfer-Encoding: chunked\r\n\r\n"
    b"4\r\nbody\r\n10;name=value\r\n0123456789abcdef\r\n0\r\nExpires: 0\r\n\r\n",
    "http/interim": b"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\n"
    b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
    b"4;" + b"e" * 250 + b"\r\nbody\r\n0\r\nX: " + b"t" * 1000 + b"\r\n\r\n",
    "update_index/two_groups": b"".join(
        b"<version>\t%d\r\n<release-date>\t1/2/2021\r\n<path>\t%s\r\n" % group
        for group in [(1001, b"\\pub\\a.zip"), (1002, b"/pub/b.zip")]
    ),
    "zip/one_member": archive(),
    "zip/oversized": oversized_archive(),
    "zip/understated": understated_archive(),
    "ppp/pap": dial_up("c023", "c023 02 02 0005 00"),
    "ppp/chap": dial_up("c223", "c223 01 07 0007 02 aabb", "c223 03 07 0004"),
    "ppp/haggling": HAGGLING,
    # A peer that gives us the loopback address, which ends the link once it is agreed.
    "ppp/loopback_address": dial_up("c023", "c023 02 02 0005 00", address="7f000001"),
    "ppp/refused": refused_session(""),
    "ppp/refused_for_a_reason": refused_session("0202 0004 66756c6c"),
    # A peer that answers before it asks, then refuses to give us an address, which ends the link.
    "ppp/no_address": session(
        "c021 02 01 0004",
        "c021 01 41 0008 03 04 c023",
        "c023 02 02 0005 00",
        "8021 04 03 000a 03 06 00000000",
    ),
}

for name, contents in SEEDS.items():
    path = Path(sys.argv[1], name)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(contents)
