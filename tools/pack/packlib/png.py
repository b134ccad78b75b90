"""Cutting the empty rows off the top of a PNG, without decoding it."""
import struct
import zlib
from pathlib import Path

SIGNATURE = b"\x89PNG\r\n\x1a\n"
RGBA = 6


def _chunks(data):
    at = len(SIGNATURE)
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def trim_top(path, keep=2):
    """Cuts the fully transparent rows above the first painted one, leaving `keep` of them so that filtering at the
    edge reads the same, and an even number cut, so that halving pairs the same rows. A picture drawn from its
    bottom edge then looks as it did, for less to decode and draw. Returns the rows cut."""
    path = Path(path)
    data = path.read_bytes()
    chunks = list(_chunks(data))
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[0][1])
    if colour != RGBA or depth != 8 or interlace:
        return 0
    raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    stride = 1 + width * 4
    # Below an empty row, a filtered row that is all zero is empty too, whatever its filter.
    empty = 0
    while empty < height and not any(raw[empty * stride + 1:(empty + 1) * stride]):
        empty += 1
    cut = max(0, empty - keep) // 2 * 2
    if cut == 0 or empty == height:
        return 0
    # The first kept row's filter read the cut row above it, all zero, as it reads the missing row above the top.
    header = struct.pack(">IIBBBBB", width, height - cut, depth, colour, 0, 0, interlace)
    out = [SIGNATURE, _chunk(b"IHDR", header)]
    out += [_chunk(kind, body) for kind, body in chunks[1:] if kind not in (b"IDAT", b"IEND")]
    out += [_chunk(b"IDAT", zlib.compress(raw[cut * stride:], 9)), _chunk(b"IEND", b"")]
    path.write_bytes(b"".join(out))
    return cut
