// The interface family: one job per group of pictures.
#include "Jobs.h"
#include "interface/Groups.h"

namespace assetgen {

// Pairs a readable label with the function that writes that group's pictures, and returns the
// pairs as a fresh list. Nothing is drawn here: a writer does its work when it is called with the
// output root, and it picks its own file names, so a label is not a path.
std::vector<Job> interfaceJobs() {
    return {
        {"title background", ui::writeTitleBackground},
        {"title logos", ui::writeTitleLogos},
        {"title buttons", ui::writeTitleButtons},
        {"application icon", ui::writeAppIcon},
        {"splash", ui::writeSplash},
        {"share buttons", ui::writeShareButtons},
        {"share panels", ui::writeSharePanels},
        {"shop", ui::writeShop},
        {"board", ui::writeBoard},
        {"edit pieces", ui::writeEditPieces},
        {"view pieces", ui::writeViewPieces},
        {"selection frame", ui::writeSelectionFrame},
        {"touch effect", ui::writeTouchEffect},
        {"consent", ui::writeConsent},
        {"edit tabs", ui::writeEditTabs},
        {"view tabs", ui::writeViewTabs},
    };
}

}  // namespace assetgen
