// The message box's drawn face: the table a box type gives, a box answered
// by a click or a key on its face, a scripted answer that still wins, and
// the landed failure without a face.
#include "DialogTestSupport.h"

#include "lummfc/dialog/MessageBoxFace.h"
#include "lummfc/gdi/GdiTypes.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <filesystem>

using namespace dialogtest;

namespace MessageBoxFaceTest {

std::vector<int> ButtonIds(const DialogTemplate& t, int* defaultId)
{
    std::vector<int> ids;
    for (const DialogItemTemplate& item : t.items) {
        if (item.className != WC_BUTTONW)
            continue;
        ids.push_back(item.id);
        if ((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            *defaultId = item.id;
    }
    return ids;
}

void ClickButton(HWND box, int id)
{
    RECT r{};
    GetWindowRect(GetDlgItem(box, id), &r);
    plat::headless::Click(r.left + 4, r.top + 4);
}

void Type(UINT modifier, UINT key)
{
    if (modifier != 0)
        plat::headless::KeyDown(modifier);
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
    if (modifier != 0)
        plat::headless::KeyUp(modifier);
}

}  // namespace MessageBoxFaceTest

using namespace MessageBoxFaceTest;

class MessageBoxFace : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        lummfc::InstallMessageBoxFace();
        owner = MakeOwner();
    }
    void TearDown() override
    {
        lummfc::RemoveMessageBoxFace();
        DialogTest::TearDown();
    }
    HWND owner = nullptr;
};

TEST_F(MessageBoxFace, EachTypeHasItsButtonsAndDefault)
{
    struct Row {
        UINT type;
        std::vector<int> buttons;
        int defaultId;
    };
    const Row rows[] = {
        {MB_OK, {IDOK}, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, IDCANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON4, {IDYES, IDNO}, IDNO},
        {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}, IDABORT},
        {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDRETRY},
        {MB_CANCELTRYCONTINUE, {IDCANCEL, IDTRYAGAIN, IDCONTINUE}, IDCANCEL},
    };
    for (const Row& row : rows) {
        const DialogTemplate t = lummfc::MessageBoxTemplate(u"Text", u"Caption", row.type);
        int defaultId = 0;
        EXPECT_EQ(ButtonIds(t, &defaultId), row.buttons) << row.type;
        EXPECT_EQ(defaultId, row.defaultId) << row.type;
        ASSERT_NE(t.FindItem(lummfc::kMessageBoxTextId), nullptr);
        EXPECT_EQ(t.FindItem(lummfc::kMessageBoxTextId)->text, u"Text");
    }
    // Long text widens the box up to a limit, then wraps onto more lines.
    const DialogTemplate narrow = lummfc::MessageBoxTemplate(u"Hi", u"", MB_OK);
    const DialogTemplate wide = lummfc::MessageBoxTemplate(std::u16string(50, u'w'), u"", MB_OK);
    const DialogTemplate wrapped = lummfc::MessageBoxTemplate(std::u16string(200, u'w'), u"", MB_OK);
    EXPECT_LT(narrow.cx, wide.cx);
    EXPECT_EQ(wide.cy, narrow.cy);
    EXPECT_GT(wrapped.cy, wide.cy);
}

TEST_F(MessageBoxFace, AUserAnswersByClickOrKey)
{
    struct Row {
        const char* name;
        UINT type;
        UINT modifier;
        UINT key;    // 0: click the button below
        int button;  // what to click
        int answer;
    };
    const Row rows[] = {
        {"click No", MB_YESNOCANCEL | MB_ICONQUESTION, 0, 0, IDNO, IDNO},
        {"Enter takes the default", MB_YESNOCANCEL | MB_DEFBUTTON2, 0, VK_RETURN, 0, IDNO},
        {"Escape cancels", MB_YESNOCANCEL, 0, VK_ESCAPE, 0, IDCANCEL},
        {"Escape in a box with only OK", MB_OK | MB_ICONEXCLAMATION, 0, VK_ESCAPE, 0, IDOK},
        {"Alt+Y answers Yes", MB_YESNO, VK_MENU, 'Y', 0, IDYES},
        {"Tab then Enter", MB_OKCANCEL, 0, VK_TAB, 0, IDCANCEL},
    };
    for (const Row& row : rows) {
        bool ownerDisabled = false;
        plat::headless::ScriptWhenBlocked([&] {
            ownerDisabled = !IsWindowEnabled(owner);
            HWND box = GetActiveWindow();
            if (row.key == 0) {
                ClickButton(box, row.button);
                return;
            }
            Type(row.modifier, row.key);
            if (row.key == VK_TAB)
                Type(0, VK_RETURN);
        });
        EXPECT_EQ(MessageBoxW(owner, u"Save the changes?", u"Lumetra", row.type), row.answer) << row.name;
        EXPECT_TRUE(ownerDisabled) << row.name;
        EXPECT_TRUE(IsWindowEnabled(owner)) << row.name;
    }
    const auto shown = plat::headless::MessageBoxesShown();
    ASSERT_EQ(shown.size(), std::size(rows));
    EXPECT_EQ(shown.front().answer, IDNO);
    EXPECT_EQ(shown.front().text, u"Save the changes?");
}

TEST_F(MessageBoxFace, AScriptedAnswerStillWinsAndShowsTheFace)
{
    HWND seen = nullptr;
    plat::headless::AnswerMessageBox(
        IDRETRY, [&](const plat::headless::MessageBoxShown& box) { seen = GetDlgItem(box.box, IDRETRY); });
    EXPECT_EQ(MessageBoxW(owner, u"Try again?", u"", MB_RETRYCANCEL), IDRETRY);
    EXPECT_NE(seen, nullptr);

    // Without the face a box needs its script, as before.
    lummfc::RemoveMessageBoxFace();
    EXPECT_EQ(MessageBoxW(owner, u"Nobody answers", u"", MB_OK), 0);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(MessageBoxFace, AfxMessageBoxTakesTheActiveOwnerAndTheProgramsCaption)
{
    lummfc::SetMessageBoxCaption(u"Lumetra Studio");
    plat::headless::AnswerMessageBox(IDYES);
    EXPECT_EQ(AfxMessageBox(u"Replace it?", MB_YESNO), IDYES);
    const auto shown = plat::headless::MessageBoxesShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].owner, owner);
    EXPECT_EQ(shown[0].caption, u"Lumetra Studio");
    EXPECT_EQ(shown[0].type, UINT(MB_YESNO | MB_ICONQUESTION));

    // By string id: the text from the string table, the exclamation mark.
    static const STRINGTABLEROW rows[] = {{4711, u"The file is read-only."}};
    lummfc::RegisterStringTable(lummfc::GetApplicationModule(), rows, 1);
    plat::headless::AnswerMessageBox(IDOK);
    EXPECT_EQ(AfxMessageBox(4711), IDOK);
    EXPECT_EQ(plat::headless::MessageBoxesShown().back().text, u"The file is read-only.");
    EXPECT_EQ(plat::headless::MessageBoxesShown().back().type, UINT(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(AfxMessageBox(4712), 0);
    lummfc::SetMessageBoxCaption(u"");
}

TEST_F(MessageBoxFace, TheFaceAsItIsDrawn)
{
    plat::headless::Image image;
    plat::headless::AnswerMessageBox(IDNO, [&](const plat::headless::MessageBoxShown& box) {
        UpdateWindow(box.box);
        for (HWND c = GetWindow(box.box, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
            UpdateWindow(c);
        plat::headless::GetComposedImage(box.box, &image);
    });
    MessageBoxW(owner, u"The file was changed.\nSave the changes?", u"Lumetra", MB_YESNOCANCEL | MB_ICONWARNING);
    ASSERT_GT(image.width, 0);
    // The icon's disc at its centre; the face's colour in the corner.
    auto pixel = [&](int x, int y) {
        const uint8_t* p = &image.bgra[(static_cast<size_t>(y) * image.width + x) * 4];
        return RGB(p[2], p[1], p[0]);
    };
    const int iconCentre = 11 + 32 / 2;  // 7 units in, 21 units wide
    EXPECT_EQ(pixel(iconCentre - 6, iconCentre), RGB(224, 176, 32));
    EXPECT_EQ(pixel(1, 1), GetSysColor(COLOR_BTNFACE));
    if (const char* out = std::getenv("LUM_TEST_PICTURES")) {
        plat::headless::SaveImagePng(image, (std::filesystem::path(out) / "message_box_face.png").string());
    }
}

// The box's text is drawn whole: its ink reaches as low as the same text's
// drawn without a clip in the box's font. An underscore is the lowest ink
// of a line (a row below the descenders of g and q), in the last row of
// the font's line, a row more than the 8 dialog units a line is laid out
// by.
TEST_F(MessageBoxFace, TheTextKeepsItsUnderscores)
{
    plat::headless::Image image;
    TextInkBottoms ink;
    plat::headless::AnswerMessageBox(IDOK, [&](const plat::headless::MessageBoxShown& box) {
        UpdateWindow(box.box);
        for (HWND c = GetWindow(box.box, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
            UpdateWindow(c);
        plat::headless::GetComposedImage(box.box, &image);
        ink = MessageBoxTextInk(box.box, image.bgra, image.width);  // while the box's font lives
    });
    MessageBoxW(owner, u"/tmp/shot-rt_fgnqg", u"Lumetra", MB_OK);
    ASSERT_GT(image.width, 0);
    if (const char* out = std::getenv("LUM_TEST_PICTURES"))
        plat::headless::SaveImagePng(image, (std::filesystem::path(out) / "message_box_underscore.png").string());
    ASSERT_GT(ink.drawn, 0);
    EXPECT_EQ(ink.shown, ink.drawn) << "the text's last rows are cut";
}
