"""Cartoon voices, made by shaping a buzz with moving vowel formants."""

import numpy as np

from dsp import fade, glide, mix, noise, room, sine

# The first three formants of a small speaker, in hertz.
VOWELS = {
    "a": (950, 1450, 3100),
    "e": (620, 2200, 3050),
    "i": (370, 2700, 3400),
    "o": (580, 980, 2950),
    "u": (400, 850, 2800),
}
FORMANT_GAINS = (1, 0.7, 0.3)
FORMANT_WIDTHS = (110, 140, 200)


def voice(seconds, vowels, contour, size=1.0, seed=0):
    """Glides through the vowels and the contour's pitches; a greater size is a deeper throat."""
    pitch = glide(seconds, *contour) * (1 + 0.025 * noise(seconds, 4, 14, seed))
    formants = [glide(seconds, *path) / size for path in zip(*(VOWELS[v] for v in vowels))]
    result = 0.012 * noise(seconds, 900, 3500, seed)
    for k in range(1, int(5000 / max(contour)) + 1):
        resonance = sum(gain / (1 + ((k * pitch - centre) / width) ** 2)
                        for centre, gain, width in zip(formants, FORMANT_GAINS, FORMANT_WIDTHS))
        result += (resonance + 0.15 / k) / k ** 0.5 * sine(seconds, k * pitch)
    return fade(result, 0.12 * seconds, 0.4 * seconds)


def crowd(seconds, vowels, contour, seed):
    random = np.random.RandomState(seed)
    members = []
    for member in range(10):
        pitches = np.array(contour) * random.uniform(0.7, 1.4)
        cry = voice(seconds * random.uniform(0.75, 1), vowels, pitches,
                    random.uniform(0.88, 1.12), 100 * seed + member)
        members.append((0 if member == 0 else random.uniform(0, 0.16), random.uniform(0.6, 1), cry))
    return room(mix(*members), 0.25)


def clips():
    """Each clip's signal and peak level in dBFS, by file name."""
    return {
        "yell_1": (crowd(1.1, "uaaaa", (300, 430, 440, 410, 320), 1), -11),
        "yell_2": (crowd(1.0, "ieaaei", (320, 400, 470, 480, 400), 2), -11),
        "yell_3": (crowd(1.2, "uooaou", (270, 420, 480, 380, 260), 3), -11),
        "pain": (voice(0.3, "aaou", (450, 600, 460, 320)), -13),
    }
