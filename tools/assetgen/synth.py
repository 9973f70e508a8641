"""Sound synthesis with the standard library: oscillators with pitch sweeps, envelopes, simple
filters, and 16-bit WAV output. Samples are floats in -1..1; noise comes from a seeded Rng, so
every build gives the same bytes."""
import array
import math
import sys
import wave

from .rng import Rng

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_frequency(name):
    """'A4' -> 440.0; sharps as 'C#4', flats as 'Bb3'."""
    letter, rest = name[0], name[1:]
    semitone = NOTE_NAMES[letter]
    while rest and rest[0] in "#b":
        semitone += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semitone
    return 440.0 * 2 ** ((midi - 69) / 12)


def voice(rate, length, wave_kind="square", freq=440.0, freq_end=None, volume=0.5, attack=0.002,
          decay=1.0, duty=0.5, vibrato=(0.0, 0.0), lowpass=1.0, seed=1, sweep="exp"):
    """One sound: `length` seconds of a wave whose pitch sweeps from freq to freq_end.
    decay is the power of the fall-off after the attack (0 holds level, 1 linear, 3 fast);
    vibrato is (rate in Hz, depth in semitones); lowpass 0..1 softens (1 leaves it as is)."""
    count = max(1, int(length * rate))
    freq_end = freq if freq_end is None else freq_end
    rng = Rng(seed)
    out = [0.0] * count
    phase = 0.0
    held = 0.0
    smooth = 0.0
    attack_n = max(1, int(attack * rate))
    release_n = max(1, int(0.004 * rate))  # short fade so nothing clicks
    for i in range(count):
        t = i / count
        f = freq * (freq_end / freq) ** t if sweep == "exp" else freq + (freq_end - freq) * t
        if vibrato[1]:
            f *= 2 ** (vibrato[1] * math.sin(math.tau * vibrato[0] * i / rate) / 12)
        previous = phase
        phase = (phase + f / rate) % 1.0
        if wave_kind == "square":
            sample = 1.0 if phase < duty else -1.0
        elif wave_kind == "triangle":
            sample = 4 * phase - 1 if phase < 0.5 else 3 - 4 * phase
        elif wave_kind == "saw":
            sample = 2 * phase - 1
        elif wave_kind == "sine":
            sample = math.sin(math.tau * phase)
        elif wave_kind == "noise":
            if phase < previous:  # a new noise value once per cycle: pitched noise
                held = rng.uniform() * 2 - 1
            sample = held
        else:
            raise ValueError(f"unknown wave '{wave_kind}'")
        smooth += lowpass * (sample - smooth)
        level = min(1.0, (i + 1) / attack_n) * (1 - max(0, i - attack_n) / max(1, count - attack_n)) ** decay
        level *= min(1.0, (count - i) / release_n)
        out[i] = smooth * level * volume
    return out


def mix_into(target, samples, offset=0, wrap=False):
    """Adds samples into target at offset; with wrap, what runs past the end comes in at the start
    (so a music loop's tails carry over its seam)."""
    n = len(target)
    for i, s in enumerate(samples):
        j = offset + i
        if j >= n:
            if not wrap:
                break
            j %= n
        target[j] += s


def normalised(samples, peak=0.89):
    """Scales samples so the loudest one reaches peak: every loop plays at the same level."""
    loudest = max(abs(s) for s in samples) or 1.0
    return [s * peak / loudest for s in samples]


def write_wav(path, channels, rate):
    """Writes 16-bit PCM; channels is a list of equally long sample lists (1 = mono, 2 = stereo)."""
    frames = array.array("h")
    for values in zip(*channels):
        for v in values:
            frames.append(int(round(max(-1.0, min(1.0, v)) * 32767)))
    if sys.byteorder == "big":
        frames.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames.tobytes())
