#!/usr/bin/env python3
"""Keeps the floors of the code: reads every quoted include of engine/, game/ and app/
and fails, one line per fault, on

  - an include that points to a higher floor,
  - an include circle between modules (a module is a folder with a CMakeLists.txt),
  - with --modules FILE (written by CMake): an include of a module that the including
    module does not link, or a linked module that it never includes.

Floors, lowest first; a file may include its own floor and the floors below it."""
import argparse
import os
import re
import sys

FLOORS = [
    "engine",
    "game/frame",
    "game/services",
    "game/gameplay/core",
    "game/gameplay",
    "game/progression",
    "game/collection",
    "game/debug",
    "game/composition",
    "app",
]
SOURCE_ROOTS = ("engine", "game", "app")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def floor_of(path):
    """The highest-numbered floor whose folder holds `path`, or None."""
    best = None
    for index, floor in enumerate(FLOORS):
        if path == floor or path.startswith(floor + "/"):
            best = index if best is None or len(floor) > len(FLOORS[best]) else best
    return best


def module_of(path, module_dirs):
    """The innermost folder with a CMakeLists.txt that holds `path`."""
    folder = os.path.dirname(path)
    while folder:
        if folder in module_dirs:
            return folder
        folder = os.path.dirname(folder)
    return None


def read_includes(root):
    """(file, line, included path) for every quoted include of a repository file."""
    found = []
    for top in SOURCE_ROOTS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".hpp", ".cpp", ".h")):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root)
                with open(os.path.join(root, path), encoding="utf-8") as source:
                    for number, text in enumerate(source, 1):
                        match = INCLUDE.match(text)
                        if match and match.group(1).split("/")[0] in SOURCE_ROOTS:
                            found.append((path, number, match.group(1)))
    return sorted(found)


def module_folders(root):
    folders = set()
    for top in SOURCE_ROOTS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            if "CMakeLists.txt" in files:
                folders.add(os.path.relpath(folder, root))
    return folders


def circles(graph):
    """Strongly connected components of more than one module (Tarjan)."""
    index, low, stack, on_stack, result = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in sorted(graph.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                result.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return result


def cycle_through(component, graph):
    """One closed path through a circle's modules, for the message."""
    members = set(component)
    start = component[0]
    path, seen = [start], {start}
    while True:
        following = sorted(t for t in graph[path[-1]] if t in members)
        back = [t for t in following if t == start]
        if back and len(path) > 1:
            return path + [start]
        fresh = [t for t in following if t not in seen]
        if not fresh:
            return path + [following[0]]
        path.append(fresh[0])
        seen.add(fresh[0])


def read_modules(path):
    """target name -> (folder, set of linked target names), as CMake wrote them."""
    modules = {}
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            fields = line.split()
            if len(fields) >= 2:
                modules[fields[0]] = (fields[1], set(fields[2:]))
    return modules


def check(root, modules_file):
    faults = []
    module_dirs = module_folders(root)
    includes = read_includes(root)
    graph, example = {}, {}
    for path, number, included in includes:
        if not os.path.exists(os.path.join(root, included)):
            continue  # the compiler reports it
        where = f"{path}:{number}"
        source_floor, target_floor = floor_of(path), floor_of(included)
        if source_floor is None:
            faults.append(f"{where}: {path} lies on no floor")
            continue
        if target_floor is not None and target_floor > source_floor:
            faults.append(f"{where}: upward include of {included} "
                          f"({FLOORS[source_floor]} may not include {FLOORS[target_floor]})")
        source_module, target_module = module_of(path, module_dirs), module_of(included, module_dirs)
        if source_module and target_module and source_module != target_module:
            graph.setdefault(source_module, set()).add(target_module)
            example.setdefault((source_module, target_module), f"{where} includes {included}")
    for component in circles(graph):
        loop = cycle_through(component, graph)
        steps = "; ".join(example[(a, b)] for a, b in zip(loop, loop[1:]))
        faults.append(f"include circle: {' -> '.join(loop)} ({steps})")
    if modules_file:
        faults += check_links(read_modules(modules_file), graph, example)
    return faults


def check_links(modules, graph, example):
    faults = []
    by_folder = {folder: name for name, (folder, _) in modules.items()}
    for name, (folder, linked) in sorted(modules.items()):
        used = {by_folder[t] for t in graph.get(folder, ()) if t in by_folder}
        ours = {t for t in linked if t in modules}
        for missing in sorted(used - ours):
            faults.append(f"{folder}/CMakeLists.txt: {name} includes {missing} without linking it "
                          f"({example[(folder, modules[missing][0])]})")
        for unused in sorted(ours - used):
            faults.append(f"{folder}/CMakeLists.txt: {name} links {unused} but includes none of its headers")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("root", help="the repository")
    parser.add_argument("--modules", help="the module list CMake writes (target folder linked-targets…)")
    arguments = parser.parse_args()
    faults = check(arguments.root, arguments.modules)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layer fault(s)")
        return 1
    print("layers: every include points to its own floor or a lower one, no include circles")
    return 0


if __name__ == "__main__":
    sys.exit(main())
