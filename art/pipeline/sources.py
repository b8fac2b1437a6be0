"""Finds the modules under art/ and fingerprints them without running them.

A module's fingerprint covers its text, the data files in its folder, and the same for every art module that it
imports, directly or not. It does not depend on where the checkout is.
"""

import ast
import functools
import json

from pipeline.cache import cached, digest

TOOLS = {"build", "sampler", "sheet", "pipeline"}
NOT_DATA = {".py", ".md"}


def _imported_names(source, package):
    """Every dotted name that an import statement of the source may load."""
    try:
        tree = ast.parse(source)
    except SyntaxError:
        return []  # Importing the module reports it.
    names = set()
    for node in ast.walk(tree):
        if isinstance(node, ast.Import):
            names.update(alias.name for alias in node.names)
        elif isinstance(node, ast.ImportFrom):
            base = list(package[: len(package) + 1 - node.level]) if node.level else []
            base += [node.module] if node.module else []
            names.update(".".join(base + [alias.name]) for alias in node.names)
    return sorted(names)


def _with_packages(name):
    parts = name.split(".")
    return [".".join(parts[: count + 1]) for count in range(len(parts))]


@functools.cache
def _data_digest(folder):
    files = sorted(path for path in folder.iterdir() if path.is_file() and path.suffix not in NOT_DATA)
    return digest(*(digest(path.name, path.read_bytes()) for path in files if not path.name.startswith(".")))


def _read(root):
    """Module name -> (digest of its own sources, names that it imports)."""
    modules = {}
    for path in sorted(root.rglob("[!.]*.py")):
        package = path.relative_to(root).parent.parts
        name = ".".join(package if path.stem == "__init__" else (*package, path.stem))
        source = path.read_bytes()
        imports = cached(
            ("imports", package, digest(source)), lambda: json.dumps(_imported_names(source, package)).encode()
        )
        loaded = {parent for imported in [name, *json.loads(imports)] for parent in _with_packages(imported)}
        modules[name] = (digest(source, _data_digest(path.parent)), loaded)
    return modules


def fingerprints(root):
    """Module name -> fingerprint, for every module that may hold recipes."""
    modules = _read(root)

    def fingerprint(name):
        reached, waiting = set(), {name}
        while waiting:
            reached |= waiting
            waiting = {imported for each in waiting for imported in modules[each][1] if imported in modules} - reached
        return digest(name, [(each, modules[each][0]) for each in sorted(reached)])

    return {name: fingerprint(name) for name in modules if name.split(".")[0] not in TOOLS}
