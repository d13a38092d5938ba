#!/usr/bin/env python3
"""Draws the program's icon (16 to 64 pixels, 32-bit) into shell/win/pelvane.ico."""
import struct, sys

def draw(size):
    px = []
    for y in range(size):
        row = []
        for x in range(size):
            m = size // 16  # margin unit
            inside = m <= x < size - m and m <= y < size - m
            if not inside:
                row.append((0, 0, 0, 0))
                continue
            # A 2x2 grid of tiles on a teal plate: the launcher panel.
            c = (0x2E, 0x7D, 0x8C, 255)
            cell = (size - 2 * m) // 2
            gx, gy = (x - m) % cell, (y - m) % cell
            if 2 * m <= gx < cell - m and 2 * m <= gy < cell - m:
                c = (0xF2, 0xF0, 0xE6, 255)
            row.append(c)
        px.append(row)
    return px

def bmp(size):
    px = draw(size)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    data = b''.join(bytes((b, g, r, a)) for row in reversed(px) for (r, g, b, a) in row)
    mask_row = ((size + 31) // 32) * 4
    mask = b'\0' * (mask_row * size)
    return header + data + mask

# Every size the shell asks for from 100 to 200 percent, drawn for that size.
sizes = (32, 16, 20, 24, 40, 48, 64)
images = [bmp(s) for s in sizes]
out = struct.pack('<HHH', 0, 1, len(images))
offset = 6 + 16 * len(images)
for size, img in zip(sizes, images):
    out += struct.pack('<BBBBHHII', size, size, 0, 0, 1, 32, len(img), offset)
    offset += len(img)
out += b''.join(images)
open(sys.argv[1] if len(sys.argv) > 1 else 'shell/win/pelvane.ico', 'wb').write(out)
