"""A small step sequencer for music loops and stings.

A score is text, one token per step: a note ("C5", "F#4"), "-" to hold the previous note one
more step, "." for silence. Drum lines use k (kick), s (snare), h (closed hat), o (open hat).
Chords ("C", "Am", "F#m", "Bb", "G7") drive the generated bass and arpeggio lines."""
from .synth import NOTE_NAMES, mix_into, normalised, note_frequency, voice

DRUMS = {
    "k": [dict(length=0.16, wave_kind="triangle", freq=160, freq_end=42, volume=0.9, decay=1.2),
          dict(length=0.02, wave_kind="noise", freq=3000, volume=0.3, decay=2)],
    "s": [dict(length=0.16, wave_kind="noise", freq=7000, volume=0.45, decay=2, lowpass=0.55),
          dict(length=0.08, wave_kind="triangle", freq=220, freq_end=150, volume=0.4, decay=1.5)],
    "h": [dict(length=0.035, wave_kind="noise", freq=15000, volume=0.22, decay=2.5)],
    "o": [dict(length=0.14, wave_kind="noise", freq=15000, volume=0.18, decay=1.5)],
}

CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
                "sus": (0, 5, 7)}
SEMITONE_NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]


def parse_line(text):
    """Score text -> [(step, note, length in steps)]."""
    events = []
    for step, token in enumerate(text.split()):
        if token == "-":
            if not events:
                raise ValueError(f"'-' with no note before it in '{text}'")
            start, note, length = events[-1]
            if start + length != step:
                raise ValueError(f"'-' after a rest at step {step} in '{text}'")
            events[-1] = (start, note, length + 1)
        elif token != ".":
            note_frequency(token)  # fails loudly on a bad name
            events.append((step, token, 1))
    return events


def steps_of(text):
    return len(text.split())


def chord_notes(chord, octave):
    """'Am', 4 -> ['A4', 'C5', 'E5']."""
    root = chord[:2] if len(chord) > 1 and chord[1] in "#b" else chord[:1]
    shape = CHORD_SHAPES[chord[len(root):]]
    base = NOTE_NAMES[root[0]] + (1 if root[1:] == "#" else -1 if root[1:] == "b" else 0)
    names = []
    for interval in shape:
        semitone = base + interval
        names.append(f"{SEMITONE_NAMES[semitone % 12]}{octave + semitone // 12}")
    return names


def bass_line(chords, pattern, octave=2):
    """One bar of `pattern` per chord: digits pick chord tones (1 root, 3 third, 5 fifth, 8 root
    an octave up), "-" holds, "." rests."""
    tokens = []
    for chord in chords:
        tones = chord_notes(chord, octave)
        octave_up = chord_notes(chord, octave + 1)[0]
        for token in pattern.split():
            tokens.append({"1": tones[0], "3": tones[1], "5": tones[2], "8": octave_up}.get(token, token))
    return " ".join(tokens)


def arpeggio_line(chords, steps_per_bar, octave=4, every=1):
    """The chord's tones going up, one every `every` steps."""
    tokens = []
    for chord in chords:
        tones = chord_notes(chord, octave)
        for step in range(steps_per_bar):
            tokens.append(tones[(step // every) % len(tones)] if step % every == 0 else ".")
    return " ".join(tokens)


class Track:
    def __init__(self, score, instrument=None, drums=False):
        self.score = score
        self.instrument = instrument or {}
        self.drums = drums


def render(tracks, bpm, steps_per_beat, rate, loop):
    """Mixes the tracks into one list of samples. A loop is exactly its steps long and tails wrap
    to the start, so it repeats without a seam; a sting lets its last notes ring out."""
    step_seconds = 60.0 / bpm / steps_per_beat
    steps = max(steps_of(t.score) for t in tracks)
    mismatched = [t.score[:30] for t in tracks if steps_of(t.score) != steps]
    if mismatched:
        raise ValueError(f"tracks differ in length ({steps} steps expected): {mismatched}")
    tail = 0.0 if loop else 1.0
    out = [0.0] * int((steps * step_seconds + tail) * rate)
    cache = {}
    for index, track in enumerate(tracks):
        for step, token, length in _events(track):
            key = (index, token, length)
            if key not in cache:
                cache[key] = _note(track, token, length * step_seconds, rate, index)
            mix_into(out, cache[key], int(round(step * step_seconds * rate)), wrap=loop)
    return normalised(out)


def _events(track):
    if not track.drums:
        return parse_line(track.score)
    events = []
    for step, token in enumerate(track.score.split()):
        for hit in token if token != "." else "":
            if hit not in DRUMS:
                raise ValueError(f"unknown drum '{hit}' at step {step}")
            events.append((step, hit, 1))
    return events


def _note(track, token, seconds, rate, index):
    if track.drums:
        out = [0.0] * int(max(d["length"] for d in DRUMS[token]) * rate)
        for k, layer in enumerate(DRUMS[token]):
            mix_into(out, voice(rate, seed=17 + k, **layer))
        return [s * track.instrument.get("volume", 1.0) for s in out]
    settings = dict(track.instrument)
    release = settings.pop("release", 0.05)
    return voice(rate, seconds + release, freq=note_frequency(token), seed=index + 1, **settings)
