#!/usr/bin/env python3
"""Writes the small seeds of the skin package and skin description fuzz targets.

Each seed is one short description of one kind (the form and its caption objects, one control
type, a popup, hint or layer frame, the skin colours) with one small picture. Small seeds keep a
fuzz run at thousands of inputs a second, so a short run still reaches the readers' depth; whole
sample skins belong to long campaigns (fuzz/corpus-large, see docs/fuzzing.md).

    python3 fuzz/corpus/make_seeds.py      (rewrites fuzz/corpus/skin_package and skin_description)
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

CONTROLS = ["panel", "expanel", "menubutton", "button", "checkradio", "gauge", "splitter", "trackbar",
            "label", "stdlabel", "updown", "grid", "tab", "mainmenubar", "controlbar", "appmenu", "memo",
            "edit", "checklistbox", "listbox", "combobox", "scrollbar", "spinedit", "scrollbox",
            "treeview", "bevel", "slider", "listview", "richedit"]
OBJECTS = ["menuitem", "mainmenubaritem", "stdbutton", "mainmenubarbutton", "button", "caption", "animate",
           "userobject"]


def bmp(width, height):
    """A 24-bit bottom-up BMP with a small pattern."""
    stride = (width * 3 + 3) & ~3
    rows = bytearray()
    for y in range(height):
        row = bytearray()
        for x in range(width):
            row += bytes(((x * 40) & 255, (y * 40) & 255, ((x + y) * 20) & 255))
        rows += row + bytes(stride - len(row))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    return header + info + bytes(rows)


HEAD = """[VERSION]
ver=1
skinname=Seed
[PICTURES]
picture=main.bmp
activepicturescount=1
0=a.bmp
[FORMINFO]
lefttoppoint=2,4
righttoppoint=6,4
leftbottompoint=2,6
rightbottompoint=6,6
clientrect=1,3,7,7
"""

# Fields shared by the control kinds: a piece of the picture, its corners, colours and a font.
CONTROL_FIELDS = """pictureindex=0
skinrect=0,0,8,8
activeskinrect=0,0,8,8
lefttoppoint=1,1
righttoppoint=7,1
leftbottompoint=1,7
rightbottompoint=7,7
clientrect=1,1,7,7
fontcolor=255
fontstyle=fsbold
stretchtype=sthorz
"""

OBJECT_FIELDS = """activepictureindex=0
skinrect=4,0,8,4
activeskinrect=0,0,4,4
downrect=4,4,8,8
hint=Close
command=cmclose
"""


def descriptions():
    yield "form", HEAD + "stretchtype=stvert\ninactiveeffect=iedarkness\nmaskrectarea=0,0,8,8\n"
    for kind in OBJECTS:
        yield f"object_{kind}", HEAD + f"[SKINOBJECTS]\ncount=1\n0=o:{kind}\n[o]\n" + OBJECT_FIELDS
    for kind in CONTROLS:
        yield f"control_{kind}", HEAD + f"[SKINCONTROLS]\ncount=1\n0=c:{kind}\n[c]\n" + CONTROL_FIELDS
    yield "popup", HEAD + "[POPUPWINDOW]\n" + CONTROL_FIELDS
    yield "hint", HEAD + "[HINTWINDOW]\n" + CONTROL_FIELDS
    yield "layerframe", HEAD + """[LAYERFRAME]
pictureindex=0
maskpictureindex=0
lefttoppoint=2,2
righttoppoint=6,2
leftbottompoint=2,6
rightbottompoint=6,6
clientrect=2,2,6,6
borderrect=1,1,7,7
captionrect=2,1,6,2
fullborder=1
fullstretch=1
"""
    yield "colors", HEAD + "[SKINCOLORS]\ncbtnface=12632256\ncwindow=16777215\n"


def package(description):
    """A version 3 body: main picture, no inactive picture, no mask, one active picture."""
    body = struct.pack("<i", 3)
    body += b"\0" + bmp(8, 8)  # main
    body += b"\1"  # inactive: absent
    body += b"\1"  # mask: absent
    body += struct.pack("<i", 1) + bmp(8, 8)
    body += description.replace("\n", "\r\n").encode("cp1252")
    return zlib.compress(body, 9)


def main():
    packages = os.path.join(HERE, "skin_package")
    texts = os.path.join(HERE, "skin_description")
    for folder in (packages, texts):
        os.makedirs(folder, exist_ok=True)
    for name, text in descriptions():
        with open(os.path.join(packages, name + ".zlib"), "wb") as f:
            f.write(package(text))
        with open(os.path.join(texts, name + ".ini"), "wb") as f:
            f.write(text.replace("\n", "\r\n").encode("cp1252"))


if __name__ == "__main__":
    main()
