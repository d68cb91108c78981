#!/usr/bin/env python3
"""Finds include cycles between the units of a folder of C++ sources.

    tools/checks/include_cycles.py FOLDER    (platform, for one)

A unit is a header with its source: form.h and form.cpp are the unit form, and a
file named after a unit with a suffix, timer_p.h or form_keys.cpp, belongs to it.
Only quoted includes that name a file of the folder count ("browser.h",
"platform/widgets/form.h"); Qt's and the system's are left out.

A cycle is a set of units that reach each other through their includes, so that
none can be understood, tested or built without the others. Cycles that share an
include are one knot and are named together; two cycles that only meet in a unit
(a calls b and c, which each call a back) are named apart, since each is cut on
its own. For each, the units and the includes that close it are printed. The
status is 1 if there is any.
"""

import collections
import pathlib
import re
import sys

SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cpp.in")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
# Beyond this many elementary cycles in one tangle, it is named as one knot.
CYCLE_LIMIT = 100000


def sources(folder):
    return sorted(
        path for path in folder.rglob("*") if path.is_file() and path.name.endswith(SUFFIXES)
    )


def stem(path):
    for suffix in sorted(SUFFIXES, key=len, reverse=True):
        if path.name.endswith(suffix):
            return path.name[: -len(suffix)]
    return path.stem


def units_of(files):
    """Each file's unit: its name without suffix, less any _suffix that leaves the
    name of another file."""
    stems = {stem(path) for path in files}
    units = {}
    for path in files:
        name = stem(path)
        while "_" in name and name.rsplit("_", 1)[0] in stems:
            name = name.rsplit("_", 1)[0]
        units[path] = name
    return units


def resolve(included, including, files):
    """The folder's file that a quoted include names: beside the including file,
    else any file whose path ends with the name given (an include folder's)."""
    beside = (including.parent / included).resolve()
    if beside in files:
        return beside
    matches = [path for path in files if path.as_posix().endswith("/" + included)]
    return matches[0] if len(matches) == 1 else None


def include_graph(folder):
    files = [path.resolve() for path in sources(folder)]
    known = set(files)
    units = units_of(files)
    edges = collections.defaultdict(list)  # (unit, unit) -> [(file, file)]
    for path in files:
        for included in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            target = resolve(included, path, known)
            if target is not None and units[target] != units[path]:
                edges[(units[path], units[target])].append((path, target))
    return set(units.values()), edges


def strongly_connected(nodes, successors):
    """Tarjan's components, iteratively."""
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    counter = 0
    for root in sorted(nodes):
        if root in index:
            continue
        work = [(root, iter(sorted(successors[root])))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(successors[child]))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                components.append(sorted(component))
    return components


def elementary_cycles(component, successors):
    """Every cycle of the component that passes each unit at most once, as a list of
    its edges; each is found from its smallest unit. None if there are too many."""
    order = {unit: k for k, unit in enumerate(sorted(component))}
    cycles = []
    for start in sorted(component):
        path = [start]
        work = [iter(sorted(successors[start]))]
        while work:
            child = next(work[-1], None)
            if child is None:
                work.pop()
                path.pop()
                continue
            if child == start:
                cycles.append(list(zip(path, path[1:] + [start])))
                if len(cycles) > CYCLE_LIMIT:
                    return None
            elif child in order and order[child] > order[start] and child not in path:
                path.append(child)
                work.append(iter(sorted(successors[child])))
    return cycles


def knots(component, successors):
    """The component's cycles, those that share an include taken together: a list
    of (units, edges)."""
    cycles = elementary_cycles(component, successors)
    if cycles is None:
        inside = set(component)
        return [(component, sorted((a, b) for a in component for b in successors[a] if b in inside))]
    parent = list(range(len(cycles)))

    def root(k):
        while parent[k] != k:
            parent[k] = parent[parent[k]]
            k = parent[k]
        return k

    first_with = {}
    for k, cycle in enumerate(cycles):
        for edge in cycle:
            if edge in first_with:
                parent[root(k)] = root(first_with[edge])
            else:
                first_with[edge] = k
    groups = collections.defaultdict(set)
    for k, cycle in enumerate(cycles):
        groups[root(k)].update(cycle)
    found = []
    for edges in groups.values():
        units = sorted({unit for edge in edges for unit in edge})
        found.append((units, sorted(edges)))
    return found


def main(argv):
    if len(argv) != 2 or not pathlib.Path(argv[1]).is_dir():
        print("usage: tools/checks/include_cycles.py FOLDER", file=sys.stderr)
        return 2
    folder = pathlib.Path(argv[1])
    top = folder.resolve()
    units, edges = include_graph(folder)
    successors = collections.defaultdict(set)
    for a, b in edges:
        successors[a].add(b)
    found = []
    for component in strongly_connected(units, successors):
        if len(component) > 1:
            found.extend(knots(component, successors))
    found.sort(key=lambda knot: (-len(knot[0]), knot[0]))
    if not found:
        print(f"no include cycles in {folder}")
        return 0
    print(f"{len(found)} include cycles in {folder} (a header and its source are one unit):")
    for number, (members, knot_edges) in enumerate(found, 1):
        print(f"{number}. {', '.join(members)}")
        for edge in knot_edges:
            for including, included in edges[edge]:
                print(f"     {including.relative_to(top)} includes {included.relative_to(top)}")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
