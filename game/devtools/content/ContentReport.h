#pragma once
// The problems found in one content folder: one line each, "<file>: <object path>: <what>", files
// relative to the assets folder. Repeats are dropped (a template's fault shows once however many
// files use it); lines come out grouped by file, in the order they were found.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace devtools {

class ContentReport {
public:
    explicit ContentReport(std::string assetsRoot);

    // Contexts the engine writes in front of its log lines, so a line can be sent to its file.
    void KnowScene(const std::string& name);
    void KnowResource(const std::string& path);

    void Add(const std::string& file, const std::string& object, const std::string& what);
    // A line the engine logged while file was being read. When it starts with a known context
    // ("scenes/Stage1: ", "Prefabs/Pump: ", "<root>/animations/clips/x.json: ") it belongs to that
    // file; otherwise to file.
    void AddLogLine(const std::string& file, const std::string& line);

    std::vector<std::string> Lines() const;
    bool Empty() const { return m_lines.empty(); }

private:
    // The file a log line's leading context names, and what of the file it adds ("state Intro").
    bool SplitContext(const std::string& context, std::string& file, std::string& detail) const;

    std::string m_root;
    std::map<std::string, std::string> m_contextFiles;
    std::vector<std::pair<std::string, std::string>> m_lines; // file, whole line
    std::set<std::string> m_seen;
};

} // namespace devtools
