#!/usr/bin/env python3
"""Checks which rooms of the house include which.

- core/ (the engine) includes neither Qt nor the windows, the command-line
  tool or the start-up;
- the headers of core/ include each other without a circle;
- no window folder under ui/ includes a header of another window's folder:
  what windows share lives in ui/common/ or ui/widgets/, and what connects
  them in app/; ui/common/ and ui/widgets/ include no window folder.

    python3 scripts/check-includes.py [repository]
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
WINDOW_FOLDERS = {"main_window", "statistics_window", "analysis_window", "help",
                  "square_window"}
SHARED_FOLDERS = {"common", "widgets"}


def includes(path):
    return INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace"))


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    faults = []
    sources = lambda folder: sorted(
        p for p in (root / folder).rglob("*") if p.suffix in (".h", ".cpp"))

    graph = {}
    for path in sources("core"):
        name = path.relative_to(root).as_posix()
        graph[name] = []
        for kind, target in includes(path):
            if kind == "<" and re.match(r"Q[A-Za-z]|qt", target):
                faults.append(f"{name} includes Qt: <{target}>")
            if kind == '"':
                if target.split("/")[0] in ("ui", "app", "cli"):
                    faults.append(f"{name} includes {target}")
                if target.startswith("core/") and target.endswith(".h"):
                    graph[name].append(target)

    # A circle among the headers: depth-first search, grey = on the path.
    state = {}

    def visit(node, path):
        state[node] = "grey"
        for target in graph.get(node, []):
            if state.get(target) == "grey":
                circle = path[path.index(target):] + [target]
                faults.append("include circle: " + " -> ".join(circle))
            elif target not in state:
                visit(target, path + [target])
        state[node] = "black"

    for node in sorted(n for n in graph if n.endswith(".h")):
        if node not in state:
            visit(node, [node])

    for path in sources("ui"):
        name = path.relative_to(root).as_posix()
        folder = path.relative_to(root / "ui").parts[0]
        for kind, target in includes(path):
            parts = target.split("/")
            if kind != '"' or parts[0] != "ui" or len(parts) < 3:
                continue
            other = parts[1]
            if other == folder or other in SHARED_FOLDERS:
                continue
            if other in WINDOW_FOLDERS:
                faults.append(f"{name} includes {target} of another window")

    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    print("include check: core without Qt and without circles, "
          "window folders apart")
    return 0


if __name__ == "__main__":
    sys.exit(main())
