"""Runs clang-tidy over the suite's own sources, bundled by compile options.

Usage: tidy_bundles.py COMPILE_COMMANDS ROOT HEADER_FILTER < own-files

Reads the suite's own files (relative to ROOT, one a line) on standard input and
keeps the compile commands of those sources. Most of clang-tidy's time goes into
reading the Qt and standard headers and matching its checks against every
declaration in them, the same few megabytes for every source. So sources whose
compile options agree (apart from include folders and definitions that cannot
change what any of them sees, and the precompiled header) go into one bundle: a
file that holds the text of each of them in turn, with #line directives naming
where each line comes from, checked as one translation unit. The headers are then
read and walked once per bundle, and every check still sees every line of the
suite's own code as code of the main file, as when each source is checked alone;
the static analyzer, for one, follows paths only through the main file's functions.

A bundle whose sources do not compile together (two of them define the same
internal name) is checked one source at a time instead, with the build's own
commands. Prints the findings and exits non-zero if there is any, or if clang-tidy
fails.
"""

import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import time

JOBS = 2
# The most sources checked as one translation unit.
BUNDLE_MAX = 20
# A bundle that does not compile as one unit: two of its sources clash.
CLASH = re.compile(r"error: .*\[clang-diagnostic-error\]")
# What clang-tidy says besides its findings.
NOISE = re.compile(
    r"^(\d+ warnings? (and \d+ errors? )?generated\.?|Suppressed \d+ warnings.*"
    r"|Use -header-filter=.*|Error while processing .*|\d+ errors? generated\.?)$"
)
# Options that shape only the code generated, not what the checks see: sources that
# differ in them alone (the tests are compiled without optimisation, the libraries
# as position-independent code) share a bundle.
CODE_GENERATION = re.compile(
    r"^(-O.*|-g.*|-fPIC|-fPIE|-fno-omit-frame-pointer|-f(no-)?sanitize(-recover)?=.*)$"
)


def arguments_of(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


def split_options(arguments, source):
    """The compiler, its options without output, source and precompiled header, and
    the folders of generated headers, which differ from target to target."""
    compiler, rest = arguments[0], arguments[1:]
    options, generated = [], []
    k = 0
    while k < len(rest):
        arg = rest[k]
        if arg in ("-o", "-c"):
            k += 2 if arg == "-o" else 1
            continue
        if arg == "-Winvalid-pch" or CODE_GENERATION.match(arg):
            k += 1
            continue
        if arg == "-Xclang" and k + 1 < len(rest) and rest[k + 1] in ("-include-pch", "-include"):
            k += 4
            continue
        if os.path.realpath(arg) == source:
            k += 1
            continue
        if arg.startswith("-I") and arg.rstrip("/").endswith("_autogen/include"):
            generated.append(arg)
            k += 1
            continue
        options.append(arg)
        k += 1
    return compiler, options, generated


def key_of(compiler, options):
    # Include folders and definitions in any order make the same bundle.
    flags, seen = [], []
    k = 0
    while k < len(options):
        arg = options[k]
        if arg == "-isystem" and k + 1 < len(options):
            flags.append(arg + options[k + 1])
            k += 2
            continue
        if arg.startswith(("-I", "-D")):
            flags.append(arg)
        else:
            seen.append(arg)
        k += 1
    return (compiler, tuple(sorted(flags)), tuple(seen))


def headers_under(folder):
    """The headers a quoted include can reach from an include folder, by the path it
    would name them with."""
    found = set()
    for top, subfolders, files in os.walk(folder):
        subfolders[:] = [d for d in subfolders
                         if not d.startswith((".", "build")) and d != "node_modules"]
        for name in files:
            if name.endswith((".h", ".hpp", ".hxx")):
                found.add(os.path.relpath(os.path.join(top, name), folder))
    return found


def include_folders(group):
    """The folders where a quoted include of the group's sources may be found: each
    source's own folder first, since a bundle is elsewhere, then its -I folders."""
    folders = [os.path.dirname(source) for source in group["sources"]]
    folders += [arg[2:] for arg in group["options"] + group["generated"] if arg.startswith("-I")]
    return list(dict.fromkeys(folders))


def clear_includes(folders, cache):
    """Whether no header name can be found in two of these folders: then every
    quoted include of the bundle finds the same header as in its own build."""
    seen = set()
    for folder in folders:
        if folder not in cache:
            cache[folder] = headers_under(folder)
        if seen & cache[folder]:
            return False
        seen |= cache[folder]
    return True


def definitions(group):
    found = {}
    for arg in group["options"]:
        if arg.startswith("-D"):
            name, _, value = arg[2:].partition("=")
            found[name] = value
    return found


def merge(groups):
    """Joins groups into larger bundles, of BUNDLE_MAX sources at most, where that
    changes nothing for their sources: the same compiler and options but for include
    folders and definitions, no source in both, no definition given two values, and
    no header name that two of the joined include folders hold."""
    cache = {}
    merged = []
    for group in sorted(groups, key=lambda g: -len(g["sources"])):
        if not clear_includes(include_folders(group), cache):
            group["closed"] = True
            merged.append(group)
            continue
        for other in merged:
            if other.get("closed") or other["compiler"] != group["compiler"]:
                continue
            if len(other["sources"]) + len(group["sources"]) > BUNDLE_MAX:
                continue
            if other_options(other) != other_options(group) or set(other["sources"]) & set(group["sources"]):
                continue
            mine, theirs = definitions(group), definitions(other)
            if any(theirs[name] != value for name, value in mine.items() if name in theirs):
                continue
            folders = list(dict.fromkeys(include_folders(other) + include_folders(group)))
            if not clear_includes(folders, cache):
                continue
            for arg in group["options"]:
                if arg.startswith(("-I", "-D")) and arg not in other["options"]:
                    other["options"].append(arg)
            add_system_folders(other["options"], group["options"])
            other["generated"] += [f for f in group["generated"] if f not in other["generated"]]
            other["sources"] += group["sources"]
            break
        else:
            merged.append(group)
    for group in merged:
        group.pop("closed", None)
    return merged


def split(groups):
    """Cuts groups larger than BUNDLE_MAX into near-equal parts, so that the workers
    finish together."""
    parts = []
    for group in groups:
        sources = sorted(group["sources"])
        count = -(-len(sources) // BUNDLE_MAX)
        for k in range(count):
            parts.append(dict(group, sources=sources[k::count]))
    return parts


def other_options(group):
    return [a for a in strip_paths(group["options"]) if not a.startswith(("-I", "-D"))]


def strip_paths(options):
    """The options without the system include folders, which bundles may join."""
    kept, k = [], 0
    while k < len(options):
        if options[k] == "-isystem":
            k += 2
            continue
        kept.append(options[k])
        k += 1
    return kept


def add_system_folders(into, options):
    have = {into[k + 1] for k in range(len(into) - 1) if into[k] == "-isystem"}
    for k in range(len(options) - 1):
        if options[k] == "-isystem" and options[k + 1] not in have:
            into += ["-isystem", options[k + 1]]
            have.add(options[k + 1])


def main():
    database, root, header_filter = sys.argv[1], os.path.realpath(sys.argv[2]), sys.argv[3]
    own = {os.path.realpath(os.path.join(root, line.strip())) for line in sys.stdin if line.strip()}

    groups = {}
    originals = []
    for entry in json.load(open(database)):
        source = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        if source not in own:
            continue
        originals.append({"directory": entry["directory"], "file": source,
                          "arguments": arguments_of(entry)})
        compiler, options, generated = split_options(arguments_of(entry), source)
        group = groups.setdefault(key_of(compiler, options),
                                  {"compiler": compiler, "options": options,
                                   "generated": [], "sources": [], "directory": entry["directory"]})
        for folder in generated:
            if folder not in group["generated"]:
                group["generated"].append(folder)
        if source not in group["sources"]:
            group["sources"].append(source)
    groups = merge(split(list(groups.values())))

    work = tempfile.mkdtemp(prefix="tidy-")
    units = []
    bundled = []
    # Where each source's text starts in its bundle: (bundle line, source), in order.
    layout = {}
    for index, group in enumerate(groups):
        sources = sorted(group["sources"])
        if len(sources) == 1:
            units.append((sources[0], sources))
            continue
        path = os.path.join(work, f"bundle{index}.cpp")
        layout[path] = []
        line = 1
        with open(path, "w") as out:
            for number, source in enumerate(sources):
                # Each test program has a main function of its own; in the bundle
                # each takes a name of its own.
                out.write(f'#define main tidy_main_{number}\n#line 1 "{source}"\n')
                text = open(source).read()
                if not text.endswith("\n"):
                    text += "\n"
                layout[path].append((line + 2, source))
                out.write(text)
                out.write("#undef main\n")
                line += 3 + text.count("\n")
        own_folders = [f"-I{folder}" for folder in dict.fromkeys(os.path.dirname(s) for s in sources)]
        arguments = [group["compiler"], *own_folders, *group["generated"], *group["options"],
                     "-c", path]
        bundled.append({"directory": group["directory"], "file": path, "arguments": arguments})
        units.append((path, sources))
    for name, entries in (("bundles", bundled), ("sources", originals)):
        os.makedirs(os.path.join(work, name))
        with open(os.path.join(work, name, "compile_commands.json"), "w") as out:
            json.dump(entries, out)

    def tidy(path):
        database = "bundles" if path.startswith(work) else "sources"
        run = subprocess.run(["clang-tidy", "-p", os.path.join(work, database), "--quiet",
                              f"--config-file={os.path.join(root, '.clang-tidy')}",
                              f"-header-filter={header_filter}", path],
                             capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr

    def where(match):
        """A place in a bundle, as the place in its source."""
        path, line = match.group(1), int(match.group(2))
        start, source = [(s, src) for s, src in layout[path] if s <= line][-1]
        return f"{source}:{line - start + 1}:"

    places = re.compile("(" + "|".join(re.escape(p) for p in layout) + r"):(\d+):") if layout else None

    def check(unit):
        path, members = unit
        started = time.monotonic()
        status, said = checked(path, members)
        what = f"{len(members)} sources" if len(members) > 1 else os.path.relpath(members[0], root)
        took = f"tidy: {what} in {time.monotonic() - started:.0f} s"
        return status, said, took

    def checked(path, members):
        status, said = tidy(path)
        if places:
            said = places.sub(where, said)
        if len(members) > 1 and CLASH.search(said):
            note = ("tidy: the sources of one bundle do not compile together; checking them "
                    f"one by one: {' '.join(os.path.relpath(m, root) for m in members)}\n")
            results = [tidy(member) for member in members]
            return max(s for s, _ in results), note + "".join(s for _, s in results)
        return status, said

    # The largest first, so that the workers finish close together.
    units.sort(key=lambda unit: -len(unit[1]))
    print(f"tidy: {sum(len(m) for _, m in units)} sources in {len(units)} translation units")
    failed = False
    with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        for status, said, took in pool.map(check, units):
            print(took)
            kept = [line for line in said.splitlines() if not NOISE.match(line.strip())]
            if kept:
                print("\n".join(kept))
            if status != 0 or any(re.search(r"(warning|error): ", line) for line in kept):
                failed = True
    if failed:
        print("tidy: findings above", file=sys.stderr)
        return 1
    print("tidy: clean")
    return 0


if __name__ == "__main__":
    sys.exit(main())
