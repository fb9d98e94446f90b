// A grid scene over a small three-column grid (id, name, amount) bound to
// as many generated rows as a test asks for: the grid the input and the
// scroll bar tests drive.
#pragma once

#include "GridScene.h"

#include <string>
#include <vector>

namespace grid_scene {

inline constexpr char kRowsGrid[] = R"(<Grid id="grid" left="10" top="10" width="220" height="120"><Formats><Format id="default">
<Columns><Col size="40"/><Col size="80"/><Col size="70"/></Columns>
<Rows><Row band="head" size="24"/><Row band="body" size="22"/></Rows>
<Band id="head" cellbackground="#dde3ec" cellline="1px solid #9aa5b5" cellfont="antialias 10 DejaVu Sans">
<Cell col="0" text="id"/><Cell col="1" text="name"/><Cell col="2" text="amount"/></Band>
<Band id="body" cellbackground="#f8faff" cellbackground2="#eef3f8" cellline="1px solid #c8ced8" cellfont="antialias 10 DejaVu Sans">
<Cell col="0" text="bind:id"/><Cell col="1" text="bind:name"/><Cell col="2" text="bind:amount" displaytype="number"/></Band>
</Format></Formats></Grid>)";

class GridRowsScene : public GridScene {
protected:
    // The grid "grid" of definition (kRowsGrid unless told) in a width x
    // height window, bound to count rows (row i: i, "row i", i * 100),
    // painted. Another definition needs the same three columns.
    Cy_Grid* BuildRows(int count, const char* definition = kRowsGrid, int width = 240, int height = 140)
    {
        Build(width, height, definition);
        Cy_Grid* grid = Grid("grid");
        EXPECT_NE(grid, nullptr);
        if (!grid)
            return nullptr;
        for (int i = 0; i < count; ++i)
            m_texts.push_back({std::to_string(i), "row " + std::to_string(i), std::to_string(i * 100)});
        std::vector<std::vector<const char*>> rows;
        for (const auto& t : m_texts)
            rows.push_back({t[0].c_str(), t[1].c_str(), t[2].c_str()});
        Bind(*grid, {{"id", CY_COLTYPE_INT}, {"name", CY_COLTYPE_STRING}, {"amount", CY_COLTYPE_INT}}, rows);
        return grid;
    }

    // The texts of the bound rows, by row and column.
    std::vector<std::vector<std::string>> m_texts;
};

}  // namespace grid_scene
