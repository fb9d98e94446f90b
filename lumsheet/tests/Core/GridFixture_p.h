// What the grid's tests share: a grid made from a component element, and
// a listener that notes the event infos a grid event hands its handlers.
#pragma once

#include "lumsheet/Core/Cy_Grid.h"
#include "lumsheet/Format/Cy_GridFormatXml.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grid_test {

inline std::string Str(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }

// A grid whose contents are loaded from the component element xml.
inline Cy_ObjectPtrT<Cy_Grid> GridFrom(const std::string& xml)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    EXPECT_NE(doc->LoadXML(xml.c_str(), static_cast<int>(xml.size())), 0);
    Cy_XmlNode root(doc->GetRootNode());
    EXPECT_EQ(grid->LoadContents(root), 0);
    return grid;
}

// The text of the body band's first cell (what tells formats apart).
inline std::string FirstBodyText(const Cy_Grid& grid)
{
    const Cy_Cell* cell = grid.GetBodyBand()->Get(0);
    return cell ? Str(cell->GetHolder(kText)->GetSetValue()) : std::string("<none>");
}

// Format limits for one test, the defaults back after it.
class ScopedFormatLimits {
public:
    explicit ScopedFormatLimits(const Cy_GridFormatLimits& limits) { Cy_GridFormatXml::SetLimits(limits); }
    ~ScopedFormatLimits() { Cy_GridFormatXml::SetLimits({}); }
    ScopedFormatLimits(const ScopedFormatLimits&) = delete;
    ScopedFormatLimits& operator=(const ScopedFormatLimits&) = delete;
};

// Notes each info an event hands its handlers.
class InfoLog : public Cy_Object {
public:
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        infos.emplace_back(info);
        return 0;
    }
    // Adds the log as a handler of the grid's event name.
    void Listen(Cy_Grid& grid, const char* name)
    {
        Cy_EventObject* event = grid.GetEventObject(Cy_XString(name));
        ASSERT_NE(event, nullptr) << name;
        event->AddHandler(this, CyEventHandler(&InfoLog::Handle));
    }
    std::vector<Cy_ObjectPtr> infos;
};

}  // namespace grid_test
