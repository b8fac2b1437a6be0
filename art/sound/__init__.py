"""The soundtrack.

`script.py` holds every spoken line and `effects.py` lists every other sound, each with the keys that play it;
`table.py` writes the game's sound table from the two. `mix.py` sets how loud everything is.
"""
