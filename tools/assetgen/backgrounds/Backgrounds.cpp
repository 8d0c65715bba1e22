// Which scene each background number shows.
#include "backgrounds/Backgrounds.h"

#include "backgrounds/Scenes.h"

namespace assetgen::scene {

// The number is the identity of a picture, since it also names the output file, while the second
// argument selects a variant inside a scene painter. The two sequences are independent, so a new
// picture needs its own case here and a matching kBackgroundCount; moving a case changes what an
// existing file shows.
void paintBackground(cairo_t* cr, int n) {
    switch (n) {
        case 0:
            room(cr, 0);
            break;
        case 1:
            room(cr, 1);
            break;
        case 2:
            room(cr, 2);
            break;
        case 3:
            room(cr, 3);
            break;
        case 4:
            park(cr, 0);
            break;
        case 5:
            park(cr, 1);
            break;
        case 6:
            seaside(cr, 0);
            break;
        case 7:
            seaside(cr, 1);
            break;
        case 8:
            city(cr, 0);
            break;
        case 9:
            night(cr, 0);
            break;
        case 10:
            night(cr, 1);
            break;
        // The park variants resume at 2 here, after 0 and 1 were used by cases 4 and 5.
        case 11:
            park(cr, 2);
            break;
        case 12:
            park(cr, 3);
            break;
        case 13:
            park(cr, 4);
            break;
        case 14:
            shop(cr, 0);
            break;
        case 15:
            shop(cr, 1);
            break;
        // Featured backgrounds.
        case 16:
            stage(cr);
            break;
        // The same hall appears twice: the plain one here and the ice one as case 26.
        case 17:
            ballroom(cr, false);
            break;
        case 18:
            fairyForest(cr);
            break;
        case 19:
            candyLand(cr);
            break;
        case 20:
            skyland(cr, 0);
            break;
        // Sky land variants do not follow the numbers: case 19 is candy land, 20 shows variant 0,
        // 21 shows variant 2, and variant 1 comes only at 28.
        case 21:
            skyland(cr, 2);
            break;
        case 22:
            night(cr, 2);
            break;
        case 23:
            amusementPark(cr);
            break;
        case 24:
            partyRoom(cr, 0);
            break;
        case 25:
            partyRoom(cr, 1);
            break;
        case 26:
            ballroom(cr, true);
            break;
        case 27:
            lanternNight(cr);
            break;
        case 28:
            skyland(cr, 1);
            break;
        case 29:
            space(cr);
            break;
        case 30:
            partyRoom(cr, 2);
            break;
        case 31:
            partyRoom(cr, 3);
            break;
        case 32:
            city(cr, 1);
            break;
        // Continues the shop variants from cases 14 and 15, so 33 to 35 map to 2 to 4.
        case 33:
            shop(cr, 2);
            break;
        case 34:
            shop(cr, 3);
            break;
        case 35:
            shop(cr, 4);
            break;
        // Shown in Korea only.
        case 36:
            korea(cr, 0);
            break;
        // In this block the variant is the number minus 36, so 37 gives 1 and 44 gives 8.
        case 37:
            korea(cr, 1);
            break;
        case 38:
            korea(cr, 2);
            break;
        case 39:
            korea(cr, 3);
            break;
        case 40:
            korea(cr, 4);
            break;
        case 41:
            korea(cr, 5);
            break;
        case 42:
            korea(cr, 6);
            break;
        case 43:
            korea(cr, 7);
            break;
        case 44:
            korea(cr, 8);
            break;
        // The seaside category's two backgrounds.
        case 45:
            seaside(cr, 2);
            break;
        case 46:
            seaside(cr, 3);
            break;
        // A number outside 0 to 46 still yields a picture, the same one as case 0. The background
        // jobs stay inside the range, so a number added to the count without a case would show up
        // as a repeat of that room.
        default:
            room(cr, 0);
            break;
    }
}

}  // namespace assetgen::scene
