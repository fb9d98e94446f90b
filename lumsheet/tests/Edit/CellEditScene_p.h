// What the editor's tests share: a grid in a form in a window (the editor's
// controls need the grid's canvas), the class names the scene's
// registration gives put back afterwards, and the editor opened at a cell
// the way the grid's edit start does.
#pragma once

#include "../Paint/GridScene.h"

#include "lumsheet/Edit/Cy_CellEdit.h"

#include <gtest/gtest.h>

#include <iterator>

namespace cell_edit_test {

using grid_scene::Str;

// The scene registers the grid library's classes, which names their class
// objects and so the type names of grids, cells and bands; the fixture puts
// the names back, so that the tests after it see the classes as they were.
class CellEditScene : public grid_scene::GridScene {
protected:
    void SetUp() override
    {
        grid_scene::GridScene::SetUp();
        for (size_t i = 0; i < std::size(m_classes); ++i)
            m_names[i] = Cy_ClassObjectBase::NameOf(m_classes[i], nullptr);
    }
    void TearDown() override
    {
        grid_scene::GridScene::TearDown();
        for (size_t i = 0; i < std::size(m_classes); ++i)
            if (m_classes[i])
                m_classes[i]->SetClassName(m_names[i]);
    }

    // A grid of the format's columns and body cells over the whole form.
    Cy_Grid* BuildGrid(const std::string& columns, const std::string& cells, int width = 420,
                       const std::string& bodyAttributes = "")
    {
        Build(width + 20, 140,
              "<Grid id=\"grid\" left=\"10\" top=\"10\" width=\"" + std::to_string(width) +
                  "\" height=\"120\"><Formats><Format id=\"default\"><Columns>" + columns +
                  "</Columns><Rows><Row band=\"head\" size=\"20\"/><Row band=\"body\" size=\"22\"/></Rows>"
                  "<Band id=\"body\"" + bodyAttributes + ">" + cells + "</Band></Format></Formats></Grid>");
        Cy_Grid* grid = Grid("grid");
        EXPECT_NE(grid, nullptr);
        return grid;
    }

    // The editor at (cell, row) of the body, as an edit start puts it there;
    // what ShowEditor answers.
    static int32_t Open(Cy_Grid& grid, int32_t cell, int32_t row)
    {
        Cy_CellEdit& editor = grid.m_cellEdit;
        int32_t committed = 0;
        (void)editor.EndEdit(committed, 1);
        editor.m_nCellIdx = cell;
        editor.m_nRow = row;
        editor.m_nPivot = 0;
        return editor.ShowEditor(nullptr);
    }

    Cy_ClassObjectBase* const m_classes[3] = {Cy_Grid::GetClassObject(), Cy_Cell::GetClassObject(),
                                              Cy_CellBand::GetClassObject()};
    const char* m_names[3] = {};
};

}  // namespace cell_edit_test
