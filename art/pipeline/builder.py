"""Brings a folder of assets up to date with the recipes.

A manifest beside the folder records the fingerprint that each asset was made from. An asset that is out of date
comes from the cache if it can; only otherwise is its module imported and its recipe run.
"""

import importlib
import json
import multiprocessing
import sys
import traceback
from concurrent.futures import ProcessPoolExecutor, as_completed
from fnmatch import fnmatch

from pipeline import cache, recipes, sources


def _recipes_of(module):
    importlib.import_module(module)
    return recipes.by_module[module]


def _run_recipe(module, name):
    """(bytes, None) or (None, what went wrong)."""
    try:
        return next(recipe for recipe in _recipes_of(module) if recipe.name == name).make(), None
    except Exception:
        return None, traceback.format_exc()


def _show_progress(done, total, name):
    if sys.stdout.isatty():
        print(f"\r\033[Kart: {done}/{total} {name}", end="\n" if done == total else "", flush=True)
    elif done == total or done % 100 == 0:
        print(f"art: {done}/{total}", flush=True)


class Builder:
    def __init__(self, root, out):
        self.out = out
        self.fingerprints = sources.fingerprints(root)
        self.manifest_path = out.with_name(out.name + ".manifest.json")
        self.manifest = json.loads(self.manifest_path.read_text()) if self.manifest_path.exists() else {}
        self.owners = {}
        self.errors = []

    def build(self, patterns, jobs):
        """Makes the assets whose name or module matches a pattern, and returns the errors."""
        self._find_owners()
        if not self.errors:
            self._remove_orphans()
        stale = [name for name in self.owners if self._is_stale(name) and self._matches(name, patterns)]
        try:
            self._make([name for name in stale if not self._restore(name)], jobs)
        finally:
            cache.write_atomically(self.manifest_path, json.dumps(self.manifest, indent=1).encode())
        return self.errors

    def _find_owners(self):
        for module in self.fingerprints:
            for name in self._names_made_by(module):
                if name in self.owners:
                    self.errors.append(f"{name} has two recipes, in {self.owners[name]} and in {module}")
                self.owners.setdefault(name, module)

    def _names_made_by(self, module):
        def list_names():
            return json.dumps([recipe.name for recipe in _recipes_of(module)]).encode()

        try:
            return json.loads(cache.cached(("names", self.fingerprints[module]), list_names))
        except Exception:
            self.errors.append(f"{module} cannot be imported\n{traceback.format_exc()}")
            return []

    def _remove_orphans(self):
        for name in self.manifest.keys() - self.owners.keys():
            (self.out / name).unlink(missing_ok=True)
            del self.manifest[name]

    def _fingerprint(self, name):
        return self.fingerprints[self.owners[name]]

    def _is_stale(self, name):
        return self.manifest.get(name) != self._fingerprint(name) or not (self.out / name).exists()

    def _matches(self, name, patterns):
        return any(fnmatch(name, pattern) or fnmatch(self.owners[name], pattern) for pattern in patterns)

    def _restore(self, name):
        data = cache.load(("asset", self._fingerprint(name), name))
        if data is not None:
            self._install(name, data)
        return data is not None

    def _install(self, name, data):
        cache.write_atomically(self.out / name, data)
        self.manifest[name] = self._fingerprint(name)

    def _make(self, names, jobs):
        if not names:
            return
        # The workers are forked, so what is imported here is imported once.
        for name in names:
            _recipes_of(self.owners[name])
        with ProcessPoolExecutor(min(jobs, len(names)), multiprocessing.get_context("fork")) as pool:
            running = {pool.submit(_run_recipe, self.owners[name], name): name for name in names}
            for done, job in enumerate(as_completed(running), 1):
                self._finish(running[job], *job.result())
                _show_progress(done, len(names), running[job])

    def _finish(self, name, data, error):
        if error:
            self.errors.append(f"the recipe for {name} in {self.owners[name]} failed\n{error}")
        else:
            cache.store(("asset", self._fingerprint(name), name), data)
            self._install(name, data)
