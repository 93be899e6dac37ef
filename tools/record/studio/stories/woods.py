"""Ways past the vine."""

from .. import creatures, foley
from ..instruments import drum, play
from ..mouth import sing
from ..waves import noise


def ant():
    return [
        (0.0, drum("snare", 6, 0.25).shaped(0.2, 1).db(-12), "anticipation: a file of ants marches in"),
        (0.5, play("piccolo", "G5 C6 C6 E6", 0.25).db(-4), "they reach the vine at 1.5"),
        (1.6, sing(creatures.ANT, "hi/0,2 ho/5,9*1.5", 0.5), "action: they take hold, heave-ho"),
        (2.1, foley.pop(300) + foley.rustle(0.4), "the vine comes up on their backs"),
        (2.4, drum("snare", 5, 0.25).shaped(1, 0.3).db(-12), "pay-off: they march off with it"),
        (2.4, play("piccolo", "G6 E6 C6 G5 C6", 0.25).shaped(1, 0.5).db(-4), "and are gone by 3.7"),
    ]


def axe():
    return [
        (0.0, foley.repeated(lambda: foley.whoosh(0.2), 4, 0.18), "anticipation: the axe spins in"),
        (1.1, foley.chop(), "action: the first chop"),
        (1.55, foley.whoosh(0.25), "it swings again"),
        (1.8, foley.chop().db(2), "the second chop"),
        (1.85, foley.slide(0.7, 600, 1200, 500).db(-4), "the vine somersaults"),
        (2.3, foley.chop().db(-5), "the axe sticks in the stump"),
        (2.6, foley.crash(), "pay-off: the vine hits the ground"),
        (3.1, foley.tiptoe("C4 G3 C4 G3", 0.32).shaped(1, 0.4), "and hops off"),
        (3.45, foley.boing(), "the handle is a springboard"),
        (4.25, foley.ta_da(), "the way is clear"),
    ]


def book():
    return [
        (0.0, foley.repeated(foley.flip, 6, 0.16), "anticipation: a giant book flaps down"),
        (1.0, foley.thud(150).db(-3), "it lands behind the vine"),
        (1.25, foley.creak(0.45, 50, 95), "action: its cover swings"),
        (1.75, foley.thud(110) + foley.rustle(0.3), "and snaps shut"),
        (2.05, play("wood block", "C5 A4", 0.22).db(-4), "it jiggles"),
        (2.55, foley.flip() + play("harp", "C5 E5 G5 C6 E6 G6", 0.07), "it opens"),
        (3.0, foley.ta_da("harp"), "pay-off: the vine is a picture"),
        (3.75, foley.repeated(foley.flip, 6, 0.17).shaped(1, 0.3), "the book flaps away"),
    ]


def cat():
    return [
        (0.0, foley.scamper(0.7).db(-4), "a cat runs in"),
        (0.75, creatures.meow(), "anticipation: it mews, crouches and wiggles"),
        (1.75, foley.whoosh(0.35), "action: it pounces"),
        (2.1, foley.thud(170) + foley.rustle(0.45), "onto the vine"),
        (2.7, foley.repeated(lambda: foley.footstep(260) + foley.rustle(0.1), 3, 0.25), "three bats: 2.7, 2.95, 3.2"),
        (3.2, foley.boing(300), "the vine is a ball, and bounces off"),
        (3.4, foley.scamper(0.9) + creatures.purr(0.9).db(-4), "pay-off: the cat chases it"),
        (4.2, creatures.meow(0.4).db(-6), "a last mew from afar"),
    ]


def dog():
    return [
        (0.0, foley.scamper(0.5).db(-4), "anticipation: a dog runs in"),
        (0.6, creatures.bark(), "two barks: 0.6, 0.87"),
        (1.3, foley.repeated(lambda: noise(0.11, 1500, 700).struck().db(7), 9, 0.12), "action: it digs until 2.4"),
        (2.4, foley.creak(0.35), "it tugs"),
        (2.75, foley.pop(260) + foley.rustle(0.35), "the root comes out"),
        (3.1, foley.tiptoe("C4 E4 G4 E4 G4 C5", 0.16), "pay-off: it trots off with the vine"),
        (4.05, creatures.bark(1).db(-5), "a last bark from afar"),
    ]


def fox():
    return [
        (0.0, foley.entrance(), "a fox darts in"),
        (0.5, creatures.yip(), "anticipation: a fox pops up"),
        (1.0, foley.repeated(lambda: foley.whoosh(0.35, 600, 2400, 800), 3, 0.4), "action: three laps: 1.0, 1.4, 1.8"),
        (1.0, play("xylophone", "C5 E5 G5 E5 D5 F5 A5 F5 E5 G5 C6 G5", 0.1).db(-5), "quick feet"),
        (2.2, foley.slide(0.25, 500, 1300), "the knot pulls tight"),
        (2.45, foley.sparkle(), "pay-off: the vine is a bow"),
        (2.9, creatures.yip(1), "the fox beckons"),
        (3.1, foley.tiptoe("G4 A4 B4", 0.2), "and leads the hero under it"),
        (3.7, foley.ta_da("pizzicato"), "they are through"),
    ]


def hat():
    return [
        (0.0, foley.slide(0.8, 1300, 450), "anticipation: a top hat drops"),
        (0.8, foley.thud(140), "over the vine"),
        (1.1, drum("snare", 20, 0.05).shaped(0.2, 1, 0.6).db(-7), "action: it quivers to a drum roll"),
        (1.45, play("wood block", "C6 C6", 0.45).db(-4), "a wand taps it: 1.45, 1.9"),
        (2.15, foley.slide(0.3, 500, 1200), "it lifts"),
        (2.45, foley.pop(600) + foley.sparkle() + foley.cymbal(), "pay-off: only a flower is left"),
        (2.9, foley.ta_da("trumpet").db(-2), "the flower bows"),
    ]


def hen():
    return [
        (0.0, foley.repeated(creatures.wingbeat, 5, 0.15), "a hen flutters down"),
        (0.55, creatures.cluck(), "anticipation: she eyes the vine"),
        (1.1, play("wood block", "G5 F5 E5 D5 C5 A4", 0.2), "action: six pecks, 1.1 to 2.1, the vine lower at each"),
        (2.35, creatures.cackle(), "she sits and strains"),
        (3.1, foley.pop(450).db(2), "pay-off: an egg"),
        (3.8, foley.pop(800) + foley.slide(0.12, 2000, 2600).db(-6), "it hatches"),
        (4.0, foley.ta_da(), "she is proud"),
    ]


def log():
    return [
        (0.0, foley.rumble(0.9), "anticipation: a log tumbles down the road"),
        (0.9, foley.thud(110), "it lands on its end"),
        (1.1, foley.creak(0.7), "and teeters"),
        (1.85, foley.crash(), "action: it flattens the vine"),
        (2.8, play("marimba", "C4 E4 D4 F4 E4 G4", 0.17), "the hero balances across: six steps, 2.8 to 3.7"),
        (2.8, foley.slide(0.9, 600, 750, 560, 780, 620).db(-7), "wobbling"),
        (4.3, foley.ta_da(), "pay-off: the hero hops down"),
    ]


def nut():
    return [
        (0.0, foley.slide(0.6, 1500, 700), "anticipation: a nut drops"),
        (0.6, play("wood block", "E5 C5", 0.55), "on the vine's head, and on the road at 1.15"),
        (1.75, foley.pop(500), "it cracks and sprouts"),
        (2.35, play("marimba", "C4 E4 G4 C5 E5 G5 C6", 0.09) + foley.rustle(0.6), "action: a tree lifts the hero"),
        (3.05, foley.creak(0.45), "it bends over the vine"),
        (3.55, foley.boing(), "and springs back"),
        (4.2, foley.ta_da(), "pay-off: the hero lands"),
    ]


def pig():
    return [
        (0.0, foley.scamper(0.7).db(-4), "a pig trots in"),
        (0.7, creatures.oink(), "anticipation: it oinks and paws the ground"),
        (1.1, foley.rustle(0.35), "the vine thickens into a hedge"),
        (1.5, foley.repeated(lambda: foley.hoof("G4"), 8, 0.09).shaped(0.5, 1), "action: the pig charges"),
        (1.65, sing(creatures.PIG, "wi/12,22,20", 0.55).db(-3), "squealing"),
        (2.2, foley.crash(), "through the hedge"),
        (2.75, creatures.oink(1).db(-5), "an oink from beyond"),
        (3.1, foley.ta_da("bassoon"), "pay-off: a pig-shaped hole"),
    ]


def saw():
    return [
        (0.0, foley.whoosh(0.5), "anticipation: a saw flies in"),
        (0.6, foley.repeated(foley.saw_stroke, 3, 0.5), "action: three strokes, there and back: 0.6, 1.1, 1.6"),
        (2.15, foley.creak(0.75) + foley.slide(0.75, 900, 800, 400).db(-4), "the vine leans like a tree"),
        (2.9, foley.crash(), "pay-off: it hits the ground"),
        (3.3, foley.ta_da(), "the way is clear"),
    ]


def sun():
    return [
        (0.0, foley.entrance(), "the sky clears"),
        (0.3, play("harp", "C4 G4 C5 E5 G5 C6", 0.12), "anticipation: the sun comes out"),
        (1.1, play("choir", "C5+E5+G5", 0.9) + foley.sparkle(), "action: it beams"),
        (1.5, noise(0.9, 5000).shaped(0, 1, 0).db(-14), "the vine sizzles"),
        (2.0, play("muted trumpet", "G4 F#4 F4", 0.5, hold=0.45, bend=(0, 0, 0, 0, -3)), "and wilts: 2.0, 2.5, 3.0"),
        (3.0, foley.thud(160).db(-3) + foley.rustle(0.25), "pay-off: it flops flat"),
        (3.5, foley.ta_da("harp"), "the sun smiles"),
    ]
