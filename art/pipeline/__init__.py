"""What a module under art/ calls to say which assets it makes. Pictures have their own call, kit.picture."""

from pipeline.cache import cached
from pipeline.recipes import asset, json_file, plist, text_file

__all__ = ["asset", "cached", "json_file", "plist", "text_file"]
