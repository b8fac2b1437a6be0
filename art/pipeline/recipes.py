"""Recipes: the name of an asset and the function that makes it.

A module registers its recipes when it is imported; the functions run later, in parallel, and only when needed.
Every registering call works as a decorator, and as a plain call that passes arguments on to the function:

    @plist("config/pace.plist")
    def pace():
        return {"seconds": 4}

    for index, pitch in enumerate(PITCHES):
        asset(f"sound/bell{index}.mp3", bell, pitch)
"""

import inspect
import json
import plistlib
from collections import defaultdict
from typing import Callable, NamedTuple


class Recipe(NamedTuple):
    name: str
    make: Callable[[], bytes]


by_module = defaultdict(list)


def _module_being_imported():
    """A helper may register on behalf of its caller, so the owner is the nearest top level on the stack."""
    frame = inspect.currentframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    return frame.f_globals["__name__"]


def register(name, encode, source, args, options):
    """The asset's bytes are encode(source(*args, **options)). A source that is not a function is the value itself."""

    def add(source):
        def make():
            return encode(source(*args, **options) if callable(source) else source)

        by_module[_module_being_imported()].append(Recipe(name, make))
        return source

    return add if source is None else add(source)


def asset(name, source=None, /, *args, **options):
    """Any file, from bytes."""
    return register(name, lambda data: memoryview(data).tobytes(), source, args, options)


def text_file(name, source=None, /, *args, **options):
    """A UTF-8 file, from a string."""
    return register(name, str.encode, source, args, options)


def json_file(name, source=None, /, *args, **options):
    """A JSON file, from dictionaries and lists, written without white space: the game reads every byte of it."""
    return register(name, lambda value: json.dumps(value, separators=(",", ":")).encode(), source, args, options)


def plist(name, source=None, /, *args, **options):
    """An XML property list, from dictionaries and lists."""
    return register(name, lambda value: plistlib.dumps(value, sort_keys=False), source, args, options)
