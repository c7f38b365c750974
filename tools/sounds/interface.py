"""Buttons, rewards, jingles and the samples' blips."""

from dsp import fade, glide, hertz, mix, room, saw, sine, struck, tone
from instruments import (bell, brass, bubble, burst, chord, crackle, marimba, pluck, run, thump,
                         whoosh, wood)


def victory():
    pickup = run(lambda pitch: brass(pitch, 0.11), "G4 C5 E5 G5", 0.11)
    return room(mix((0, 0.8, pickup),
                    (0.5, 0.45, chord(brass, "F4 C5 A5", 0.14)),
                    (0.66, 0.45, chord(brass, "G4 D5 B5", 0.14)),
                    (0.83, 0.4, chord(brass, "C4 G4 E5 C6", 0.7)),
                    (0.83, 0.6, thump(200, 65, 0.3)),
                    (0.9, 0.3, run(bell, "C6 E6 G6 C7", 0.07))))


def defeat():
    def muted(note, seconds, sag):
        pitch = hertz(note) * glide(seconds, 1, 1, sag) * (1 + 0.015 * sine(seconds, 6))
        mouth = glide(seconds, 0.3, 0.75, 0.5, 0.3)
        return fade(tone(seconds, pitch, [mouth ** k for k in range(8)]), 0.03, 0.08)

    return room(mix((0, 1, muted("G4", 0.24, 0.98)), (0.25, 1, muted("D#4", 0.24, 0.98)),
                    (0.5, 1, muted("D4", 0.24, 0.98)), (0.75, 1, muted("C4", 0.7, 0.85))))


def unlock():
    return room(mix((0, 0.7, wood(700)), (0.06, 0.7, run(bell, "G5 C6 D6 E6 G6", 0.06)),
                    (0.38, 0.45, chord(bell, "C5 E6 G6 C7", 0.9))), 0.3)


def confetti():
    return mix((0, 1, bubble(700, 180, 0.07)), (0, 0.6, burst(0.1, 700, 4000)),
               (0.06, 0.3, crackle(0.6, 26, 2500, 7000)))


def clips():
    """Each clip's signal and peak level in dBFS, by file name."""
    return {
        "main_button": (mix((0, 1, bubble(420, 860)), (0, 0.3, wood(1300))), -11),
        "secondary_button": (mix((0, 0.7, wood(900)), (0.045, 1, wood(1350))), -12),
        "return_button": (bubble(680, 300, 0.13), -11),
        "scroll_button": (mix((0, 0.6, whoosh(0.14, 900, 2800)), (0.09, 1, wood(1100))), -13),
        "equip_button": (mix((0, 0.5, burst(0.05, 900, 4000)), (0, 1, run(pluck, "G4 E5", 0.07))), -10),
        "video_reward_button": (room(run(marimba, "E5 G5 B5 E6", 0.05)), -11),
        "get_coins": (room(run(bell, "G6 C7 A6 E7 G6 D7 C7 E7", 0.05)), -12),
        "coin_collect": (run(lambda pitch: bell(pitch, 0.13), "G6 C7", 0.03), -17),
        "roll": (marimba(hertz("A5"), 0.11), -12),
        "countdown_tick": (mix((0, 1, wood(660, 0.14)), (0, 0.2, burst(0.03, 1500, 4000))), -11),
        "countdown_go": (room(chord(brass, "C5 G5 C6", 0.35)), -11),
        "popup": (mix((0, 1, bubble(250, 900, 0.13)), (0.1, 0.5, run(bell, "E6 A6", 0.08))), -10),
        "unlock": (unlock(), -9),
        "confetti": (confetti(), -12),
        "victory": (victory(), -9),
        "defeat": (defeat(), -11),
        "blip_1": (struck(tone(0.18, hertz("C5"), [1, 0, 0.3, 0, 0.15])), -12),
        "blip_2": (struck(saw(0.2, glide(0.2, 500, 1000), 5)), -12),
        "blip_3": (run(pluck, "D5 A4", 0.08), -12),
    }
