"""A store of costly results that any number of checkouts and processes may share.

A key names a small file that holds the digest of the result, and each distinct result is kept once under that
digest. Nothing is ever changed in place, and the whole folder may be deleted between builds.
"""

import hashlib
import os
import uuid
from pathlib import Path

FOLDER_VARIABLE = "LANTERN_ART_CACHE"


def digest(*parts):
    """A hash of bytes, and of anything else whose repr() is the same in every run."""
    total = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else repr(part).encode()
        total.update(b"%d:" % len(data) + data)
    return total.hexdigest()[:40]


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{uuid.uuid4().hex}")
    draft.write_bytes(data)
    draft.replace(path)


def _path(kind, name):
    return Path(os.environ[FOLDER_VARIABLE], kind, name[:2], name)


def load(key):
    """The bytes stored under the key, or None."""
    try:
        return _path("results", _path("keys", digest(key)).read_text()).read_bytes()
    except OSError:
        return None


def store(key, data):
    name = digest(data)
    if not _path("results", name).exists():
        write_atomically(_path("results", name), data)
    write_atomically(_path("keys", digest(key)), name.encode())


def cached(key, make):
    """The bytes that make() returns, made once. The key (strings, numbers, tuples) holds all that they depend on."""
    if FOLDER_VARIABLE not in os.environ:
        return make()
    data = load(key)
    if data is None:
        data = make()
        store(key, data)
    return data
