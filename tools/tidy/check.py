"""Runs clang-tidy over the game, its tools and its tests. Use tools/tidy/run, which sets everything up first.

Most of the time goes on reading the headers that every source shares, so the sources of a folder are checked together,
as one unit that includes them all. Sources that cannot share a unit, because their private names clash, get others.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = ROOT / "build/tidy"
PRECOMPILED = BUILD / "Precompiled.pch"

FINDING = re.compile(r"^(?=\S+:\d+:\d+: (?:warning|error): )", re.MULTILINE)
PRIVATE_BLOCK = re.compile(r"^namespace \{$(.*?)^\} // namespace$", re.MULTILINE | re.DOTALL)
# Sources that the build read here does not compile, and the folder whose flags they take. The fuzz targets are built
# only with the sanitizers, and share the tests' helpers.
UNBUILT = {"tests/fuzz": "tests"}

DECLARED_NAME = re.compile(r"^(?:struct |class |enum class |using (?=\w+ =)|\w[^(=\n]*?\b(?=\w+(?:\(| =|\{|\[)))(\w+)", re.MULTILINE)


def read_folders(wanted):
    """The wanted sources by folder, and the flags under which any of them compiles."""
    entries = json.loads((BUILD / "compile_commands.json").read_text())
    folders, flags = defaultdict(list), {}

    def is_wanted(source):
        return any(source.is_relative_to(ROOT / path) for path in wanted)

    def add(source):
        folders["-".join(source.relative_to(ROOT).parent.parts[:2])].append(source)

    def take_flags(entry):
        words = shlex.split(entry["command"].replace("-isystem ", "-isystem"))
        flags.update((word, None) for word in words if word.startswith(("-I", "-D", "-isystem", "-std")))

    for entry in entries:
        if is_wanted(source := Path(entry["file"])):
            add(source)
            take_flags(entry)
    for folder, like in UNBUILT.items():
        sources = [source for source in sorted((ROOT / folder).rglob("*.cpp")) if is_wanted(source)]
        for source in sources:
            add(source)
        if sources:
            for entry in entries:
                if Path(entry["file"]).is_relative_to(ROOT / like):
                    take_flags(entry)
    return folders, list(flags)


def build_plugin():
    source = Path(__file__).with_name("OwnCodeOnly.cpp")
    plugin = BUILD / "OwnCodeOnly.so"
    if not plugin.exists() or plugin.stat().st_mtime < source.stat().st_mtime:
        headers = subprocess.check_output(["llvm-config-19", "--includedir"], text=True).strip()
        subprocess.check_call(["clang++-19", "-shared", "-fPIC", "-isystem", headers, source, "-o", plugin])
    return plugin


def precompile(flags):
    header = ROOT / "cmake/Precompiled.h"
    subprocess.check_call(["clang++-19", *flags, "-fpch-instantiate-templates", "-xc++-header", header, "-o", PRECOMPILED])
    return [*flags, "-include-pch", PRECOMPILED]


def into_units(sources):
    """Shares the sources out so that no two in a unit declare the same private name."""
    units = []
    for source in sorted(sources):
        names = set(DECLARED_NAME.findall("".join(PRIVATE_BLOCK.findall(source.read_text()))))
        if source.name == "main.cpp":
            names.add("main")
        unit = next((unit for unit in units if not names & unit[1]), None)
        if not unit:
            units.append(unit := ([], set()))
        unit[0].append(source)
        unit[1].update(names)
    return [together for together, _ in units]


def check_unit(file, sources, options, flags):
    """What clang-tidy finds in the sources, one text for each finding."""
    file.write_text("".join(f'#include "{source}" // NOLINT(bugprone-suspicious-include)\n' for source in sources))
    result = subprocess.run(["clang-tidy-19", "--quiet", *options, file, "--", *flags], text=True, check=False,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    findings = FINDING.split(result.stdout)[1:] or ([result.stdout] if result.returncode != 0 else [])
    failures = {Path(finding.split(":")[0]) for finding in findings if "[clang-diagnostic-error]" in finding}
    if not failures or len(sources) == 1:
        return findings

    # They clash in some other way, as through a using directive.
    apart = [source for source in sources if source in failures]
    if len(apart) in (0, len(sources)):
        apart = sources[len(sources) // 2:]
    rest = [source for source in sources if source not in apart]
    print(f"{file.stem}: checking apart {' '.join(source.name for source in apart)}", file=sys.stderr)
    return check_unit(file, rest, options, flags) + check_unit(file, apart, options, flags)


def check_folder(name, sources, options, flags):
    findings = [finding for unit in into_units(sources) for finding in check_unit(BUILD / f"{name}.cpp", unit, options, flags)]
    (BUILD / f"{name}.log").write_text("".join(findings))
    print(f"{name}: {len(findings) or 'no'} findings", file=sys.stderr)
    return findings


def main():
    parser = argparse.ArgumentParser(prog="tools/tidy/run", description="Runs clang-tidy with the checks of .clang-tidy.")
    parser.add_argument("paths", nargs="*", default=["src", "tools", "tests"],
                        help="folders or sources, from the project's root")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many folders to check at once")
    arguments = parser.parse_args()

    folders, flags = read_folders(arguments.paths)
    if not folders:
        sys.exit("There are no sources to check there.")
    options, flags = [f"--load={build_plugin()}"], precompile(flags)
    with ThreadPoolExecutor(arguments.jobs) as pool:
        largest_first = sorted(folders, key=lambda name: -len(folders[name]))
        checks = [pool.submit(check_folder, name, folders[name], options, flags) for name in largest_first]

    # A finding in a header comes from every unit that includes it.
    findings = {finding.partition("\n")[0]: finding for check in checks for finding in check.result()}
    for heading in sorted(findings):
        print(findings[heading].replace(f"{ROOT}/", ""), end="")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
