// A platform global that records the error texts the metadata loader fires
// and the catalogue errors it reports, for the object-info and placeholder
// class tests.
#pragma once

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include <string>
#include <vector>

class MetaGlobal : public Cy_PlatformGlobal {
public:
    void FireSystemError(int kind, int level, const Cy_XString& text) override
    {
        fired.push_back(std::to_string(kind) + "," + std::to_string(level) + ":" + text.GetString());
    }
    // No catalogue is loaded: a message is the code in hexadecimal, ": " and
    // the arguments joined by ", ".
    Cy_XString GetErrorMsg(uint32_t code, const Cy_Object*, const char*, int,
                           std::span<const Cy_FmtArg> args) const override
    {
        const Cy_FmtArg codeArg[] = {code};
        std::string text = CyFormatTyped("0x%08X:", codeArg);
        for (size_t i = 0; i < args.size(); ++i) {
            text += i ? ", " : " ";
            text += CyFormatTyped("%s", args.subspan(i, 1));
        }
        return Cy_XString(text.c_str(), int(text.size()));
    }
    void OnSystemError(int, int32_t code, const Cy_Object*, const char*, int,
                       std::span<const Cy_FmtArg> args) override
    {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%08X", uint32_t(code));
        std::string text = hex;
        for (const Cy_FmtArg& arg : args)
            text += "|" + CyFormatTyped("%s", std::span<const Cy_FmtArg>(&arg, 1));
        reported.push_back(text);
    }

    int32_t LoadMeta(const std::string& body, const char* url = "meta.xml")
    {
        return LoadObjectInfo(Cy_XString(body.c_str(), int(body.size())), Cy_XString(url));
    }

    std::vector<std::string> fired;
    std::vector<std::string> reported;
};
