#!/usr/bin/env python3
"""Makes the game's sounds: short synthesised 16-bit mono WAV files under assets/Sound/.

Run by hand from anywhere; the outputs are committed, so the build needs no generator:
    python3 tools/make_sounds.py
Standard library only. Every run gives the same bytes (fixed seeds).
"""

import math
import os
import random
import struct
import wave

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Sound")

LOOP_RATE = 11025   # the background loops: a few seconds each, kept small
CLICK_RATE = 22050  # effects and clicks: short, so they can afford a better rate


def note(semitones_from_a4):
    return 440.0 * 2.0 ** (semitones_from_a4 / 12.0)


def envelope(t, length, attack, release):
    """Linear attack and release inside [0, length]; 0 outside."""
    if t < 0 or t >= length:
        return 0.0
    level = 1.0
    if attack > 0 and t < attack:
        level = t / attack
    if release > 0 and t > length - release:
        level = min(level, (length - t) / release)
    return level


def soft_tone(freq, t):
    """A sine with a little of its octave and fifth, rounder than a bare sine."""
    w = 2 * math.pi * freq * t
    return math.sin(w) + 0.25 * math.sin(2 * w) + 0.1 * math.sin(3 * w)


def write(relative, rate, samples):
    path = os.path.join(ROOT, relative + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.8 * 32767 / peak
    frames = b"".join(struct.pack("<h", int(max(-32767, min(32767, s * scale)))) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(frames)
    print("%-36s %6.2f s %7d bytes" % (relative, len(samples) / rate, os.path.getsize(path)))


def sequence(rate, beat, notes, voice, release_beats=0.9):
    """Notes (semitones or None for a rest) one beat apart; each rings a little under a beat, so
    the loop's end meets its start in silence."""
    length = beat * len(notes)
    out = [0.0] * int(length * rate)
    for i, semis in enumerate(notes):
        if semis is None:
            continue
        chord = semis if isinstance(semis, tuple) else (semis,)
        start = i * beat
        ring = beat * release_beats
        for n in range(int(start * rate), min(len(out), int((start + ring) * rate))):
            t = n / rate - start
            env = envelope(t, ring, 0.01, ring * 0.7)
            out[n] += env * sum(voice(note(s), t) for s in chord) / len(chord)
    return out


def main_bg():
    # A calm pentatonic walk over a held fifth: the title screen.
    melody = [3, 7, 10, 15, 12, 10, 7, 10, 3, 5, 7, 12, 10, 7, 5, 3]
    beat = 0.25
    tune = sequence(LOOP_RATE, beat, melody, soft_tone)
    pad = sequence(LOOP_RATE, beat * 8, [(-9, -2), (-11, -4)],
                   lambda f, t: math.sin(2 * math.pi * f * t), release_beats=0.98)
    return [a + 0.5 * b for a, b in zip(tune, pad)]


def gene_bg():
    # Slow minor chords with a shimmer: the gene screen.
    chords = [(-12, -9, -5), (-14, -10, -7), (-16, -12, -9), (-14, -10, -5)]
    beat = 1.0

    def shimmer(f, t):
        return math.sin(2 * math.pi * f * t) * (0.8 + 0.2 * math.sin(2 * math.pi * 3 * t))

    return sequence(LOOP_RATE, beat, chords, shimmer, release_beats=0.97)


def battle_bg():
    # A driving bass line, a short riff and a noise hat on every off-beat: the battle.
    rng = random.Random(7)
    beat = 0.125
    bass = [-24, None, -24, -24, -21, None, -19, None] * 4
    riff = [None, 3, None, 5, 7, None, 5, 3, None, 3, None, 5, 10, None, 7, 5] * 2
    low = sequence(LOOP_RATE, beat, bass,
                   lambda f, t: math.copysign(1.0, math.sin(2 * math.pi * f * t)) * math.exp(-6 * t),
                   release_beats=0.8)
    high = sequence(LOOP_RATE, beat, riff, soft_tone, release_beats=0.7)
    hat = [0.0] * len(low)
    for i in range(len(bass)):
        if i % 2 == 1:
            start = int(i * beat * LOOP_RATE)
            for n in range(start, min(len(hat), start + int(0.03 * LOOP_RATE))):
                hat[n] = rng.uniform(-1, 1) * math.exp(-(n - start) / (0.008 * LOOP_RATE))
    return [0.6 * a + 0.5 * b + 0.25 * c for a, b, c in zip(low, high, hat)]


def tone_sweep(rate, length, f0, f1, shape=math.sin, attack=0.005, release=0.05):
    out = []
    phase = 0.0
    for n in range(int(length * rate)):
        t = n / rate
        f = f0 + (f1 - f0) * (t / length)
        phase += 2 * math.pi * f / rate
        out.append(shape(phase) * envelope(t, length, attack, release))
    return out


def square(phase):
    return 1.0 if math.sin(phase) >= 0 else -1.0


def attack():
    # A swish of filtered noise falling in pitch, with a thump under it.
    rng = random.Random(11)
    length = 0.25
    out = []
    smooth = 0.0
    for n in range(int(length * CLICK_RATE)):
        t = n / CLICK_RATE
        alpha = 0.5 * (1 - t / length) + 0.05
        smooth += alpha * (rng.uniform(-1, 1) - smooth)
        thump = math.sin(2 * math.pi * (110 - 200 * t) * t) * math.exp(-20 * t)
        out.append((0.7 * smooth + thump) * envelope(t, length, 0.004, 0.08))
    return out


def death():
    # A long sigh downwards, wavering.
    out = tone_sweep(CLICK_RATE, 0.9, 440, 110,
                     shape=lambda p: math.sin(p) + 0.3 * math.sin(2 * p), release=0.4)
    return [s * (0.85 + 0.15 * math.sin(2 * math.pi * 7 * n / CLICK_RATE)) for n, s in enumerate(out)]


def click_btn():
    return tone_sweep(CLICK_RATE, 0.08, 1320, 990, release=0.05)


def click_error():
    first = tone_sweep(CLICK_RATE, 0.09, 220, 200, shape=square, release=0.03)
    gap = [0.0] * int(0.02 * CLICK_RATE)
    second = tone_sweep(CLICK_RATE, 0.09, 180, 160, shape=square, release=0.04)
    return [0.5 * s for s in first + gap + second]


def click_skill():
    rising = tone_sweep(CLICK_RATE, 0.3, 440, 1760, release=0.12)
    sparkle = tone_sweep(CLICK_RATE, 0.3, 1760, 2640, release=0.2)
    return [a + 0.3 * b for a, b in zip(rising, sparkle)]


def click_bonfire():
    # A warm low tone with the crackle of a fire.
    rng = random.Random(23)
    length = 0.6
    warm = tone_sweep(CLICK_RATE, length, 196, 174,
                      shape=lambda p: math.sin(p) + 0.25 * math.sin(2 * p), attack=0.05, release=0.3)
    crackle = [0.0] * len(warm)
    for _ in range(14):
        start = rng.randrange(0, len(crackle) - 400)
        for n in range(start, start + 300):
            crackle[n] += rng.uniform(-1, 1) * math.exp(-(n - start) / 40)
    return [0.6 * a + 0.5 * b for a, b in zip(warm, crackle)]


def elf_conversation():
    # Three bright chime notes, as of a small voice.
    beat = 0.2
    out = sequence(CLICK_RATE, beat, [19, 24, 22], lambda f, t: math.sin(2 * math.pi * f * t) *
                   math.exp(-5 * t) + 0.3 * math.sin(4 * math.pi * f * t) * math.exp(-9 * t),
                   release_beats=1.0)
    return out + [0.0] * int(0.1 * CLICK_RATE)


def main():
    write("Background/MainBg", LOOP_RATE, main_bg())
    write("Background/GeneBg", LOOP_RATE, gene_bg())
    write("Background/BattleBg", LOOP_RATE, battle_bg())
    write("Effect/Attack", CLICK_RATE, attack())
    write("Effect/Death", CLICK_RATE, death())
    write("Click/ClickBtn", CLICK_RATE, click_btn())
    write("Click/ClickError", CLICK_RATE, click_error())
    write("Click/ClickSkill", CLICK_RATE, click_skill())
    write("Click/ClickBonfire", CLICK_RATE, click_bonfire())
    write("Click/ElfConversation", CLICK_RATE, elf_conversation())


if __name__ == "__main__":
    main()
