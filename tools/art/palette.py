"""Shared colours: one place to keep the art coherent."""

OUTLINE = "#1b100d"
SHADOW = "#000000"

EMBER = ["#fff1b0", "#ffc94a", "#ff8a1c", "#e8431b", "#9c1f12"]

GOLD = {"hi": "#fff6c2", "light": "#ffe066", "mid": "#f5b31c", "dark": "#a8620a", "deep": "#6b3a06"}
RASPBERYL = {"hi": "#ffd0de", "light": "#ff7aa2", "mid": "#e0245e", "dark": "#8c0f3a", "deep": "#55061f"}
SAPPHIRE = {"hi": "#dff3ff", "light": "#6cc6ff", "mid": "#1f7ae0", "dark": "#123c8c", "deep": "#0a2150"}

GEMS = {"gold": GOLD, "raspberyl": RASPBERYL, "sapphire": SAPPHIRE}

UI_PANEL = {"face": "#2c2230", "face2": "#3b2e3f", "rim": "#5c4650", "rim_hi": "#8a6a5c", "edge": OUTLINE}
UI_CREAM = "#fbe9cf"

PLANETS = {
    "sayen": {  # scorched desert under a red sun
        "sky": ["#2a0f1e", "#7a2a2a", "#e8743a", "#ffc27a"],
        "far": ["#6e2f2f", "#8c3d33"], "near": ["#4a1f1f", "#5e2a24"],
        "ground": ["#b4582c", "#7c3a1f", "#4d2414"], "accent": "#ffb347",
        "plant": "#d9772b", "wall": ["#6e4636", "#583628", "#82563e"], "star": False,
        "earth": {"style": "ember", "base": "#3a2a2a", "tones": ["#2c2020", "#4a3432", "#33262a"],
                  "stone": "#54403c", "light": "#a08070", "seam": "#c8461a", "hot": "#ffc060", "glow": "#ff6a1a",
                  "fog": "#6a3a26"},
    },
    "eokcon": {  # frozen world with a cold blue twilight
        "sky": ["#070b24", "#1a2a5e", "#3f6fa8", "#a8d8ff"],
        "far": ["#30497a", "#3d5a8c"], "near": ["#1f2f55", "#273a66"],
        "ground": ["#d7ecff", "#8fb3d9", "#4a6a94"], "accent": "#9fe3ff",
        "plant": "#7fd1e8", "wall": ["#4a6088", "#3c5076", "#5a74a0"], "star": True,
        "earth": {"style": "ice", "base": "#34466a", "tones": ["#2c3c5e", "#40567c", "#324462"],
                  "stone": "#4a6490", "light": "#cfe6ff", "seam": "#9fd6ff", "hot": "#e6f6ff", "glow": "#7fd0ff",
                  "fog": "#506884"},
    },
    "getkra": {  # humid jungle moon with a yellow-green haze
        "sky": ["#0f2216", "#2d5a2a", "#9cbf3e", "#f2f0a0"],
        "far": ["#2f5a3a", "#3c6b42"], "near": ["#1c3a24", "#24482c"],
        "ground": ["#6fae3a", "#3f7a2a", "#23451a"], "accent": "#d6ff6a",
        "plant": "#4fcf6a", "wall": ["#42603e", "#344e32", "#52704a"], "star": False,
        "earth": {"style": "moss", "base": "#2e3626", "tones": ["#26301e", "#3a4630", "#33301f"],
                  "stone": "#4a3e26", "light": "#b0c070", "seam": "#4a7a36", "hot": "#b6ffd0", "glow": "#5affa0",
                  "fog": "#4a6a44"},
    },
    "koita": {  # volcanic ash plains under a violet night
        "sky": ["#0b0612", "#2a1242", "#6a2a6e", "#e0588a"],
        "far": ["#3a1f4a", "#4a2a5a"], "near": ["#24122e", "#2e1a3a"],
        "ground": ["#4a3a44", "#2e232c", "#1b141a"], "accent": "#ff5a2a",
        "plant": "#c04aff", "wall": ["#6a4a5e", "#56384c", "#7c5a6c"], "star": True,
        "earth": {"style": "ruins", "base": "#603628", "tones": ["#542e22", "#70402c", "#4a2a22"],
                  "stone": "#8a6a58", "light": "#e0c0a0", "seam": "#3a2028", "hot": "#d080ff", "glow": "#b060ff",
                  "fog": "#6a4a78"},
    },
}
