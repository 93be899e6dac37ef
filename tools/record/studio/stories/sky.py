"""Ways past the dark cloud."""

from .. import creatures, foley, instruments
from ..instruments import play
from ..mouth import sing
from ..waves import noise, tone


def arm():
    return [
        (0.0, foley.whoosh(0.65, 250, 900, 400), "anticipation: a huge arm grows out of a little cloud"),
        (0.8, foley.boing(130) + play("tuba", "C3", 0.25), "it flexes"),
        (1.78, foley.boing(170) + play("tuba", "G3", 0.25) + foley.sparkle("G6 C7").db(-4), "and flexes bigger"),
        (1.85, foley.slide(0.8, 600, 1400, 700).db(-3), "which pings the unicorn over the cloud"),
        (2.65, foley.pop(300) + sing(creatures.STRONGMAN, "hap/0,7", 0.25), "action: it picks the hero up"),
        (2.9, foley.slide(1.1, 450, 900, 1100, 900, 500), "and swings over the cloud"),
        (4.0, foley.thud(170).db(-3), "pay-off: it sets the hero down"),
        (4.3, foley.ta_da("horn"), "thumbs up"),
    ]


def boat():
    return [
        (0.0, foley.entrance(), "a boat falls"),
        (0.62, foley.splash(0.5), "into a pool"),
        (0.65, foley.bubbles(0.8, 6), "anticipation: it bobs"),
        (1.45, foley.thud(170).db(-3) + foley.splash(0.4).db(-5), "the hero hops aboard"),
        (1.7, noise(1.8, 400, 1500, 700, sharpness=0.6).shaped(0, 1, 0.7, 0).db(-4), "action: a wave lifts the boat"),
        (2.0, play("accordion", "G4 C5 E5 G5 . E5 C5", 0.2, 0.3), "over the cloud, highest at 2.9"),
        (3.65, foley.splash(), "pay-off: it splashes down"),
        (4.3, foley.ta_da("accordion"), "the hero hops out"),
    ]


def bus():
    return [
        (0.0, foley.engine(0.9, 30, 20, 11), "anticipation: a bus pulls up"),
        (0.95, noise(0.3, 3500, 2000).struck().db(2), "its brakes hiss"),
        (1.7, play("glockenspiel", "E6 E6", 0.13).db(-5), "the hero is aboard, ding ding"),
        (2.0, foley.honk(294).then(foley.honk(294, 0.3), 0.07), "honking"),
        (2.2, foley.engine(1.7, 12, 30, 40, 26), "action: it drives off"),
        (2.75, foley.whoosh(0.4, 900, 300).db(3), "through the cloud"),
        (3.25, foley.pop(260), "and out, in a wig and a beard"),
        (3.7, noise(0.3, 3500, 2000).struck(), "pay-off: it stops"),
        (4.1, foley.ta_da(), "the hero hops out"),
    ]


def cap():
    return [
        (0.0, tone(1.0, 1000, 700, 450, wobble=(9, 0.06)).faded(0.3).db(-6), "anticipation: a cap hovers in"),
        (1.15, foley.whoosh(0.45), "it flips over"),
        (1.85, foley.whoosh(0.3) + foley.pop(350), "it scoops the hero up"),
        (2.05, tone(1.4, 450, 900, 1050, 800, 480, wobble=(11, 0.07)).faded(0.1, 0.2).db(-5), "action: and skims over"),
        (2.8, foley.sparkle().db(-3), "the top of the flight"),
        (3.5, foley.boing(260, 0.3), "pay-off: it tips the hero out"),
        (4.33, foley.pop(300), "the cap lands on the cloud"),
        (4.33, foley.ta_da("vibraphone"), "which is delighted"),
    ]


def car():
    return [
        (0.0, foley.engine(0.8, 45, 30, 16), "anticipation: a car pulls up"),
        (1.1, play("harp", "C5 D5 E5 G5 A5 C6", 0.05), "a rainbow ramp springs up"),
        (1.35, foley.thud(180), "the hero hops in"),
        (1.4, foley.engine(1.2, 20, 52, 24, 55, 75), "it revs, and sets off at 2.0"),
        (2.45, foley.slide(0.9, 700, 1300, 600) + foley.whoosh(0.9), "action: through the air"),
        (3.4, foley.thud(120) + foley.boing(150, 0.3).db(-4), "pay-off: it lands"),
        (4.0, foley.honk(523, 0.1).then(foley.honk(523, 0.22), 0.06), "beep beep, and the hero hops out"),
    ]


def drum():
    return [
        (0.0, foley.entrance(), "a drum comes"),
        (0.6, instruments.drum("snare", 12, 0.05).db(-7), "anticipation: its sticks play a roll"),
        (1.35, play("timpani", "C3") + foley.boing(170, 0.3).db(-3), "action: the first bounce"),
        (1.85, play("timpani", "E3") + foley.boing(220).db(-3), "the second, higher"),
        (2.5, play("timpani", "G3").db(2) + foley.boing(290).db(-2), "the third, highest"),
        (2.6, foley.slide(1.0, 600, 1500, 650), "over the cloud"),
        (3.0, play("timpani", "C3").db(2) + foley.boing(150).db(-2), "the unicorn bounces too"),
        (3.5, instruments.drum("snare", 10, 0.05).db(-7), "a last roll"),
        (4.0, foley.ta_da() + foley.cymbal(), "pay-off: both have landed"),
    ]


def fly():
    return [
        (0.0, creatures.buzz(1.2, 230, 280, 210, 260), "anticipation: a fly buzzes in"),
        (1.25, foley.pop(600), "it takes the hero by the head"),
        (1.35, creatures.buzz(2.8, 190, 300, 340, 180, 330, 390, 300, 230), "action: it lifts, sags, and rallies"),
        (1.8, foley.boing(260, 0.3).db(-3), "the hero comes unstuck"),
        (2.2, foley.slide(0.3, 700, 450).db(-3), "the sag"),
        (3.9, foley.splash(0.4).db(-5), "the unicorn slides through the puddle"),
        (4.3, foley.thud(170).db(-3) + foley.ta_da().db(-3), "pay-off: it drops the hero beyond the cloud"),
        (4.4, sing(creatures.ANT, "fyu/5,-3", 0.35).db(-3), "phew"),
        (4.65, creatures.buzz(0.3, 260, 340).db(-6), "and it perks up again"),
    ]


def frog():
    return [
        (0.0, foley.entrance(), "a frog leaps in"),
        (0.75, creatures.croak(), "anticipation: a frog croaks, and the hero gets on"),
        (1.45, foley.boing(190), "action: the first hop"),
        (1.95, foley.squelch().db(-6) + foley.boing(230), "the second"),
        (2.55, foley.squelch().db(-6) + foley.boing(290) + foley.slide(0.85, 600, 1300, 600), "the third, over"),
        (3.4, foley.thud(150) + foley.squelch().db(-5), "pay-off: they land"),
        (3.42, foley.ta_da().db(-3), "beyond the cloud"),
        (3.83, foley.slide(0.17, 400, 1300), "its tongue shoots out"),
        (4.0, foley.squelch(), "sticks to the unicorn"),
        (4.15, foley.slide(0.35, 1200, 400) + foley.splash(0.5).db(-6), "and reels it in through the puddle"),
        (4.55, creatures.croak(), "a proud croak"),
    ]


def jet():
    return [
        (0.1, foley.jet(1.3, 1700, 1100, 500), "anticipation: a jet swoops down"),
        (1.35, foley.thud(200).db(-2), "it catches the hero on its back"),
        (1.35, foley.jet(2.3, 500, 1100, 1900, 900, 600, 1300), "action: and loops, upside down at 2.2"),
        (1.8, play("harp", "C5 E5 G5 C6 E6 G6 E6 C6 G5 E5", 0.1).db(-2), "round the loop"),
        (3.65, foley.slide(0.4, 1000, 550), "the hero drops off"),
        (4.15, foley.ta_da("trumpet").db(-2), "pay-off: and lands"),
    ]


def piano():
    return [
        (0.0, foley.entrance(), "a piano floats in"),
        (0.65, play("piano", "C4 D4 E4 F4 G4 A4 B4 C5", 0.05).db(-5), "anticipation: the keys fan out into a stair"),
        (1.5, play("piano", "C4 D4 E4 F4 G4 A4 B4 C5", 0.2, 0.3), "action: eight steps up, 1.5 to 2.9"),
        (3.15, play("piano", "G4 E4 D4", 0.2), "three steps down: 3.15, 3.35, 3.55"),
        (3.85, play("piano", "C3+G3+E4+C5", 0.8) + foley.sparkle().db(-5), "pay-off: the hero lands on a chord"),
    ]


def plant():
    return [
        (0.0, foley.entrance(), "the road stirs"),
        (0.25, foley.thud(220, 0.12) + foley.pop(450), "anticipation: a pot pops up"),
        (0.5, foley.rustle(0.5), "and puts out its fronds"),
        (1.3, foley.slide(0.85, 350, 600, 1200) + foley.rustle(1.0), "action: the plant shoots up"),
        (1.3, foley.tiptoe("C4 E4 G4 C5 E5", 0.2).db(-2), "under the hero"),
        (2.15, foley.pop(700) + foley.sparkle(), "it blooms as a rose"),
        (2.85, foley.creak(0.8, 70, 40).db(-3) + play("harp", "C6 A5 G5 E5 D5 C5", 0.13), "and bends over the cloud"),
        (4.3, foley.ta_da("harp"), "pay-off: the hero steps off"),
    ]


def seal():
    return [
        (0.0, foley.entrance(), "a seal flops down"),
        (0.7, creatures.seal_bark(), "anticipation: a seal barks: 0.7, 0.98"),
        (1.6, foley.boing(300, 0.25), "it takes the hero on its nose"),
        (1.75, play("accordion", "C5 B4 C5 D5 C5 B4", 0.15).db(-2), "action: and balances"),
        (2.05, instruments.drum("snare", 14, 0.05).shaped(0.2, 1, 0.6).db(-10), "a drum roll"),
        (2.8, foley.boing(220) + foley.slide(0.9, 600, 1400, 600), "the toss"),
        (3.25, foley.boing(170).db(-2), "and the unicorn, off its tail"),
        (3.8, foley.ta_da() + foley.cymbal(), "pay-off: the hero lands"),
        (4.05, instruments.drum("clap", 4, 0.17).db(-6) + creatures.seal_bark().db(-3), "the seal claps four times"),
    ]


def train():
    return [
        (0.0, foley.repeated(foley.chuff, 3, 0.27).db(-3), "anticipation: a steam train pulls in"),
        (1.05, foley.thud(190).db(-3), "the hero hops into its cab"),
        (1.15, foley.steam_whistle(0.18).then(foley.steam_whistle(0.4), 0.06), "toot toot"),
        (1.8, foley.repeated(foley.chuff, 12, 0.2), "action: it chuffs over the cloud"),
        (2.3, play("harp", "C5 E5 G5 C6 G5 E5", 0.2).db(-5), "along the rainbow"),
        (4.2, noise(0.5, 3500, 2000).struck(), "pay-off: it lets off steam"),
        (4.3, foley.ta_da(), "the hero hops down"),
    ]
