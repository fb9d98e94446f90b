// Test support: a project as the source mapping sees it, over a scratch
// folder: the active application definition <root>/w/start.jadl, its
// generated script <root>/w/gen/start.jadl.js, and the files the project
// tree holds.
#pragma once

#include "lumide/debugger/core/ScriptSourceMap.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace lumide::debugger::test {

class ScratchProject {
public:
    explicit ScratchProject(const std::string& folderName = "w")
    {
        root = (std::filesystem::temp_directory_path() /
                ("lumide-debugger-" + std::to_string(::getpid()) + "-" + std::to_string(++s_count)))
                   .string();
        project = root + "/" + folderName;
        std::filesystem::create_directories(project + "/gen");
    }
    virtual ~ScratchProject()
    {
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }

    std::string AdlPath() const { return project + "/start.jadl"; }
    std::string GeneratedAdl() const { return "file://" + project + "/gen/start.jadl.js"; }
    bool HasItem(const std::string& path) const { return items.count(path) > 0; }

    // Writes a generated script of `lines` lines with the registerScript
    // call on line `marker` (none for 0).
    void WriteScript(const std::string& path, int marker, int lines = 20)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream out(path);
        for (int n = 1; n <= lines; ++n)
            out << (n == marker ? "this.registerScript(\"f.jfdl\", function() {" : "// line") << "\n";
    }

    std::string root, project;
    std::set<std::string> items;

private:
    static inline int s_count = 0;
};

class ScratchProjectSite : public IScriptMapSite, public ScratchProject {
public:
    using ScratchProject::ScratchProject;
    std::string ActiveAdlPath() override { return AdlPath(); }
    std::string GeneratedAdlScript() override { return GeneratedAdl(); }
    bool HasProjectItem(const std::string& path, int) override { return HasItem(path); }
};

} // namespace lumide::debugger::test
