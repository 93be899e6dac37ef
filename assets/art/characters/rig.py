"""The skeleton that every hero hangs its parts on.

Heads and hats are drawn in head space: (0, 0) is the middle of the head, whose crown lies at y = -15 and is about
30 wide at y = -8, where a brim sits. Torsos are drawn upward from the hip.
"""

import math
from dataclasses import replace

from characters import face
from characters.pen import form, hinged, oval, tube
from characters.poses import Pose
from kit import INK, LINE, clipped, darker, ellipse, group, inked, path, stroke, transform

HAT_ANCHOR = (-5, -42)  # where the game draws a hat, before a hero's and a frame's own offsets
HEAD_FROM_ANCHOR = (5, -3)
NECK = 12  # how far under the middle of the head the torso begins
ROUND_HEAD = ("M0 -15C10 -15 16.5 -8.5 17.5 1C19 10.5 11 15.5 1 15.5"
              "C-10 15.5 -18.8 10.5 -17.5 1C-16.5 -8.5 -10 -15 0 -15Z")
PAW = "M-3.6 -2.5C-3.6 -6 2 -6.2 4.4 -4.8C7.4 -3.6 7.2 -0.8 5 -0.8H-2Q-3.6 -0.8 -3.6 -2.5Z"
FAR_SHADE = 0.13


def bent(start, end, bend):
    """Path data for a limb that bows sideways by `bend`."""
    (x, y), (end_x, end_y) = start, end
    length = math.dist(start, end) or 1
    joint = ((x + end_x) / 2 + bend * (end_y - y) / length, (y + end_y) / 2 - bend * (end_x - x) / length)
    return f"M{x:.2f} {y:.2f}Q{joint[0]:.2f} {joint[1]:.2f} {end_x:.2f} {end_y:.2f}"


def elbow(right, down, fingers):
    """How an arm bows: down under a raised hand, out from a hanging one, and hardly at all when it points."""
    if fingers == "point":
        return -1
    if fingers and down < 4:
        return -4.5 if right > 0 else 4.5
    return 1.5 if 0 < right < 0.7 * down else -2.5


class Hero:
    """A hero gives its measures and colours, and draws `head` and `torso`; other parts have plain defaults."""

    name = ""
    added = (0, 0)  # the game's offset of this hero's hat anchor
    blink = (0, 0)  # the game's offset of the blink layer from that anchor
    fur = sleeve = hand_colour = trouser = shoe = None  # those left out are the fur's colour
    leg_length, leg_width, stride = 9, 5.5, 1
    arm_width, reach, shoulders = 4.8, 1, 6.5
    hand_clearance = 5  # a big head on narrow shoulders makes raised hands reach further out
    girth = 12  # half the body's width
    eye_places = ((-2, 2), (10.5, 1.6))
    iris, lid = "#8a5a48", INK
    feet_in_front = False  # of a belly that reaches the ground
    long_snout = False  # it would hide the far hand, so the near one waves
    portrait_shift, portrait_scale = (0, -2), 1

    # The parts

    def head(self, pose):
        raise NotImplementedError

    def torso(self, pose):
        raise NotImplementedError

    def tail(self, pose):
        """Drawn behind everything, about the hip."""

    def collar(self, pose):
        """Drawn over the arms and under the head, about the neck."""

    def open_eye(self, side):
        return face.bead_eye(self.iris)

    def eyes(self, pose):
        looks = ("open", "joy") if pose.eyes == "wink" else (pose.eyes, pose.eyes)
        for side, place, look in zip((-1, 1), self.eye_places, looks):
            eye = self.open_eye(side) if look == "open" else face.closed_eye(look, self.lid)
            mirror = -1 if side > 0 and look == "squeeze" else 1
            yield transform(eye, at=place, scale=(mirror * (0.92 if side > 0 else 1), 1))

    def foot(self, colour):
        return [form(PAW, colour, depth=1.2), stroke("M2.4 -2.4v1.6M4.6 -2.6v1.6", darker(colour, 0.55), 0.7)]

    def arm(self, shoulder, hand, shade, fingers):
        sleeve, skin = (darker(colour or self.fur, shade) for colour in (self.sleeve, self.hand_colour))
        limb = bent(shoulder, hand, elbow(hand[0] - shoulder[0], hand[1] - shoulder[1], fingers))
        heading = math.degrees(math.atan2(hand[1] - shoulder[1], hand[0] - shoulder[0]))
        size = self.arm_width / 2 + 0.6
        palm = [path(oval(0, 0, size), skin)]
        if fingers == "point":
            palm += [ellipse(size + 1.6, -0.9, 3.2, 1.25, skin)]
        elif fingers:
            palm += [hinged(0, 0, turn, ellipse(size, 0, 2, 1.2, skin)) for turn in (-80, -26, 14, 54)]
        palm = hinged(*hand, heading - 10, palm)
        return [inked(palm, width=2 * LINE - 0.4), tube(limb, sleeve, self.arm_width, LINE - 0.2), palm]

    # The skeleton

    @property
    def torso_height(self):
        return -(HAT_ANCHOR[1] + self.added[1] + HEAD_FROM_ANCHOR[1] + NECK) - self.leg_length

    def anchor(self, pose):
        return tuple(sum(parts) for parts in zip(HAT_ANCHOR, self.added, pose.shift))

    def head_place(self, pose):
        x, y = self.anchor(pose)
        return x + HEAD_FROM_ANCHOR[0], y + HEAD_FROM_ANCHOR[1] + (self.leg_length - 3 if pose.seated else 0)

    def neck_place(self, pose):
        x, y = self.head_place(pose)
        return x - 0.5, y + NECK

    def hip_place(self, pose):
        """The legs take up half of a crouch, and the torso squashes by the rest."""
        crouch = min(pose.shift[1] / 2, self.leg_length * 0.45)
        return pose.hip + self.added[0], -3 if pose.seated else crouch - self.leg_length

    def shoulder_place(self, pose, side):
        (neck_x, neck_y), (hip_x, hip_y) = self.neck_place(pose), self.hip_place(pose)
        return neck_x + 0.35 * (hip_x - neck_x) + side * self.shoulders, neck_y + min(7, 0.42 * (hip_y - neck_y))

    def hand_place(self, pose, side):
        (x, y), (right, down) = self.shoulder_place(pose, side), pose.far_hand if side > 0 else pose.near_hand
        if pose.gesture and down < 0:
            right += side * max(0, self.hand_clearance + 4 - self.shoulders) * 0.8
        return x + right * self.reach, y + down * self.reach

    def posed_arm(self, pose, side):
        gesturing_side = -1 if self.long_snout and pose.gesture == "wave" else 1
        fingers = pose.gesture if pose.gesture == "cheer" or side == gesturing_side else ""
        shade = FAR_SHADE if side > 0 and not pose.gesture and not pose.holding else 0
        return self.arm(self.shoulder_place(pose, side), self.hand_place(pose, side), shade, fingers)

    def posed_leg(self, pose, side):
        x, y, dip = pose.far_foot if side > 0 else pose.near_foot
        (hip_x, hip_y), shade = self.hip_place(pose), FAR_SHADE if side > 0 else 0
        top = (hip_x + side * self.girth * 0.28, hip_y - 1.5)
        ankle = (self.added[0] + x * self.stride, y * min(self.leg_length / 9, 1.2) - 3.6)
        slack = max(0, self.leg_length - 3.5 - math.dist(top, ankle))
        leg = bent(top, (ankle[0], ankle[1] - self.leg_width * 0.25), min(slack * 1.2, 4) + (1.5 if y < -2 else 0))
        foot = transform(self.foot(darker(self.shoe or self.fur, shade)), at=(0, 3.6))
        return [tube(leg, darker(self.trouser or self.fur, shade), self.leg_width), hinged(*ankle, dip, foot)]

    def posed_torso(self, pose):
        (neck_x, neck_y), (hip_x, hip_y) = self.neck_place(pose), self.hip_place(pose)
        stretch = math.dist((neck_x, neck_y), (hip_x, hip_y)) / self.torso_height
        lean = math.degrees(math.atan2(neck_x - hip_x, hip_y - neck_y))
        return transform(self.torso(pose), at=(hip_x, hip_y), turn=lean, scale=(stretch ** -0.5, stretch))

    def adapted(self, pose):
        if not self.long_snout or pose.holding:
            return pose
        (near_x, near_y), (far_x, far_y) = pose.near_hand, pose.far_hand
        if pose.gesture == "wave":
            return replace(pose, near_hand=(-far_x - 2, far_y), far_hand=(1 - near_x, near_y))
        return replace(pose, far_hand=(far_x, max(far_y, 3 + far_y / 4)))

    def draw(self, pose, held=None, lap=None):
        """The whole hero. What is `held` lies under the hands, and what is in its `lap` under the legs too."""
        pose = self.adapted(pose)
        near_arm, far_arm = self.posed_arm(pose, -1), self.posed_arm(pose, 1)
        legs = [self.posed_leg(pose, side) for side in (1, -1)]
        torso = [self.posed_torso(pose), lap]
        feet = [foot for _, foot in legs] if self.feet_in_front else None
        body = [hinged(*self.hip_place(pose), 0, self.tail(pose)), None if pose.holding else far_arm,
                [torso, legs] if pose.seated else [legs, torso], feet]
        top = [hinged(*self.neck_place(pose), 0, self.collar(pose)),
               hinged(*self.head_place(pose), pose.tilt, self.head(pose))]
        if pose.holding:
            return [body, top, held, far_arm, near_arm]
        raised = pose.near_hand[1] < 0
        return [body, held, [top, near_arm] if raised else [near_arm, top]]

    def eyelids(self):
        """The blink layer: the face with its eyes shut, cut down to the eyes, about the point where it is drawn."""
        patches = [ellipse(x, y, 5.7, 5.8, INK) for x, y in self.eye_places]
        place = tuple(head - blink for head, blink in zip(HEAD_FROM_ANCHOR, self.blink))
        # Opacity flattens the head before it is cut; cut shape by shape, its ink would show as a ring.
        return transform(clipped(patches, group(self.head(Pose(eyes="shut")), opacity=0.998)), at=place)
