#!/usr/bin/env python3
"""Checks the translations in po/ and compiles them into a C++ table for texts::tr().

    translations.py --template po/splinepad.pot [--complete] [--output FILE.cpp] LL.po...

Each LL.po (LL: the language's code, de, pt_BR, zh_CN) must pass `msgfmt --check` and
the checks of our own below, against the English of the template (which the native
build keeps current from the catalog):

- every named placeholder of the English, {name}, is in the translation, and no other
  (a plural form may leave out {n} only in its first form, as English "one point" does);
- a label with a mnemonic ("&Open...") keeps exactly one, and a text without none;
- the HTML tags of the English (the Details window's <sub>, <b>...) are all kept;
- the header's Language is the file's code.

A translation that is missing, empty, fuzzy or made for another English (the template
changed since) is left out, and tr() gives the English; with --complete each of those is
an error too. Faults are printed one a line, "FILE:LINE: what", and the exit status is 1.

The output defines texts::detail::translations() (texts/translation.h): for each
language in the order of its code, its plural rule (the header's Plural-Forms, a C
expression in n), the translated forms of each catalog entry (msgctxt its identifier)
and the texts of the other contexts (an example's "examples/runge.example:title").
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

PLACEHOLDER = re.compile(r"\{([A-Za-z][A-Za-z0-9]*)\}")
# "&&" is a literal ampersand in a Qt label and "&nbsp;" an HTML entity; any other "&"
# marks the next character as the mnemonic.
MNEMONIC = re.compile(r"&&|&(?:[A-Za-z]+|#[0-9]+);|&(?=\S)")
TAG = re.compile(r"</?[A-Za-z][A-Za-z0-9]*\b[^<>]*>")
# What a plural rule may hold: C's arithmetic, comparisons and ?: over n and numbers.
PLURAL_RULE = re.compile(r"nplurals\s*=\s*([0-9]+)\s*;\s*plural\s*=\s*([n0-9\s()?:<>=!&|%+*/-]+?)\s*;?\s*$")
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}


class Fault(Exception):
    pass


class Entry:
    def __init__(self, line):
        self.line = line
        self.flags = set()
        self.context = None
        self.msgid = None
        self.plural = None
        self.msgstr = {}  # form index -> text; a singular entry's msgstr is form 0
        self.obsolete = False


def unquote(text, where):
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise Fault(f"{where}: expected a quoted string")
    out, i, body = [], 0, text[1:-1]
    while i < len(body):
        c = body[i]
        if c == "\\":
            i += 1
            if i >= len(body) or body[i] not in ESCAPES:
                raise Fault(f"{where}: unknown escape")
            out.append(ESCAPES[body[i]])
        elif c == '"':
            raise Fault(f"{where}: unescaped quote")
        else:
            out.append(c)
        i += 1
    return "".join(out)


def parse(path):
    """The entries of a PO file (obsolete ones left out), the header (msgid "") included."""
    entries, entry, key = [], None, None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")

    def begin(number):
        nonlocal entry
        entry = Entry(number)
        entries.append(entry)

    for number, raw in enumerate(lines, 1):
        where = f"{path}:{number}"
        line = raw.strip()
        obsolete = line.startswith("#~")
        if obsolete:
            line = line[2:].strip()
        elif line.startswith("#"):
            if line.startswith("#,"):
                if entry is None or entry.context is not None or entry.msgid is not None:
                    begin(number)
                entry.flags |= {flag.strip() for flag in line[2:].split(",")}
            continue
        if not line:
            key = None
            continue
        if line.startswith('"'):
            if key is None:
                raise Fault(f"{where}: a string continued outside an entry")
            store(entry, key, load(entry, key) + unquote(line, where))
            continue
        keyword, _, rest = line.partition(" ")
        if keyword == "msgctxt":
            if entry is None or entry.context is not None or entry.msgid is not None:
                begin(number)
        elif keyword == "msgid":
            if entry is None or entry.msgid is not None:
                begin(number)
        elif entry is None or entry.msgid is None:
            raise Fault(f"{where}: {keyword} before its msgid")
        plural = re.fullmatch(r"msgstr\[([0-9]+)\]", keyword)
        if plural:
            key = int(plural.group(1))
        elif keyword in ("msgctxt", "msgid", "msgid_plural", "msgstr"):
            key = 0 if keyword == "msgstr" else keyword
        else:
            raise Fault(f"{where}: unknown keyword {keyword}")
        entry.obsolete = entry.obsolete or obsolete
        store(entry, key, unquote(rest.strip(), where))
    return [e for e in entries if not e.obsolete]


# An entry's field by its keyword, or its msgstr form by its index.
FIELDS = {"msgctxt": "context", "msgid": "msgid", "msgid_plural": "plural"}


def load(entry, key):
    return entry.msgstr[key] if isinstance(key, int) else getattr(entry, FIELDS[key])


def store(entry, key, value):
    if isinstance(key, int):
        entry.msgstr[key] = value
    else:
        setattr(entry, FIELDS[key], value)


def header_fields(entries, path):
    header = next((e for e in entries if e.msgid == "" and e.context is None), None)
    if header is None:
        raise Fault(f"{path}: no header")
    fields = {}
    for line in header.msgstr.get(0, "").split("\n"):
        name, colon, value = line.partition(":")
        if colon:
            fields[name.strip()] = value.strip()
    return fields


def mnemonics(text):
    return sum(1 for m in MNEMONIC.finditer(text) if m.group(0) == "&")


def placeholders(text):
    return set(PLACEHOLDER.findall(text))


def check_entry(entry, english, path, nplurals):
    """The format faults of one translated entry (whose forms are all filled)."""
    faults = []
    where = f"{path}:{entry.line}: {entry.context}"
    one, other = english
    names = placeholders(one) | placeholders(other or "")
    forms = [entry.msgstr[i] for i in sorted(entry.msgstr)]
    for index, form in enumerate(forms):
        label = f"{where} (form {index})" if other is not None else where
        found = placeholders(form)
        needed = set(names)
        if other is not None and index == 0 and nplurals > 1:
            needed.discard("n")
        for name in sorted(needed - found):
            faults.append(f"{label}: {{{name}}} is missing")
        for name in sorted(found - names):
            faults.append(f"{label}: {{{name}}} is not in the English")
        wanted = mnemonics(one)
        if mnemonics(form) != wanted:
            faults.append(f"{label}: {mnemonics(form)} mnemonics (\"&\"), the English has {wanted}")
        if sorted(TAG.findall(form)) != sorted(TAG.findall(one)) and other is None:
            faults.append(f"{label}: HTML tags {sorted(TAG.findall(form))}, the English has {sorted(TAG.findall(one))}")
    return faults


def msgfmt_check(path):
    msgfmt = shutil.which("msgfmt")
    if msgfmt is None:
        return [f"{path}: msgfmt not found (Debian's gettext)"]
    run = subprocess.run([msgfmt, "--check", "-o", os.devnull, path], capture_output=True, text=True)
    if run.returncode == 0:
        return []
    return [line for line in run.stderr.splitlines() if line.strip()] or [f"{path}: msgfmt --check failed"]


def check_file(path, template, complete):
    """(faults, language): language is (code, nplurals, rule, {context: forms})."""
    code = os.path.splitext(os.path.basename(path))[0]
    faults = msgfmt_check(path)
    try:
        entries = parse(path)
        fields = header_fields(entries, path)
    except Fault as fault:
        return faults + [str(fault)], None
    if fields.get("Language") != code:
        faults.append(f"{path}: the header's Language is \"{fields.get('Language', '')}\", not {code}")
    rule = PLURAL_RULE.match(fields.get("Plural-Forms", ""))
    if not rule:
        faults.append(f"{path}: no Plural-Forms of the form nplurals=N; plural=EXPRESSION in n")
        return faults, None
    nplurals, expression = int(rule.group(1)), rule.group(2).strip()
    translated, seen = {}, set()
    for entry in entries:
        if entry.msgid == "" and entry.context is None:
            continue
        where = f"{path}:{entry.line}: {entry.context}"
        if entry.context not in template:
            if complete:
                faults.append(f"{where}: not in the template (msgmerge it)")
            continue
        seen.add(entry.context)
        english = template[entry.context]
        forms = [entry.msgstr.get(i, "") for i in range(nplurals if english[1] is not None else 1)]
        if (entry.msgid, entry.plural) != english:
            if complete:
                faults.append(f"{where}: translates another English than the template's (msgmerge it)")
            continue
        if "fuzzy" in entry.flags or not all(forms):
            if complete:
                faults.append(f"{where}: {'fuzzy' if 'fuzzy' in entry.flags else 'not translated'}")
            continue
        entry_faults = check_entry(entry, english, path, nplurals)
        faults += entry_faults
        if not entry_faults:
            translated[entry.context] = forms
    if complete:
        for context in template:
            if context not in seen:
                faults.append(f"{path}: {context} is missing")
    return faults, (code, nplurals, expression, translated)


def read_template(path):
    template = {}
    for entry in parse(path):
        if entry.msgid == "" and entry.context is None:
            continue
        if entry.context is None:
            raise Fault(f"{path}:{entry.line}: an entry without msgctxt")
        template[entry.context] = (entry.msgid, entry.plural)
    return template


def cxx(text):
    out = []
    for c in text:
        if c in '\\"':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif ord(c) < 0x20 or c == "?":  # "?" so that no trigraph is ever spelled
            out.append(f"\\{ord(c):03o}")
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


# A context that names a catalog entry (texts::Id); any other (an example's
# "examples/runge.example:title") is a text of its own, looked up by its context.
IDENTIFIER = re.compile(r"[A-Za-z][A-Za-z0-9]*")


def write_table(output, template, languages):
    order = list(template)
    lines = [
        "// Generated by po/translations.py from po/*.po: do not edit.",
        '#include "texts/translation.h"',
        "",
        "namespace texts::detail {",
        "namespace {",
        "",
    ]
    rows = []
    for code, nplurals, expression, translated in languages:
        name = code.replace("@", "_")
        forms, entries, texts = [], [], []
        for context in order:
            if context in translated and IDENTIFIER.fullmatch(context):
                entries.append(f"    {{Id::{context}, {len(forms)}, {len(translated[context])}}},")
                forms += translated[context]
        for context in sorted(c for c in order if c in translated and not IDENTIFIER.fullmatch(c)):
            texts.append(f"    {{{cxx(context)}, {len(forms)}}},")
            forms += translated[context][:1]
        lines.append(f"std::size_t plural_{name}([[maybe_unused]] std::int64_t n)")
        lines.append("{")
        lines.append(f"    return std::size_t({expression});")
        lines.append("}")
        lines.append("")
        spans = []
        for kind, items, row in (("forms", forms, None), ("entries", entries, "TranslatedEntry"), ("texts", texts, "TranslatedText")):
            if not items:
                spans.append("{}")
                continue
            spans.append(f"{kind}_{name}")
            if kind == "forms":
                lines.append(f"constexpr std::string_view forms_{name}[] = {{")
                lines += [f"    {cxx(form)}," for form in items]
            else:
                lines.append(f"constexpr {row} {kind}_{name}[] = {{")
                lines += items
            lines.append("};")
        rows.append(f"    {{{cxx(code)}, {nplurals}, plural_{name}, {', '.join(spans)}}},")
        lines.append("")
    lines.append("} // namespace")
    lines.append("")
    if rows:
        lines.append("const Translation Translations[] = {")
        lines += rows
        lines.append("};")
        lines.append("")
        lines.append("std::span<const Translation> translations()")
        lines.append("{")
        lines.append("    return Translations;")
        lines.append("}")
    else:
        lines.append("std::span<const Translation> translations()")
        lines.append("{")
        lines.append("    return {};")
        lines.append("}")
    lines.append("")
    lines.append("} // namespace texts::detail")
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--template", required=True)
    parser.add_argument("--complete", action="store_true", help="a missing or stale translation is an error")
    parser.add_argument("--output", help="the C++ source of the table")
    parser.add_argument("po", nargs="*")
    args = parser.parse_args()
    try:
        template = read_template(args.template)
    except Fault as fault:
        print(fault, file=sys.stderr)
        return 1
    faults, languages = [], []
    for path in sorted(args.po, key=os.path.basename):
        file_faults, language = check_file(path, template, args.complete)
        faults += file_faults
        if language:
            languages.append(language)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    if args.output:
        write_table(args.output, template, languages)
    return 0


if __name__ == "__main__":
    sys.exit(main())
