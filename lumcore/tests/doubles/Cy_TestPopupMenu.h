// A stand-in for the component library's "PopupMenu" until that library
// is built: it keeps the properties it is given, records where trackPopup
// opened it, offers its "onmenuclick" event and counts its teardowns.
// Register it with a platform global's registry under "PopupMenu" (the
// class template of Cy_TestApplicationFrames.h makes it).
#pragma once

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include <map>
#include <string>
#include <vector>

class Cy_TestPopupMenu : public Cy_Component {
public:
    const char* GetTypeName() const override { return "PopupMenu"; }
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override
    {
        properties[name.GetString()] = value;
        return 0;
    }
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant&) override
    {
        if (std::string(name.GetString()) == "trackPopup" && argc == 2)
            tracked.push_back({args[0].ToInt32(), args[1].ToInt32()});
        return 0;
    }
    Cy_EventObject* GetEventObject(const Cy_XString& name) override
    {
        if (std::string(name.GetString()) != "onmenuclick")
            return nullptr;
        if (!menuClick)
            menuClick = new Cy_EventObject();
        return menuClick.Get();
    }
    void OnDestroy() override
    {
        ++destroyed;
        Cy_Component::OnDestroy();
    }

    std::map<std::string, Cy_Variant> properties;
    std::vector<std::pair<int, int>> tracked;
    Cy_ObjectPtrT<Cy_EventObject> menuClick;
    int destroyed = 0;
};
