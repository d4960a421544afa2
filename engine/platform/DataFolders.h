#pragma once

#include <string>

namespace engine {

// The folder that holds a program's files for its user (saves, settings, logs):
// `$XDG_DATA_HOME/<appFolder>`, else `~/.local/share/<appFolder>`, unless the program passes its own.
class DataFolders {
public:
    // An empty `overrideRoot` means the default location for `appFolder`.
    DataFolders(const std::string& appFolder, const std::string& overrideRoot);

    static std::string DefaultRoot(const std::string& appFolder);

    const std::string& Root() const { return m_root; }
    std::string PathFor(const std::string& fileName) const;

    // Creates the folder and its parents; false (with one log line) when it cannot.
    bool Ensure() const;

private:
    std::string m_root;
};

} // namespace engine
