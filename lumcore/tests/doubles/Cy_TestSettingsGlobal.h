// A platform global standing in for a built application: it answers the
// application object's settings from a table the test fills, reports a
// selected screen when the test sets one, and lends the hand-over file a
// global-variable context.
#pragma once

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"

#include <map>
#include <optional>
#include <string>

class Cy_TestSettingsGlobal : public Cy_PlatformGlobal {
public:
    struct Screen {
        std::string system, os, device;
    };

    Cy_GlobalVariableContext* GetGlobalVariableContext() override { return context; }
    int32_t ReadApplicationSetting(const char* property, Cy_Variant& out) const override
    {
        if (!hasApplication)
            return Cy_PlatformGlobal::ReadApplicationSetting(property, out);
        const auto found = settings.find(property);
        if (found == settings.end())
            return -1;
        out = Cy_Variant(Cy_XString(found->second.c_str()));
        return 0;
    }
    int32_t GetSelectedScreenInfo(Cy_XString& system, Cy_XString& os, Cy_XString& device) const override
    {
        if (!screen)
            return Cy_PlatformGlobal::GetSelectedScreenInfo(system, os, device);
        system = screen->system.c_str();
        os = screen->os.c_str();
        device = screen->device.c_str();
        return 0;
    }

    Cy_GlobalVariableContext* context = nullptr;
    bool hasApplication = false;
    std::map<std::string, std::string> settings;
    std::optional<Screen> screen;
};
