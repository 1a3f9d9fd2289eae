#!/usr/bin/env python3
"""Writes the sound check fuzzer's seeds into seeds/: small WAVE files,
plain and odd. Run it again after changing the list."""
import math
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))


def fmt(tag=1, ch=1, rate=8000, bits=16, extra=b''):
    align = ch * bits // 8
    body = struct.pack('<HHIIHH', tag, ch, rate, rate * align, align, bits) + extra
    return b'fmt ' + struct.pack('<I', len(body)) + body


def tone(n, bits=16, ch=1):
    out = b''
    for i in range(n):
        v = math.sin(i * 2 * math.pi * 440 / 8000)
        for _ in range(ch):
            if bits == 8:
                out += struct.pack('<B', int(128 + 100 * v))
            elif bits == 16:
                out += struct.pack('<h', int(20000 * v))
            elif bits == 24:
                out += struct.pack('<i', int(4000000 * v))[:3]
            else:
                out += struct.pack('<i', int(1000000000 * v))
    return out


def chunk(cid, body, size=None):
    return cid + struct.pack('<I', len(body) if size is None else size) + body


def riff(parts):
    return b'RIFF' + struct.pack('<I', len(parts) + 4) + b'WAVE' + parts


seeds = {
    'plain': riff(fmt() + chunk(b'data', tone(40))),
    'eight_bit': riff(fmt(bits=8) + chunk(b'data', tone(40, 8))),
    'twentyfour_bit': riff(fmt(bits=24) + chunk(b'data', tone(40, 24))),
    'thirtytwo_bit_stereo': riff(fmt(bits=32, ch=2) + chunk(b'data', tone(20, 32, 2))),
    'list_first': riff(chunk(b'LIST', b'INFOISFT\x06\x00\x00\x00Tool\x00\x00') + fmt() + chunk(b'data', tone(40))),
    'empty_data': riff(fmt() + chunk(b'data', b'')),
    'cut': riff(fmt() + chunk(b'data', tone(40), 32000)),
    'float': riff(fmt(tag=3, bits=32) + chunk(b'data', tone(20, 32))),
    'extensible': riff(fmt(tag=0xFFFE, extra=struct.pack('<HHI', 22, 16, 4) + b'\x01\x00' + bytes(14))
                       + chunk(b'data', tone(40))),
    'eight_hertz': riff(fmt(rate=8) + chunk(b'data', tone(40))),
    'silence': riff(fmt() + chunk(b'data', bytes(80))),
}
os.makedirs(os.path.join(here, 'seeds'), exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(here, 'seeds', name + '.wav'), 'wb') as f:
        f.write(data)
