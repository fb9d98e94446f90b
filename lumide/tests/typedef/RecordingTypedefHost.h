// The type-definition tests' host: it records every message box and
// viewer it is asked for and answers from its fields; and a scratch
// folder the module and service tests lay real files into.
#pragma once

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumide/typedef/ports/TypedefHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace typedef_test {

struct Message {
    int stringId;
    std::string text;
    std::string caption;
    bool operator==(const Message&) const = default;
};

class RecordingTypedefHost : public TypedefHost {
public:
    std::string libraryPath;
    std::string chosenFile;  // empty: the chooser is cancelled
    int loadModulesAnswer = 0;

    std::vector<Message> messages;
    std::vector<std::string> loadedModules;  // the Modules element loaded, as text
    std::vector<std::pair<std::string, std::string>> shownJson;

    std::string ProjectLibraryPath() override { return libraryPath; }
    int MessageBox(int stringId, const std::string& text, const std::string& caption) override
    {
        messages.push_back({stringId, text, caption});
        return 1;
    }
    bool ChooseModuleFile(const std::string&, std::string& path) override
    {
        path = chosenFile;
        return !chosenFile.empty();
    }
    int LoadModules(const Cy_XmlNode& modules) override
    {
        Cy_XString text;
        modules.SaveXML_NODECL(text, 0);
        loadedModules.emplace_back(text.GetString());
        return loadModulesAnswer;
    }
    void ShowJson(const std::string& title, const std::string& text) override { shownJson.emplace_back(title, text); }
};

// A folder under the system's temporary folder, removed with its contents.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumtypedef.XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern + "/";
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }
    // relative to the folder, its folders made; the absolute path.
    std::string Write(const std::string& relative, const std::string& bytes) const
    {
        const std::filesystem::path path = std::filesystem::path(m_path) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

private:
    std::string m_path;
};

}  // namespace typedef_test
