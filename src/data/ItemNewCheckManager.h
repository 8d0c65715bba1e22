// Which featured items still carry a new-item badge, one stored flag per featured item.
#pragma once

#include <string>
#include <vector>

// One entry per featured edit item and one per featured view item (view
// types 1 to 7). A flag is true once the item has been seen (chosen in the
// editor, or in the palette): its badge is then hidden for good. Flags live
// under "premiumitem_<type>_<num>_newcheck" and
// "premiumviewitem_<type>_<num>_newcheck", false when absent.
class ItemNewCheckManager {
public:
    struct NewCheckInfo {
        int type = 0;
        int num = 0;
        bool isNewCheck = false;
    };

    // Reads the flag of every featured edit item, then of every featured view item.
    void init();

    // The item's flag; false for a pair that is not a featured item.
    bool getEditItemIsNewCheck(int type, int num) const;
    bool getViewItemIsNewCheck(int type, int num) const;
    // Stores the flag at once when the pair is a featured item; otherwise does nothing.
    void changeEditItemNewCheck(int type, int num, bool flag);
    void changeViewItemNewCheck(int type, int num, bool flag);

    const std::vector<NewCheckInfo>& getEditItemList() const { return editItemList; }
    const std::vector<NewCheckInfo>& getViewItemList() const { return viewItemList; }

    static std::string editItemKey(int type, int num);
    static std::string viewItemKey(int type, int num);

private:
    std::vector<NewCheckInfo> editItemList;
    std::vector<NewCheckInfo> viewItemList;
};
