"""The instruments and noises that the effects and the music are played on."""

import numpy as np

from dsp import fade, glide, hertz, mix, noise, saw, sine, struck, tone


def modes(seconds, pitch, partials):
    """A struck body, from partials given as (frequency ratio, gain, decay)."""
    return sum(gain * struck(sine(seconds, pitch * ratio), decay)
               for ratio, gain, decay in partials)


def marimba(pitch, seconds=0.35):
    return modes(seconds, pitch, [(1, 1, 5), (2, 0.15, 8), (4, 0.3, 16)])


def bell(pitch, seconds=0.5):
    return modes(seconds, pitch, [(1, 1, 5), (2, 0.3, 8), (3.01, 0.12, 12)])


def metal(pitch, seconds):
    return modes(seconds, pitch, [(1, 1, 5), (1.51, 0.6, 6), (2.32, 0.5, 8), (3.43, 0.3, 11)])


def wood(pitch, seconds=0.07):
    return modes(seconds, pitch, [(1, 1, 6), (2.57, 0.4, 12)])


def pluck(pitch, seconds=0.25):
    return modes(seconds, pitch, [(k, k ** -1.3, 2.5 + 1.5 * k) for k in range(1, 8)])


def brass(pitch, seconds):
    vibrato = 1 + 0.007 * sine(seconds, 6) * glide(seconds, 0.1, 1)
    return fade(saw(seconds, pitch * vibrato, 8) * glide(seconds, 1, 0.6), 0.02, 0.05)


def bubble(start, end, seconds=0.09):
    return struck(tone(seconds, glide(seconds, start, end), [1, 0.15]), 3.5)


def thump(start, end, seconds):
    """A falling drum, saturated so that small speakers carry it."""
    return np.tanh(2 * struck(sine(seconds, glide(seconds, start, 1.4 * end, end, end))))


def burst(seconds, low, high, seed=0):
    return struck(noise(seconds, low, high, seed), 6)


def whoosh(seconds, *centres):
    """Noise that swells and fades while its band passes through the centre frequencies."""
    path = np.log2(glide(seconds, *centres))
    bands = (noise(seconds, 0.8 * 2 ** octave, 1.25 * 2 ** octave, seed)
             * np.exp(-4 * (path - octave) ** 2)
             for seed, octave in enumerate(np.arange(7, 13, 0.5)))
    return fade(sum(bands), 0.4 * seconds, 0.55 * seconds)


def crackle(seconds, count, low, high):
    """Scattered ticks that die away."""
    starts = np.random.RandomState(count).uniform(0, seconds, count)
    return mix(*[(start, 1 - 0.8 * start / seconds, burst(0.03, low, high, seed))
                 for seed, start in enumerate(starts)])


def run(instrument, notes, step):
    """Plays space-separated notes one after another."""
    return mix(*[(i * step, 1, instrument(hertz(note))) for i, note in enumerate(notes.split())])


def chord(instrument, notes, seconds):
    return sum(instrument(hertz(note), seconds) for note in notes.split())
