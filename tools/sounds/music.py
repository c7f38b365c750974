"""The game's music and the samples' loops."""

from dsp import fade, hertz, loop, mix, noise, room, sine, tone
from instruments import bell, bubble, burst, chord, marimba, pluck, run, thump, wood

BEAT = 60 / 126
SWING = 0.56  # Where the off-beat falls within a beat.
LEAD_IN = 0.02  # Puts the join in the lull before the first beat.

# The bass's root and fifth, and the strummed notes.
CHORDS = {
    "C": ("C3", "G2", "E4 G4 C5"),
    "Dm": ("D3", "A2", "F4 A4 D5"),
    "Em": ("E3", "B2", "E4 G4 B4"),
    "F": ("F2", "C3", "F4 A4 C5"),
    "G": ("G2", "D3", "D4 G4 B4"),
    "Am": ("A2", "E3", "E4 A4 C5"),
}

# Each bar's chord and its eight quavers of melody; a dot is a rest.
VERSE = [
    ("C", "G5 .  E5 G5 .  C6 .  G5"),
    ("Am", "A5 .  E5 .  C5 D5 E5 ."),
    ("F", "F5 .  C5 F5 .  A5 .  F5"),
    ("G", "G5 G5 .  D5 .  E5 F5 F#5"),
    ("C", "G5 .  E5 G5 .  C6 .  D6"),
    ("Am", "E6 .  C6 .  A5 B5 C6 ."),
    ("G", "D6 .  B5 G5 .  A5 B5 ."),
    ("C", "C6 .  G5 E5 C5 .  .  ."),
]
BRIDGE = [
    ("F", "A5 A5 .  C6 .  A5 F5 ."),
    ("G", "B5 B5 .  D6 .  B5 G5 ."),
    ("Em", "G5 .  B5 .  E6 .  D6 B5"),
    ("Am", "C6 .  .  A5 .  .  E5 ."),
    ("Dm", "F5 F5 .  A5 .  D6 C6 ."),
    ("C", "E5 E5 .  G5 .  C6 G5 ."),
    ("Dm", "F5 .  A5 .  D6 C6 B5 A5"),
    ("G", "G5 .  D5 .  G5 .  .  ."),
]


def bar(harmony, melody, sparkle):
    def at(quaver):
        return BEAT * (quaver // 2 + SWING * (quaver % 2))

    root, fifth, strum = CHORDS[harmony]
    parts = []
    for quaver, note in enumerate(melody.split()):
        parts.append((at(quaver), 0.05 + 0.04 * (quaver % 2), burst(0.06, 5000, 10000, quaver)))
        if note != ".":
            parts.append((at(quaver), 0.55, marimba(hertz(note), 0.5)))
            parts.append((at(quaver), 0.12, pluck(hertz(note) / 2)))
            parts.append((at(quaver), sparkle, bell(2 * hertz(note))))
    for quaver, note in ((0, root), (3, root), (4, fifth), (6, root)):
        parts.append((at(quaver), 0.42, pluck(hertz(note), 0.4)))
    for quaver in (1, 3, 5, 7):
        parts.append((at(quaver), 0.11, chord(pluck, strum, 0.17)))
    for quaver in (0, 4):
        parts.append((at(quaver), 0.36, thump(150, 52, 0.18)))
        parts.append((at(quaver + 2), 0.25, burst(0.12, 900, 4500)))
        parts.append((at(quaver + 2), 0.15, wood(420)))
    return mix(*parts)


def music():
    bars = [bar(*line, 0) for line in VERSE] + [bar(*line, 0.12) for line in BRIDGE]
    song = mix(*[(LEAD_IN + 4 * BEAT * i, 1, signal) for i, signal in enumerate(bars)])
    return loop(room(song, 0.18), 4 * BEAT * len(bars))


def ambience():
    def pad(pitch, seconds):
        return fade(tone(seconds, pitch, [1, 0.2]) + 0.4 * sine(seconds, 1.004 * pitch), 2, 2)

    chirp = mix(*[(0.11 * i, 1, bubble(2400 + 200 * i, 3500)) for i in range(3)])
    return loop(room(mix((0, 0.2, chord(pad, "C4 G4 E5", 5)), (4, 0.2, chord(pad, "F3 C4 A4", 5)),
                         (0.5, 0.25, fade(noise(7, 200, 900), 3.5, 3.5)),
                         (1.5, 0.2, chirp), (5.7, 0.14, chirp))), 8)


def clips():
    """Each clip's signal and peak level in dBFS, by file name."""
    return {
        "music": (music(), -14),
        "ambience": (ambience(), -18),
        "blip_loop": (loop(mix((LEAD_IN, 1, run(marimba, "C5 G5 E5 G5", 0.25))), 1), -15),
    }
