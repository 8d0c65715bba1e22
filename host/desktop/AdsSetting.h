// The desktop's stand-in for the device's "interest-based ads allowed" setting, kept in the host's own
// small store beside the application's.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {
class SettingsStore;
}

namespace host {

class AdsSetting {
public:
    // The store is `storePath`, opened at first use. `initial`, when given,
    // is the value this run starts with and is stored at once; otherwise the
    // stored value holds, false (opted out) when there is none.
    AdsSetting(std::string storePath, std::optional<bool> initial);
    ~AdsSetting();
    AdsSetting(const AdsSetting&) = delete;
    AdsSetting& operator=(const AdsSetting&) = delete;

    // The value last read or set.
    bool allowed();
    // Reads the stored value again (another run may have changed it).
    void reload();
    // Stores a new value.
    void set(bool allowed);

private:
    engine::SettingsStore& store();

    std::string storePath_;
    std::optional<bool> initial_;
    std::unique_ptr<engine::SettingsStore> store_;
    bool allowed_ = false;
};

}  // namespace host
