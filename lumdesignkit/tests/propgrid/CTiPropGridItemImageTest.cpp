// Image references as functions, then the image row: bare references
// stored, the URL form handed over, and a file chosen in the (scripted)
// open dialog stored relative to the project.
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignkit/propgrid/values/TiPropImageText.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "platform/window/HeadlessScript.h"

#include <gtest/gtest.h>

namespace CTiPropGridItemImageTest {

// Unwrapping takes the URL keyword in either case and single, double or no quotes, and trims outer
// spaces. An opening with nothing after it, such as URL(', gives an empty reference, while a stray
// quote without the keyword stays part of the text.
TEST(TiPropImageText, TheUrlFormAndTheBareReference)
{
    struct Case {
        const char16_t* text;
        const char16_t* reference;
    } cases[] = {{u"URL('a.png')", u"a.png"}, {u"URL(\"a.png\")", u"a.png"}, {u"url('a.png')", u"a.png"},
                 {u"URL(a.png)", u"a.png"},   {u"  a.png ", u"a.png"},      {u"'a.png", u"'a.png"},
                 {u"URL(", u""},              {u"URL('", u""},              {u"", u""}};
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.reference), TiUnwrapImageReference(c.text)) << CString(c.text).ToUtf8();
    // Empty stays empty instead of becoming URL(''), so a cleared row writes nothing.
    EXPECT_EQ(CString(), TiImageValueForWriting(CString(), CY_VTIMAGEID));
    EXPECT_EQ(CString(u"EXPR(x)"), TiImageValueForWriting(u"EXPR(x)", CY_VTIMAGEID));
    // The edit type picks the written form: CY_VTIMAGEID wraps the reference, CY_VTWIMAGEID leaves
    // it bare. Both turn &#38; back into & first.
    EXPECT_EQ(CString(u"URL('a&b.png')"), TiImageValueForWriting(u"a&#38;b.png", CY_VTIMAGEID));
    EXPECT_EQ(CString(u"a&b.png"), TiImageValueForWriting(u"a&#38;b.png", CY_VTWIMAGEID));
    // What the row writes reads back as what it stored.
    EXPECT_EQ(CString(u"a b.png"), TiUnwrapImageReference(TiImageValueForWriting(u"a b.png", CY_VTIMAGEID)));
}

class CTiPropGridImageRow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialog script lives outside the fixture, so it is reset before and after each test;
        // otherwise an answer left queued could reach the next one.
        plat::headless::ResetServices();
        CXTPPropertyGridItem* category = scene.grid.GetCategoryItem(TI_CATEGORY_MISC, true);
        row = new CTiPropGridItemImage(CString(u"image"));
        ASSERT_NE(nullptr, category->AddChildItem(row));
        row->SetEditType(CY_VTIMAGEID);
    }
    void TearDown() override { plat::headless::ResetServices(); }
    // Calls the row's button handler directly with a button made on the stack, so no mouse
    // position matters. A dialog answer has to be scripted before this call.
    void PressFileButton()
    {
        row->Select();
        TiGridScene::Pump();
        CXTPPropertyGridInplaceButton button(XTP_ID_PROPERTYGRID_EXPANDBUTTON);
        row->OnInplaceButtonDown(&button);
        TiGridScene::Pump();
    }
    TiGridScene scene;
    CTiPropGridItemImage* row = nullptr;
};

TEST_F(CTiPropGridImageRow, StoresBareReferencesAndHandsOverTheUrlForm)
{
    row->GetConstraints()->AddConstraint(u"logo.png");
    row->SetValue(u"url(\"logo.png\")");
    // The constraint holds the bare name, yet the url("...") form finds it at index 0: the lookup
    // works on the unwrapped reference.
    EXPECT_EQ(0, row->GetConstraints()->GetCurrent());
    EXPECT_EQ(CString(u"URL('logo.png')"), row->GetValue());
    row->SetValue(CString());
    EXPECT_EQ(-1, row->GetConstraints()->GetCurrent());
    EXPECT_EQ(CString(), row->GetValue());
    row->SetDefaultValue(u"URL('a.png')");
    // The qualified call goes past the row's own override and shows what is stored, which is the
    // bare a.png.
    EXPECT_EQ(CString(u"a.png"), row->CTiPropGridItem::GetDefaultValue());
    row->SetEditType(CY_VTWIMAGEID);
    row->SetValue(u"URL('b.png')");
    EXPECT_EQ(CString(u"b.png"), row->GetValue());
}

TEST_F(CTiPropGridImageRow, AChosenFileIsCommittedRelativeToTheProject)
{
    // The chosen path loses exactly this prefix: /work/project/images/a.png becomes images/a.png.
    scene.grid.m_strBaseFolder = u"/work/project/";
    row->SetValue(u"old.png");
    plat::headless::AnswerFileDialog({u"/work/project/images/a.png"});
    PressFileButton();
    const auto shown = plat::headless::FileDialogsShown();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(std::u16string(u"Choose a image file:"), shown[0].title);
    ASSERT_EQ(6u, shown[0].filters.size());
    EXPECT_EQ(std::u16string(u"*.bmp;*.jpg;*.jpeg;*.jpe;*.jfif;*.gif;*.png"), shown[0].filters[0].second);
    EXPECT_EQ(CString(u"URL('images/a.png')"), row->GetValue());
    // One notification in all: setting old.png from code did not count, only the chosen file did.
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
    // A cancelled dialog must leave both the value and the notification count as they were.
    plat::headless::CancelFileDialog();
    PressFileButton();
    EXPECT_EQ(CString(u"URL('images/a.png')"), row->GetValue());
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
}

}  // namespace CTiPropGridItemImageTest
