"""One rig for the cat, the dog, the fox and the pig. They face right, with the origin on the ground beneath them."""

import math
from dataclasses import dataclass
from typing import Callable

from kit import clipped, darker, ellipse, merged, path, stroke, transform
from scenery import tapered
from scenery.forms import solid

LEG_LENGTH = 27


@dataclass
class Pose:
    """A foot is (how far ahead of its hip, how far above the ground); the near one of each pair comes first."""

    fore: tuple = ((0, 0), (7, 0))
    hind: tuple = ((-2, 0), (7, 0))
    tilt: float = 0  # degrees nose down
    sink: float = 0
    nod: float = 0
    wag: float = 0
    eyes: str = "open"
    calling: bool = False  # the mouth is open


@dataclass
class Animal:
    """Places are counted from the middle of the body, which stands `height` above the ground."""

    coat: str
    paws: str
    body: str
    markings: list
    head: Callable  # of the eyes' kind and whether it calls
    tail: list
    neck: tuple
    rump: tuple
    height: float = 33
    hips: float = 17
    leg_width: float = 12

    def place(self, pose, x, y):
        sine, cosine = math.sin(math.radians(pose.tilt)), math.cos(math.radians(pose.tilt))
        return x * cosine - y * sine, x * sine + y * cosine - self.height + pose.sink

    def leg(self, pose, hip, foot, shade):
        """Its line is left open at the hip, where it grows out of the body."""
        hip_x, hip_y = self.place(pose, hip, self.height - LEG_LENGTH)
        x, y, width = hip_x + foot[0], -foot[1] - self.leg_width * 0.42, self.leg_width
        outline = tapered([(hip_x, hip_y, width * 1.35), ((hip_x + x) / 2 - 1.5, (hip_y + y) / 2 + 1, width),
                           (x, y, width * 0.95)])
        limb = path(outline, darker(self.coat, shade))
        return [limb, clipped(limb, ellipse(x, y + 1, width * 0.8, width * 0.62, darker(self.paws, shade))),
                stroke(outline.rstrip("Z"))]

    def draw(self, pose):
        def legs(which, shade):
            return [self.leg(pose, -self.hips, pose.hind[which], shade),
                    self.leg(pose, self.hips, pose.fore[which], shade)]

        return [legs(1, 0.22), transform(self.tail, at=self.place(pose, *self.rump), turn=pose.tilt + pose.wag),
                transform(solid(self.body, self.coat, self.markings, shade=3), at=self.place(pose, 0, 0),
                          turn=pose.tilt),
                legs(0, 0),
                transform(self.head(pose.eyes, pose.calling), at=self.place(pose, *self.neck), turn=pose.nod)]

    def gallop(self, **face):
        """Four frames: stretched out, landing, gathered, pushing off."""
        strides = [
            Pose(((22, 16), (17, 9)), ((-23, 14), (-17, 8)), tilt=-3, sink=-3, nod=-4, wag=-22, **face),
            Pose(((3, 0), (12, 2)), ((-12, 17), (-4, 13)), tilt=8, nod=3, wag=-6, **face),
            Pose(((-12, 6), (-5, 1)), ((13, 4), (7, 8)), tilt=1, sink=2, nod=4, wag=4, **face),
            Pose(((11, 15), (2, 11)), ((-10, 0), (-2, 0)), tilt=-9, nod=-2, wag=-10, **face),
        ]
        return [self.draw(stride) for stride in strides]


def plain_tail(points, colour):
    return merged(path(tapered(points), colour), width=0.9)
