"""Runs clang-tidy over the suite's own sources, bundled by compile options.

Usage: tidy_bundles.py COMPILE_COMMANDS ROOT HEADER_FILTER < own-files

Reads the suite's own files (relative to ROOT, one a line) on standard input and
keeps the compile commands of those sources. The checks run in two passes:

- The checks that match patterns in the syntax tree (all but clang-analyzer-*) walk
  every declaration of the translation unit, the Qt and standard headers included,
  which is most of their time. Sources compiled with the same options (apart from
  their targets' generated-header folders and the precompiled header) go into one
  bundle: a file that includes each of them, checked as one translation unit with
  the include folders of all of them, so the headers are walked once per bundle.
- The static analyzer (clang-analyzer-*) follows paths only through the functions
  of the main file, so it runs on each source on its own, with the build's own
  compile command and precompiled header.

Prints the findings and exits non-zero if there is any, or if clang-tidy fails.
"""

import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

JOBS = 2
# A bundle that does not compile as one unit: two of its sources clash.
CLASH = re.compile(r"error: .*\[clang-diagnostic-error\]")
# What clang-tidy says besides its findings.
NOISE = re.compile(
    r"^(\d+ warnings? (and \d+ errors? )?generated\.?|Suppressed \d+ warnings.*"
    r"|Use -header-filter=.*|Error while processing .*|\d+ errors? generated\.?)$"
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
        if arg == "-Winvalid-pch":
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
    folders = [arg[2:] for arg in group["options"] + group["generated"] if arg.startswith("-I")]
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
    """Joins groups into larger bundles where that changes nothing for their sources:
    the same compiler and options but for include folders and definitions, no
    source in both, no definition given two values, and no header name that two of
    the joined include folders hold."""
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
    analyzer_entries = []
    for entry in json.load(open(database)):
        source = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        if source not in own:
            continue
        analyzer_entries.append({"directory": entry["directory"], "file": source,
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

    groups = merge(list(groups.values()))
    work = tempfile.mkdtemp(prefix="tidy-")

    def command(group, source):
        return [group["compiler"], *group["generated"], *group["options"], "-c", source]

    def bundle(index, group):
        path = os.path.join(work, f"bundle{index}.cpp")
        with open(path, "w") as out:
            # Each test program has a main function of its own; in the bundle each
            # takes a name of its own.
            out.write("// NOLINTBEGIN(bugprone-suspicious-include)\n")
            for number, source in enumerate(sorted(group["sources"])):
                out.write(f'#define main tidy_main_{number}\n#include "{source}"\n#undef main\n')
            out.write("// NOLINTEND(bugprone-suspicious-include)\n")
        return path

    # The bundles, and every source with the command the build compiled it with.
    bundles = []
    pattern_entries = []
    for index, group in enumerate(groups):
        path = bundle(index, group) if len(group["sources"]) > 1 else group["sources"][0]
        bundles.append((path, sorted(group["sources"])))
        pattern_entries.append({"directory": group["directory"], "file": path,
                                "arguments": command(group, path)})
        for source in group["sources"]:
            pattern_entries.append({"directory": group["directory"], "file": source,
                                    "arguments": command(group, source)})
    for name, entries in (("patterns", pattern_entries), ("analyzer", analyzer_entries)):
        os.makedirs(os.path.join(work, name))
        with open(os.path.join(work, name, "compile_commands.json"), "w") as out:
            json.dump(entries, out)

    # The checks that .clang-tidy enables, split between the two passes.
    listed = subprocess.run(["clang-tidy", "-p", os.path.join(work, "analyzer"), "--list-checks",
                             analyzer_entries[0]["file"]], capture_output=True, text=True,
                            check=True).stdout
    enabled = [line.strip() for line in listed.splitlines() if line.startswith("    ")]
    analyzer = [name for name in enabled if name.startswith("clang-analyzer-")]

    def tidy(pass_name, path):
        checks = ("-*," + ",".join(analyzer)) if pass_name == "analyzer" else "-clang-analyzer-*"
        run = subprocess.run(["clang-tidy", "-p", os.path.join(work, pass_name), "--quiet",
                              f"--config-file={os.path.join(root, '.clang-tidy')}",
                              f"--checks={checks}", f"-header-filter={header_filter}", path],
                             capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr

    def check(unit):
        pass_name, path, members = unit
        status, said = tidy(pass_name, path)
        if len(members) > 1 and CLASH.search(said):
            note = (f"tidy: the sources of one bundle do not compile together; "
                    f"checking them one by one: {' '.join(os.path.relpath(m, root) for m in members)}\n")
            results = [tidy(pass_name, member) for member in members]
            return (max(s for s, _ in results), note + "".join(s for _, s in results))
        return status, said

    units = [("patterns", path, members) for path, members in bundles]
    if os.environ.get("TIDY_ONLY") == "patterns":
        analyzer = []
    if analyzer:
        # clang-tidy checks a source once for each command that compiles it.
        once = dict.fromkeys(entry["file"] for entry in analyzer_entries)
        units += [("analyzer", path, [path]) for path in once]
    # The longest first, so that the two workers end together: bundles, then tests.
    units.sort(key=lambda u: (u[0] != "patterns", -len(u[2]), "/tests/" not in u[1]))
    sources = sum(len(g["sources"]) for g in groups)
    print(f"tidy: {sources} sources; {len(bundles)} units for the pattern checks, "
          f"{len(units) - len(bundles)} for the static analyzer")
    failed = False
    with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        for status, said in pool.map(check, units):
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
