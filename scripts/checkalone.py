#!/usr/bin/env python3
"""Checks that each source of the named targets compiles on its own.

A unity batch compiles its files as one, so a file that forgets an include
builds as long as an earlier file of its batch brings the header. This pass
parses every such file alone (-fsyntax-only), with its target's own flags
taken from the configured build's compile_commands.json, and names the files
that do not compile. The first file of each batch is skipped: the batch
already compiles it alone. Nothing needs to be built first; the configure
step writes the batches and the commands.

    checkalone.py BUILD_DIR TARGET...
"""
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

BATCH = re.compile(r"/([^/]+)\.dir/Unity/unity_\d+_cxx\.cxx$")
INCLUDED = re.compile(r'^#include "([^"]+)"$', re.MULTILINE)
FIRST_INCLUDE = re.compile(r"^\s*#\s*include\s*[<\"]([^>\"]+)[>\"]", re.MULTILINE)

# Most tests include GoogleTest's header first. g++ takes a precompiled header
# only for a file's first include, and only when the flags it was made with
# match, so one made per set of flags parses nothing a file does not name
# itself: a forgotten include still fails, and each test file parses a
# second or so less.
PRECOMPILED = "gtest/gtest.h"

# Flags that only shape the generated code: a parse makes none, and without
# the sanitizers' and the optimiser's flags the Qt side parses a tenth faster.
CODE_ONLY = re.compile(r"^(-fsanitize=.*|-fno-sanitize=.*|-fno-sanitize-recover=.*|-fno-omit-frame-pointer|-O.*|-g.*)$")

def parse_only(arguments, batch):
    """The batch's command without what writes files (its object, the
    dependency file the build reads back), the compiler cache and the flags
    that only shape the generated code."""
    if os.path.basename(arguments[0]) == "ccache":
        arguments = arguments[1:]
    kept = []
    skip = False
    for argument in arguments:
        if skip:
            skip = False
        elif argument in ("-o", "-MT", "-MF"):
            skip = True
        elif argument not in ("-c", "-MD", "-MMD", batch) and not CODE_ONLY.match(argument):
            kept.append(argument)
    return kept


def first_include(source):
    with open(source, encoding="utf-8") as f:
        match = FIRST_INCLUDE.search(f.read())
    return match.group(1) if match else None


def alone_commands(build_dir, targets):
    """(source, directory, arguments) for each source after the first of each batch of the targets."""
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    for entry in entries:
        match = BATCH.search(entry["file"])
        if not match or match.group(1) not in targets:
            continue
        with open(entry["file"], encoding="utf-8") as f:
            sources = INCLUDED.findall(f.read())
        arguments = parse_only(shlex.split(entry["command"]), entry["file"])
        for source in sources[1:]:
            yield source, entry["directory"], arguments + ["-fsyntax-only", source]


def precompile(build_dir, directory, arguments):
    """A folder holding the precompiled header for these flags, or None when
    it cannot be made (the files then parse the header as usual)."""
    key = hashlib.sha1("\0".join(arguments).encode()).hexdigest()[:16]
    folder = os.path.abspath(os.path.join(build_dir, "checkalone", key))
    made = os.path.join(folder, PRECOMPILED + ".gch")
    # Where the header is, as these flags find it.
    found = subprocess.run(
        arguments + ["-x", "c++", "-E", "-H", "-o", os.devnull, "-"],
        input=f"#include <{PRECOMPILED}>\n", cwd=directory, capture_output=True, text=True)
    header = next((line[2:] for line in found.stderr.splitlines() if line.startswith(". ")), None)
    if found.returncode != 0 or not header:
        return None
    os.makedirs(os.path.dirname(made), exist_ok=True)
    # The header itself beside its precompiled form: g++ reads it there when a
    # later header includes it again (its guard then skips it).
    beside = os.path.join(folder, PRECOMPILED)
    os.symlink(os.path.abspath(os.path.join(directory, header)), beside)
    result = subprocess.run(arguments + ["-x", "c++-header", beside, "-o", made + ".part"],
                            cwd=directory, capture_output=True, text=True)
    if result.returncode != 0:
        return None
    os.replace(made + ".part", made)
    return folder


def with_precompiled(build_dir, jobs):
    """The jobs, those whose file includes the precompiled header first
    searching its folder before all others."""
    # Made afresh each run: g++ would take one made from an older header, and
    # those of flags no longer used would stay (some 90 MB each).
    shutil.rmtree(os.path.join(build_dir, "checkalone"), ignore_errors=True)
    flags = {}
    for source, directory, arguments in jobs:
        if first_include(source) == PRECOMPILED:
            flags.setdefault((directory, tuple(arguments[:-2])), None)
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        folders = dict(zip(flags, pool.map(lambda key: precompile(build_dir, key[0], list(key[1])), flags)))
    for source, directory, arguments in jobs:
        folder = folders.get((directory, tuple(arguments[:-2])))
        if folder and first_include(source) == PRECOMPILED:
            arguments = arguments[:1] + ["-I", folder] + arguments[1:]
        yield source, directory, arguments


def check(job):
    source, directory, arguments = job
    result = subprocess.run(arguments, cwd=directory, capture_output=True, text=True)
    return source, result.returncode, result.stderr


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    build_dir, targets = sys.argv[1], set(sys.argv[2:])
    jobs = list(with_precompiled(build_dir, list(alone_commands(build_dir, targets))))
    failed = []
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        for source, code, errors in pool.map(check, jobs):
            if code != 0:
                failed.append(source)
                sys.stderr.write(errors)
    if failed:
        print("These files do not compile on their own (an include is missing):", file=sys.stderr)
        for source in failed:
            print("  " + source, file=sys.stderr)
        sys.exit(1)
    print(f"{len(jobs)} files of {', '.join(sorted(targets))} compile on their own.")


if __name__ == "__main__":
    main()
