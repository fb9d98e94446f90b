// The font combo lists the enumerator's faces in its order with their
// records, chooses a face by name or none, and a style page's prefix
// choice finds a face through the ordinary combo road.
#include "ControlsScene.h"

#include "lumuikit/controls/CXTPFontComboBox.h"

namespace CXTPFontComboBoxTest {

using namespace controls_scene;

class KitFontCombo : public SceneTest {};

TEST_F(KitFontCombo, ListsTheEnumeratorsFacesAndChoosesByName)
{
    SceneParent parent;
    CXTPFontComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS,
                             CRect(10, 10, 200, 200), &parent, 1614));
    CList<CXTPLogFont, CXTPLogFont&>& fonts = CXTPFontEnum::Get().GetFontList();
    ASSERT_GT(fonts.GetCount(), 0);
    const CString first = fonts.GetHead().lfFaceName;

    combo.InitControl(nullptr, 285);
    EXPECT_EQ(combo.GetCount(), static_cast<int>(fonts.GetCount()));
    EXPECT_EQ(combo.GetDroppedWidth(), 285);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_TRUE(combo.GetSelFontName().IsEmpty());
    CXTPLogFont lf;
    EXPECT_FALSE(combo.GetSelFont(lf));
    EXPECT_EQ(combo.GetLBText(0), first);

    // By name, without regard to case; the record comes with it.
    CString upper = first;
    upper.MakeUpper();
    EXPECT_TRUE(combo.SetSelFont(upper));
    EXPECT_EQ(combo.GetCurSel(), 0);
    ASSERT_TRUE(combo.GetSelFont(lf));
    EXPECT_EQ(CString(lf.lfFaceName), first);
    EXPECT_EQ(lf.dwType, fonts.GetHead().dwType);
    // An unknown face leaves the choice as it was.
    EXPECT_FALSE(combo.SetSelFont(u"No Such Face 0x7f"));
    EXPECT_EQ(combo.GetCurSel(), 0);

    // Filled again with a face chosen, then with none.
    combo.InitControl(first);
    EXPECT_EQ(combo.GetCount(), static_cast<int>(fonts.GetCount()));
    EXPECT_EQ(combo.GetSelFontName(), first);
    combo.InitControl();
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    // The caller's prefix choice.
    EXPECT_EQ(combo.SelectString(-1, first.Left(3)), 0);
}

}  // namespace CXTPFontComboBoxTest
