"""The page that the home screen's privacy button opens. It loads nothing from anywhere else."""

from pipeline import text_file

text_file(
    "privacy.html",
    """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Privacy - Lantern Street Kitchen</title>
<style>
body { max-width: 34em; margin: 2em auto; padding: 0 1em; font: 1.1em/1.5 sans-serif; }
body { background: #FFF4DC; color: #4A2511; }
h1, h2 { color: #B8281F; line-height: 1.2; }
</style>
</head>
<body>
<img src="icon.png" alt="" width="128" height="128">
<h1>Lantern Street Kitchen collects nothing</h1>
<p>The game does not collect, send or share any information about you or your child. It has no accounts, no
advertisements, no purchases and no tracking, and it does not connect to the internet. It does not use the camera, the
microphone or your location.</p>
<h2>What stays on this device</h2>
<p>The game keeps these in its own folder, and nowhere else:</p>
<ul>
<li>whether the opening story has been seen, so that it can be skipped;</li>
<li>pictures of the dishes last cooked and of the note last drawn for a fortune cookie.</li>
</ul>
<p>Deleting that folder removes them. Touches and tilts are used to play and are not kept.</p>
<h2>Links</h2>
<p>If your copy came from a store, agreeing to rate the game opens that store's page in your browser. The store's own
privacy policy applies there.</p>
</body>
</html>
""",
)
