"""Ways past the monster."""

from .. import creatures, foley
from ..creatures import monster
from ..instruments import drum, play
from ..waves import noise


def bat():
    return [
        (0.0, foley.scattered(creatures.wingbeat, 34, 2.3), "anticipation: bats flutter in"),
        (0.5, foley.scattered(creatures.squeak, 9, 1.6), "squeaking"),
        (1.1, foley.repeated(lambda: foley.whoosh(0.4), 3, 0.47), "action: three laps round the monster"),
        (2.3, monster("wo/4,8,3 wo/3,7,1 wo/1,5,-2", 0.9), "it reels, dizzy"),
        (2.95, foley.slide(0.5, 900, 300), "it topples over"),
        (3.4, foley.thud(90, 0.4) + foley.rumble(1.0).shaped(1, 0.1).db(-5), "pay-off: and rolls away"),
        (3.6, foley.ta_da(), "the way is clear"),
    ]


def bed():
    return [
        (0.0, foley.rumble(0.6, 18).db(-3), "anticipation: a bed slides in"),
        (0.7, monster("haaou/3,10,7,-2", 0.95), "the monster yawns"),
        (1.9, foley.thud(110) + foley.boing(140).db(-4), "action: it flops onto the bed"),
        (2.0, play("music box", "E5 E5 G5 . E5 E5 G5", 0.3).db(-8), "a lullaby"),
        (2.2, creatures.snore(), "the first snore"),
        (2.6, foley.tiptoe("C4 E4 G4 E4 G4 C5", 0.3).db(-3), "pay-off: the hero tiptoes past: six steps, 2.6 to 4.1"),
        (3.4, creatures.snore(), "the second snore"),
    ]


def box():
    return [
        (0.1, foley.slide(0.8, 1300, 400), "anticipation: a box drops"),
        (0.9, foley.thud(105, 0.35), "over the monster"),
        (1.2, monster("hm/0,7", 0.4).through("lowpass 700"), "a muffled question"),
        (1.8, play("marimba", "C4 E4 G4", 0.3), "action: the hero climbs up: 1.8, 2.1, 2.4"),
        (2.4, foley.repeated(lambda: foley.thud(150, 0.12), 4, 0.17).db(-3), "the box wobbles four times"),
        (3.05, foley.slide(0.35, 900, 500), "the hero jumps off"),
        (3.55, foley.ta_da(), "pay-off: and lands beyond it"),
    ]


def cheese():
    return [
        (0.0, foley.rumble(1.2, 6).db(-2), "anticipation: a wheel of cheese rolls by"),
        (1.1, creatures.sniff(), "three sniffs: 1.1, 1.25, 1.4"),
        (1.7, monster("u/2,10,7", 0.5), "the monster lights up"),
        (2.3, play("harp", "C4 E4 G4 C5 E5 G5 E5 C5 E5 G5", 0.14).shaped(1, 0.3), "action: it floats after the smell"),
        (2.7, monster("nam/5 nam/7 nam/9", 0.7).shaped(1, 0.4), "hungrily"),
        (3.9, foley.ta_da(), "pay-off: it is gone"),
    ]


def cup():
    return [
        (0.0, foley.entrance(), "a cup slides in"),
        (0.5, play("glockenspiel", "E6 E6", 0.09).db(-7), "anticipation: a steaming cup clinks down"),
        (1.05, noise(0.65, 900, 2400, sharpness=4).fluttering(22, 0.8).shaped(0, 1, 1, 0), "action: the monster sips"),
        (1.7, creatures.gulp(), "and swallows"),
        (2.0, monster("haa/7,5,-2", 0.8), "it sighs"),
        (2.9, foley.pop(220) + foley.slide(0.6, 600, 260), "it plops into the cup, which slips off the ledge"),
        (3.5, foley.splash(0.6).db(-3) + foley.bubbles(0.9, 8, 260), "pay-off: and sails away on the lava"),
        (4.1, foley.ta_da("vibraphone"), "a last bubble"),
    ]


def fire():
    return [
        (0.0, foley.crackle(3.4).db(-3), "anticipation: a campfire crackles behind the monster"),
        (1.3, creatures.sniff(2), "it smells something"),
        (1.5, foley.whoosh(0.6, 200, 900, 400).db(6), "action: the fire flares"),
        (1.9, monster("yau/7,17,12", 0.45), "the monster leaps"),
        (2.4, foley.boing(200, 0.3) + monster("u/12,15", 0.18), "pay-off: it hops away holding its tail"),
        (2.8, (foley.boing(230, 0.3) + monster("a/12,15", 0.18)).db(-3), "a second hop"),
        (3.2, (foley.boing(260, 0.3) + monster("u/14,17", 0.18)).db(-7), "a third"),
        (3.6, foley.ta_da(), "it is gone"),
    ]


def mask():
    return [
        (0.0, foley.entrance(), "a mask flies in"),
        (0.55, foley.tiptoe("A3 C4 E4", 0.2), "anticipation: the hero turns away with a mask"),
        (1.2, foley.pop(380), "it is on"),
        (1.7, play("brass", "A3+C4+E4 A3+D4+F#4", 0.13, hold=0.3), "action: the hero spins round, boo"),
        (2.0, monster("i/14,24,22", 0.6), "the monster shrieks"),
        (2.5, drum("bongo", 8, 0.055), "its feet spin on the spot"),
        (3.0, foley.whoosh(0.4, 700, 3000) + foley.slide(0.3, 700, 1800), "pay-off: it bolts"),
        (3.5, foley.ta_da(), "the mask comes off"),
    ]


def mud():
    return [
        (0.0, foley.entrance(), "a blob of mud falls"),
        (0.4, foley.squelch(), "anticipation: a puddle of mud splats down"),
        (1.3, foley.repeated(foley.squelch, 2, 0.35).db(-2), "the monster steps in it: 1.3, 1.65"),
        (1.75, foley.slide(0.3, 450, 1300) + monster("wo/4,12 wo/6,14", 0.55), "action: it slips"),
        (2.4, foley.thud(100) + foley.squelch(), "and lands on its bottom"),
        (2.6, foley.slide(0.8, 900, 300) + monster("wi/12,9,2", 0.8).shaped(1, 0.2), "pay-off: it slides off the road"),
        (3.95, foley.squelch() + foley.ta_da(), "the hero has a go"),
    ]


def rat():
    return [
        (0.0, foley.scattered(lambda: foley.footstep(420), 30, 1.2).db(-5), "anticipation: rats swarm in"),
        (0.5, foley.scattered(creatures.squeak, 14, 2.2), "squeaking"),
        (1.2, play("xylophone", "E5 G5 " * 6, 0.06).db(-7), "action: they tickle"),
        (1.4, monster("hi/9 hi/11 hi/12", 0.55), "the monster giggles"),
        (2.1, monster("ho/12 ho/10 ha/12 ha/9 ha/7 ha/5", 1.2).shaped(1, 1, 0.3), "and roars with laughter"),
        (2.5, foley.scamper(0.8), "pay-off: it runs off"),
        (3.4, foley.ta_da(), "it is gone"),
    ]


def sausage():
    return [
        (0.0, foley.slide(0.7, 1200, 600), "anticipation: a sausage comes down on a string"),
        (0.6, foley.boing(260), "and dangles"),
        (1.1, creatures.sniff(2), "two sniffs"),
        (1.5, monster("m/0,8,3", 0.5), "the monster wants it"),
        (2.05, foley.chop().db(-4) + foley.slide(0.2, 600, 1000), "action: it snaps, and the sausage jerks away"),
        (2.6, foley.chop().db(-6) + foley.slide(0.2, 700, 1200), "it snaps again"),
        (3.0, play("bassoon", "C3 E3 G3 E3 G3", 0.16).shaped(1, 0.3), "pay-off: it waddles after it, off the road"),
        (3.8, foley.ta_da(), "it is gone"),
    ]


def snow():
    return [
        (0.0, foley.wind(2.8), "anticipation: snow begins to fall"),
        (0.5, play("celesta", "E6 C6 A5 D6 B5 G5 C6 A5", 0.2).db(-4), "flake by flake"),
        (1.6, monster("bru/4,5,3", 0.8).fluttering(15, 0.8), "action: the monster shivers as it is covered"),
        (2.55, foley.thud(170) + noise(0.3, 1200).struck(), "it is a snowman"),
        (2.9, play("marimba", "C5 E5", 0.2) + foley.repeated(foley.pop, 2, 0.2).db(-4), "two coal eyes: 2.9, 3.1"),
        (3.3, foley.boing(330, 0.3), "a carrot nose"),
        (3.6, foley.ta_da("vibraphone") + drum("sleigh bells", 3, 0.15).db(-8), "pay-off: it smiles"),
    ]


def taco():
    return [
        (0.0, foley.whoosh(0.65), "anticipation: a taco flies to the monster"),
        (1.0, foley.munch(3, 0.25), "three bites: 1.0, 1.25, 1.5"),
        (1.7, creatures.gulp(), "it gulps"),
        (2.0, foley.slide(0.9, 500, 900, 1900) + monster("m/0,3,14", 0.9).db(-3), "action: it turns red"),
        (2.9, foley.thud(90, 0.4) + foley.jet(1.0, 350, 1200, 2600), "pay-off: it shoots off like a rocket"),
        (3.5, foley.sparkle("G6 C7"), "a twinkle where it went"),
        (3.85, foley.thud(170).db(-5), "a second helping lands"),
        (4.15, foley.munch(3, 0.2), "the hero's three bites: 4.15, 4.35, 4.55"),
    ]


def web():
    return [
        (0.0, foley.entrance(), "a thread unreels"),
        (0.3, play("harp", "A5 E5 C5 A4 E4", 0.1), "anticipation: a web drops"),
        (1.0, foley.boing(160).db(-2) + foley.thud(170).db(-5), "over the monster"),
        (1.35, monster("ha/0,8", 0.35), "it wonders"),
        (1.8, foley.creak(0.3) + foley.slide(0.3, 400, 600), "action: the first heave"),
        (2.2, foley.creak(0.3, 50, 85) + foley.slide(0.3, 550, 850), "the second heave"),
        (2.6, foley.slide(0.45, 700, 1600) + monster("wo/4,14", 0.45).db(-3), "up to the roof"),
        (3.05, foley.boing(300).db(-3), "pay-off: it dangles there"),
        (3.4, foley.ta_da("harp"), "the way is clear"),
    ]


def wig():
    return [
        (0.1, foley.slide(0.8, 1200, 900, 1000, 600), "anticipation: a wig floats down"),
        (1.0, foley.pop(300), "onto the monster"),
        (1.2, monster("hm/0,6", 0.35), "it looks up"),
        (1.7, foley.sparkle(), "action: it sees itself"),
        (1.95, monster("u/5,12*1.5 la/9 la/12,7*1.6", 0.9), "and admires itself"),
        (2.9, play("muted trumpet", "G4 C5 . Eb5 E5 . G5 C5", 0.15, 0.3), "pay-off: it struts away"),
        (2.9, play("bass", "C3 E3 G3 A3 C3", 0.3).db(-2), "a step at 2.9, 3.2, 3.5, 3.8 and 4.1"),
    ]
