"""Sound effects as recipes: each is a list of layers, a layer being one synth voice (see
assetgen.synth.voice) that starts `at` seconds in. 44.1 kHz mono."""
from assetgen.synth import mix_into, note_frequency as n, voice

RATE = 44100


def arpeggio(notes, step, length, **kw):
    """Layers playing notes one after another, `step` seconds apart."""
    return [dict(at=i * step, length=length, freq=n(note), **kw) for i, note in enumerate(notes)]


EFFECTS = {
    "jump": [dict(length=0.16, wave_kind="square", duty=0.25, freq=260, freq_end=620, volume=0.35,
                  decay=1.5)],
    "land": [dict(length=0.09, wave_kind="noise", freq=1800, freq_end=500, volume=0.5, decay=2,
                  lowpass=0.3),
             dict(length=0.07, wave_kind="triangle", freq=140, freq_end=70, volume=0.5, decay=1.5)],
    "coin": arpeggio(["B5", "E6"], 0.06, 0.22, wave_kind="square", duty=0.5, volume=0.28, decay=1.6),
    "hurt": [dict(length=0.28, wave_kind="square", duty=0.5, freq=520, freq_end=130, volume=0.32,
                  decay=1.2, vibrato=(28, 1.5)),
             dict(length=0.12, wave_kind="noise", freq=6000, volume=0.25, decay=2)],
    "shoot": [dict(length=0.12, wave_kind="square", duty=0.3, freq=900, freq_end=140, volume=0.28,
                   decay=2),
              dict(length=0.09, wave_kind="noise", freq=9000, freq_end=2000, volume=0.35, decay=2.5,
                   lowpass=0.6)],
    # The rifle's shot is shorter and brighter, so a held trigger reads as a rattle.
    "shoot_rifle": [dict(length=0.07, wave_kind="square", duty=0.2, freq=1300, freq_end=300, volume=0.24,
                         decay=2.5),
                    dict(length=0.06, wave_kind="noise", freq=11000, freq_end=3000, volume=0.3, decay=3,
                         lowpass=0.7)],
    # The spread gun booms low, like a shotgun.
    "shoot_spread": [dict(length=0.22, wave_kind="noise", freq=3000, freq_end=500, volume=0.5, decay=1.6,
                          lowpass=0.3),
                     dict(length=0.16, wave_kind="square", duty=0.5, freq=300, freq_end=70, volume=0.3,
                          decay=1.8)],
    "click": [dict(length=0.05, wave_kind="square", duty=0.5, freq=1400, freq_end=900, volume=0.25,
                   decay=3)],
    "purchase": arpeggio(["C6", "E6", "G6", "C7"], 0.05, 0.16, wave_kind="square", duty=0.25,
                         volume=0.24, decay=1.3)
    + [dict(at=0.0, length=0.4, wave_kind="triangle", freq=n("C5"), volume=0.25, decay=1)],
    "upgrade": arpeggio(["G4", "C5", "E5", "G5", "C6", "E6"], 0.06, 0.2, wave_kind="square",
                        duty=0.5, volume=0.2, decay=1.2, vibrato=(6, 0.2))
    + [dict(at=0.3, length=0.3, wave_kind="triangle", freq=n("C6"), volume=0.3, decay=1)],
    "not_enough_coins": arpeggio(["E3", "C3"], 0.12, 0.14, wave_kind="square", duty=0.5,
                                 volume=0.28, decay=0.6),
    "swap_gun": [dict(length=0.05, wave_kind="noise", freq=4000, volume=0.35, decay=3),
                 dict(at=0.07, length=0.08, wave_kind="square", duty=0.25, freq=700, freq_end=1100,
                      volume=0.22, decay=2),
                 dict(at=0.12, length=0.05, wave_kind="noise", freq=8000, volume=0.3, decay=3)],
    "explosion": [dict(length=0.6, wave_kind="noise", freq=2200, freq_end=300, volume=0.55, decay=1.8,
                       lowpass=0.25),
                  dict(length=0.35, wave_kind="triangle", freq=90, freq_end=35, volume=0.4,
                       decay=1.5)],
    "reload": [dict(length=0.04, wave_kind="noise", freq=5000, volume=0.35, decay=3),
               dict(at=0.14, length=0.06, wave_kind="noise", freq=3000, volume=0.4, decay=2.5,
                    lowpass=0.5),
               dict(at=0.14, length=0.05, wave_kind="square", freq=480, freq_end=620, volume=0.15,
                    decay=2)],
    "empty_gun": [dict(length=0.05, wave_kind="square", duty=0.5, freq=320, freq_end=260,
                       volume=0.3, decay=3),
                  dict(length=0.025, wave_kind="noise", freq=7000, volume=0.2, decay=3)],
    "throw": [dict(length=0.22, wave_kind="noise", freq=1200, freq_end=5000, volume=0.3, decay=0.8,
                   lowpass=0.35, attack=0.08)],
    # The sword: a quick rising swish for the chop, a falling one for the cut back up.
    "slash": [dict(length=0.14, wave_kind="noise", freq=2500, freq_end=9000, volume=0.35, decay=1.6,
                   lowpass=0.5, attack=0.03)],
    "slash_back": [dict(length=0.16, wave_kind="noise", freq=8000, freq_end=2000, volume=0.35,
                        decay=1.4, lowpass=0.5, attack=0.03),
                   dict(at=0.04, length=0.05, wave_kind="square", duty=0.125, freq=1800, freq_end=2400,
                        volume=0.08, decay=3)],
    "checkpoint": arpeggio(["E5", "G5", "B5", "E6"], 0.07, 0.3, wave_kind="triangle", volume=0.4,
                           decay=1.2)
    + arpeggio(["E6", "G6", "B6", "E7"], 0.07, 0.12, wave_kind="square", duty=0.125, volume=0.08,
               decay=2),
    "death": [dict(length=0.6, wave_kind="square", duty=0.5, freq=660, freq_end=80, volume=0.3,
                   decay=0.8, vibrato=(10, 0.8))],
    "enemy_hit": [dict(length=0.08, wave_kind="noise", freq=5000, volume=0.35, decay=2.5),
                  dict(length=0.1, wave_kind="square", duty=0.5, freq=400, freq_end=180,
                       volume=0.25, decay=2)],
    # An enemy notices the hero: two rising blips, like a startled "huh?".
    "enemy_alert": arpeggio(["A5", "E6"], 0.07, 0.09, wave_kind="square", duty=0.25, volume=0.25,
                            decay=1.8),
    # A squashy pop as a walker goes down.
    "enemy_die": [dict(length=0.25, wave_kind="square", duty=0.5, freq=330, freq_end=60, volume=0.3,
                       decay=1.4, vibrato=(18, 2)),
                  dict(length=0.12, wave_kind="noise", freq=2500, freq_end=600, volume=0.3, decay=2,
                       lowpass=0.4)],
    # Dirt shifting as something digs its way up.
    "enemy_dig": [dict(length=0.5, wave_kind="noise", freq=900, freq_end=1600, volume=0.35, decay=0.8,
                       lowpass=0.2),
                  dict(at=0.3, length=0.12, wave_kind="triangle", freq=180, freq_end=320, volume=0.3,
                       decay=1.5)],
    # A wet burst, for enemies blown to pieces.
    "enemy_blow": [dict(length=0.45, wave_kind="noise", freq=3500, freq_end=400, volume=0.5, decay=1.6,
                        lowpass=0.35),
                   dict(length=0.2, wave_kind="square", duty=0.5, freq=200, freq_end=50, volume=0.3,
                        decay=1.6)],
    # An arrow biting into wood or stone.
    "arrow_thunk": [dict(length=0.07, wave_kind="noise", freq=2500, freq_end=800, volume=0.45, decay=3,
                         lowpass=0.4),
                    dict(length=0.12, wave_kind="triangle", freq=220, freq_end=120, volume=0.35, decay=2)],
    # A thrown stone cracking apart.
    "stone_crack": [dict(length=0.15, wave_kind="noise", freq=4500, freq_end=1200, volume=0.45, decay=2.2),
                    dict(at=0.03, length=0.08, wave_kind="noise", freq=2000, volume=0.3, decay=3)],
    # A shot leaving a launcher: a soft pop.
    "launch": [dict(length=0.12, wave_kind="square", duty=0.5, freq=500, freq_end=900, volume=0.22, decay=2),
               dict(length=0.06, wave_kind="noise", freq=3000, volume=0.2, decay=3)],
    # A rush: a rising growl.
    "enemy_rush": [dict(length=0.35, wave_kind="square", duty=0.4, freq=120, freq_end=260, volume=0.3,
                        decay=0.8, vibrato=(30, 4))],
    # A walker's head-butt: a short grunt and a thud.
    "enemy_butt": [dict(length=0.12, wave_kind="square", duty=0.3, freq=180, freq_end=90, volume=0.3, decay=2),
                   dict(at=0.04, length=0.1, wave_kind="noise", freq=1200, freq_end=300, volume=0.35, decay=2.5,
                        lowpass=0.4)],
    # Ground, water and air enemies: a flyer's sting, a swimmer's bite, a bow loosed, a crawler squashed.
    "flyer_sting": [dict(length=0.1, wave_kind="saw", freq=900, freq_end=1500, volume=0.22, decay=2.5)],
    "swimmer_bite": [dict(length=0.08, wave_kind="noise", freq=1800, freq_end=600, volume=0.4, decay=3, lowpass=0.5),
                     dict(at=0.05, length=0.06, wave_kind="square", duty=0.5, freq=300, freq_end=200, volume=0.2,
                          decay=3)],
    "bow_loose": [dict(length=0.18, wave_kind="triangle", freq=180, freq_end=90, volume=0.35, decay=2, vibrato=(40, 6)),
                  dict(length=0.12, wave_kind="noise", freq=6000, freq_end=2500, volume=0.2, decay=2.5)],
    "crawler_squash": [dict(length=0.14, wave_kind="noise", freq=900, freq_end=200, volume=0.45, decay=2.2,
                            lowpass=0.4)],
    # ---- moving platforms ----
    # A platform turning back at the end of its path: a clank of steel and a short creak.
    "platform_end": [dict(length=0.1, wave_kind="noise", freq=3500, freq_end=1500, volume=0.35, decay=2.5,
                          lowpass=0.5),
                     dict(length=0.18, wave_kind="square", duty=0.3, freq=160, freq_end=120, volume=0.22,
                          decay=1.8, vibrato=(18, 3))],
    # The platform switch flipped by a shot: a click and a rising hum.
    "platform_switch": [dict(length=0.04, wave_kind="noise", freq=6000, volume=0.35, decay=3),
                        dict(at=0.03, length=0.2, wave_kind="triangle", freq=330, freq_end=520, volume=0.3,
                             decay=1.4)],
}

# The armed enemies.
EFFECTS.update({
    # A blaster's zap: a fast falling square over a short hiss.
    "enemy_shot": [dict(length=0.1, wave_kind="square", duty=0.25, freq=1500, freq_end=400, volume=0.22, decay=2.2),
                   dict(length=0.05, wave_kind="noise", freq=6000, volume=0.18, decay=3)],
    # A bomb's fuse fizzing, with quickening beeps: a second to run.
    "bomb_fuse": [dict(length=1.0, wave_kind="noise", freq=7000, freq_end=9000, volume=0.12, decay=0.2)]
    + [dict(at=at, length=0.06, wave_kind="square", duty=0.5, freq=1800, volume=0.2, decay=2)
       for at in (0.0, 0.35, 0.6, 0.78, 0.9)],
})

# Traps.
EFFECTS.update({
    # A spear shooting out of its slot: a scrape and a metal ring.
    "spear_shoot": [dict(length=0.1, wave_kind="noise", freq=3000, freq_end=5000, volume=0.3, decay=2.5,
                         lowpass=0.5),
                    dict(at=0.05, length=0.25, wave_kind="triangle", freq=1400, freq_end=1300, volume=0.22,
                         decay=2.2, vibrato=(25, 6))],
    # A beam searing what it touches: a buzzing hiss.
    "laser_burn": [dict(length=0.3, wave_kind="square", duty=0.2, freq=90, freq_end=70, volume=0.25, decay=1.2,
                        vibrato=(40, 8)),
                   dict(length=0.3, wave_kind="noise", freq=6000, freq_end=2500, volume=0.25, decay=1.5)],
})


def render(layers):
    length = max(layer.get("at", 0.0) + layer["length"] for layer in layers)
    out = [0.0] * int(length * RATE + 0.5)
    for index, layer in enumerate(layers):
        settings = {k: v for k, v in layer.items() if k != "at"}
        settings.setdefault("seed", index + 1)
        mix_into(out, voice(RATE, **settings), int(layer.get("at", 0.0) * RATE))
    return out


# The first boss: a heavy stomp as it shows up, a deep punch, a stone heave, a roar when hurt, the
# whoosh of its speed attack and its dive, and the flames of its super attack.
EFFECTS.update({
    "boss_showup": [dict(length=0.6, wave_kind="noise", freq=700, freq_end=120, volume=0.55, decay=1.2, lowpass=0.25),
                    dict(length=0.5, wave_kind="square", duty=0.5, freq=90, freq_end=45, volume=0.3, decay=1.1)],
    "boss_punch": [dict(length=0.16, wave_kind="square", duty=0.4, freq=140, freq_end=60, volume=0.35, decay=2),
                   dict(at=0.03, length=0.14, wave_kind="noise", freq=1500, freq_end=250, volume=0.45, decay=2.2,
                        lowpass=0.35)],
    "boss_throw": [dict(length=0.3, wave_kind="noise", freq=500, freq_end=2500, volume=0.35, decay=1.4, lowpass=0.4)],
    "boss_hurt": [dict(length=0.35, wave_kind="square", duty=0.5, freq=220, freq_end=110, volume=0.3, decay=1.3,
                       vibrato=(18, 2.5))],
    "boss_dash": [dict(length=0.45, wave_kind="noise", freq=4000, freq_end=600, volume=0.35, decay=1.1, lowpass=0.5),
                  dict(length=0.3, wave_kind="square", duty=0.25, freq=200, freq_end=500, volume=0.2, decay=1.5)],
    "boss_flame": [dict(length=0.7, wave_kind="noise", freq=900, freq_end=300, volume=0.45, decay=0.9, lowpass=0.3)],
    "boss_die": [dict(length=1.2, wave_kind="square", duty=0.5, freq=180, freq_end=30, volume=0.35, decay=0.8,
                      vibrato=(9, 3)),
                 dict(length=0.9, wave_kind="noise", freq=2000, freq_end=150, volume=0.45, decay=1, lowpass=0.3)],
})


# Breakables and the pickups they hold.
EFFECTS.update({
    # A brick bumped from below: a knock, and a bright ting as its treasure comes out.
    "block_bump": [dict(length=0.08, wave_kind="square", duty=0.5, freq=200, freq_end=120, volume=0.3, decay=2.5),
                   dict(at=0.03, length=0.18, wave_kind="triangle", freq=1320, volume=0.25, decay=2)],
    # A brick breaking: a crunch falling away into scattered chips.
    "block_break": [dict(length=0.3, wave_kind="noise", freq=3200, freq_end=600, volume=0.5, decay=1.8, lowpass=0.5),
                    dict(at=0.08, length=0.06, wave_kind="noise", freq=5000, volume=0.25, decay=3),
                    dict(at=0.16, length=0.05, wave_kind="noise", freq=4200, volume=0.2, decay=3)],
    # A chest bursting open: a wooden crack, then a little chime of gold.
    "chest_open": [dict(length=0.12, wave_kind="noise", freq=1400, freq_end=500, volume=0.45, decay=2, lowpass=0.4)]
                  + [dict(at=0.1 + i * 0.06, length=0.18, freq=n(note), wave_kind="triangle", volume=0.3, decay=1.6)
                     for i, note in enumerate(["E5", "B5", "E6"])],
    # A key taken: a jingle of two bells.
    "key": arpeggio(["A5", "E6", "A6", "E7"], 0.05, 0.2, wave_kind="triangle", volume=0.35, decay=1.4),
    # The magnet switched on: a warble that rises.
    "magnet": [dict(length=0.4, wave_kind="square", duty=0.3, freq=300, freq_end=900, volume=0.22, decay=0.6,
                    vibrato=(18, 30))],
})


# Enemy waves: the alarm looped while the camera shows the arena, the arena's enemies showing up,
# the fanfare of an arena made clean, the puff of a nest sending out a minion and its crunch when shot apart.
EFFECTS.update({
    "wave_warning": [dict(at=i * 0.5, length=0.45, wave_kind="square", duty=0.5, freq=660, freq_end=440,
                          volume=0.22, decay=0.4) for i in range(2)],
    "wave_showup": [dict(length=0.5, wave_kind="noise", freq=1200, freq_end=200, volume=0.4, decay=1.2, lowpass=0.3),
                    dict(length=0.4, wave_kind="square", duty=0.3, freq=110, freq_end=220, volume=0.25, decay=1)],
    "wave_clean": arpeggio(["C5", "E5", "G5", "C6"], 0.09, 0.3, wave_kind="square", duty=0.5, volume=0.22, decay=1.1)
    + [dict(at=0.36, length=0.5, wave_kind="triangle", freq=n("C6"), volume=0.3, decay=0.8)],
    "nest_spawn": [dict(length=0.25, wave_kind="noise", freq=600, freq_end=1400, volume=0.35, decay=1.6, lowpass=0.4),
                   dict(at=0.05, length=0.15, wave_kind="triangle", freq=300, freq_end=500, volume=0.25, decay=2)],
    "nest_break": [dict(length=0.35, wave_kind="noise", freq=1100, freq_end=250, volume=0.5, decay=1.7, lowpass=0.35),
                   dict(at=0.1, length=0.08, wave_kind="noise", freq=3000, volume=0.25, decay=3)],
})

# Dialogues, signs and the tutorial.
EFFECTS.update({
    # The letters of a typed line: two short soft blips a fifth apart, taken in turn.
    "type_blip_1": [dict(length=0.03, wave_kind="triangle", freq=880, freq_end=840, volume=0.18, decay=3)],
    "type_blip_2": [dict(length=0.03, wave_kind="triangle", freq=1320, freq_end=1260, volume=0.16, decay=3)],
    # The dialogue panel opening: a rising two-note chime.
    "dialog_open": [dict(length=0.12, wave_kind="triangle", freq=660, volume=0.25, decay=1.6),
                    dict(at=0.08, length=0.2, wave_kind="triangle", freq=990, volume=0.25, decay=1.4)],
    # A sign lighting up as the character comes near: a soft bell.
    "sign_show": [dict(length=0.3, wave_kind="triangle", freq=1175, volume=0.2, decay=1.8, vibrato=(6, 3))],
})

# The skill (dart) buttons.
EFFECTS.update({
    # The dart thrown at a skill button: a short rising whoosh.
    "dart_skill_throw": [dict(length=0.2, wave_kind="noise", freq=1500, freq_end=6000, volume=0.3, decay=1.4,
                              lowpass=0.5)],
    # The dart landing: a woody thunk and a bright ting as the skill goes off.
    "dart_skill_hit": [dict(length=0.07, wave_kind="square", duty=0.5, freq=240, freq_end=110, volume=0.35, decay=2.5),
                       dict(at=0.02, length=0.2, wave_kind="triangle", freq=1760, volume=0.25, decay=1.8)],
})

# Water and the air: a splash, wings beating, a bird's cry as it dives, a rotor's chop (a loop), a
# helicopter going down, the chaser's motor (a loop) and its horn as it shows up.
EFFECTS.update({
    "splash": [dict(length=0.35, wave_kind="noise", freq=2500, freq_end=700, volume=0.45, decay=1.6, lowpass=0.45),
               dict(at=0.04, length=0.12, wave_kind="triangle", freq=500, freq_end=1400, volume=0.18, decay=2)],
    "wings": [dict(at=i * 0.11, length=0.08, wave_kind="noise", freq=900, freq_end=400, volume=0.3, decay=2.5,
                   lowpass=0.3) for i in range(3)],
    "bird_cry": [dict(length=0.3, wave_kind="saw", freq=1400, freq_end=700, volume=0.22, decay=1.4, vibrato=(25, 1.5))],
    "rotor": [dict(at=i * 0.1, length=0.07, wave_kind="noise", freq=500, freq_end=200, volume=0.3, decay=2,
                   lowpass=0.25) for i in range(8)],
    "heli_down": [dict(length=0.9, wave_kind="square", duty=0.4, freq=400, freq_end=60, volume=0.25, decay=1),
                  dict(at=0.5, length=0.6, wave_kind="noise", freq=1800, freq_end=150, volume=0.5, decay=1.2,
                       lowpass=0.3)],
    "chaser_motor": [dict(length=0.8, wave_kind="square", duty=0.3, freq=70, freq_end=70, volume=0.25, decay=0,
                          vibrato=(20, 2)),
                     dict(length=0.8, wave_kind="noise", freq=300, volume=0.12, decay=0, lowpass=0.2)],
    "chaser_horn": [dict(length=0.35, wave_kind="square", duty=0.5, freq=330, volume=0.25, decay=0.6),
                    dict(length=0.35, wave_kind="square", duty=0.5, freq=415, volume=0.2, decay=0.6)],
})


# The shop.
EFFECTS.update({
    # Coins for a watched video: a shower of bright coin pings over a rising chord.
    "reward": [dict(at=i * 0.07, length=0.12, wave_kind="square", duty=0.25, freq=n(note), volume=0.2, decay=2)
               for i, note in enumerate(["B5", "E6", "B5", "E6", "G#6", "B6"])]
    + arpeggio(["E5", "G#5", "B5"], 0.08, 0.4, wave_kind="triangle", volume=0.25, decay=1),
})

# Switches, gates, teleports and the mechanisms of the meadow.
EFFECTS.update({
    # A gate rising: a low grinding rumble with a chain's rattle.
    "gate_open": [dict(length=0.9, wave_kind="noise", freq=500, freq_end=300, volume=0.4, decay=0.6, lowpass=0.25),
                  dict(length=0.9, wave_kind="square", duty=0.3, freq=70, freq_end=90, volume=0.18, decay=0.5,
                       vibrato=(12, 10))],
    # A locked gate tried: a dull double clunk.
    "gate_locked": [dict(length=0.08, wave_kind="square", duty=0.5, freq=160, freq_end=110, volume=0.35, decay=2.5),
                    dict(at=0.12, length=0.08, wave_kind="square", duty=0.5, freq=140, freq_end=100, volume=0.3,
                         decay=2.5)],
    # A lock opened with the key: a click, then a bright turn.
    "gate_unlock": [dict(length=0.04, wave_kind="noise", freq=6000, volume=0.35, decay=3)]
                   + arpeggio(["D6", "A6"], 0.06, 0.16, wave_kind="triangle", volume=0.3, decay=1.6),
    # A pressure plate sinking, and springing back.
    "switch_on": [dict(length=0.06, wave_kind="square", duty=0.5, freq=500, freq_end=300, volume=0.3, decay=2.5),
                  dict(at=0.04, length=0.12, wave_kind="triangle", freq=660, volume=0.25, decay=2)],
    "switch_off": [dict(length=0.06, wave_kind="square", duty=0.5, freq=300, freq_end=500, volume=0.25, decay=2.5)],
    # A spring's boing: a square sliding up with a wobble.
    "spring": [dict(length=0.3, wave_kind="square", duty=0.3, freq=220, freq_end=880, volume=0.28, decay=1.4,
                    vibrato=(14, 20))],
    # A teleport: a shimmering sweep down and up.
    "teleport": [dict(length=0.5, wave_kind="triangle", freq=1200, freq_end=300, volume=0.3, decay=0.8,
                      vibrato=(30, 40)),
                 dict(at=0.25, length=0.4, wave_kind="triangle", freq=300, freq_end=1400, volume=0.25, decay=1)],
    # A barrel knocked, and splitting apart.
    "barrel_hit": [dict(length=0.08, wave_kind="noise", freq=900, freq_end=400, volume=0.45, decay=2.5, lowpass=0.4)],
    "barrel_break": [dict(length=0.35, wave_kind="noise", freq=1600, freq_end=300, volume=0.5, decay=1.6,
                          lowpass=0.4),
                     dict(at=0.1, length=0.06, wave_kind="noise", freq=3000, volume=0.25, decay=3)],
    # Iron struck: the pendulum or a target hit by a shot.
    "iron_clang": [dict(length=0.35, wave_kind="triangle", freq=880, freq_end=840, volume=0.3, decay=2,
                        vibrato=(8, 4)),
                   dict(length=0.03, wave_kind="noise", freq=7000, volume=0.3, decay=3)],
})


# The strange enemies.
EFFECTS.update({
    # A spider letting itself down: a quick falling chirp.
    "spider_drop": [dict(length=0.18, wave_kind="triangle", freq=1400, freq_end=500, volume=0.25, decay=1.8)],
    # A tank's cannon: a low boom with a crack on top.
    "tank_cannon": [dict(length=0.3, wave_kind="noise", freq=1200, freq_end=200, volume=0.5, decay=1.6, lowpass=0.3),
                    dict(length=0.2, wave_kind="square", duty=0.5, freq=110, freq_end=50, volume=0.3, decay=2)],
    # Steel struck: a short ring.
    "metal_hit": [dict(length=0.12, wave_kind="square", duty=0.2, freq=1800, freq_end=1500, volume=0.2, decay=2.5),
                  dict(length=0.06, wave_kind="noise", freq=6000, volume=0.25, decay=3)],
    # A hopper's leap: a springy boing.
    "hop": [dict(length=0.2, wave_kind="triangle", freq=200, freq_end=500, volume=0.35, decay=1.4, vibrato=(25, 20))],
    # A snail withdrawing into its shell: a wet pop going down.
    "shell_pop": [dict(length=0.12, wave_kind="square", duty=0.5, freq=600, freq_end=150, volume=0.25, decay=2.2),
                  dict(length=0.08, wave_kind="noise", freq=1500, freq_end=400, volume=0.25, decay=3, lowpass=0.4)],
    # A hanging monster let go: a screech.
    "screech": [dict(length=0.4, wave_kind="saw", freq=1600, freq_end=1100, volume=0.2, decay=1.2, vibrato=(30, 60))],
    # A flame spirit appears; and a flame jet bursts: a roar of fire.
    "wisp": [dict(length=0.25, wave_kind="noise", freq=2500, freq_end=5000, volume=0.25, decay=1.5, lowpass=0.6)],
    "flame_jet": [dict(length=0.6, wave_kind="noise", freq=800, freq_end=400, volume=0.45, decay=0.9, lowpass=0.25)],
})

# Ground that gives way.
EFFECTS.update({
    # A plank's ropes creaking as it starts to go.
    "bridge_creak": [dict(length=0.35, wave_kind="square", duty=0.15, freq=180, freq_end=120, volume=0.22, decay=0.8,
                          vibrato=(22, 4), lowpass=0.4),
                     dict(at=0.2, length=0.15, wave_kind="noise", freq=1500, freq_end=600, volume=0.2, decay=2)],
    # Stone cracking underfoot: two sharp snaps.
    "ledge_crack": [dict(length=0.06, wave_kind="noise", freq=5000, freq_end=2000, volume=0.4, decay=3),
                    dict(at=0.12, length=0.09, wave_kind="noise", freq=4000, freq_end=1200, volume=0.35, decay=2.5)],
    # A phantom platform fading in: a soft rising chime.
    "phantom_shift": [dict(length=0.25, wave_kind="triangle", freq=700, freq_end=1100, volume=0.2, decay=1.2,
                           vibrato=(8, 0.3))],
    # A spiked block letting go: a grinding rumble.
    "block_drop": [dict(length=0.45, wave_kind="noise", freq=500, freq_end=200, volume=0.4, decay=0.8, lowpass=0.2)],
    # ... and smashing on the ground.
    "block_smash": [dict(length=0.4, wave_kind="noise", freq=1800, freq_end=150, volume=0.55, decay=1.5, lowpass=0.35),
                    dict(length=0.2, wave_kind="triangle", freq=90, freq_end=45, volume=0.5, decay=1.2)],
    # A crate knocked along: a hollow wooden knock.
    "crate_knock": [dict(length=0.12, wave_kind="triangle", freq=260, freq_end=180, volume=0.45, decay=2),
                    dict(length=0.05, wave_kind="noise", freq=2500, volume=0.2, decay=3)],
    # A boulder landing: a deep thud.
    "boulder_thud": [dict(length=0.35, wave_kind="triangle", freq=70, freq_end=35, volume=0.6, decay=1.3),
                     dict(length=0.2, wave_kind="noise", freq=900, freq_end=200, volume=0.35, decay=2, lowpass=0.3)],
})


# The charging boss: the boar's squeal as it charges, the crash into a wall (a thud and a crack of
# stone), the warble of a dazed head, a grunt when hurt, a squeal sinking into a groan at its death,
# and a snort as it gets up and sizes up the character again.
EFFECTS.update({
    "hog_charge": [dict(length=0.45, wave_kind="square", duty=0.3, freq=700, freq_end=1300, volume=0.25, decay=1.1,
                        vibrato=(30, 3)),
                   dict(length=0.5, wave_kind="noise", freq=600, freq_end=300, volume=0.3, decay=0.9, lowpass=0.2)],
    "hog_crash": [dict(length=0.4, wave_kind="triangle", freq=80, freq_end=30, volume=0.6, decay=1.4),
                  dict(length=0.35, wave_kind="noise", freq=2500, freq_end=200, volume=0.55, decay=1.6, lowpass=0.35)],
    "hog_crack": [dict(at=0.05, length=0.12, wave_kind="noise", freq=6000, freq_end=1500, volume=0.35, decay=2.5)],
    "hog_stunned": arpeggio(["E6", "C6", "E6", "C6", "E6"], 0.09, 0.1, wave_kind="triangle", volume=0.22, decay=1.5,
                            vibrato=(12, 0.5)),
    "hog_hurt": [dict(length=0.25, wave_kind="square", duty=0.5, freq=330, freq_end=160, volume=0.3, decay=1.5,
                      vibrato=(24, 3))],
    "hog_snort": [dict(length=0.18, wave_kind="noise", freq=900, freq_end=400, volume=0.35, decay=2, lowpass=0.25),
                  dict(at=0.2, length=0.14, wave_kind="noise", freq=800, freq_end=350, volume=0.3, decay=2, lowpass=0.25)],
    "hog_die": [dict(length=0.5, wave_kind="square", duty=0.3, freq=1100, freq_end=500, volume=0.25, decay=1,
                     vibrato=(30, 4)),
                dict(at=0.4, length=1.0, wave_kind="square", duty=0.5, freq=200, freq_end=40, volume=0.3, decay=0.8)],
})

# The volcanic land's lava.
EFFECTS.update({
    # Something falls into the lava: a hiss with a low bubbling gulp.
    "lava_hiss": [dict(length=0.5, wave_kind="noise", freq=3500, freq_end=900, volume=0.4, decay=1.4, lowpass=0.5),
                  dict(at=0.05, length=0.3, wave_kind="triangle", freq=110, freq_end=60, volume=0.35, decay=1.5,
                       vibrato=(14, 8))],
})

# The giant and the flying beast.
EFFECTS.update({
    # The giant heaves a stone: a grunt under a rush of air.
    "giant_throw": [dict(length=0.25, wave_kind="square", duty=0.5, freq=110, freq_end=80, volume=0.3, decay=1.6),
                    dict(at=0.08, length=0.3, wave_kind="noise", freq=400, freq_end=2200, volume=0.35, decay=1.4,
                         lowpass=0.35)],
    # Stone grinding on stone as it is hit.
    "giant_hurt": [dict(length=0.3, wave_kind="noise", freq=1200, freq_end=300, volume=0.4, decay=1.5, lowpass=0.3),
                   dict(length=0.25, wave_kind="triangle", freq=95, freq_end=60, volume=0.4, decay=1.4)],
    # It crumbles: a long rumble with falling rocks.
    "giant_die": [dict(length=1.4, wave_kind="noise", freq=600, freq_end=80, volume=0.5, decay=0.7, lowpass=0.2),
                  dict(at=0.3, length=0.2, wave_kind="triangle", freq=80, freq_end=40, volume=0.5, decay=1.5),
                  dict(at=0.7, length=0.2, wave_kind="triangle", freq=70, freq_end=35, volume=0.45, decay=1.5)],
    # The beast's screech as it swoops.
    "beast_swoop": [dict(length=0.55, wave_kind="saw", freq=900, freq_end=450, volume=0.22, decay=1.1,
                         vibrato=(24, 40)),
                    dict(length=0.5, wave_kind="noise", freq=3000, freq_end=900, volume=0.25, decay=1.2, lowpass=0.5)],
    # A snarl when hit.
    "beast_hurt": [dict(length=0.3, wave_kind="saw", freq=420, freq_end=220, volume=0.25, decay=1.4, vibrato=(30, 25))],
    # A last howl falling away.
    "beast_die": [dict(length=1.3, wave_kind="saw", freq=700, freq_end=90, volume=0.25, decay=0.7, vibrato=(12, 30)),
                  dict(at=0.2, length=0.9, wave_kind="noise", freq=1500, freq_end=200, volume=0.3, decay=0.9,
                       lowpass=0.3)],
})

# The flying bomber: its propeller engine's drone (a loop), a bomb's whistle as it leaves the bay,
# the plane's clank when hit, and its engine sputtering out as it goes down.
EFFECTS.update({
    "bomber_engine": [dict(length=1.0, wave_kind="saw", freq=82, freq_end=82, volume=0.18, decay=0, vibrato=(24, 3)),
                      dict(length=1.0, wave_kind="noise", freq=400, volume=0.08, decay=0, lowpass=0.15)],
    "bomber_drop": [dict(length=0.45, wave_kind="triangle", freq=1800, freq_end=700, volume=0.22, decay=0.8),
                    dict(length=0.06, wave_kind="square", duty=0.5, freq=300, freq_end=150, volume=0.2, decay=3)],
    "bomber_hurt": [dict(length=0.18, wave_kind="square", duty=0.3, freq=700, freq_end=350, volume=0.28, decay=2),
                    dict(length=0.12, wave_kind="noise", freq=7000, freq_end=2500, volume=0.25, decay=2.5)],
    "bomber_die": [dict(at=i * 0.16, length=0.12, wave_kind="saw", freq=110 - i * 10, freq_end=60 - i * 5, volume=0.25,
                        decay=1.5) for i in range(6)]
                  + [dict(at=0.6, length=0.9, wave_kind="noise", freq=1500, freq_end=120, volume=0.5, decay=1.1,
                          lowpass=0.3)],
})
