"""Oscillators, envelopes, filters and mixing. A signal is a numpy array; times are in seconds."""

import numpy as np

RATE = 44100
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def hertz(note):
    """The frequency of a note such as "C5" or "F#4"."""
    return 440 * 2 ** ((SEMITONES[note[0]] + note.count("#")) / 12 + int(note[-1]) - 4)


def glide(seconds, *points):
    """A geometric path through evenly spaced positive values."""
    position = np.linspace(0, len(points) - 1, samples(seconds))
    return np.exp(np.interp(position, np.arange(len(points)), np.log(points)))


def sine(seconds, pitch):
    """A sine wave. Here and below, a pitch is one frequency or one for each sample."""
    return np.sin(2 * np.pi * np.cumsum(np.broadcast_to(pitch, samples(seconds))) / RATE)


def tone(seconds, pitch, weights):
    return sum(weight * sine(seconds, pitch * k) for k, weight in enumerate(weights, 1))


def saw(seconds, pitch, harmonics=12):
    return tone(seconds, pitch, 1 / np.arange(1, harmonics + 1))


def band(signal, low, high):
    """Keeps the frequencies between low and high. Circular, so a loop stays seamless."""
    frequency = np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 6))
    return np.fft.irfft(np.fft.rfft(signal) * gain, len(signal))


def noise(seconds, low, high, seed=0):
    """Band-limited noise, about as loud as a sine wave."""
    signal = band(np.random.RandomState(seed).standard_normal(samples(seconds)), low, high)
    return 0.5 * signal / signal.std()


def fade(signal, attack=0.002, release=0.02):
    time = np.arange(len(signal)) / RATE
    ramp = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def struck(signal, decay=5):
    """An instant attack, then a fall by a factor of e to the power of decay."""
    return fade(signal * np.exp(-decay * np.linspace(0, 1, len(signal))))


def mix(*parts):
    """Sums parts given as (start, gain, signal)."""
    result = np.zeros(max(samples(start) + len(signal) for start, _, signal in parts))
    for start, gain, signal in parts:
        result[samples(start):samples(start) + len(signal)] += gain * signal
    return result


def room(signal, amount=0.2, seconds=0.5):
    """Adds a short reverberation, which lengthens the signal."""
    response = struck(noise(seconds, 300, 4500, seed=9), 7)
    size = len(signal) + len(response)
    wet = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size), size)
    return mix((0, 1, signal), (0.015, amount / np.linalg.norm(response), wet))


def loop(signal, seconds):
    """Folds whatever rings past the end back onto the start."""
    size = samples(seconds)
    return np.pad(signal, (0, -len(signal) % size)).reshape(-1, size).sum(axis=0)


def normalise(signal, peak_db):
    return signal * 10 ** (peak_db / 20) / np.abs(signal).max()
