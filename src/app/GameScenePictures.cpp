// The list of the game scene's opening pictures: the view screen's panels, buttons and cells, and the
// background the scene store names.
#include "app/GameScenePictures.h"

#include "catalogue/ItemTypes.h"
#include "catalogue/ResourceChannelUtil.h"
#include "view/GameBackGround.h"

namespace {

constexpr const char* kViewPictures[] = {
    // The palette: board, tab strip, cells and the character list's cards and buttons.
    "texture/ui/bg_board.png",
    "texture/ui/bg_catergory.png",
    "texture/ui/bg_categoryselect.png",
    "texture/share/bg_updownbtn.png",
    "texture/share/btn_down.png",
    "texture/share/btn_down_prs.png",
    "texture/ui/edit/bg_edititembox.png",
    "texture/ui/edit/bg_edititembox_prs.png",
    "texture/ui/edit/bg_edititembox_premium_unlock.png",
    "texture/ui/edit/img_new_icon.png",
    "texture/ui/view/bg_chracterstickerbox.png",
    "texture/ui/view/bg_namebar.png",
    "texture/ui/view/btn_plus.png",
    "texture/ui/view/btn_plus_prs.png",
    "texture/ui/view/btn_delete.png",
    "texture/ui/view/btn_delete_prs.png",
    "texture/ui/view/btn_revise.png",
    "texture/ui/view/btn_revise_prs.png",
    // The canvas: the trash can and the selection frame's handles.
    "texture/ui/view/btn_deletebar.png",
    "texture/ui/view/btn_frame_handle.png",
    "texture/ui/view/btn_frame_mirror.png",
    "texture/ui/view/btn_frame_back.png",
    // The view screen's buttons, the undo and redo buttons and the top guide strip.
    "texture/share/btn_setting.png",
    "texture/share/btn_setting_prs.png",
    "texture/share/btn_reset.png",
    "texture/share/btn_reset_prs.png",
    "texture/share/btn_camera.png",
    "texture/share/btn_camera_prs.png",
    "texture/share/btn_undo.png",
    "texture/share/btn_undo_prs.png",
    "texture/share/btn_undo_dis.png",
    "texture/share/btn_redo.png",
    "texture/share/btn_redo_prs.png",
    "texture/share/btn_redo_dis.png",
    "texture/ui/img_guideline.png",
    "texture/share/pixel.png",
};

}  // namespace

std::vector<std::string> GameScenePictures::atOpen() {
    std::vector<std::string> pictures(std::begin(kViewPictures), std::end(kViewPictures));
    for (int type = 0; type < VIEW_TYPE_CNT; ++type)
        pictures.push_back(ResourceChannelUtil::getViewTapListIconChannel(type));
    pictures.push_back(ResourceChannelUtil::getBgChannel(GameBackGround::storedBgNum()));
    return pictures;
}
