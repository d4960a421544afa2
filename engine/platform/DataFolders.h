#pragma once

#include <string>

namespace engine {

// The folder that holds the player's files: the preference store, settings, analytics.
// `$XDG_DATA_HOME/wildcatter`, else `~/.local/share/wildcatter`, unless the app passes its own.
class DataFolders {
public:
    static constexpr const char* APP_FOLDER = "wildcatter";

    // An empty `overrideRoot` means the default location.
    explicit DataFolders(const std::string& overrideRoot = std::string());

    static std::string DefaultRoot();

    const std::string& Root() const { return m_root; }
    std::string PathFor(const std::string& fileName) const;

    // Creates the folder and its parents; false (with one log line) when it cannot.
    bool Ensure() const;

private:
    std::string m_root;
};

} // namespace engine
