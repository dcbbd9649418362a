#!/usr/bin/env python3
"""Writes the seed corpus of splinepad-fuzz-render (fuzz/corpus-render/).

Each seed is the bytes FuzzedDataProvider in fuzz_render.cpp decodes: the choices are
taken from the end, one byte each, in the order the target asks for them; fuzzed names
and the script from the front. Run from the top folder after changing that decoding.
"""
import hashlib
import pathlib

PATHS = ["script", "hard", "sym", "./script", "dir/../script", "input", "other.png", "sym-other",
         "dangling", "loop", "new.png", "dir", "dir/", ".", "dir/new.png", "missing/x.png",
         "script/x.png", "-", ""]
LISTS = ["exact", "polynomial", "linear", "exact,polynomial,linear", "linear,exact", "exact,exact", "", ",",
         "Exact"]
FLAGS = ["-h", "--help", "-v", "--version", "-hv", "--help-all", "-?", "--bogus", "-x", "---"]
OUTPUT = ["-o", "--output", "-o=", "--output=", "-ho", "-oPATH"]
SLOPES = ["0,0", "1,-2.5", "-1e308,1e308", "1e-320,-0", "0", "a,b", "1,2,3", "inf,0", "", ","]
ENDINGS = [".txt", ".tex", ".csv", ".TeX", "", ".pdf"]


def seed(units, script, input_closed=False, output_closed=False):
    """units: ("path", P) | ("o", spelling, P) | ("report", attached, P) | ("overlays", L)
    | ("flag", F) | ("--",) | ("slopes", S) | ("formula", attached, P, ending)."""
    choices = [len(units)]
    positional_only = False
    for unit in units:
        kind = unit[0]
        if positional_only:
            assert kind == "path"
            choices.append(PATHS.index(unit[1]))
            continue
        if kind == "path":
            choices += [0, PATHS.index(unit[1])]
        elif kind == "o":
            choices += [2, PATHS.index(unit[2]), OUTPUT.index(unit[1])]
        elif kind == "report":
            choices += [4, PATHS.index(unit[2]), 0 if unit[1] else 1]
        elif kind == "overlays":
            choices += [5, LISTS.index(unit[1])]
        elif kind == "flag":
            choices += [6, FLAGS.index(unit[1])]
        elif kind == "--":
            choices += [7]
            positional_only = True
        elif kind == "slopes":
            choices += [8, SLOPES.index(unit[1])]
        elif kind == "formula":
            choices += [9, PATHS.index(unit[2]), ENDINGS.index(unit[3]), 0 if unit[1] else 1]
    choices += [int(input_closed), int(output_closed)]
    return script + bytes(reversed(choices))


def main():
    top = pathlib.Path(__file__).resolve().parent.parent
    example = (top / "docs/example.script").read_bytes()
    division = (top / "tests/data/division-by-zero.script").read_bytes()
    seeds = [
        seed([("path", "script"), ("o", "-o", "new.png")], example),
        seed([("path", "sym"), ("o", "--output=", "dir/new.png"), ("overlays", "exact,polynomial,linear"),
              ("report", False, "other.png")], example),
        seed([("path", "-"), ("o", "-o", "-")], division),
        seed([("o", "-o", "-"), ("report", True, "-")], example),
        seed([("path", "script"), ("o", "-o", "sym")], example),
        seed([("path", "./script"), ("o", "-oPATH", "hard")], example),
        seed([("path", "input"), ("o", "--output", "script"), ("report", True, "sym-other")], example),
        seed([("path", "script"), ("o", "-o", "dangling")], example),
        seed([("path", "script"), ("o", "-o", "loop")], example),
        seed([("path", "script"), ("o", "-o", "missing/x.png")], example),
        seed([("path", "script"), ("o", "-o=", "dir")], example),
        seed([("path", "script"), ("o", "-o", "new.png"), ("report", True, "script/x.png")], example),
        seed([("path", "dir/../script"), ("o", "-o", "new.png"), ("overlays", "exact,exact")], example),
        seed([("flag", "-h")], example),
        seed([("flag", "--version"), ("o", "-o", "new.png")], example),
        seed([("o", "-ho", "new.png")], example),
        seed([("path", "-"), ("o", "-o", "new.png")], example, input_closed=True),
        seed([("o", "-o", "-")], example, output_closed=True),
        seed([("o", "-o", "new.png"), ("--",), ("path", "sym-other")], example),
        seed([("o", "-o", "new.png"), ("--",), ("path", "-"), ("path", "script")], example),
        seed([("path", "script"), ("o", "-o", "")], example),
        seed([("path", "script"), ("o", "-o", "new.png"), ("flag", "--bogus")], example),
        seed([("path", "script"), ("o", "-o", "new.png")], b"click 1 2\nbogus 3\n"),
        seed([("path", "script"), ("o", "-o", "new.png"), ("overlays", "exact,polynomial,linear"),
              ("slopes", "1,-2.5"), ("formula", True, "new.png", ".tex")], example),
        seed([("o", "-o", "-"), ("report", True, "-"), ("formula", False, "-", "")], example),
        seed([("path", "script"), ("o", "-o", "new.png"), ("formula", True, "other.png", ".csv"),
              ("slopes", "a,b")], example),
        seed([("path", "-"), ("o", "-o", "new.png"), ("formula", True, "dir/new.png", ".txt")], division),
        seed([("path", "script"), ("o", "-o", "new.png"), ("formula", True, "script", "")], b"click 1 2\n"),
    ]
    folder = top / "fuzz/corpus-render"
    folder.mkdir(exist_ok=True)
    for data in seeds:
        (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)


if __name__ == "__main__":
    main()
