// Bind rows and bind items on a real design form: the binding a row shows,
// style ids, bindings common to a multi-selection, Delete, the dataset and
// column choices, a column chosen with an injected click, and the function
// names of the form's script.
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridView.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "tests/TiDesignForm.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumuikit/KitMessages.h"
#include "lumwidgets/Form/Cy_Form.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CTiPropGridBindTest {

constexpr char kBindForm[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Edit id="edt00" left="10" top="10" width="80" height="24"/>
<Edit id="edt01" left="10" top="40" width="80" height="24"/>
<Edit id="edt02" left="10" top="70" width="80" height="24"/>
</Layout><Objects><Dataset id="ds1"><ColumnInfo><Column id="a" type="STRING" size="8"/>
<Column id="b" type="STRING" size="8"/></ColumnInfo></Dataset><Dataset id="ds2"/></Objects><Bind>
<BindItem compid="edt00" propid="value" datasetid="ds1" columnid="a"/>
<BindItem compid="edt00" propid="color" datasetid="ds1" columnid="b"/>
<BindItem compid="edt00" propid="style" datasetid="ds2" columnid="s"/>
<BindItem compid="edt01" propid="value" datasetid="gone" columnid="x"/>
<BindItem compid="edt02" propid="value" datasetid="ds1" columnid="a"/>
</Bind></Form></FDL>)";

class CTiPropGridBind : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form.Open(kBindForm));
        Cy_Form* engine = form.Form();
        for (int i = 0; i < engine->GetInvisibleObjectCount(); ++i)
            if (Cy_Object* object = engine->GetInvisibleObject(i))
                ASSERT_GE(objects.SetAt(object->GetName(), object), 0);
        grid.m_pFormObjects = &objects;
        grid.m_bBindMode = true;
    }
    void TearDown() override
    {
        grid.ResetContent(true, false);
        grid.m_pFormObjects = nullptr;
    }
    // The bind row of a property of the component, after showing it.
    CTiPropGridItemBind* Row(const char* component, const char16_t* property)
    {
        if (grid.m_pTiObject != form.Item(component))
            grid.ShowProperties(form.Item(component), true, true, false);
        return LUM_DYNAMIC_DOWNCAST(CTiPropGridItemBind, grid.FindItem(CString(property), 1));
    }
    void Select(CXTPPropertyGridItem* row)
    {
        row->Select();
        TiGridScene::Pump();
    }
    TiDesignForm form;
    TiGridScene scene;
    CTiPropGrid& grid = scene.grid;
    Cy_ObjectHashArray objects;
};

TEST_F(CTiPropGridBind, ARowShowsItsBindingAndAGoneDatasetByName)
{
    CTiPropGridItemBind* value = Row("edt00", u"value");
    ASSERT_NE(nullptr, value);
    EXPECT_EQ(CString(u"ds1"), value->GetDatasetName());
    EXPECT_EQ(CString(u"a"), value->GetColumnName());
    EXPECT_EQ(1, value->GetEditType());
    Select(value);
    ASSERT_TRUE(value->GetDatasetCombo().GetSafeHwnd());
    EXPECT_EQ(2, value->GetDatasetCombo().GetCount());
    EXPECT_EQ(0, value->GetDatasetCombo().GetCurSel());
    EXPECT_EQ(2, value->GetColumnCombo().GetCount());  // the columns of ds1
    EXPECT_EQ(0, value->GetColumnCombo().GetCurSel());

    grid.GetTiGridView().SetCurSel(-1);
    value->OnDeselect();
    EXPECT_FALSE(value->GetDatasetCombo().GetSafeHwnd());  // destroyed on deselect

    CTiPropGridItemBind* gone = Row("edt01", u"value");
    ASSERT_NE(nullptr, gone);
    Select(gone);
    CString text;
    gone->GetDatasetCombo().GetWindowText(text);
    EXPECT_EQ(CString(u"gone"), text);
    EXPECT_EQ(CB_ERR, gone->GetDatasetCombo().GetCurSel());
    gone->GetColumnCombo().GetWindowText(text);
    EXPECT_EQ(CString(u"x"), text);
}

TEST_F(CTiPropGridBind, StyleIdsFindTheirItemsWithOrWithoutThePrefix)
{
    grid.ShowProperties(form.Item("edt00"), true, true, false);
    struct Case {
        const char16_t* caption;
        uint32_t kinds;
        const char16_t* dataset;
    };
    const Case cases[] = {
        {u"color", TI_ROW_STYLE, u"ds1"},  // "style.color" finds "color"
        {u"style", 0, u"ds2"},             // "style" matches only itself
    };
    for (const Case& c : cases) {
        auto* row = static_cast<CTiPropGridItemBind*>(grid.AddChildItemBind(grid.GetCategoryItem(TI_CATEGORY_MISC, true), c.caption));
        row->SetPropType(c.kinds);
        grid.FindAndSetBinditemInfo(row, CString());
        EXPECT_EQ(CString(c.dataset), row->GetDatasetName()) << CString(c.caption).ToUtf8();
    }
    // "style.color" written out in full is found as well.
    Cy_XmlNode item(grid.GetBindItems()[1]);
    item.SetAttrStr("propid", "style.color");
    auto* row = static_cast<CTiPropGridItemBind*>(grid.AddChildItemBind(grid.GetCategoryItem(TI_CATEGORY_MISC, true), u"color"));
    row->SetPropType(TI_ROW_STYLE);
    grid.FindAndSetBinditemInfo(row, CString());
    EXPECT_EQ(CString(u"b"), row->GetColumnName());
}

TEST_F(CTiPropGridBind, ASelectionListsOnlyTheBindingsAllObjectsShare)
{
    CTiObjectList list;
    list.Add(form.Item("edt00"));
    list.Add(form.Item("edt01"));
    grid.m_pTiObject = form.Item("edt00");
    grid.m_pObjectList = &list;
    grid.m_bMultiSelect = 1;
    grid.ListupBinditem();
    EXPECT_TRUE(grid.GetBindItems().empty());

    CTiObjectList alike;
    alike.Add(form.Item("edt00"));
    alike.Add(form.Item("edt02"));
    grid.m_pObjectList = &alike;
    grid.ListupBinditem();
    ASSERT_EQ(1u, grid.GetBindItems().size());
    EXPECT_STREQ("edt00", Cy_XmlNode(grid.GetBindItems()[0]).GetAttrStr("compid"));
    grid.m_pObjectList = nullptr;
    grid.m_bMultiSelect = 0;
    grid.m_pTiObject = nullptr;
}

TEST_F(CTiPropGridBind, DeleteUnbindsAndTellsOnce)
{
    CTiPropGridItemBind* value = Row("edt00", u"value");
    ASSERT_NE(nullptr, value);
    Select(value);
    scene.owner.heard.clear();
    grid.GetGridView().SetFocus();
    TiGridScene::Press(VK_DELETE);
    EXPECT_TRUE(value->GetDatasetName().IsEmpty());
    EXPECT_TRUE(value->GetColumnName().IsEmpty());
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_BIND_CHANGED));
}

TEST_F(CTiPropGridBind, AColumnChosenWithTheMouseTellsTheOwner)
{
    CTiPropGridItemBind* value = Row("edt00", u"value");
    ASSERT_NE(nullptr, value);
    Select(value);
    CInplaceComboBox& columns = value->GetColumnCombo();
    ASSERT_TRUE(columns.GetSafeHwnd());
    scene.owner.heard.clear();
    // A click into the combo's field, then the keys: open, next entry, take.
    CRect field;
    columns.GetWindowRect(&field);
    plat::headless::Click(field.left + 5, field.top + 5);
    TiGridScene::Pump();
    TiGridScene::Press(VK_F4);
    ASSERT_TRUE(columns.GetDroppedState());
    TiGridScene::Press(VK_DOWN);
    TiGridScene::Press(VK_RETURN);
    EXPECT_EQ(CString(u"b"), value->GetColumnName());
    EXPECT_EQ(CString(u"ds1"), value->GetDatasetName());
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_BIND_CHANGED));
}

TEST_F(CTiPropGridBind, DatasetAndColumnChoicesOfPlainRows)
{
    grid.m_bBindMode = false;
    Cy_ObjectHashArray given;
    ASSERT_GE(given.SetAt("ds1", objects.Lookup("ds1")), 0);
    ASSERT_GE(given.SetAt("again", objects.Lookup("ds1")), 0);  // same name: skipped
    ASSERT_GE(given.SetAt("btn", form.Find("edt00")), 0);       // no dataset
    grid.SetDatasetObjList(given);
    ASSERT_EQ(1, grid.m_pDatasets->GetCount());

    // A column row without a parent row and a current dataset: no list.
    CXTPPropertyGridItem* misc = grid.GetCategoryItem(TI_CATEGORY_MISC, true);
    CTiPropGridItem* inner = grid.AddChildItem(misc, CY_VTINNERCOLUMN, u"innercolumn", u"", u"", nullptr);
    ASSERT_NE(nullptr, inner);
    inner->GetConstraints()->AddConstraint(u"old");
    grid.m_pCurDataset = nullptr;
    grid.SetColumnList(inner);
    EXPECT_EQ(1, inner->GetConstraints()->GetCount());
    grid.m_pCurDataset = objects.Lookup("ds1");
    inner->SetValue(u"zz");
    grid.SetColumnList(inner);
    EXPECT_EQ(2, inner->GetConstraints()->GetCount());
    EXPECT_EQ(CString(u"a"), inner->GetConstraints()->GetAt(0));
    EXPECT_EQ(CString(u"zz"), inner->GetValue());

    // A dataset row's choices: the form's datasets.
    CTiPropGridItem* dataset = grid.AddChildItem(misc, CY_VTDATASET, u"binddataset", u"", u"", nullptr);
    ASSERT_NE(nullptr, dataset);
    EXPECT_EQ(2, dataset->GetConstraints()->GetCount());
    grid.m_pCurDataset = nullptr;
}

TEST_F(CTiPropGridBind, TheScriptsFunctionsInScriptOrder)
{
    grid.SetScript(Cy_XString("main.jfdl"),
                   CString(u"var count = 0;\nfunction zeta() {}\nfunction alpha(a) { return a; }\nfunction mid() {}\n"));
    ASSERT_TRUE(grid.m_pFunctionNames);
    std::vector<std::string> names;
    for (int i = 0; i < grid.m_pFunctionNames->GetCount(); ++i)
        names.push_back(grid.m_pFunctionNames->GetAt(i).GetString());
    EXPECT_EQ((std::vector<std::string>{"zeta", "alpha", "mid"}), names);
    grid.SetScript(Cy_XString("main.jfdl"), CString(u"function broken( {"));
    EXPECT_TRUE(!grid.m_pFunctionNames || grid.m_pFunctionNames->GetCount() == 0);
}

}  // namespace CTiPropGridBindTest
