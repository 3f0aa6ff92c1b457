"""Where level 3's things stand (root space = screen space, y up), shared by the files that must
agree: the bride's face on the bed, the face target over it, the panel's pimples and the tools
that reach her brows and pimples."""

GIRL_AT = (320, 2)      # her origin (below the blanket, off the bed's foot)
GIRL_S = 1.55           # large enough for a finger to rub her face
FACE_BONE = (0, 290)    # faceBone in her own space, at rest
HEAD = (0, 86)          # the head's centre in faceBone space

# the features the tools work on, in faceBone space
PIMPLES = ((30, 20), (-52, 38), (50, 34))     # inside the masks: by the chin, on the cheeks
BROWS_Y, BROW_DX = 110, 38
LIP_Y = 34


def on_screen(fx, fy):
    """A point of faceBone space on the screen (the face at rest)."""
    return (GIRL_AT[0] + GIRL_S * (FACE_BONE[0] + fx), GIRL_AT[1] + GIRL_S * (FACE_BONE[1] + fy))


FACE_CENTRE = on_screen(*HEAD)
# The box rub and drag tools must meet: the face from the lips up, so that the wax, coming up
# from the tray, touches it at her mouth.
FACE_TARGET_AT = (FACE_CENTRE[0], 615)
FACE_TARGET = (300, 230)
BROWS = (on_screen(-BROW_DX, BROWS_Y), on_screen(BROW_DX, BROWS_Y))

# the main tray's tools at rest (the game puts them back here)
FACE_TOOL_HOMES = ((195.96, 89.11), (127.92, 99.83))
TOWEL_HOME = (322.04, 133.68)
SHOWER_HOOK = (548, 352)
# the hair-removal panel's tools
HAIR_TOOL_HOMES = ((198.93, 109.91), (86, 104), (506, 100), (359.34, 75.01))
# the pointing hand, at the cheek on the side away from the tray's tools
POINTER_AT = (486, 548)
