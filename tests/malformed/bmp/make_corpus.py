#!/usr/bin/env python3
"""Writes the damaged BMP files of this folder, each of which the reader must refuse with
EInvalidGraphic, and a few sound ones into fuzz/corpus/bmp as seeds for the fuzzer.

Run from anywhere: python3 tests/malformed/bmp/make_corpus.py
"""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
SEEDS = os.path.join(HERE, "..", "..", "..", "fuzz", "corpus", "bmp")


def stride(width, bpp):
    return ((width * bpp + 31) // 32) * 4


def bmp(width=4, height=3, bpp=8, compression=0, clr_used=None, palette=None, header_size=40,
        offset=None, file_size=None, size_image=None, magic=b"BM", masks=None, pixels=None):
    """A BMP with a 40-byte (or larger) header; every field can be forced to a wrong value."""
    if palette is None:
        palette = [(i * 37) & 0xFFFFFF for i in range(1 << bpp)] if bpp <= 8 else []
    if clr_used is None:
        clr_used = len(palette) if bpp <= 8 else 0
    rows = stride(width, bpp) * abs(height)
    if pixels is None:
        pixels = bytes((i * 7) & 0xFF for i in range(rows))
    if size_image is None:
        size_image = rows if 0 <= rows < 1 << 32 else 0
    header = struct.pack("<IiiHHIIiiII", header_size, width, height, 1, bpp, compression, size_image,
                         2835, 2835, clr_used, 0)
    extra = b"".join(struct.pack("<I", m) for m in masks) if masks else b""
    if header_size > 40:
        # The larger headers carry the masks themselves, right behind the first 40 bytes.
        header += (extra + bytes(header_size))[:header_size - 40]
        extra = b""
    table = b"".join(struct.pack("<BBBB", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, 0) for c in palette)
    if offset is None:
        offset = 14 + len(header) + len(extra) + len(table)
    body = header + extra + table
    gap = bytes(max(0, offset - 14 - len(body)))
    total = 14 + len(body) + len(gap) + len(pixels)
    if file_size is None:
        file_size = total
    return magic + struct.pack("<IHHI", file_size, 0, 0, offset) + body + gap + pixels


def core_bmp(width=4, height=3, bpp=8):
    palette = b"".join(bytes((i, i, i)) for i in range(1 << bpp)) if bpp <= 8 else b""
    header = struct.pack("<IHHHH", 12, width, height, 1, bpp)
    pixels = bytes(stride(width, bpp) * height)
    offset = 14 + len(header) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + header + palette + pixels


def malformed():
    good = bmp()
    yield "empty", b""
    yield "truncated_file_header", good[:9]
    yield "truncated_info_header", good[:30]
    yield "bad_magic", b"MB" + good[2:]
    yield "png_signature", b"\x89PNG\r\n\x1a\n" + good[8:]
    yield "header_size_zero", bmp(header_size=40)[:14] + struct.pack("<I", 0) + good[18:]
    yield "header_size_huge", good[:14] + struct.pack("<I", 0xFFFFFFF0) + good[18:]
    yield "offset_inside_headers", bmp(offset=20)[:14] + good[14:]
    yield "offset_zero", good[:10] + struct.pack("<I", 0) + good[14:]
    yield "offset_past_end", good[:10] + struct.pack("<I", 0x7FFFFFF0) + good[14:]
    yield "huge_dimensions", bmp(width=100000, height=100000, pixels=b"")
    # Four alpha bit-field masks behind a 54-byte header: the last one runs past the file's end
    # (found by the fuzzer; the reader once read past the buffer here).
    yield "alpha_masks_past_header", bmp(width=2, height=-2, bpp=32, compression=6, header_size=54,
                                         masks=[0xFF0000, 0xFF00, 0xFF, 0xFF000000])[:69]
    yield "huge_pixel_count", bmp(width=32768, height=-32768, bpp=24, pixels=b"")
    yield "side_too_long", bmp(width=40000, height=1, bpp=1, pixels=b"")
    yield "zero_width", bmp(width=0, pixels=b"")
    yield "negative_width", bmp(width=-5, pixels=b"")
    yield "zero_height", bmp(height=0)
    yield "min_height", bmp(height=-0x80000000, pixels=b"")
    yield "colour_table_overrun", bmp(offset=14 + 40 + 16)
    yield "colour_table_past_end", good[:14 + 40 + 100]
    yield "clrused_too_large", bmp(bpp=4, clr_used=17, palette=list(range(17)))
    yield "clrused_huge", bmp(bpp=8, clr_used=0xFFFFFFFF, palette=[])
    yield "file_size_too_small", bmp(file_size=20)
    yield "file_size_past_end", bmp(file_size=0x7FFFFFFF)
    yield "pixel_data_truncated", good[:-5]
    yield "pixel_data_missing", bmp(pixels=b"")
    yield "image_size_too_small", bmp(size_image=4)
    yield "bit_depth_7", bmp(bpp=7, palette=[0, 1])
    yield "bit_depth_zero", bmp(bpp=0, palette=[0])
    yield "core_bit_depth_32", core_bmp(bpp=8)[:24] + struct.pack("<H", 32) + core_bmp(bpp=8)[26:]
    yield "core_zero_width", core_bmp(width=0)
    yield "rle8", bmp(compression=1)
    yield "rle4", bmp(bpp=4, compression=2)
    yield "jpeg", bmp(bpp=24, compression=4)
    yield "unknown_compression", bmp(compression=99)
    yield "bitfields_on_8bpp", bmp(compression=3, masks=[0xE0, 0x1C, 0x03])
    yield "bitfields_truncated_masks", bmp(bpp=32, compression=3)[:14 + 40 + 4]
    yield "bitfields_noncontiguous_mask", bmp(bpp=16, compression=3, masks=[0xF00F, 0x07E0, 0x001F])
    yield "v5_truncated", bmp(bpp=24, header_size=124)[:14 + 80]


def seeds():
    yield "pal1_bottom_up", bmp(width=9, height=5, bpp=1, palette=[0, 0xFFFFFF])
    yield "pal4_top_down", bmp(width=5, height=-3, bpp=4, clr_used=6, palette=list(range(6)))
    yield "pal8", bmp()
    yield "rgb24", bmp(width=3, height=2, bpp=24)
    yield "rgb32", bmp(width=2, height=2, bpp=32)
    yield "rgb565", bmp(width=3, height=2, bpp=16, compression=3, masks=[0xF800, 0x07E0, 0x001F])
    yield "v5_argb", bmp(width=2, height=-2, bpp=32, compression=3, header_size=124,
                        masks=[0xFF0000, 0xFF00, 0xFF, 0xFF000000])
    yield "core8", core_bmp()


def write_all(folder, files):
    os.makedirs(folder, exist_ok=True)
    for name, data in files:
        with open(os.path.join(folder, name + ".bmp"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    write_all(HERE, malformed())
    write_all(SEEDS, seeds())
