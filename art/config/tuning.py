"""The pace of the whole game."""

from pipeline import plist

plist(
    "config/fdConfig.plist",
    {
        # Longer than the 0.5 s fade between scenes: the leaving scene switches the accelerometer off and stops loops.
        "move_duration": 0.8,
        "pour_duration": 1.5,
        "mix_distance_interval": 4000.0,
        # Longer than 3 s, which the dough's stirring takes off it.
        "mix_time_interval": 4.0,
        "mix_duration": 4.0,
        "fade_duration": 0.5,
    },
)
