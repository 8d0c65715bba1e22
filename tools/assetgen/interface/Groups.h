// The groups of interface pictures; each writes its files under the output root.
#pragma once

#include <filesystem>

namespace assetgen::ui {

void writeTitleBackground(const std::filesystem::path& root);  // texture/title/img_title_newnew.png
void writeTitleLogos(const std::filesystem::path& root);       // texture/title/img_title_logo{,_us,_jp}.png
void writeTitleButtons(const std::filesystem::path& root);     // start, tag, social, shop, web comic, apps
void writeSplash(const std::filesystem::path& root);           // texture/splash.png
void writeAppIcon(const std::filesystem::path& root);  // icon/lunadex.png, icon/hicolor/<size>/lunadex.png
void writeShareButtons(const std::filesystem::path& root);  // texture/share/btn_*
void writeSharePanels(const std::filesystem::path& root);  // texture/share: pixel, popup and setting bases...
void writeShop(const std::filesystem::path& root);         // texture/shop/*
void writeBoard(const std::filesystem::path& root);        // texture/ui: guide strip, board, tab strip
void writeEditPieces(const std::filesystem::path& root);   // texture/ui/edit/*
void writeViewPieces(const std::filesystem::path& root);   // texture/ui/view/* and view/capture/*
void writeSelectionFrame(const std::filesystem::path& root);  // texture/ui/view/btn_frame_*.png
void writeTouchEffect(const std::filesystem::path& root);     // texture/effect/touch/touch_effect_0..5.png
void writeConsent(const std::filesystem::path& root);         // UserPrivacy/*.png
void writeEditTabs(const std::filesystem::path& root);        // texture/ui/edit/taplist/taplist_<keyword>.png
void writeViewTabs(const std::filesystem::path& root);        // texture/ui/view/taplist/taplist_<keyword>.png

}  // namespace assetgen::ui
