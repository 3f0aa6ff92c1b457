"""Where level 1's people and props stand on the screen (root space = screen space, y up).
Shared by the scene files that must agree: the couple's files reach for each other's hands, the
main file walks them to their places, the contract puts its signature line under the pointer."""

COUPLE_Y = 270                 # their feet, behind the reception table
COUPLE_S = 0.85
BRIDE_X, GROOM_X = 170, 470       # clear of the edges, veil and all
STEP = 40                      # how far each steps towards the other to hand the bouquet over

POINTER_ON_CONTRACT = (387.22, 325.12)   # where the game moves the pointing hand for signing
PHONE = (320, 470)             # the phone, once it has come in
