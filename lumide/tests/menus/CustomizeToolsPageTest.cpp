// The Customize sheet's External Tools page in the IDE's sheet (Tools >
// Customize..., between Menus and Options): its enable rules, a title
// typed into the selected tool's list entry, the list replaced when the
// sheet closes with icons from 8000 for the commands that resolve; and
// the expanding control putting one button per tool after itself on its
// bar, standing alone and disabled without tools.
#include "tests/app/StudioScene.h"

#include "lumide/menus/CCustomizeExternalTools.h"
#include "lumide/menus/CDlgCustomizeExternalTools.h"
#include "lumide/menus/CQDCustomizeSheet.h"
#include "lumide/menus/CustomizeToolList.h"
#include "lumide/resources/CustomizeResources.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPCustomizeOptionsPages.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "lummfc/controls/CListBox.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <memory>
#include <string>
#include <vector>

namespace CustomizeToolsPageTest_ns {

using namespace studio_scene;
using namespace lumide;

class CustomizeTools : public StudioScene {
protected:
    void SetUp() override
    {
        StudioScene::SetUp();
        CustomizeToolList().clear();
    }
    void TearDown() override
    {
        CustomizeToolList().clear();
        StudioScene::TearDown();
    }
    static void Click(CWnd* page, int id)
    {
        page->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(page->GetDlgItem(id)->GetSafeHwnd()));
    }
    static bool Enabled(CWnd* page, int id) { return page->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    static std::vector<std::string> Entries(CWnd* page)
    {
        auto* list = dynamic_cast<CListBox*>(page->GetDlgItem(kIdCustomizeToolList));
        std::vector<std::string> texts;
        for (int i = 0; list != nullptr && i < list->GetCount(); ++i) {
            CString text;
            list->GetText(i, text);
            texts.push_back(text.ToUtf8());
        }
        return texts;
    }
};

TEST_F(CustomizeTools, ThePageEditsItsCopiesAndTheCloseReplacesTheList)
{
    ASSERT_TRUE(Start());
    CustomizeToolList().push_back(std::make_unique<CToolRec>(CString(u"Kept"), CString(u"/nowhere/kept")));
    std::vector<std::string> pages, first, afterAdd, typed;
    bool fieldsOn = true, upOff = false, downOn = false, secondUp = false, secondDownOff = false;
    plat::headless::ScriptWhenBlocked([&] {
        auto* sheet = dynamic_cast<CQDCustomizeSheet*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
        ASSERT_NE(nullptr, sheet);
        for (int i = 0; i < sheet->GetPageCount(); ++i)
            pages.push_back(sheet->GetPage(i)->GetRuntimeClass()->m_lpszClassName);
        CPropertyPage* page = sheet->GetPage(3);
        ASSERT_TRUE(sheet->SetActivePage(page));
        first = Entries(page);
        upOff = !Enabled(page, kIdCustomizeToolUp);
        downOn = Enabled(page, kIdCustomizeToolDown);
        Click(page, kIdCustomizeToolAdd);
        afterAdd = Entries(page);
        secondUp = Enabled(page, kIdCustomizeToolUp);
        secondDownOff = !Enabled(page, kIdCustomizeToolDown);
        page->GetDlgItem(kIdCustomizeToolTitle)->SetWindowText(u"Log");
        page->GetDlgItem(kIdCustomizeToolCommand)->SetWindowText(u"/bin/true");
        typed = Entries(page);
        Click(page, kIdCustomizeToolUp);
        Click(page, kIdCustomizeToolAdd);
        Click(page, kIdCustomizeToolDelete);
        fieldsOn = Enabled(page, kIdCustomizeToolTitle);
        sheet->PostMessage(WM_COMMAND, IDOK, 0);
    });
    Frame()->SendMessage(WM_COMMAND, 35001, 0);
    EXPECT_EQ((std::vector<std::string>{"CQDCustomizeToolbarsPage", "CXTPCustomizeCommandsPage",
                                        "CXTPCustomizeMenusPage", "CDlgCustomizeExternalTools",
                                        "CXTPCustomizeOptionsPage"}),
              pages);
    EXPECT_EQ(std::vector<std::string>{"Kept"}, first);
    EXPECT_TRUE(upOff) << "the first entry does not move up";
    EXPECT_FALSE(downOn) << "nor the last down";
    EXPECT_EQ((std::vector<std::string>{"Kept", "[ New External Tool ]"}), afterAdd);
    EXPECT_TRUE(secondUp);
    EXPECT_TRUE(secondDownOff);
    EXPECT_EQ((std::vector<std::string>{"Kept", "Log"}), typed) << "the entry follows its title";
    EXPECT_FALSE(fieldsOn) << "the last entry deleted: no selection, the fields off";

    // Closed: the page's records in its order; an icon only for the command
    // that resolves, from 8000.
    ASSERT_EQ(2u, CustomizeToolList().size());
    EXPECT_EQ(CString(u"Log"), CustomizeToolList()[0]->m_title);
    EXPECT_EQ(CString(u"/bin/true"), CustomizeToolList()[0]->m_command);
    EXPECT_EQ(8000, CustomizeToolList()[0]->m_iconId);
    EXPECT_EQ(CString(u"Kept"), CustomizeToolList()[1]->m_title);
    EXPECT_EQ(0, CustomizeToolList()[1]->m_iconId);
    EXPECT_NE(nullptr, XTPImageManager()->GetImage(8000, 16)) << "the program's icon for /bin/true";
}

TEST_F(CustomizeTools, TheControlStandsForOneButtonPerTool)
{
    ASSERT_TRUE(Start());
    CXTPToolBar* bar = Frame()->GetToolBar(u"Standard");
    ASSERT_NE(nullptr, bar);
    const int before = bar->GetControlCount();
    CXTPControl* control = bar->GetControls()->Add(new CCustomizeExternalTools, 1507);
    control->SetBeginGroup(TRUE);
    const auto layOut = [&] { (void)bar->CalcDockingLayout(32767, CBRS_ORIENT_HORZ); };
    layOut();
    EXPECT_EQ(before + 1, bar->GetControlCount());
    EXPECT_TRUE(control->IsVisible());
    EXPECT_FALSE(control->GetEnabled()) << "no tools";

    CustomizeToolList().push_back(std::make_unique<CToolRec>(CString(u"One"), CString(u"/bin/true")));
    CustomizeToolList().push_back(std::make_unique<CToolRec>(CString(u"Two"), CString(u"/bin/false")));
    CustomizeToolList()[1]->m_iconId = 8001;
    layOut();
    layOut();  // the buttons of the last layout are made again, not added
    ASSERT_EQ(before + 3, bar->GetControlCount());
    EXPECT_FALSE(control->IsVisible());
    CXTPControl* one = bar->GetControl(before + 1);
    CXTPControl* two = bar->GetControl(before + 2);
    EXPECT_EQ(1506, one->GetID());
    EXPECT_EQ(CString(u"One"), one->GetCaption());
    EXPECT_TRUE(one->GetBeginGroup());
    EXPECT_EQ(CString(u"Two"), two->GetCaption());
    EXPECT_FALSE(two->GetBeginGroup());
    EXPECT_EQ(8001, two->GetIconId());
    EXPECT_EQ(reinterpret_cast<DWORD_PTR>(CustomizeToolList()[1].get()), two->GetTag());
    EXPECT_NE(0u, two->GetFlags() & xtpFlagManualUpdate);

    CustomizeToolList().clear();
    layOut();
    EXPECT_EQ(before + 1, bar->GetControlCount());
    EXPECT_TRUE(control->IsVisible());
    EXPECT_FALSE(CCustomizeExternalTools::RunToolOf(control));
}

}  // namespace CustomizeToolsPageTest_ns
