"""The drawing kit, used as `import kit as k`. art/README.md is its guide."""

from kit.buttons import *  # noqa: F401,F403
from kit.canvas import *  # noqa: F401,F403
from kit.containers import *  # noqa: F401,F403
from kit.effects import *  # noqa: F401,F403
from kit.fills import *  # noqa: F401,F403
from kit.food import *  # noqa: F401,F403
from kit.hands import *  # noqa: F401,F403
from kit.letters import *  # noqa: F401,F403
from kit.liquids import *  # noqa: F401,F403
from kit.motifs import *  # noqa: F401,F403
from kit.outlines import *  # noqa: F401,F403
from kit.paint import *  # noqa: F401,F403
from kit.palette import *  # noqa: F401,F403
from kit.vessels import *  # noqa: F401,F403
