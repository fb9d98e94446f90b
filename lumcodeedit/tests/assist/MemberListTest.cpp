// The member list as the script views drive it: the completion word at
// the caret, the owner's entries and tips, showing on command 98451,
// filtering by the typed word, choosing with the keyboard, closing.
#include "../view/EditorHarness.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/assist/MemberList.h"

#include "platform/image/ImageCodecs.h"
#include "platform/window/Headless.h"

#include <string>

namespace member_list_test {

using editor_harness::EditorTest;
using editor_harness::Scene;
using namespace codeedit;

using editor_harness::Units;

// The popup's picture, painted first.
plat::headless::Image PopupImage(HWND popup)
{
    ::UpdateWindow(popup);
    plat::headless::Image image;
    EXPECT_TRUE(plat::headless::GetWindowImage(popup, &image));
    return image;
}

// One pixel; CLR_INVALID outside the picture.
COLORREF At(const plat::headless::Image& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return CLR_INVALID;
    const uint8_t* p = &image.bgra[(static_cast<size_t>(y) * image.width + x) * 4];
    return RGB(p[2], p[1], p[0]);
}

// The dark (text) pixels of rows [top, bottom) of the picture.
int DarkPixels(const plat::headless::Image& image, int top, int bottom)
{
    int dark = 0;
    for (int y = std::max(0, top); y < std::min(bottom, image.height); ++y)
        for (int x = 0; x < image.width; ++x)
            dark += GetRValue(At(image, x, y)) < 100 ? 1 : 0;
    return dark;
}

void SaveForLooking(const plat::headless::Image& image, const char* name)
{
    plat::headless::SaveImagePng(image, ::testing::TempDir() + name);
}

TEST_F(EditorTest, MemberListCompletionWord)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    struct Row {
        const char16_t* text;
        int position;
        BOOL found;
        const char16_t* word;
        const char16_t* expression;
    } rows[] = {
        {u"this.ds1.set", 12, TRUE, u"set", u"this.ds1"},
        {u"this.ds1.set", 10, TRUE, u"s", u"this.ds1"},
        {u"a = this.ds1.", 13, TRUE, u"", u"this.ds1"},
        {u"value", 5, TRUE, u"value", u""},
        {u"x + ", 4, FALSE, u"", u""},
    };
    for (const Row& row : rows) {
        edit.SetText(row.text);
        CString word;
        CString expression;
        EXPECT_EQ(edit.GetAutoCompleteWord(row.position, word, expression), row.found) << Units(CString(row.text)).size();
        EXPECT_EQ(Units(word), row.word);
        EXPECT_EQ(Units(expression), row.expression);
    }
}

TEST_F(EditorTest, MemberListChoosesWithTheKeyboard)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    edit.SetText(u"this.ds1.");
    edit.SetCurrentPos(edit.GetLength());
    scene.Type(u"se");
    edit.ClearMemberString();
    edit.AddMemberString(u"set?1 setX?2 get?1 plain", u"tip1;tip2;tip3", 7);
    edit.SendMessage(WM_COMMAND, kCommandShowMemberList);
    MemberListView list = DescribeMemberList(edit);
    ASSERT_TRUE(list.shown);
    EXPECT_EQ(list.rows, (std::vector<std::u16string>{u"set", u"setX"}));
    EXPECT_EQ(list.selected, 0);
    EXPECT_EQ(list.tip, u"tip1");
    scene.Press(VK_DOWN);
    EXPECT_EQ(DescribeMemberList(edit).tip, u"tip2");
    scene.Press(VK_UP);
    scene.Press(VK_RETURN);
    EXPECT_EQ(Units(edit.GetText()), u"this.ds1.set") << "the entry replaces the typed word";
    EXPECT_FALSE(DescribeMemberList(edit).shown);

    // Typing narrows the list; case counts until 2115 says otherwise.
    edit.SetText(u"a.");
    edit.SetCurrentPos(2);
    edit.SendMessage(WM_COMMAND, kCommandShowMemberList);
    EXPECT_EQ(DescribeMemberList(edit).rows.size(), 4u);
    scene.Type(u"S");
    EXPECT_FALSE(DescribeMemberList(edit).shown) << "no entry starts with S";
    edit.SendMessage(kMsgAutoCompleteIgnoreCase, 1);
    edit.SendMessage(WM_COMMAND, kCommandShowMemberList);
    scene.Type(u"etx");
    list = DescribeMemberList(edit);
    ASSERT_TRUE(list.shown);
    EXPECT_EQ(list.rows, (std::vector<std::u16string>{u"setX"}));
    scene.Press(VK_TAB);
    EXPECT_EQ(Units(edit.GetText()), u"a.setX");

    // Escape closes and types nothing; a character outside names closes and
    // is typed.
    edit.SendMessage(WM_COMMAND, kCommandShowMemberList);
    ASSERT_TRUE(DescribeMemberList(edit).shown);
    scene.Press(VK_ESCAPE);
    EXPECT_FALSE(DescribeMemberList(edit).shown);
    edit.SetText(u"b.");
    edit.SetCurrentPos(2);
    edit.SendMessage(WM_COMMAND, kCommandShowMemberList);
    scene.Type(u"(");
    EXPECT_FALSE(DescribeMemberList(edit).shown);
    EXPECT_EQ(Units(edit.GetText()), u"b.(");
}

TEST_F(EditorTest, MemberListDrawsTheChosenTip)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    edit.SetText(u"a.");
    edit.SetCurrentPos(2);
    edit.AddMemberString(u"set?1 setX?2 get?1", u"tip one;a much longer second tip", 7);
    edit.SendMessage(WM_COMMAND, kCommandShowMemberList);
    MemberListView list = DescribeMemberList(edit);
    ASSERT_TRUE(list.shown);
    const plat::headless::Image first = PopupImage(list.popup);
    SaveForLooking(first, "member_tip_first.png");

    // The band follows the choice, widening the popup for a longer tip.
    scene.Press(VK_DOWN);
    list = DescribeMemberList(edit);
    EXPECT_EQ(list.tip, u"a much longer second tip");
    const plat::headless::Image second = PopupImage(list.popup);
    SaveForLooking(second, "member_tip_second.png");

    // An entry without a tip has no band.
    scene.Press(VK_DOWN);
    const plat::headless::Image third = PopupImage(DescribeMemberList(edit).popup);
    const int row = (third.height - 2) / 3;  // three rows and the border's two
    ASSERT_GT(row, 0);
    EXPECT_EQ(first.height, third.height + row + 1) << "the rows, a rule and the tip's band";
    const int band = 3 * row + 1;  // under the rows and the rule
    EXPECT_EQ(At(first, first.width - 3, band + 1), RGB(255, 255, 225)) << "the band's plain back";
    EXPECT_GT(DarkPixels(first, band, band + row), 0) << "the tip's text is drawn";
    EXPECT_GT(second.width, first.width);
    EXPECT_GT(DarkPixels(second, band, band + row), DarkPixels(first, band, band + row));
    EXPECT_EQ(DarkPixels(third, band - 1, third.height - 1), 0) << "no band under the rows";

    // Closing the list hides the tip with it.
    scene.Press(VK_ESCAPE);
    EXPECT_FALSE(::IsWindow(list.popup));
}

// A square PNG of one colour, opaque.
std::vector<uint8_t> SolidPng(int side, COLORREF colour)
{
    cy_image::EncodeSource source;
    source.width = side;
    source.height = side;
    for (int i = 0; i < side * side; ++i)
        source.bgra.insert(source.bgra.end(), {GetBValue(colour), GetGValue(colour), GetRValue(colour), 255});
    std::vector<uint8_t> png;
    EXPECT_TRUE(cy_image::EncodePng(source, png));
    return png;
}

TEST_F(EditorTest, MemberListDrawsTheRegisteredImages)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    const std::vector<uint8_t> red = SolidPng(10, RGB(255, 0, 0));
    const std::vector<uint8_t> big = SolidPng(64, RGB(0, 160, 0));
    const uint8_t garbage[] = {1, 2, 3, 4, 5, 6, 7, 8};
    edit.RegisterListImage(1, red.data(), red.size());
    edit.RegisterListImage(2, big.data(), big.size());
    edit.RegisterListImage(3, garbage, sizeof garbage);
    edit.SetText(u"a.");
    edit.SetCurrentPos(2);
    // Types 1 and 2 have pictures; 3 did not decode, 4 was never
    // registered, and an entry without "?" has no type at all.
    edit.AddMemberString(u"one?1 two?2 three?3 four?4 plain", nullptr, 7);
    edit.SendMessage(WM_COMMAND, kCommandShowMemberList);
    const MemberListView list = DescribeMemberList(edit);
    ASSERT_TRUE(list.shown);
    const plat::headless::Image image = PopupImage(list.popup);
    SaveForLooking(image, "member_images.png");
    const int row = (image.height - 2) / 5;  // five rows and the border's two
    const auto cell = [&](int index) { return At(image, 9, index * row + row / 2); };
    EXPECT_EQ(cell(0), RGB(255, 0, 0)) << "the picture over the chosen row";
    EXPECT_EQ(cell(1), RGB(0, 160, 0)) << "a larger picture is shrunk into the cell";
    EXPECT_EQ(At(image, 9, row), RGB(255, 255, 255)) << "and stays inside it";
    for (int index : {2, 3, 4})
        EXPECT_EQ(cell(index), RGB(255, 255, 255)) << "no icon for row " << index;

    // Clearing the images leaves every row without one.
    edit.ClearListImage();
    scene.Press(VK_DOWN);
    EXPECT_EQ(At(PopupImage(list.popup), 9, row / 2), RGB(255, 255, 255));
}

TEST_F(EditorTest, MemberListBoundsTheOwnersTexts)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    std::u16string many;
    for (int i = 0; i < 100; ++i)
        many += u"n" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) + u" ";
    many += std::u16string(5000, u'z');
    edit.AddMemberString(many.c_str(), nullptr, 500);
    edit.SendMessage(WM_COMMAND, kCommandShowMemberList);
    const MemberListView list = DescribeMemberList(edit);
    ASSERT_TRUE(list.shown);
    EXPECT_EQ(list.rows.size(), 101u);
    EXPECT_EQ(list.rows.back().size(), 1024u) << "an entry is cut to its bound";
    EXPECT_EQ(list.rowsVisible, 50) << "the rows shown are bounded";
    // The list does not take the focus from the editor.
    EXPECT_EQ(::GetFocus(), edit.m_hWnd);
}

}  // namespace member_list_test
