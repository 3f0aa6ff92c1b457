"""Where the map's ten stops stand, shared by the board, its stops and the pointing hand.

Screen space, y up (the map's root is the 640 × 960 screen). The path starts bottom left, clear
of the home button at (60, 40), winds right, left and right again up the board, and ends at the
wedding party near the top.
"""

STOPS = ((140, 170), (322, 136), (506, 196), (500, 360), (316, 400), (132, 452), (150, 622),
         (336, 598), (512, 668), (370, 812))

BADGE = 128             # the badges' pixel size; their content size on the map
LAST_BADGE = 148        # the wedding party's stop is a little bigger: it is the goal

# The hand's fingertip rests on the badge's rim, below and right of its centre, the hand itself
# outside the badge: it points at the stop without hiding its picture or its number.
FINGER_OFFSET = (38, -42)


def svg_y(y):
    """Screen y (up) to the board picture's y (down)."""
    return 960 - y
