"""The colours that every drawing shares."""

INK = "#33243a"
PAPER = "#fff6e0"
GOLD = "#f9c72f"
WHITE = "#ffffff"
LINE = 1.6  # width of the ink line round whatever acts or can be touched


def mix(first, second, amount):
    """The colour `amount` of the way from `first` to `second`."""
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


def darker(colour, amount=0.18):
    """A shade. It leans to the ink's violet, which keeps shadows from turning grey."""
    return mix(colour, INK, amount)


def lighter(colour, amount=0.3):
    return mix(colour, WHITE, amount)
