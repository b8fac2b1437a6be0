"""The drawing kit."""

from kit.canvas import picture

__all__ = ["picture"]
