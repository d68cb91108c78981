#!/usr/bin/env python3
"""Checks that the translation files are in step with the sources.

    tools/checks/translations.py LUPDATE [SOURCE_DIR]

1. Every text of a stored layout (.ui) is marked for translation: only font faces
   and resource names may carry notr="true".
2. No string literal of the programs' sources holding French (a letter with an
   accent, French quotes) is left outside tr(), translate() or QT_TRANSLATE_NOOP().
3. Each i18n/orvik_<code>.ts is what lupdate makes of it from today's sources: no
   text missing, none left over (locations aside, which move with every edit).
4. A language declared complete (ORVIK_COMPLETE_LANGUAGES in i18n/languages.cmake)
   has no text unfinished, vanished or obsolete.

Each fault is one line naming the file; the status is 1 if there is any. The cure
for 3 is `cmake --build build --target update_translations`.
"""

import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

UNTRANSLATED_PROPERTIES = {"fontFace", "glyphResource"}
FRENCH = re.compile(r"[àâçéèêëîïôûùüÿœæÀÂÇÉÈÊËÎÏÔÛÙÜŸŒÆ«»]")
MARKERS = ("tr", "translate", "QT_TRANSLATE_NOOP", "QT_TR_NOOP", "QT_TRANSLATE_NOOP3")


def cmake_list(text, name):
    match = re.search(r"set\(\s*" + name + r"\s+([^)]*)\)", text)
    if not match:
        return []
    words = re.sub(r"#[^\n]*", "", match.group(1)).split()
    return [w.replace("${CMAKE_CURRENT_LIST_DIR}/", "") for w in words]


def check_layouts(root, folders, faults):
    for folder in folders:
        for ui in sorted((root / folder).rglob("*.ui")):
            tree = ET.parse(ui)
            for prop in tree.iter("property"):
                string = prop.find("string")
                if string is None or string.get("notr") != "true":
                    continue
                if prop.get("name") not in UNTRANSLATED_PROPERTIES:
                    faults.append(f"{ui.relative_to(root)}: the text of {prop.get('name')} "
                                  f"\"{string.text}\" is not marked for translation "
                                  f"(notr=\"true\")")


def literals(source):
    """The string literals as (offset, text), and the source with every comment and
    literal's contents blanked, for reading the code around them."""
    found = []
    code = list(source)
    at, size = 0, len(source)

    def blank(start, end):
        for k in range(start, min(end, size)):
            if code[k] != "\n":
                code[k] = " "

    while at < size:
        c = source[at]
        if source.startswith("//", at):
            end = source.find("\n", at)
            end = size if end < 0 else end
            blank(at, end)
            at = end
        elif source.startswith("/*", at):
            end = source.find("*/", at + 2)
            end = size if end < 0 else end + 2
            blank(at, end)
            at = end
        elif c in "'\"":
            start = at
            at += 1
            while at < size and source[at] != c:
                at += 2 if source[at] == "\\" else 1
            at += 1
            blank(start + 1, at - 1)
            if c == '"':
                found.append((start, source[start + 1:at - 1]))
        else:
            at += 1
    return found, "".join(code)


def enclosing_call(source, offset):
    """The name of the call whose parentheses hold `offset`, or ''."""
    depth = 0
    at = offset - 1
    while at >= 0:
        c = source[at]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                match = re.search(r"([A-Za-z_][A-Za-z_0-9]*)\s*$", source[:at])
                return match.group(1) if match else ""
            depth -= 1
        elif c in ";{}" and depth == 0:
            return ""
        at -= 1
    return ""


def check_sources(root, folders, faults):
    for folder in folders:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h") or not path.is_file():
                continue
            source = path.read_text(encoding="utf-8")
            found, code = literals(source)
            for offset, text in found:
                if FRENCH.search(text) and enclosing_call(code, offset) not in MARKERS:
                    line = source.count("\n", 0, offset) + 1
                    faults.append(f"{path.relative_to(root)}:{line}: \"{text}\" is shown "
                                  f"untranslated (mark it with tr() or QT_TRANSLATE_NOOP())")


def without_locations(text):
    return "".join(line for line in text.splitlines(keepends=True) if "<location" not in line)


def check_in_step(root, lupdate, folders, ts_files, faults):
    with tempfile.TemporaryDirectory() as temp:
        for ts in ts_files:
            copy = pathlib.Path(temp) / ts.name
            shutil.copyfile(ts, copy)
            run = subprocess.run([lupdate, "-silent", "-extensions", "cpp,h,ui", "-no-obsolete",
                                  "-locations", "none", *[str(root / f) for f in folders],
                                  "-ts", str(copy)], capture_output=True, text=True)
            if run.returncode != 0:
                faults.append(f"{ts.relative_to(root)}: lupdate failed: {run.stderr.strip()}")
                continue
            if copy.read_text(encoding="utf-8") != without_locations(ts.read_text(encoding="utf-8")):
                faults.append(f"{ts.relative_to(root)}: not in step with the sources; run "
                              f"cmake --build build --target update_translations")


def check_complete(root, ts, faults):
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing") or not (
                    translation.text or message.get("numerus") == "yes"):
                faults.append(f"{ts.relative_to(root)}: {name}: \"{message.findtext('source')}\" "
                              f"is {kind or 'empty'} in a language declared complete")


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    lupdate = sys.argv[1]
    root = pathlib.Path(sys.argv[2] if len(sys.argv) == 3 else ".").resolve()
    settings = (root / "i18n" / "languages.cmake").read_text(encoding="utf-8")
    folders = cmake_list(settings, "ORVIK_TRANSLATED_FOLDERS")
    ts_files = [root / "i18n" / f for f in
                (pathlib.Path(p).name for p in cmake_list(settings, "ORVIK_TS_FILES"))]
    complete = cmake_list(settings, "ORVIK_COMPLETE_LANGUAGES")

    faults = []
    check_layouts(root, folders, faults)
    check_sources(root, folders, faults)
    check_in_step(root, lupdate, folders, ts_files, faults)
    for ts in ts_files:
        if ts.stem.split("_", 1)[1] in complete:
            check_complete(root, ts, faults)
    for code in complete:
        if root / "i18n" / f"orvik_{code}.ts" not in ts_files:
            faults.append(f"i18n/languages.cmake: {code} is declared complete but has no "
                          f"orvik_{code}.ts among the translations")
    for fault in faults:
        print(fault)
    if not faults:
        print(f"translations in step: {', '.join(t.name for t in ts_files)} "
              f"(complete: {', '.join(complete)})")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
