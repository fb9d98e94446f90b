// A platform global that records the errors it is told of, and small
// helpers for the context, type-definition and module-agent tests.
#pragma once

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

struct RecordedError {
    uint32_t code;
    std::string unit;
    int line;
    std::string text;  // the arguments joined by "|"
};

class RecordingGlobal : public Cy_PlatformGlobal {
public:
    void OnSystemError(int, int32_t code, const Cy_Object*, const char* unit, int line,
                       std::span<const Cy_FmtArg> args) override
    {
        std::string text;
        for (const Cy_FmtArg& arg : args) {
            if (!text.empty())
                text += "|";
            text += CyFormatTyped(arg.kind == Cy_FmtArg::Str ? "%s" : "%d", std::span<const Cy_FmtArg>(&arg, 1));
        }
        errors.push_back({uint32_t(code), unit ? unit : "", line, text});
    }
    void OnScriptErrorV(int code, const char* file, int line, const Cy_XString& text, const Cy_Variant&,
                        int) override
    {
        scriptErrors.push_back({uint32_t(code), file ? file : "", line, text.GetString() ? text.GetString() : ""});
    }
    int32_t LoadObjectInfo(const Cy_XString& text, const Cy_XString& path) override
    {
        objectInfo.push_back(std::string(path.GetString()) + "=" + text.GetString());
        return 0;
    }

    std::vector<RecordedError> errors;
    std::vector<RecordedError> scriptErrors;
    std::vector<std::string> objectInfo;
};

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder {
public:
    explicit TempFolder(const char* name)
        : m_path(std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    std::string Path() const { return m_path.string(); }
    std::string Write(const std::string& relative, const std::string& content) const
    {
        const std::filesystem::path file = m_path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }

private:
    std::filesystem::path m_path;
};

inline Cy_ObjectPtrT<Cy_XmlDoc> ParseXml(const std::string& text)
{
    Cy_ObjectPtrT<Cy_XmlDoc> document = new Cy_XmlDoc();
    document->LoadXML(text.c_str(), int(text.size()));
    return document;
}
