"""One sound for each trap. Each starts on the strike, so that a trap's data sets its delay."""

import numpy as np

from dsp import fade, glide, mix, noise, room, saw, sine, struck, tone
from instruments import bubble, burst, crackle, metal, thump, whoosh, wood


def spikes():
    rows = [(0.06 * i, 0.5, mix((0, 1, burst(0.07, 2500, 7000, i)), (0.01, 0.7, metal(pitch, 0.28))))
            for i, pitch in enumerate((1300, 1460, 1640, 1840))]
    return mix((0, 0.7, thump(260, 120, 0.1)), *rows)


def hammer():
    return room(mix((0, 1, thump(210, 48, 0.5)), (0, 0.5, burst(0.2, 200, 1800)),
                    (0, 0.35, metal(310, 0.5)), (0.1, 0.25, bubble(1100, 1700, 0.12))))


def punch():
    def blow(pitch):
        return mix((0, 1, thump(pitch, 85, 0.18)), (0, 0.8, burst(0.09, 500, 2600)))

    return mix((0, 1, blow(330)), (0.09, 0.8, blow(400)), (0.18, 0.7, blow(280)))


def spring():
    wobble = 1 + 0.25 * sine(0.7, glide(0.7, 22, 13)) * glide(0.7, 1, 0.2)
    boing = tone(0.7, glide(0.7, 150, 330, 420, 470) * wobble, [1, 0.5, 0.35, 0.15, 0.1])
    return mix((0, 0.6, wood(240)), (0, 1, struck(boing, 3.5)))


def clap():
    return room(mix((0, 0.6, burst(0.04, 700, 3000, 1)), (0.015, 1, burst(0.22, 600, 3500)),
                    (0.015, 1, wood(210, 0.25)), (0.09, 0.35, bubble(900, 220, 0.22))), 0.3)


def tnt():
    blast = mix((0, 1, thump(150, 38, 0.9)), (0, 1.2, burst(1.2, 50, 600)),
                (0, 0.6, burst(0.35, 500, 3500, 1)), (0.2, 0.15, crackle(0.7, 16, 600, 3000)))
    return room(np.tanh(blast))


def axe():
    return mix((0, 1, whoosh(0.3, 350, 1900, 600)), (0.13, 0.45, metal(940, 0.55)),
               (0.36, 0.7, whoosh(0.3, 300, 1400, 400)))


def laser():
    hum = (saw(0.8, 196) + saw(0.8, 199)) * (1 + 0.4 * sine(0.8, 30))
    zap = saw(0.28, glide(0.28, 2600, 700, 300), 4)
    return mix((0, 1, struck(zap, 3)), (0.04, 0.2, fade(hum, 0.05, 0.4)))


def fire():
    roar = noise(1.2, 90, 750) * (1 + 0.5 * noise(1.2, 4, 22, 1))
    return mix((0, 0.9, whoosh(0.25, 250, 1500)), (0, 0.8, fade(roar, 0.08, 0.6)),
               (0.1, 0.55, crackle(1.0, 22, 1500, 5500)))


def turbine():
    speed = glide(1.3, 0.4, 0.9, 1, 0.9, 0.5)
    wind = whoosh(1.3, 500, 1500, 500) * (1 + 0.6 * sine(1.3, 26 * speed))
    return mix((0, 1, wind), (0, 0.35, fade(saw(1.3, 330 * speed, 5), 0.06, 0.6)))


def canon():
    def shot(pitch):
        return mix((0, 1, thump(pitch, 60, 0.35)), (0, 0.6, burst(0.3, 150, 1300)),
                   (0, 0.5, bubble(2 * pitch, pitch / 2, 0.1)))

    return room(mix(*[(0.14 * i, 1 - 0.1 * i, shot(pitch)) for i, pitch in enumerate((280, 240, 310))]))


def ball_roll():
    rumble = noise(1.4, 55, 330) * (1 + 0.5 * sine(1.4, glide(1.4, 6, 13)))
    knocks = [(start, 1 - start / 2, wood(pitch, 0.16))
              for start, pitch in ((0, 190), (0.22, 150), (0.37, 220), (0.61, 165), (0.8, 200))]
    return mix((0, 0.7, fade(rumble, 0.08, 0.7)), (0.1, 0.15, crackle(1.1, 20, 500, 2000)), *knocks)


def impact_runner_camera():
    squeak = tone(0.4, glide(0.4, 1300, 750) * (1 + 0.04 * sine(0.4, 28)), [1, 0.3])
    return mix((0, 1, thump(260, 80, 0.2)), (0, 0.4, metal(2500, 0.25)),
               (0, 0.6, crackle(0.14, 8, 2500, 8000)), (0.3, 0.16, fade(squeak, 0.05, 0.2)))


def clips():
    """Each clip's signal and peak level in dBFS, by file name."""
    sounds = (spikes, hammer, punch, spring, clap, tnt, axe, laser, fire, turbine, canon, ball_roll,
              impact_runner_camera)
    return {sound.__name__: (sound(), -9) for sound in sounds}
