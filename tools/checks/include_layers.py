#!/usr/bin/env python3
"""Checks that each group of a layered library includes only itself and the groups
below it.

    tools/checks/include_layers.py FOLDER    (platform, for one)

The groups and their order are read from FOLDER/README.md: the first fenced block
after its heading "Layers" holds one group a line, the highest first, its name the
line's first word. A group's files are FOLDER/include/<library>/<group>/ (its
public headers, included as "<library>/<group>/name.h") and FOLDER/src/<group>/
(its sources and private headers, included as "<group>/name.h" or, from the same
folder, as "name.h"). Only quoted includes count; Qt's and the system's are left
out.

Prints each include that reaches up, or that names a file of no group, and each
file that lies in no group's folder; the status is 1 if there is any.
"""

import pathlib
import re
import sys

SUFFIXES = (".h", ".cpp", ".cpp.in")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
# Files of the library's folder that are not code of any group.
NOT_CODE = ("CMakeLists.txt", "README.md")


def layers(readme):
    """The groups named in the README's "Layers" block, lowest first."""
    lines = readme.read_text(encoding="utf-8").splitlines()
    inside, after_heading, groups = False, False, []
    for line in lines:
        if re.match(r"^#+\s+Layers\b", line):
            after_heading = True
        elif after_heading and line.startswith("```"):
            if inside:
                break
            inside = True
        elif inside and line.strip():
            groups.append(line.split()[0])
    return list(reversed(groups))


def group_of(path, folder, library):
    """The group whose folder holds `path`, or None."""
    parts = path.relative_to(folder).parts
    if len(parts) > 3 and parts[:2] == ("include", library):
        return parts[2]
    if len(parts) > 2 and parts[0] == "src":
        return parts[1]
    return None


def included_group(name, including, folder, library, groups):
    """The group of the file that a quoted include names, None if the file is not
    the library's, or "" if it is the library's but in no group's folder."""
    beside = including.parent / name
    if beside.is_file():
        found = group_of(beside.resolve(), folder, library)
        return "" if found is None else found
    parts = pathlib.PurePosixPath(name).parts
    if len(parts) >= 3 and parts[0] == library:
        return parts[1] if (folder / "include" / name).is_file() and parts[1] in groups else ""
    if len(parts) >= 2 and (folder / "src" / name).is_file():
        return parts[0] if parts[0] in groups else ""
    return None


def main(argv):
    if len(argv) != 2 or not pathlib.Path(argv[1]).is_dir():
        print("usage: tools/checks/include_layers.py FOLDER", file=sys.stderr)
        return 2
    folder = pathlib.Path(argv[1]).resolve()
    library = folder.name
    readme = folder / "README.md"
    groups = layers(readme) if readme.is_file() else []
    if not groups:
        print(f"{readme}: no block of groups under a heading \"Layers\"", file=sys.stderr)
        return 2
    rank = {group: k for k, group in enumerate(groups)}
    faults = []
    for path in sorted(folder.rglob("*")):
        if not path.is_file() or path.name in NOT_CODE and path.parent == folder:
            continue
        relative = path.relative_to(folder)
        own = group_of(path, folder, library)
        if own not in rank:
            faults.append(f"{relative}: in no group's folder (groups: {', '.join(groups)})")
            continue
        if not path.name.endswith(SUFFIXES):
            continue
        for name in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            target = included_group(name, path, folder, library, groups)
            if target is None:
                continue
            if target == "":
                faults.append(f"{relative}: includes \"{name}\", which is in no group's folder")
            elif rank[target] > rank[own]:
                faults.append(f"{relative}: {own} includes \"{name}\" of {target}, above it")
    if faults:
        print(f"{len(faults)} includes against the layers of {argv[1]} "
              f"({' < '.join(groups)}, README.md):")
        for fault in faults:
            print(f"  {fault}")
        return 1
    print(f"{argv[1]}'s groups include only themselves and those below them "
          f"({' < '.join(groups)})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
