"""The one table of poses that moves all eight heroes."""

from dataclasses import dataclass, replace

TILT = 7  # degrees by which a head, and so its hat, leans
HEAD_TILTS = {"idle": [0], "wave": [-TILT], "go": [-TILT], "dance": [TILT, 0, -TILT, 0]}  # by the hat's pair of layers


@dataclass(frozen=True)
class Pose:
    """The near arm and leg are those on the left of the picture. Lengths are for a hero of middle size."""

    shift: tuple = (0, 0)  # of the head; the game moves the hat by the same amount
    near_hand: tuple = (-4, 11)  # from its shoulder
    far_hand: tuple = (5, 10)
    near_foot: tuple = (-5.5, 0, 0)  # x, y from the origin, and degrees that the toe dips
    far_foot: tuple = (5, 0, 0)
    hip: float = 0  # its x
    tilt: float = 0
    sway: float = 0  # degrees by which ears, tails and scarves lift as they trail behind the movement
    eyes: str = "open"
    mouth: str = "smile"
    gesture: str = ""  # "wave", "point" or "cheer"
    seated: bool = False
    holding: bool = False  # both arms are in front of the body


# One leg through a stride: passing, reaching, landing, pushing off, trailing, folding.
STRIDE = [(3, -6, 15), (11, -5, -35), (4, 0, 0), (-9, -2.5, 35), (-15, -6, 85), (-11, -6, 70)]
ARM_SWING = [(-6, 8), (-11, 4), (-5, 9), (6, 8), (11, 3), (5, 9)]
RUN_SWAY = [4, -8, 26, 4, -8, 26]


def running(frame, shift, **face):
    other = (frame + 3) % 6
    far_x, far_y = ARM_SWING[other]
    return Pose(shift, ARM_SWING[frame], (far_x + 1, far_y), STRIDE[frame], STRIDE[other], hip=shift[0] - 3.5,
                sway=RUN_SWAY[frame] + 12, **face)


def cheering_run(frame, shift):
    pump = (0, -3, 2)[frame % 3]
    pose = running(frame, shift, eyes="joy", mouth="laugh", tilt=-TILT, gesture="cheer")
    return replace(pose, near_hand=(-15, -7 + pump), far_hand=(15, -8 + pump), hip=-3)


def waving(shift, hand, sway):
    return Pose(shift, (-6, 10), hand, hip=-1, tilt=-TILT, sway=sway, mouth="laugh", gesture="wave")


def pointing(shift, reach, sway, mouth):
    return Pose(shift, (-8, 8), (reach, -2), (-6, 0, 0), (7, -1.5, -28), hip=-1.5, tilt=-TILT, sway=sway, mouth=mouth,
                gesture="point")


def rejoicing(shift, lift, sway, eyes):
    return Pose(shift, (-13, 2 - lift), (14, 1 - lift), hip=-1 - shift[0] * 0.7, sway=sway, eyes=eyes, mouth="laugh",
                gesture="cheer")


def dancing(frame, *limbs, **rest):
    return Pose(*limbs, tilt=HEAD_TILTS["dance"][frame], gesture="cheer", **rest)


ANIMATIONS = {
    "idle": [Pose((2, 1), (-4, 11), (5, 10), sway=5), Pose((2, 2), (-5, 10.5), (6, 9.5), sway=9),
             Pose((2, 0), (-4, 11.5), (5, 10.5), sway=-2), Pose((2, -2), (-3, 12), (4, 11), sway=-7)],
    "run": [running(frame, shift, mouth="grin") for frame, shift in enumerate([(1, 0), (1, -1), (1, 2)] * 2)],
    "jump_up": [Pose((0, 0), (-11, 7), (15, -7), (-7, -2, 60), (7, -6, 10), sway=-14, mouth="laugh", gesture="cheer"),
                Pose((0, 0), (-12, 5), (15, -9), (-8, -3, 70), (8, -7, 0), sway=-20, mouth="laugh", gesture="cheer")],
    "jump_down": [Pose((0, -1), (-15, -7), (15, -4), (-5, -3, 20), (8, -2, -25), sway=42, mouth="oh", gesture="cheer"),
                  Pose((0, -1), (-16, -3), (14, -8), (-6, -1, 30), (7, -4, -15), sway=54, mouth="oh", gesture="cheer")],
    "land": [Pose((0, 9), (-13, 3), (14, 2), (-8, 0, 0), (8, 0, 0), hip=-2, sway=-18, eyes="squeeze", mouth="grin"),
             Pose((0, 6), (-11, 6), (12, 5), (-7, 0, 0), (7, 0, 0), hip=-2, sway=-6, eyes="joy", mouth="grin"),
             Pose((0, 4), (-7, 9), (8, 8), (-6, 0, 0), (6, 0, 0), hip=-2, sway=10)],
    "happy": [rejoicing((0, -1), 8, -4, "open"), rejoicing((-1, -1), 5, 8, "open"),
              rejoicing((-2, 0), 0, 18, "open"), rejoicing((-1, 0), 4, 6, "open")],
    "wave": [waving((-4, -2), (16, -14), 0), waving((-4, -1), (18, -9.5), 8),
             waving((-3, -1), (18.5, -4), 14), waving((-3, -2), (17.5, -11), 5)],
    "go": [pointing((-5, -2), 14, 0, "grin"), pointing((-6, -2), 17, 8, "laugh"),
           pointing((-6, -2), 18, 12, "laugh"), pointing((-5, -2), 15, 5, "grin")],
    "dance": [dancing(0, (2, -2), (-16, -9), (11, 7), (-11, -5, 35), (3, 0, 0), hip=-1, sway=30, eyes="joy",
                      mouth="laugh"),
              dancing(1, (1, -1), (-12, 3), (13, 2), (-6, 0, 0), (6, 0, 0), hip=1, sway=-8, eyes="joy", mouth="grin"),
              dancing(2, (-2, -2), (-10, 8), (16, -10), (-3, 0, 0), (12, -6, -45), hip=2, sway=8, eyes="wink",
                      mouth="laugh"),
              dancing(3, (-1, -3), (-15, -8), (15, -8), (-6, -3, 30), (5, -3, 25), sway=-12, mouth="oh")],
    "transition": [Pose((-2, -1), (-12, 2), (13, 1), hip=-1, sway=14, eyes="joy", mouth="laugh"),
                   Pose((-1, -2), (-9, 8), (10, 7), sway=4, mouth="grin"), Pose((0, -1), (-5, 11), (6, 10), sway=-4)],
    "happy_run": [cheering_run(frame, shift) for frame, shift in enumerate([(-2, 0), (-2, -1), (-2, 1)] * 2)],
}
