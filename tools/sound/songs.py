"""Music: world loops, the menu loop, the boss loop and two stings. Each bar is 16 steps
(sixteenth notes). Melodies are written out; bass, arpeggio and drums follow the chords."""
from assetgen.music import Track, arpeggio_line, bass_line, render

RATE = 22050

LEAD = dict(wave_kind="square", duty=0.25, volume=0.16, decay=0.6, vibrato=(5.5, 0.12),
            lowpass=0.5)
HOLLOW_LEAD = dict(wave_kind="square", duty=0.5, volume=0.13, decay=0.7, vibrato=(5, 0.1),
                   lowpass=0.3)
SOFT_LEAD = dict(wave_kind="triangle", volume=0.3, decay=0.8, vibrato=(4.5, 0.15), release=0.15)
BASS = dict(wave_kind="triangle", volume=0.3, decay=0.4)
PUNCHY_BASS = dict(wave_kind="square", duty=0.5, volume=0.14, decay=0.9, lowpass=0.25)
ARP = dict(wave_kind="square", duty=0.125, volume=0.07, decay=1.5, lowpass=0.4)
DRUM_KIT = dict(volume=0.45)


def bars(*lines):
    return " ".join(lines)


def repeat(bar, times):
    return " ".join([bar] * times)


WORLD1_CHORDS = ["C", "G", "Am", "F", "C", "G", "F", "G", "Am", "F", "C", "G", "Am", "F", "G", "G"]
WORLD1_MELODY = bars(
    "E5 . G5 . C6 - G5 . E5 . G5 . A5 - G5 .",
    "D5 . G5 . B5 - G5 . D5 . B4 . D5 - - .",
    "C5 . E5 . A5 - E5 . C5 . E5 . G5 - E5 .",
    "F5 . A5 . C6 - A5 . G5 - F5 - E5 - D5 .",
    "E5 . G5 . C6 - G5 . E5 . G5 . A5 - G5 .",
    "D5 . G5 . B5 - D6 . C6 . B5 . A5 - G5 .",
    "A5 - G5 - F5 - E5 - F5 . A5 . C6 - - .",
    "B5 - - . A5 . G5 . D5 - - - . . . .",
    "A4 . C5 . E5 . A5 - G5 . E5 . C5 - - .",
    "F4 . A4 . C5 . F5 - E5 . C5 . A4 - - .",
    "G4 . C5 . E5 . G5 - A5 . G5 . E5 - - .",
    "D5 . E5 . G5 - - . B5 . A5 . G5 - - .",
    "A5 - - . G5 . E5 . A5 - - . C6 . B5 .",
    "A5 - - . G5 . F5 . E5 - - . F5 . G5 .",
    "D5 . G5 . B5 . D6 . B5 . G5 . D5 . B4 .",
    "G5 - - - - - - - . . . . D5 . F5 .",
)
WORLD1_DRUMS = repeat("k . h . s . h . k . k h s . h o", 15) + " k . h . s . h . k . s . s s s s"

MENU_CHORDS = ["F", "Dm", "Bb", "C", "F", "Am", "Bb", "C", "Dm", "Bb", "F", "C"]
MENU_MELODY = bars(
    "A4 - - - C5 - F5 - - - E5 - D5 - C5 -",
    "D5 - - - F5 - A5 - - - G5 - F5 - E5 -",
    "D5 - - - F5 - Bb5 - - - A5 - G5 - F5 -",
    "E5 - - - - - G5 - - - - - . . . .",
    "A4 - - - C5 - F5 - - - E5 - D5 - C5 -",
    "E5 - - - A5 - C6 - - - B5 - A5 - E5 -",
    "F5 - - - D5 - Bb4 - - - D5 - F5 - G5 -",
    "E5 - - - - - - - C5 - - - . . . .",
    "F5 - - - E5 - D5 - - - A4 - D5 - F5 -",
    "F5 - - - D5 - Bb4 - - - D5 - F5 - Bb5 -",
    "A5 - - - G5 - F5 - - - C5 - F5 - A5 -",
    "G5 - - - - - - - E5 - - - C5 - - -",
)
MENU_DRUMS = repeat("k . . . h . . . k . k . h . . .", 12)

WORLD2_CHORDS = ["Am", "F", "G", "Em", "Am", "F", "G", "E", "F", "G", "Em", "Am",
                 "Dm", "F", "E", "E"]
WORLD2_MELODY = bars(
    "A4 . . C5 . . E5 . D5 . C5 . B4 . C5 .",
    "A4 . . C5 . . F5 . E5 . C5 . A4 - - .",
    "B4 . . D5 . . G5 . F5 . E5 . D5 . B4 .",
    "E5 - - - G5 - - - B5 - - - G5 . E5 .",
    "A5 . . G5 . . E5 . D5 . C5 . D5 . E5 .",
    "F5 . . E5 . . C5 . A4 . C5 . F5 . A5 .",
    "G5 . . F5 . . D5 . B4 . D5 . G5 . B5 .",
    "G#5 - - - E5 - - - B4 - - - G#4 - - -",
    "A5 - C6 - A5 - F5 - C5 - F5 - A5 - C6 -",
    "B5 - D6 - B5 - G5 - D5 - G5 - B5 - D6 -",
    "E6 - - - B5 - - - G5 - - - E5 - - -",
    "A5 . E5 . C5 . E5 . A5 - - - . . . .",
    "D5 . F5 . A5 . D6 . C6 . A5 . F5 . D5 .",
    "C5 . F5 . A5 . C6 . A5 . F5 . C5 . A4 .",
    "B4 . E5 . G#5 . B5 . G#5 . E5 . B4 . G#4 .",
    "E5 - - - - - - - B4 . D5 . E5 . G#5 .",
)
WORLD2_DRUMS = repeat("k . h h s . h . k h k . s . h h", 15) + " k . s . k . s . k s k s s s s s"

WORLD3_CHORDS = ["Dm", "C", "Bb", "C", "Dm", "C", "Bb", "A", "Gm", "Bb", "F", "C",
                 "Gm", "Bb", "A", "A"]
WORLD3_MELODY = bars(
    "D5 - - . F5 . A5 - - . G5 . F5 . E5 .",
    "E5 - - . G5 . C6 - - . Bb5 . A5 . G5 .",
    "F5 - - . D5 . Bb4 - - . D5 . F5 . Bb5 .",
    "A5 - - - G5 - - - E5 - - - C5 - - -",
    "D5 - - . F5 . A5 - - . G5 . F5 . E5 .",
    "E5 - - . G5 . C6 - - . D6 . C6 . Bb5 .",
    "A5 - - . F5 . D5 - - . F5 . Bb5 . D6 .",
    "C#6 - - - - - A5 - - - E5 - C#5 - - -",
    "G5 . Bb5 . D6 . Bb5 . G5 . D5 . Bb4 . D5 .",
    "F5 . Bb5 . D6 . Bb5 . F5 . D5 . Bb4 . D5 .",
    "A5 . C6 . F6 . C6 . A5 . F5 . C5 . F5 .",
    "G5 - - - E5 - - - C5 - - - E5 - G5 -",
    "Bb5 - - . A5 . G5 - - . F5 . G5 . A5 .",
    "D6 - - . C6 . Bb5 - - . A5 . Bb5 . C6 .",
    "C#6 - - . A5 . E5 - - . A5 . C#6 . E6 .",
    "A5 - - - - - - - E5 . G5 . A5 . C#6 .",
)
WORLD3_DRUMS = repeat("k . . h s . . h k . k h s . h .", 15) + " k . . h s . . h k . s . s s s s"

BOSS_CHORDS = ["Em", "Em", "C", "D", "Em", "Em", "C", "B", "Am", "C", "Em", "B",
               "Am", "C", "D", "B"]
BOSS_MELODY = bars(
    "E5 . E5 . G5 . E5 . B5 - A5 - G5 - F#5 -",
    "E5 . E5 . G5 . B5 . E6 - D6 - B5 - G5 -",
    "C6 - - - B5 - - - G5 - - - E5 - - -",
    "D5 - F#5 - A5 - D6 - C6 - A5 - F#5 - D5 -",
    "E5 . E5 . G5 . E5 . B5 - A5 - G5 - F#5 -",
    "E5 . E5 . G5 . B5 . E6 - D6 - B5 - G5 -",
    "C6 - B5 - G5 - E5 - C5 - E5 - G5 - C6 -",
    "B5 - - - - - - - D#5 - F#5 - B5 - - -",
    "A5 . C6 . E6 . C6 . A5 . E5 . C5 . E5 .",
    "G5 . C6 . E6 . C6 . G5 . E5 . C5 . G4 .",
    "B4 . E5 . G5 . B5 . E6 - - - B5 - - -",
    "D#6 - - - B5 - - - F#5 - - - D#5 - - -",
    "A5 - - - C6 - - - E6 - - - C6 - - -",
    "G5 - - - C6 - - - E6 - - - G6 - - -",
    "F#6 - - - D6 - - - A5 - - - F#5 - - -",
    "D#6 - B5 - F#5 - D#5 - B4 - D#5 - F#5 - B5 -",
)
BOSS_DRUMS = repeat("k . h k s . h k k . h k s h s h", 15) + " k k s k k s k s s s s s s s s s"

FINISH = [Track(bars("G4 . C5 . E5 . G5 - - . E5 . G5 - - -", "C6 - - - - - - - - - - - . . . ."),
                LEAD),
          Track(bars("C4 . E4 . G4 . C5 - - . G4 . B4 - - -", "E5 - - - - - - - - - - - . . . ."),
                SOFT_LEAD),
          Track(bars("C3 . . . C3 . . . G2 . . . G2 . . .", "C3 - - - - - - - - - - - . . . ."), BASS),
          Track(bars("k . . . s . . . k . k . s . s s", "k . . . . . . . o . . . . . . ."), DRUM_KIT,
                drums=True)]

GAMEOVER = [Track(bars("G4 - - . F#4 - - . F4 - - . E4 - - -", "- - - - - - - - - - - - . . . ."),
                  LEAD),
            Track(bars("E4 - - . D#4 - - . D4 - - . C#4 - - -", "C4 - - - - - - - - - - - . . . ."),
                  SOFT_LEAD),
            Track(bars("C3 - - . B2 - - . Bb2 - - . A2 - - -", "A2 - - - - - - - - - - - . . . ."),
                  BASS),
            Track(bars("k . . . . . . . k . . . . . . .", "k . . . . . . . . . . . . . . ."), DRUM_KIT,
                  drums=True)]


def loop_tracks(chords, melody, drums, lead, bass, bass_pattern, arp_every):
    # a soft triangle bass sits an octave higher so small speakers still carry it
    octave = 3 if bass is BASS else 2
    return [Track(melody, lead),
            Track(bass_line(chords, bass_pattern, octave), bass),
            Track(arpeggio_line(chords, 16, every=arp_every), ARP),
            Track(drums, DRUM_KIT, drums=True)]


# name -> (tracks, beats per minute, loops)
SONGS = {
    "world1": (loop_tracks(WORLD1_CHORDS, WORLD1_MELODY, WORLD1_DRUMS, LEAD, BASS,
                           "1 . 8 . 5 . 8 . 1 . 8 . 5 . 3 .", 2), 128, True),
    "menu": (loop_tracks(MENU_CHORDS, MENU_MELODY, MENU_DRUMS, SOFT_LEAD, BASS,
                         "1 - - - 5 - - - 8 - - - 5 - - -", 2), 100, True),
    "world2": (loop_tracks(WORLD2_CHORDS, WORLD2_MELODY, WORLD2_DRUMS, LEAD, PUNCHY_BASS,
                           "1 . 1 8 . 1 5 . 1 . 1 8 . 5 3 .", 1), 136, True),
    "world3": (loop_tracks(WORLD3_CHORDS, WORLD3_MELODY, WORLD3_DRUMS, HOLLOW_LEAD, BASS,
                           "1 . . 1 . . 5 . 8 . . 8 . . 5 .", 2), 120, True),
    "boss": (loop_tracks(BOSS_CHORDS, BOSS_MELODY, BOSS_DRUMS, LEAD, PUNCHY_BASS,
                         "1 1 8 1 1 1 8 1 5 5 8 5 3 3 8 3", 1), 150, True),
    "finish": (FINISH, 120, False),
    "gameover": (GAMEOVER, 90, False),
}


def render_song(name):
    tracks, bpm, loop = SONGS[name]
    try:
        return render(tracks, bpm, 4, RATE, loop)
    except ValueError as error:
        raise ValueError(f"music '{name}': {error}") from None
