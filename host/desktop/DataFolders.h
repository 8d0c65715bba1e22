// Where the desktop keeps the user's data and caches: the XDG base directories, and the move from the
// folder earlier versions used.
#pragma once

#include <optional>
#include <string>

#include "desktop/Environment.h"

namespace host {

struct DataFolders {
    std::string data;     // $XDG_DATA_HOME/lunadex: the settings store, the analytics log
    std::string cache;    // $XDG_CACHE_HOME/lunadex: files that can be fetched again
    std::string earlier;  // where earlier versions kept the data ($XDG_DATA_HOME/Lunadex/Lunadex)
};

// The folders for this environment. An XDG variable that is unset, empty or
// not an absolute path counts as unset, as the XDG rules say: then
// $HOME/.local/share and $HOME/.cache. Nothing when HOME is needed and not set.
std::optional<DataFolders> desktopDataFolders(const Environment& environment);

// Moves the data of earlier versions from `folders.earlier` into `folders.data`,
// once: only when the earlier folder holds a settings store and the new one
// does not. Every entry moves (renamed, or copied then removed where renaming
// cannot cross file systems); nothing is overwritten, and the emptied earlier
// folders are removed. True when a store was moved (logged).
bool moveEarlierData(const DataFolders& folders);

}  // namespace host
