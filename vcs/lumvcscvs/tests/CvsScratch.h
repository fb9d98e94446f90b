// A scratch folder for the CVS adaptor's tests: a local repository made by
// "cvs init", modules imported into it and working folders checked out of
// it, all below one temporary folder that goes with the object. HOME
// points into it meanwhile, so no run reads or writes the user's files.
#pragma once

#include "lumstrings/strings/CString.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

class CvsScratch {
public:
    CvsScratch()
    {
        char folder[] = "/tmp/lumvcscvs.XXXXXX";
        if (mkdtemp(folder))
            m_folder = folder;
        const char* home = std::getenv("HOME");
        if (home)
            m_home = home;
        std::filesystem::create_directories(m_folder + "/home");
        setenv("HOME", (m_folder + "/home").c_str(), 1);
    }
    ~CvsScratch()
    {
        if (m_home)
            setenv("HOME", m_home->c_str(), 1);
        else
            unsetenv("HOME");
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    CvsScratch(const CvsScratch&) = delete;
    CvsScratch& operator=(const CvsScratch&) = delete;

    const std::string& Folder() const { return m_folder; }
    std::string Path(const std::string& relative) const { return m_folder + "/" + relative; }
    std::string Root() const { return m_folder + "/cvsroot"; }

    // Runs a shell line in a folder of the scratch (relative, or "" for the
    // top); its output and error together.
    std::string Shell(const std::string& line, const std::string& in = "") const
    {
        const std::string where = in.empty() ? m_folder : Path(in);
        const std::string command = "cd '" + where + "' && ( " + line + " ) 2>&1";
        std::string out;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                out.append(buffer, got);
            m_lastStatus = pclose(pipe);
        }
        return out;
    }
    bool LastSucceeded() const { return WIFEXITED(m_lastStatus) && WEXITSTATUS(m_lastStatus) == 0; }

    // "cvs init" of the repository, once.
    bool Init() const
    {
        Shell("cvs -d '" + Root() + "' init");
        return LastSucceeded();
    }
    // Imports the files (relative path, text) as a module, then checks it
    // out into the working folder "work" (or another name).
    bool Import(const std::string& module, const std::map<std::string, std::string>& files,
                const std::string& work = "work") const
    {
        const std::string source = "import-" + module;
        for (const auto& [name, text] : files)
            Write(source + "/" + name, text);
        Shell("cvs -Q -d '" + Root() + "' import -m start " + module + " vendor start", source);
        if (!LastSucceeded())
            return false;
        return Checkout(module, work);
    }
    bool Checkout(const std::string& module, const std::string& work) const
    {
        Shell("cvs -Q -d '" + Root() + "' checkout -d " + work + " " + module);
        return LastSucceeded();
    }
    void Write(const std::string& relative, const std::string& text) const
    {
        const std::filesystem::path path = Path(relative);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Read(const std::string& relative) const
    {
        std::ifstream in(Path(relative), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(Path(relative)); }
    CString Wide(const std::string& relative) const { return CString::FromUtf8(Path(relative)); }

private:
    std::string m_folder;
    std::optional<std::string> m_home;
    mutable int m_lastStatus = -1;
};
