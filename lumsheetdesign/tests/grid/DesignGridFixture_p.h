// What the design grid's tests share: the fixture documents, a design grid
// loaded from one, a cell's property as text and a handler that notes the
// infos an event hands it.
#pragma once

#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "lumsheet/Format/Cy_CellSizeList.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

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

// The centre of a design cell (band code, row in the band, column) in the
// window whose point origin is the grid's top left corner. The summary
// sits at the bottom of the grid and the right label column at its right
// edge.
inline Cy_Point CellCentre(const Cy_DesignGrid& grid, Cy_Point origin, int32_t band, int row, int col)
{
    const Cy_CellSizeList* rows = grid.GetDesignRows();
    const Cy_CellSizeList* cols = grid.GetDesignCols();
    const Cy_Rect client = grid.m_layout.m_rcClient;
    int entry = row;
    if (band == -2)
        entry += rows->CountHead() + rows->CountBody();
    else if (band >= 0)
        entry += rows->CountHead();
    int y = origin.y + client.top;
    if (band == -2) {
        y = origin.y + client.bottom;
        for (int r = entry; r < rows->Count(); ++r)
            y -= rows->GetSize(r);
    } else {
        for (int r = 0; r < entry; ++r)
            y += rows->GetSize(r);
    }
    int x = origin.x + client.left;
    if (col == cols->Count() - 1)
        x = origin.x + client.right - cols->GetSize(col);
    else
        for (int c = 0; c < col; ++c)
            x += cols->GetSize(c);
    return Cy_Point(x + cols->GetSize(col) / 2, y + rows->GetSize(entry) / 2);
}

// xdotool run with the arguments (real X input on the GTK back end):
// whether it ran and succeeded.
inline bool XInput(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv{const_cast<char*>("xdotool")};
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
