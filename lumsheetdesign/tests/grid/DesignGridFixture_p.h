// What the design grid's tests share: the fixture documents, a design grid
// loaded from one, a cell's property as text and a handler that notes the
// infos an event hands it.
#pragma once

#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "lumbase/object/Cy_EventObject.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace design_grid_test {

inline std::string Str(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }

inline std::string Fixture(const char* name)
{
    std::ifstream file(std::string(LUM_SHEETDESIGN_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file.good()) << name;
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The text against a fixture file; LUM_UPDATE_REFERENCES=1 writes the file
// instead (look at it before committing).
inline void ExpectFixture(const char* name, const std::string& actual)
{
    const char* update = std::getenv("LUM_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        std::ofstream(std::string(LUM_SHEETDESIGN_FIXTURES) + "/" + name, std::ios::binary | std::ios::trunc)
            << actual;
        return;
    }
    EXPECT_EQ(actual, Fixture(name)) << name;
}

inline Cy_ObjectPtrT<Cy_DesignGrid> Loaded(const std::string& text, const char* id = "")
{
    Cy_ObjectPtrT<Cy_DesignGrid> grid(new Cy_DesignGrid);
    EXPECT_EQ(grid->LoadDesignContents(Cy_XString(text.c_str()), Cy_XString(id)), 0);
    return grid;
}

inline std::string Prop(Cy_Object* object, const char* name)
{
    if (!object)
        return "<none>";
    Cy_Variant value;
    if (object->GetProperty(Cy_XString(name), value) != 0)
        return "<error>";
    return Str(value.Deref().ToString());
}

// The text of the design cell at (row, col) of a band, "<none>" without.
inline std::string LabelAt(Cy_CellBand* band, int row, int col)
{
    for (int i = 0; band && i < band->Count(); ++i)
        if (Cy_Cell* cell = band->Get(i); cell && cell->GetRow() == row && cell->GetCol() == col)
            return cell->GetHolder(kText) ? Str(cell->GetHolder(kText)->GetSetValue()) : "<unset>";
    return "<none>";
}

inline int IndexAt(Cy_CellBand* band, int row, int col)
{
    for (int i = 0; band && i < band->Count(); ++i)
        if (Cy_Cell* cell = band->Get(i); cell && cell->GetRow() == row && cell->GetCol() == col)
            return i;
    return -1;
}

// Notes the sender's events in order: the event's name and its info.
class Heard : public Cy_Object {
public:
    int32_t Handle(const Cy_Object* sender, Cy_Object* info)
    {
        senders.push_back(sender);
        infos.emplace_back(info);
        return 0;
    }
    void Listen(Cy_Component& component, const char* name)
    {
        Cy_EventObject* event = component.GetEventObject(Cy_XString(name));
        ASSERT_NE(event, nullptr) << name;
        event->AddHandler(this, CyEventHandler(&Heard::Handle));
        names.emplace_back(name);
    }
    std::vector<const Cy_Object*> senders;
    std::vector<Cy_ObjectPtr> infos;
    std::vector<std::string> names;
};

}  // namespace design_grid_test
