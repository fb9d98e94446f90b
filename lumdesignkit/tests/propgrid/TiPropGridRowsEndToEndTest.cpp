// The rows of part three end to end, headless under the bundled font set:
// a Button's rows for the normal state; the colour set by name, by "#"
// text and in the (scripted) colour dialog, the font by text and in the
// (scripted) font dialog, a position part switched from px to %, the hot
// key through its panel and the image through the (scripted) file dialog.
// Every committed text reaches the owner once and is the expected text;
// the style texts written with SetStyleProperty land in the element.
#include "tests/TiDesignForm.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/dialogs/TiPropGridDialogs.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TiPropGridRowsEndToEndTest {

constexpr char kForm[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Button id="btn00" left="10" top="10" width="80" height="24" text="OK"/>
</Layout></Form></FDL>)";

// What the owner heard of each commit (code 3): the row's identity and
// the text it hands over; style rows are written into the element.
struct Writer {
    CTiObject* item;
    std::vector<std::pair<std::string, std::string>> commits;

    void operator()(WPARAM code, LPARAM param)
    {
        if (code != XTP_PGN_ITEMVALUE_CHANGED)
            return;
        auto* row = reinterpret_cast<CTiPropGridItem*>(param);
        const std::string id = row->GetPropID(1).ToUtf8(), text = row->GetValue().ToUtf8();
        commits.emplace_back(id, text);
        CXTPPropertyGridItem* parent = row->CXTPPropertyGridItem::GetParentItem();
        if (row->IsStyleItem() && parent && parent->IsCategory())
            item->SetStyleProperty(id.c_str(), Cy_Variant(Cy_XString(text.c_str())), nullptr, 1,
                                   "");
    }
    // The one commit since the last look, as "id=text".
    std::string Took()
    {
        std::string took;
        for (const auto& [id, text] : commits)
            took += (took.empty() ? "" : " | ") + id + "=" + text;
        commits.clear();
        return took;
    }
};

class TiPropGridRowsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::ResetServices();
        ASSERT_TRUE(form.Open(kForm));
        item = form.Item("btn00");
        writer.item = item;
        scene.owner.during = [this](WPARAM code, LPARAM param) { writer(code, param); };
        ASSERT_EQ(1, scene.grid.ShowProperties(item, true, true, false));
        scene.grid.m_strBaseFolder = u"/work/project/";
    }
    void TearDown() override
    {
        scene.owner.during = nullptr;
        TiGridDialogs().chooseFont = nullptr;
        plat::headless::ResetServices();
    }
    // The row of the dotted identity ("background.image").
    template <class Row>
    Row* RowOf(const char16_t* caption, const char16_t* parent = nullptr)
    {
        CTiPropGridItem* found = nullptr;
        if (parent) {
            CTiPropGridItem* top = scene.grid.FindItem(CString(parent), 0);
            found = top ? top->GetChilds()->FindItem(CString(caption), FALSE) : nullptr;
        } else {
            found = scene.grid.FindItem(CString(caption), 0);
        }
        // Only the row's own branch open, so that it lies in view.
        scene.grid.CollapseAll();
        for (CXTPPropertyGridItem* up = found ? found->CXTPPropertyGridItem::GetParentItem() : nullptr; up;
             up = up->GetParentItem())
            up->Expand();
        scene.grid.GetGridView().UpdateWindow();
        TiGridScene::Pump();
        return LUM_DYNAMIC_DOWNCAST(Row, found);
    }
    void PressButton(CTiPropGridItem* row, UINT id)
    {
        row->Select();
        TiGridScene::Pump();
        CXTPPropertyGridInplaceButton button(id);
        row->OnInplaceButtonDown(&button);
        TiGridScene::Pump();
    }
    static void ClickIn(CWnd* window, CPoint client)
    {
        window->ClientToScreen(&client);
        plat::headless::Click(client.x, client.y);
        TiGridScene::Pump();
    }
    std::string Style() const
    {
        const char* text = Cy_XmlNode(item->GetNode()).GetAttrStr("style");
        return text ? text : "";
    }

    TiDesignForm form;
    TiGridScene scene;
    CTiObject* item = nullptr;
    Writer writer;
};

TEST_F(TiPropGridRowsEndToEnd, ColoursAndFontsReachTheOwnerAndTheElement)
{
    auto* colour = RowOf<CTiPropGridItemColor>(u"color");
    ASSERT_NE(nullptr, colour);
    scene.EnterText(colour, u"red");
    EXPECT_EQ("style.color=red", writer.Took());
    EXPECT_EQ("color:red;", Style());
    // A chosen name keeps the editor hidden until the row is selected anew;
    // a second click at once would be a double click (the next entry).
    scene.grid.GetGridView().SelectItem(nullptr);
    plat::headless::AdvanceClock(1000);
    scene.EnterText(colour, u"#00ff00");
    EXPECT_EQ("style.color=#00ff00", writer.Took());
    plat::headless::AnswerColorDialog(RGB(0, 0, 255));
    plat::headless::AdvanceClock(1000);
    scene.EnterText(colour, u"Custom ...");
    EXPECT_EQ("style.color=#0000ffff", writer.Took());
    // The engine writes an opaque colour without its alpha.
    EXPECT_EQ("color:#0000ff;", Style());

    auto* font = RowOf<CTiPropGridItemFont>(u"font");
    ASSERT_NE(nullptr, font);
    plat::headless::AdvanceClock(1000);
    scene.EnterText(font, u"bold 12 DejaVu Sans");
    EXPECT_EQ("style.font=bold 12 DejaVu Sans", writer.Took());
    TiGridDialogs().chooseFont = [](CWnd*, LOGFONTW& chosen, int& antiAlias) {
        chosen = LOGFONTW{};
        chosen.lfHeight = -16;
        chosen.lfWeight = 400;
        chosen.lfItalic = 1;
        std::u16string face = u"DejaVu Serif";
        face.copy(chosen.lfFaceName, face.size());
        antiAlias = 0;
        return IDOK;
    };
    PressButton(font, XTP_ID_PROPERTYGRID_EXPANDBUTTON);
    EXPECT_EQ("style.font=italic 12 DejaVu Serif", writer.Took());
    EXPECT_EQ("color:#0000ff;font:italic 12 DejaVu Serif;", Style());
}

TEST_F(TiPropGridRowsEndToEnd, UnitHotKeyAndImageReachTheOwner)
{
    // The left edge from px to %: through the component's position.
    auto* left = RowOf<CTiPropGridItemEnumUnit>(u"left");
    ASSERT_NE(nullptr, left);
    EXPECT_EQ(CString(u"10"), left->GetValue());
    scene.ExpectPicture("endtoend_position.png");
    const CRect box = left->GetUnitLayout().GetBoxRect();
    ASSERT_FALSE(box.IsRectEmpty());
    ClickIn(&scene.grid.GetGridView(), box.CenterPoint());
    CTiPropGridItemEnumUnitList& units = CTiPropGridItemEnumUnitList::Shared();
    ASSERT_TRUE(units.IsDropped());
    TiGridScene::ExpectWindowPicture(units.GetSafeHwnd(), "endtoend_unitlist.png");
    CRect entry;
    units.GetItemRect(1, &entry);
    ClickIn(&units, entry.CenterPoint());
    // The design form has no window here: the engine converts against a
    // client extent of 0.
    EXPECT_EQ("left=0.00%", writer.Took());
    EXPECT_EQ(1, left->GetIndex());

    // The hot key through its panel: CTRL checked, then a key.
    auto* hotkey = RowOf<CTiPropGridItemHotKey>(u"hotkey");
    ASSERT_NE(nullptr, hotkey);
    PressButton(hotkey, XTP_ID_PROPERTYGRID_COMBOBUTTON);
    auto* panel = LUM_DYNAMIC_DOWNCAST(CTiPropGridInplacePanelHK, CWnd::FromHandle(GetFocus()));
    ASSERT_NE(nullptr, panel);
    TiGridScene::ExpectWindowPicture(panel->GetSafeHwnd(), "endtoend_hotkeypanel.png");
    CRect rc;
    panel->GetModifierList()->GetItemRect(0, &rc);
    ClickIn(panel->GetModifierList(), rc.CenterPoint());
    panel->GetKeyList()->GetItemRect(3, &rc);
    ClickIn(panel->GetKeyList(), rc.CenterPoint());
    EXPECT_EQ("", writer.Took()) << "the panel writes the row, the close commits";
    CRect caption = hotkey->GetItemRect();
    ClickIn(&scene.grid.GetGridView(), CPoint(caption.left + 5, caption.CenterPoint().y));
    EXPECT_EQ("hotkey=CTRL+D", writer.Took());

    // The background's image from the file dialog, relative to the project.
    auto* image = RowOf<CTiPropGridItemImage>(u"image", u"background");
    ASSERT_NE(nullptr, image);
    plat::headless::AnswerFileDialog({u"/work/project/images/a.png"});
    PressButton(image, XTP_ID_PROPERTYGRID_EXPANDBUTTON);
    EXPECT_EQ("style.background.image=URL('images/a.png')", writer.Took());
}

// The row whose identity is the dotted path ("style.font.face").
CTiPropGridItem* RowById(CXTPPropertyGridItems* rows, const CString& id)
{
    for (int i = 0; rows && i < rows->GetCount(); ++i) {
        auto* row = LUM_DYNAMIC_DOWNCAST(CTiPropGridItem, rows->GetAt(i));
        if (row && !row->IsCategory() && row->GetPropID(1) == id)
            return row;
        CXTPPropertyGridItems* below = row ? row->GetChilds() : rows->GetAt(i)->GetChilds();
        if (CTiPropGridItem* found = RowById(below, id))
            return found;
    }
    return nullptr;
}

// The current value a row reads from the shown component: a top row's
// style value, and for a row below a sub-row the part of the object the
// rows above it give; a part of an unset value cannot be read.
TEST(TiPropGridRealValue, RowsReadTheirPathFromTheComponent)
{
    TiDesignForm form;
    TiGridScene scene;
    ASSERT_TRUE(form.Open(R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Button id="btn00" left="10" top="10" width="80" height="24" text="OK"
 style="color:#0000ff;background:red URL('img/a.png') no-repeat;font:bold 12 DejaVu Sans;"/>
</Layout></Form></FDL>)"));
    ASSERT_EQ(1, scene.grid.ShowProperties(form.Item("btn00"), true, true, false));
    CXTPPropertyGridItems* categories = scene.grid.GetGridView().GetCategories();
    struct Row {
        const char16_t* id;
        BOOL read;
        const char* type;  // of the object read
        const char* text;
    };
    const Row rows[] = {
        {u"style.color", TRUE, "Cy_Color", "#0000ffff"},
        {u"style.font", TRUE, "Cy_Font", "bold 12 DejaVu Sans"},
        {u"style.background.color", TRUE, "Cy_Color", "red"},
        {u"style.background.image", TRUE, "Cy_Picture", "URL('img/a.png')"},
        {u"style.background.repeat", TRUE, "Cy_Enum", "no-repeat"},
        {u"style.border.color", FALSE, "", ""},
        {u"style.align.halign", FALSE, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(CString(row.id).ToUtf8());
        CTiPropGridItem* found = RowById(categories, CString(row.id));
        ASSERT_NE(nullptr, found);
        Cy_Variant value;
        EXPECT_EQ(row.read, found->GetObjRealValue(value));
        if (!row.read)
            continue;
        const Cy_Variant& read = value.Deref();
        ASSERT_EQ(CY_VT_OBJECT, read.GetTag());
        EXPECT_STREQ(row.type, read.ToObject()->GetTypeName());
        Cy_XString text;
        (void)GetObjectValueStr(read.ToObject(), text, scene.grid.m_pObject, found->GetName().ToUtf8().c_str());
        EXPECT_STREQ(row.text, text.GetString());
    }
    // The font row's dialog starts from the component's font when the row
    // shows no value of its own.
    auto* font = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemFont, RowById(categories, CString(u"style.font")));
    ASSERT_NE(nullptr, font);
    font->SetValue(u"");
    LOGFONTW started{};
    TiGridDialogs().chooseFont = [&started](CWnd*, LOGFONTW& chosen, int&) {
        started = chosen;
        return IDCANCEL;
    };
    font->Select();
    TiGridScene::Pump();
    CXTPPropertyGridInplaceButton button(XTP_ID_PROPERTYGRID_EXPANDBUTTON);
    font->OnInplaceButtonDown(&button);
    TiGridDialogs().chooseFont = nullptr;
    EXPECT_EQ(std::u16string(u"DejaVu Sans"), std::u16string(started.lfFaceName));
    EXPECT_EQ(700, started.lfWeight);

    // Nothing shown: nothing read.
    CTiPropGridItem* image = RowById(categories, CString(u"style.background.image"));
    Cy_Object* shown = scene.grid.m_pObject;
    scene.grid.m_pObject = nullptr;
    Cy_Variant none;
    EXPECT_FALSE(image->GetObjRealValue(none));
    scene.grid.m_pObject = shown;
}

}  // namespace TiPropGridRowsEndToEndTest
