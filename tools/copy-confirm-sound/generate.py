#!/usr/bin/env python3
"""Writes CopyConfirm.wav, the copy confirmation sound: an 80 ms soft tick.

Run by hand when the sound should change; the build only packs the committed WAV.
Usage: generate.py OUTPUT.wav
"""

import math
import struct
import sys
import wave

RATE = 44100
DURATION = 0.080  # seconds
PEAK = 0.30  # of full scale: quiet, never clips
ATTACK = 0.003  # seconds of linear fade-in, so the start does not pop
FADE_OUT = 0.010  # seconds of linear fade-out to exact silence at the end


def sample(t: float) -> float:
    # A 1.4 kHz tone with a soft octave above it, decaying fast like a tap on glass.
    decay = math.exp(-t / 0.018)
    tone = 0.8 * math.sin(2 * math.pi * 1400 * t) + 0.2 * math.sin(2 * math.pi * 2800 * t)
    attack = min(1.0, t / ATTACK)
    release = min(1.0, (DURATION - t) / FADE_OUT)
    return PEAK * tone * decay * attack * max(0.0, release)


def main() -> None:
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    count = int(RATE * DURATION)
    frames = b"".join(struct.pack("<h", int(round(32767 * sample(i / RATE)))) for i in range(count))
    with wave.open(sys.argv[1], "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


if __name__ == "__main__":
    main()
