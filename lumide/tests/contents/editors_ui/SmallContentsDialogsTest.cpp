// The inner bind dialog, the display text picker and the elliptical arc
// dialog run modally headless: the InnerBind category and the pairs OK
// returns, a missing dataset cancelling at once; the ticked ids joined by
// ":" in list order and OK disabled when the last tick goes; five zeros
// for a new arc, the current values for a change, and the texts read as
// numbers.
#include "lumide/contents/ui/DlgSmallContents.h"

#include "lumide/resources/ContentsEditorResources.h"

#include "tests/wizards/base/WizardHarness.h"

#include "lumwidgets/Dataset/Cy_NormalDatasetObject.h"
#include "lumwidgets/List/Cy_ListBox.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace small_contents_test {

// The step is registered before DoModal, which does not return until the dialog is closed; the
// step therefore has to close it. The handle is read inside the lambda because the window does not
// exist until DoModal creates it. Capturing by reference works since the step runs within this
// call.
INT_PTR RunModal(CDialog& dialog, const std::function<void(HWND)>& step)
{
    plat::headless::ScriptWhenBlocked([&] { step(dialog.GetSafeHwnd()); });
    return dialog.DoModal();
}

// Acts as a click on the button with that id, so the dialog's own OK or Cancel handling runs and
// DoModal returns its result.
void Close(HWND dialog, int id)
{
    (void)SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

// Holds 255 characters and the terminating zero; a longer text is cut. The zeroed buffer gives an
// empty string if nothing could be read.
std::string TextOf(HWND window)
{
    char16_t text[256] = {};
    (void)GetWindowTextW(window, text, 256);
    return CString(text).ToUtf8();
}

using SmallContentsDialogs = wizardharness::WizardTest;

TEST_F(SmallContentsDialogs, InnerBindShowsTheColumnPropertiesAndReturnsThePairs)
{
    constexpr char kDataset[] = "<Dataset id=\"ds1\"><ColumnInfo><Column id=\"code\" size=\"256\"/>"
                                "<Column id=\"name\" size=\"256\"/></ColumnInfo></Dataset>";
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc(
        xmlReadMemory(kDataset, int(std::strlen(kDataset)), "ds.xml", nullptr, XML_PARSE_NOBLANKS), xmlFreeDoc);
    // A new dataset object knows its name and no columns; they come from loading the node below.
    Cy_ObjectPtrT<Cy_NormalDatasetObject> dataset(new Cy_NormalDatasetObject(Cy_XString("ds1")));
    Cy_XmlNode node(xmlDocGetRootElement(doc.get()));
    (void)dataset->LoadContents(node);
    // One property is bound to a column and the other is set to an empty text, so both kinds can
    // be looked for in the result.
    Cy_ObjectPtrT<Cy_ListBox> listBox(new Cy_ListBox);
    (void)listBox->SetProperty(Cy_XString("codecolumn"), Cy_Variant(Cy_XString("code")));
    (void)listBox->SetProperty(Cy_XString("datacolumn"), Cy_Variant(Cy_XString("")));

    CDlgBindInner dialog;
    // The dialog gets raw pointers. The objects behind them are declared earlier in the test and
    // so outlive it.
    dialog.m_pComponent = listBox.Get();
    dialog.m_pDataset = dataset.Get();
    // Filled while the dialog is open, because its windows are gone once DoModal has returned.
    std::string title, category;
    int rows = 0;
    const INT_PTR answer = RunModal(dialog, [&](HWND h) {
        title = TextOf(GetDlgItem(h, lumide::kIdInnerBindTitle));
        CXTPPropertyGridItems* categories = dialog.Grid().GetCategories();
        ASSERT_GT(categories->GetCount(), 0);
        category = categories->GetAt(0)->GetCaption().ToUtf8();
        rows = categories->GetAt(0)->GetChilds()->GetCount();
        wizardharness::ExpectReferencePicture(h, "contents/inner_bind");
        Close(h, IDOK);
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(title, "Dataset Inner Bind Property: \"ds1\"");
    EXPECT_EQ(category, "InnerBind");
    // The dialog returns one pair for each row of the category, whether it has a value or not.
    ASSERT_EQ(rows, int(dialog.m_pairs.size()));
    ASSERT_GE(dialog.m_pairs.size(), 2u);
    bool code = false, data = false;
    // Looks for the pairs by name, so their order does not matter. The unbound property comes back
    // as a pair with an empty value and is not left out.
    for (const auto& [name, value] : dialog.m_pairs) {
        code = code || (name == "codecolumn" && value == "code");
        data = data || (name == "datacolumn" && value.empty());
    }
    EXPECT_TRUE(code);
    EXPECT_TRUE(data);

    // Without a dataset the dialog cancels itself.
    CDlgBindInner alone;
    alone.m_pComponent = listBox.Get();
    // Run without a scripted step: nothing would press a button, so the dialog has to end by
    // itself.
    EXPECT_EQ(alone.DoModal(), IDCANCEL);
}

TEST_F(SmallContentsDialogs, DisplayTextJoinsTheTickedIdsAndClearingTheLastDisablesOk)
{
    constexpr char kColumns[] =
        "<ColumnInfo><Column id=\"a\"/><Column id=\"b\"/><Column id=\"c\"/></ColumnInfo>";
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc(
        xmlReadMemory(kColumns, int(std::strlen(kColumns)), "c.xml", nullptr, XML_PARSE_NOBLANKS), xmlFreeDoc);
    CDlgBsDispText dialog;
    dialog.m_pColumnInfo = xmlDocGetRootElement(doc.get());
    // In reverse order and with an id that is no column. The box shows "a:c": the order comes from
    // the list, and "gone" drops out.
    dialog.m_strDispText = "c:gone:a";
    std::string shown, afterFirst;
    bool okAtEnd = true;
    const INT_PTR answer = RunModal(dialog, [&](HWND h) {
        shown = TextOf(GetDlgItem(h, lumide::kIdDisplayTextBox));
        CListCtrl& list = dialog.List();
        EXPECT_EQ(list.GetItemCount(), 3);
        EXPECT_TRUE(list.GetCheck(0));
        EXPECT_FALSE(list.GetCheck(1));
        EXPECT_TRUE(list.GetCheck(2));
        wizardharness::ExpectReferencePicture(h, "contents/display_text");
        // Clicks near the left edge of the row, where its check box is, after turning the client
        // point into a screen point. Moving the clock on keeps two clicks from being taken as a
        // double click.
        const auto clickBox = [&](int item) {
            CRect row;
            list.GetItemRect(item, &row, LVIR_BOUNDS);
            CPoint at(12, row.CenterPoint().y);
            list.ClientToScreen(&at);
            plat::headless::AdvanceClock(1000);
            plat::headless::Click(at.x, at.y);
            wizardharness::Pump();
        };
        // Unticking a leaves "c" in the box. Unticking c as well leaves nothing ticked, and OK
        // goes grey.
        clickBox(0);
        afterFirst = TextOf(GetDlgItem(h, lumide::kIdDisplayTextBox));
        clickBox(2);
        okAtEnd = ::IsWindowEnabled(GetDlgItem(h, IDOK)) != FALSE;
        // Leaves through Cancel, as OK is disabled by now.
        Close(h, IDCANCEL);
    });
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(shown, "a:c");
    EXPECT_EQ(afterFirst, "c");
    EXPECT_FALSE(okAtEnd);
}

TEST_F(SmallContentsDialogs, ArcShowsItsValuesAndReadsTheTextsAsNumbers)
{
    // In the second case "12ab" reads as 12, since reading stops at the first character that is no
    // digit. An empty text and "x" give 0, " -3" keeps its sign after the blank, and the last
    // field stays at the 0 it showed.
    const struct {
        lumide::contents::ArcValues given;
        const char16_t* typed[5];  // null: left as shown
        const char* shown;
        lumide::contents::ArcValues result;
    } rows[] = {
        {{}, {nullptr, nullptr, nullptr, nullptr, nullptr}, "0,0,0,0,0", {}},
        {{5, 6, 30, 1, 0}, {u"12ab", u"", u"x", u" -3", nullptr}, "5,6,30,1,0", {12, 0, 0, -3, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shown);
        CDlgEditEarc dialog;
        dialog.m_values = row.given;
        std::string shown, caption;
        const INT_PTR answer = RunModal(dialog, [&](HWND h) {
            caption = TextOf(h);
            // Takes the picture once, for the new arc, whose radius is 0.
            if (row.given.rx == 0)
                wizardharness::ExpectReferencePicture(h, "contents/elliptical_arc");
            // A field's text is collected before it is overwritten, so shown holds the opening
            // values. The field order must match the arrays compared below.
            for (int k = 0; k < 5; ++k) {
                shown += (k ? "," : "") + TextOf(GetDlgItem(h, lumide::kArcFieldIds[k]));
                if (row.typed[k])
                    (void)SetWindowTextW(GetDlgItem(h, lumide::kArcFieldIds[k]), row.typed[k]);
            }
            Close(h, IDOK);
        });
        EXPECT_EQ(answer, IDOK);
        EXPECT_EQ(caption, "Elliptical Arc");
        EXPECT_EQ(shown, row.shown);
        const lumide::contents::ArcValues& v = dialog.m_values;
        // Arrays in field order let one comparison cover the five numbers.
        EXPECT_EQ((std::array<int, 5>{v.rx, v.ry, v.rotation, v.largeArc, v.sweep}),
                  (std::array<int, 5>{row.result.rx, row.result.ry, row.result.rotation, row.result.largeArc,
                                      row.result.sweep}));
    }
}

}  // namespace small_contents_test
