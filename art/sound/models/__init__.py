"""Effects modelled on the things that make them.

Each model takes a seeded random generator and returns mono samples at any level; the mix sets the loudness.
A model whose docstring starts with "Loop" is periodic: its end runs into its start.
"""
