// A grid laid out for the current-cell, navigation and hit-test tests: a
// format of a left column of 40, body columns of 50, 60 and 70 and a right
// column of 30; a head row of 24, records of two 20 px rows and a summary
// row of 16; bound to a dataset of a given number of rows, created and laid
// out through its reset word in a 300 × 200 client. Record 0 starts at
// y 24, so record r's rows start at 24 + 40 r and 44 + 40 r.
//
// The body's cells, in list order:
//   0 (0, 1)  1 (0, 2)  2 (0, 3)      first row: one cell a column
//   3 (1, 1) colspan 2  4 (1, 3)      second row: a merged cell
// The key state is the test's: Shift is held while `shift` is set.
#pragma once

#include "GridFixture_p.h"

#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <string>

namespace grid_cursor_test {

class CursorGrid : public Cy_Grid {
public:
    int GetClientRect(Cy_Rect& rect, _CYCANVASCOORDINATE) override
    {
        rect = Cy_Rect(0, 0, 300, 200);
        return 0;
    }
    int CheckKeyStatus(int virtualKey, int) override { return virtualKey == 0x10 ? shift : 0; }
    int shift = 0;
};

inline constexpr const char* kFormat = R"(<Grid><Formats><Format id="default">
    <Columns><Column size="40" band="left"/><Column size="50"/><Column size="60"/><Column size="70"/>
      <Column size="30" band="right"/></Columns>
    <Rows><Row size="24" band="head"/><Row size="20"/><Row size="20"/><Row size="16" band="summ"/></Rows>
    <Band id="head"><Cell text="h0"/><Cell col="1" text="h1"/><Cell col="2" text="h2"/></Band>
    <Band id="body"><Cell col="1" text="bind:a"/><Cell col="2" text="bind:b"/><Cell col="3"/>
      <Cell row="1" col="1" colspan="2"/><Cell row="1" col="3"/></Band>
    <Band id="summary"><Cell text="s0"/><Cell col="1" text="s1"/></Band>
    </Format></Formats></Grid>)";

inline Cy_ObjectPtrT<Cy_NormalDataset> Rows(int count)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    dataset->SetName("rows");
    EXPECT_GE(dataset->AddColumn(Cy_XString("a"), CY_COLTYPE_INT, 4, 0), 0);
    EXPECT_GE(dataset->AddColumn(Cy_XString("b"), CY_COLTYPE_STRING, 32, 0), 0);
    for (int i = 0; i < count; ++i)
        EXPECT_GE(dataset->AppendRow(0), 0);
    return dataset;
}

inline Cy_ObjectPtrT<CursorGrid> LaidOut(Cy_Dataset* dataset, const char* format = kFormat)
{
    Cy_ObjectPtrT<CursorGrid> grid(new CursorGrid);
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    const std::string xml = format;
    EXPECT_NE(doc->LoadXML(xml.c_str(), static_cast<int>(xml.size())), 0);
    Cy_XmlNode root(doc->GetRootNode());
    EXPECT_EQ(grid->LoadContents(root), 0);
    Cy_Variant value;
    value.SetObject(dataset, 0);
    EXPECT_EQ(grid->set_binddataset(value), 0);
    grid->statusFlags = CY_COMPONENT_CREATED;
    EXPECT_EQ(grid->RequestStyledReset(Cy_Grid::kResetAll, 1), 0);
    return grid;
}

}  // namespace grid_cursor_test
