// The palette's hidden-item rule for the country decided at launch.
#include "catalogue/ItemStatics.h"
#include "data/UserData.h"

bool ItemStatics::isHideViewItem(int type, int item) {
    return isHideViewItem(type, item, UserData::getInstance()->country);
}
