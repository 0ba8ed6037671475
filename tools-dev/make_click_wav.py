#!/usr/bin/env python3
"""Writes assets/click.wav: a 30 ms click, 16-bit mono PCM at 22050 Hz.

The click is a short burst of a 2.2 kHz tone mixed with a little deterministic
noise under a fast exponential decay, which sounds like a soft mechanical key.
"""
import math
import struct
import sys
import wave

RATE = 22050
DURATION = 0.030
path = sys.argv[1] if len(sys.argv) > 1 else "assets/click.wav"

seed = 12345
frames = bytearray()
for n in range(int(RATE * DURATION)):
    t = n / RATE
    seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF  # a fixed noise sequence
    noise = seed / 0x7FFFFFFF * 2.0 - 1.0
    attack = min(1.0, n / 20.0)
    envelope = attack * math.exp(-t / 0.004)
    sample = envelope * (0.7 * math.sin(2 * math.pi * 2200 * t) + 0.3 * noise)
    frames += struct.pack("<h", int(max(-1.0, min(1.0, sample)) * 0.8 * 32767))

with wave.open(path, "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(RATE)
    out.writeframes(bytes(frames))
