// A host of the base for the tests: every event the application or the
// base raises is recorded as one line, and the window it offers is one the
// test made.
#pragma once

#include "hosts/base/Cy_KestrelixPluginBase.h"

#include <string>
#include <vector>

namespace lumrt::hosttest {

class RecordingHost : public Cy_KestrelixPluginBase {
public:
    std::vector<std::string> events;
    HWND window = nullptr;
    // The answer the page gives to a before-exit event (-1: leave the flag).
    int32_t beforeExitAnswer = -1;

    HWND GetWindowHandle() override { return window; }
    int32_t OnLoad(const Cy_XString& url) override { return Add("load " + url.ToUtf8String()); }
    int32_t OnLoadingGlobalVariables(const Cy_XString& url) override
    {
        return Add("loadingglobalvariables " + url.ToUtf8String());
    }
    int32_t OnLoadTypeDefinition(const Cy_XString& url) override
    {
        return Add("loadtypedefinition " + url.ToUtf8String());
    }
    int32_t OnError(const Cy_XString& code, const Cy_XString& message) override
    {
        return Add("error " + code.ToUtf8String() + " [" + message.ToUtf8String() + "]");
    }
    int32_t OnBeforeExit(int32_t& close) override
    {
        Add("beforeexit " + std::to_string(close));
        if (beforeExitAnswer >= 0)
            close = beforeExitAnswer;
        return 0;
    }
    int32_t OnExit() override { return Add("exit"); }
    int32_t OnCommunication(int32_t start) override { return Add("communication " + std::to_string(start)); }
    int32_t OnUserNotify(int32_t id, const Cy_XString& message) override
    {
        return Add("usernotify " + std::to_string(id) + " " + message.ToUtf8String());
    }
    int32_t OnAddLog(const Cy_XString& message) override { return Add("addlog " + message.ToUtf8String()); }

    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }

private:
    int32_t Add(std::string line)
    {
        events.push_back(std::move(line));
        return 0;
    }
};

inline Cy_XString X(const char* utf8)
{
    Cy_XString text;
    text.SetUtf8(utf8);
    return text;
}

}  // namespace lumrt::hosttest
