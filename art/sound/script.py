"""Every word that the game speaks.

A line is written for the moment at which it plays, which is mostly the end of an action: it praises that and says what
comes next. `within` is the time in which it must be over, because another line can follow by then; the build fails if
it runs longer. Lines that share their words share a file.
"""

from dataclasses import dataclass

from sound.speech import Speaker

NARRATOR = Speaker(semitones=2, speed=0.82)
HIGH_CUSTOMER = Speaker(semitones=5.5, speed=0.82, throat=0.42)
LOW_CUSTOMER = Speaker(semitones=-4, speed=0.82, throat=0.49)


@dataclass(frozen=True)
class Line:
    """`keys` are the sound keys that play it; `sentences` pairs each text with the second at which it starts."""

    name: str
    keys: tuple[str, ...]
    sentences: tuple[tuple[float, str], ...]
    within: float
    speaker: Speaker = NARRATOR


def line(keys, text, within=3.5, after=0.0):
    """A line for one or more keys, given without their "voice_". Its file is named after the first."""
    names = keys.split()
    return Line(names[0], tuple(f"voice_{name}" for name in names), ((after, text),), within)


def narration(key, sentences, within):
    return Line(key, (f"voice_{key}",), tuple(sentences.items()), within)


def by_name(name, text, within=1.5, speaker=NARRATOR):
    """A line that the game plays by the name of its file."""
    return Line(name, (), ((0, text),), within, speaker)


def in_each_dish(ending):
    return " ".join(f"{dish}_{ending}" for dish in ("friedrice", "friednoodles", "sweetandsourchicken"))


def portion(number):
    rice, others = f"spatula_spoonrice{number}", f"spatula_spoonnoodles{number}"
    return f"friedrice_{rice} friednoodles_{others} sweetandsourchicken_{others}"


TITLE = [line("title", "Welcome to Lantern Street Kitchen!", within=2.5)]

STORY = [
    # Fireworks go off at 2, 4 and 6 seconds; the narrator speaks between them.
    narration(
        "openingstory_scene1",
        {
            1.0: "Look up!",
            3.1: "Wow!",
            5.0: "Fireworks!",
            7.6: "It's festival night on Lantern Street.",
            10.8: "The red lanterns are glowing, and all our friends are here.",
            15.6: "Everyone is so hungry!",
            18.2: "What will we have for dinner?",
        },
        within=21.5,
    ),
    # A picture drops in every two seconds from 2 to 16, and each is named as it lands.
    narration(
        "openingstory_scene2",
        {
            0.4: "Let's cook a feast!",
            2.2: "Wash the rice.",
            4.2: "Crack the eggs.",
            6.2: "Chop the vegetables.",
            8.2: "Boil the noodles.",
            10.2: "Sizzle the chicken.",
            12.2: "Roll the dough.",
            14.2: "Fold the cookies.",
            16.2: "And the feast is ready!",
            19.0: "Now it's your turn, little chef.",
            22.0: "Come along!",
        },
        within=24.5,
    ),
]

STREET = [
    line("option_lead_in_line", "What shall we cook? Tap a house!"),
    # Each dish's lead-in follows its name after exactly this long.
    line("option_friedrice", "Fried rice!", within=1.36, after=0.15),
    line("option_friednoodles", "Fried noodles!", within=1.36, after=0.15),
    line("option_sweetandsourchicken", "Sweet and sour chicken!", within=2.11, after=0.15),
    line("option_fortunecookie", "Fortune cookies!", within=1.51, after=0.1),
]

# What several dishes say at the same point.
SHARED = [
    # The seasonings go in in any order, so none of these says what is next.
    line("friedrice_salt_shake friednoodles_salt_shake", "A pinch of salt!", within=1.8),
    line("friedrice_soysauce_pour friednoodles_soysauce_pour", "Tasty soy sauce!", within=1.8),
    line("friedrice_blackpepper_shake friednoodles_blackepepper_shake", "A little pepper!", within=1.8),
    line(portion(1), "One scoop!", within=1.4),
    line(portion(2), "Two scoops!", within=1.4),
    line(portion(3), "Three! The plate is full!", within=2.5),
    line(in_each_dish("selectionbar_chopsticks"), "Pick your chopsticks!", within=1.8),
    line(in_each_dish("selectionbar_tea"), "Pick a cup of tea!", within=1.8),
    # Chopsticks, a tea or, with the noodles, a vegetable.
    line(in_each_dish("selectionbar_click"), "Good choice!", within=1),
    # Leaving the laid table, in three dishes; the question on the next screen follows at once.
    line("friednoodles_well_done sweetandsourchicken_well_done", "Beautiful!", within=1.1),
    # The eat sign, whatever the dish.
    line("sweetandsourchicken_well_done_2", "Time to eat! Enjoy!"),
    by_name("Good", "Good!"),
    by_name("Great", "Great!"),
    by_name("Fabulous", "Fabulous!"),
    by_name("Good job", "Good job!"),
    by_name("Nice", "Very nice!"),
    by_name("Great choice", "Great choice!"),
]

FRIED_RICE = [
    line("friedrice_leadinline", "First, choose your rice.", within=2.2),
    line("friedrice_rice_click", "Yummy rice!", within=1.2),
    line("friedrice_spoon_pour", "Three scoops! Now let's wash the rice."),
    line("friedrice_tap_close", "Now stir the rice!", within=1.5),
    line("friedrice_ricecleaner_mix", "Round and round! Keep going!"),
    line("friedrice_ricecleaner_pourwater", "Nice and clean! Let's go and cook it."),
    line("friedrice_cleanedrice_pour", "Good! Now add the water.", within=2.4),
    line("friedrice_water_pour", "Now press the buttons!", within=1.8),
    line("friedrice_function_pressstartbutton", "It's cooking! Watch for the stars.", after=0.3),
    line("friedrice_riceoven_stop", "It's ready! Scoop it into the bowl.", after=0.55),
    line("friedrice_spoon2_spoonrice", "Soft and fluffy! Now let's fry it."),
    line("friedrice_oil_pour", "Good! Now add the rice.", within=2.3),
    line("friedrice_cookedrice_pour", "Now stir it all around!"),
    # After the first frying and after the last.
    line("friedrice_spatula_stir", "That smells so good! Tap the arrow."),
    line("friedrice_eggs_break", "Three eggs! Now mix them up."),
    line("friedrice_eggs_stir", "Almost there! Keep mixing!"),
    # When the egg is in the wok, and again when it has been stirred in.
    line("friedrice_stirredegg_pour", "Golden eggs! Keep cooking, chef!"),
    line("friedrice_foodoptions_click", "In it goes!", within=1.5),
]

FRIED_NOODLES = [
    line("friednoodles_leadinline", "First, tip the water into the pot.", within=3),
    line("friednoodles_water_pour", "Now turn the knob!", within=1.8),
    line("friednoodles_switch_open", "The fire is on! Wait for the bubbles.", after=0.3),
    line("friednoodles_click", "Yummy noodles!", within=1.3),
    # When they are boiled, and again when they are fried.
    line("friednoodles_welldone", "The noodles are ready! Tap the arrow.", after=0.3),
    # Into the strainer, and later into the wok.
    line("friednoodles_cookednoodles_pour", "In they go! Tap the arrow.", within=2.5),
    line("friednoodles_oil_pour", "Good! Now add the noodles.", within=2.4),
]

SWEET_AND_SOUR_CHICKEN = [
    line("sweetandsourchicken_leadinline", "First, flatten the chicken with the hammer."),
    line("sweetandsourchicken_meathammer_hit", "Nice and flat! Now take the knife.", within=3),
    line("sweetandsourchicken_knife_cut", "Slide along the line.", within=2),
    # After the last cut, and again when the pieces are in the bowl.
    line("sweetandsourchicken_bigbowl_chickenin", "What nice little pieces!", within=2),
    # When the flour is in, and again when the chicken is coated. The first time, the next line starts 0.3 s later,
    # so that one waits for this one to end.
    line("sweetandsourchicken_flour_in", "Well done!", within=1),
    line("sweetandsourchicken_bigbowl_shake", "Now shake, shake, shake!", after=0.8),
    line("sweetandsourchicken_knife_cut2", "Tap the knife!", within=1.5),
    line("sweetandsourchicken_oil_pour", "Good! Now add the chicken.", within=2.4),
    line("sweetandsourchicken_sugar_pour", "Sugar makes it sweet!", within=1.8),
    line("sweetandsourchicken_ketchup_squeeze", "Ketchup makes it red!", within=1.8),
    line("sweetandsourchicken_vinegar_pour", "Vinegar makes it sour!", within=1.8),
    line("sweetandsourchicken_welldone", "Sweet and sticky! Let's put it on a plate.", within=4, after=0.4),
]

FORTUNE_COOKIES = [
    line("fortunecookie_leadinline", "First, pour the water into the bowl.", within=3),
    line("fourtunecookie_water_pour", "Good! Now a little salt.", within=2.6),
    # After the salt, and again when the flour is in the sieve.
    line("fourtunecookie_flour_pour", "That's just right!", within=1.8),
    line("fourtunecookie_butter_click", "Good! Now add the flour.", within=2.4),
    # The choice of tools opens 0.8 s after this line starts, so its question waits a little.
    line("fourtunecookie_sieve_shake", "Like snow!", within=1.05),
    line("fourtunecookie_iapwindow_popup", "Spoon, or mixer?", within=2, after=0.3),
    line("fourtunecookie_iapwindow_click", "Now mix it all up!", after=0.4),
    line("fourtunecookie_stir", "It's turning into dough! Keep going!"),
    line("fourtunecookie_rollingpin_roll_welldone", "Nice and thin! Tap the arrow.", within=2.6),
    line("fourtunecookie_cookiecutter_in", "Put the cutter on each circle.", after=0.4),
    line("fourtunecookie_cookiecutter_cut", "Six circles! Now let's fold them."),
    line("fourtunecookie_cookie1_movetoplate", "Your first cookie! Make some more."),
    line("fourtunecookie_cookie3_movetoplate", "That's three! Keep going!"),
    line("fourtunecookie_cookie5_movetoplate", "Just one more!", within=1.8),
    line("fourtunecookie_cookie6_movetoplate", "Six cookies! Time to bake them."),
    line("fourtunecookie_settime_welldone", "The oven is on. Watch them turn golden!"),
    line("fourtunecookie_oven_stop", "They are ready! Now let's draw a note.", within=4, after=0.4),
    line("fortunecookie_notes_dragintocookie_welldone", "A wish in every cookie! Well done!"),
]

SERVING = [
    by_name("eat or serve", "Will you eat it, or serve it?", within=2.2),
    by_name("Hello", "Hello, chef!", speaker=LOW_CUSTOMER),
    by_name("Hi", "Hi, how are you?", speaker=HIGH_CUSTOMER),
    by_name("Hi 2", "Hi! I'm hungry!", within=1.8, speaker=HIGH_CUSTOMER),
    by_name("Thank you", "Thank you so much!", within=2.5, speaker=HIGH_CUSTOMER),
    by_name("Not bad", "Not bad at all! Thank you!", within=2.5, speaker=LOW_CUSTOMER),
    by_name("Creative", "Wow! How creative!", within=2.5, speaker=HIGH_CUSTOMER),
]

# The lines by the folder that holds their files.
LINES = {
    "Voice over": SHARED,
    "Voice over/Logo Page": TITLE,
    "Voice over/Opening story": STORY,
    "Voice over/Option Page": STREET,
    "Voice over/Fried Rice": FRIED_RICE,
    "Voice over/Fried Noodles": FRIED_NOODLES,
    "Voice over/Sweet and Sour Chicken": SWEET_AND_SOUR_CHICKEN,
    "Voice over/Fortune Cookies": FORTUNE_COOKIES,
    "Voice over/Serving Page": SERVING,
}

# The children at the end of a meal, each with the second at which it joins in.
CHEERS = [
    (0.0, Speaker(semitones=8, speed=0.55, throat=0.38), "Yay!"),
    (0.08, Speaker(semitones=10, speed=0.5, throat=0.39), "Yay!"),
    (0.2, Speaker(semitones=6, speed=0.65, throat=0.40), "Hooray!"),
    (0.95, Speaker(semitones=9, speed=1.1, throat=0.40), "Ha ha ha ha!"),
    (1.25, Speaker(semitones=10, speed=1.2, throat=0.39), "Hee hee hee!"),
    (1.8, Speaker(semitones=8, speed=0.8, throat=0.38), "Yummy!"),
]

# The murmur of the street is made of these.
PASSERS_BY = [
    (LOW_CUSTOMER, "Good morning, neighbor, and how is all your family on this lovely day?"),
    (HIGH_CUSTOMER, "May we have a bowl of noodles, and then go and look at the lanterns?"),
    (
        Speaker(semitones=-8, speed=1.05, throat=0.54),
        "Melons and oranges, warm rolls and green onions, all fresh today!",
    ),
    (Speaker(semitones=0, speed=1.1), "I know a wonderful little kitchen only a few doors along the road."),
]
