"""The strong arm, in parts that hinge at the shoulder, the elbow and the wrist."""

from characters.pen import gleam
from kit import darker, path, prop, stroke
from pictures.words import SKINS
from scenery.forms import form

SCENE = "seq_arm"
SKIN = SKINS["arm"]
CREASE = darker(SKIN, 0.4)


def limb(outline, *markings, shade=0):
    """Skin with an ink line that is open where the outline is, so that it flows into the next part."""
    return [form(outline + "Z", SKIN, *markings, shade=shade, edge=0), stroke(outline)]


def upper_arm():
    """From the shoulder to the elbow, 84 to its left."""
    return limb("M0-20L-84-20A20 20 0 0 0-84 20C-56 27-20 28 0 20A20 20 0 0 0 0-20",
                path("M-100 12Q-50 24 20 8V40H-100Z", darker(SKIN, 0.14)))


def biceps():
    """Its origin lies on the upper arm's top edge, and it swells upward from there."""
    dome = "M-33 0C-30-34 30-38 35 0"
    return [path(dome + "Q30 12 0 12T-33 0Z", SKIN), stroke(dome), gleam("M-19-11Q-11-21 2-21", 3.4, 0.45),
            stroke("M-14 13Q8 19 24 7", CREASE, 1.5)]


def forearm():
    """From the elbow to the wrist, 58 above it."""
    sides = "M-20 0C-23-22-15-42-12-58M12-58C13-42 21-26 19-14"
    return [path("M-20 0C-23-22-15-42-12-58Q0-68 12-58C13-42 21-26 19-14L17 0A18 14 0 0 1-20 0Z", SKIN),
            stroke(sides), gleam("M-13-14Q-13-28-8-42", 3, 0.4)]


def fist():
    return [limb("M-12 2C-14-8-22-14-21-27C-20-42-6-46 8-44C22-43 29-35 27-24C28-12 20-6 12-4V2"),
            stroke("M-6-43q3 6 2 13M6-44q3 6 2 13M17-41q3 5 1 11M-13-27Q2-33 14-27Q17-20 8-18L0-17Q0-11-4-8",
                   CREASE, 1.5), gleam("M-16-29q1-7 6-9", 2.4, 0.45)]


def open_hand():
    return [limb("M-12 2C-14-6-20-12-21-24L-25-44C-26-52-17-53-15-46L-12-35L-12-53C-12-60-3-60-2-53L-1-37L3-54"
                 "C5-60 13-58 12-52L9-35L16-46C20-52 27-47 23-41L15-22L25-26C33-28 35-20 29-16C22-12 15-6 12 2"),
            stroke("M-12-22Q-2-28 8-24M9-17Q2-14 2-6", CREASE, 1.4)]


def thumb_up():
    """The thumb points left, which is up when the arm points right."""
    return [limb("M-12 2C-13-4-20-7-28-9C-46-10-47-24-36-24L-19-23C-25-40-14-45-9-41C-6-47 2-46 3-41C7-46 14-44 14-38"
                 "C25-40 26-16 15-6L12 2"), stroke("M-9-41v15M3-41v15M14-38l-1 13", CREASE, 1.5)]


def sprites():
    yield prop("arm_upper", SCENE, (-107, -23, 23, 29), upper_arm())
    yield prop("arm_biceps", SCENE, (-36, -30, 38, 19), biceps())
    yield prop("arm_fore", SCENE, (-24, -66, 23, 16), forearm())
    yield prop("arm_fist", SCENE, (-24, -47, 30, 4), fist())
    yield prop("arm_hand", SCENE, (-28, -61, 36, 4), open_hand())
    yield prop("arm_thumb", SCENE, (-46, -47, 26, 4), thumb_up())
