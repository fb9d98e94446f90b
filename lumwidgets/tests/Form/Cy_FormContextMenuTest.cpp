// The form's context menu: the rows it lists for a component's commands
// (an id ending in 0 disabled), the menu made once and filled again for
// the next component, a click handed back to the component the menu was
// last opened for (and to none once that component is gone), and the
// edit's and the text area's right-button release opening it at the
// pointer, where a pick runs the edit command. An open menu over an edit
// is compared with scenes/contextmenu.png, headless and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen.
#include "tests/Form/FormScene.h"

#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Edit/Cy_TextArea.h"
#include "lumwidgets/Menu/Cy_PopupMenu.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/window/Clipboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lum_form_test;

namespace {

// A component with commands of its own, noting the ones it is told.
class CommandComponent : public Cy_Component {
public:
    explicit CommandComponent(std::vector<Cy_CodeStr> commands) : m_commands(std::move(commands)) {}
    int GetPopupMenuCommandList(std::vector<Cy_CodeStr>& list) override
    {
        list.insert(list.end(), m_commands.begin(), m_commands.end());
        return 0;
    }
    int SetPopupMenuCommand(Cy_XString& id) override
    {
        told.emplace_back(id.GetString() ? id.GetString() : "");
        return 0;
    }
    std::vector<std::string> told;

private:
    std::vector<Cy_CodeStr> m_commands;
};

std::string Cell(Cy_Dataset* rows, int row, const char* column)
{
    Cy_Variant value;
    (void)rows->GetColumn(row, rows->GetColIndex(column), value);
    return value.ToString().GetString() ? value.ToString().GetString() : "";
}

// The rows as "id caption level enable" lines.
std::vector<std::string> Rows(Cy_Dataset* rows)
{
    std::vector<std::string> lines;
    for (int row = 0; rows && row < rows->GetRowCount(); ++row)
        lines.push_back(Cell(rows, row, "id") + " " + Cell(rows, row, "caption") + " " + Cell(rows, row, "level") +
                        " " + Cell(rows, row, "enable"));
    return lines;
}

class FormContextMenu : public FormScene {
protected:
    void BuildEdits()
    {
        Build(260, 140,
              R"(<Edit id="edit" left="10" top="10" width="150" height="24" value="Hello world")"
              R"( font="antialias 11 DejaVu Sans" color="#1a202c" border="1px solid #4a5568" background="#ffffff")"
              R"( selectbackground="#2b6cb0" selectcolor="#ffffff"/>)"
              R"(<TextArea id="area" left="10" top="50" width="150" height="60" value="Two words"/>)");
        edit = Get<Cy_Edit>("edit");
        area = Get<Cy_TextArea>("area");
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(area, nullptr);
        // A loaded application, whose "usecontextmenu" ("all" unless set)
        // lets the text controls open their menus.
        const std::string definition = "<Application/>";
        m_application = new Cy_XmlDoc();
        ASSERT_TRUE(m_application->LoadXML(definition.c_str(), int(definition.size())));
        Cy_XmlNode node(m_application->GetRootNode());
        ASSERT_NE(m_global->GetApplication(), nullptr);
        ASSERT_EQ(m_global->GetApplication()->BuildApplication(&node, m_global, nullptr), 0);
        ASSERT_EQ(edit->GetUseContextMenuValue(), 3);
    }

    // Clicks the menu's item at row as the pointer would.
    void Pick(int row)
    {
        Cy_PopupMenu* menu = form->GetContextMenu();
        ASSERT_NE(menu, nullptr);
        CY_WINMSG_MOUSE_ARG record{};
        record.size = sizeof(record);
        (void)menu->FireMenuClick(row, &record);
        Pump();
    }

    void RightClick(int x, int y)
    {
        plat::headless::MouseMove(x, y);
        plat::headless::MouseDown(x, y, VK_RBUTTON);
        plat::headless::MouseUp(x, y, VK_RBUTTON);
        Pump();
    }

    Cy_Edit* edit = nullptr;
    Cy_TextArea* area = nullptr;
    Cy_ObjectPtrT<Cy_XmlDoc> m_application;
};

TEST_F(FormContextMenu, TheCommandsBecomeRowsAndIdsEndingInZeroAreDisabled)
{
    BuildEdits();
    Cy_Variant shown;
    ASSERT_EQ(form->GetProperty(Cy_XString("contextmenu"), shown), 0);
    EXPECT_EQ(shown.ToObject(), nullptr) << "made on first use";

    const Cy_ObjectPtrT<CommandComponent> first(
        new CommandComponent({{11, Cy_XString("One")}, {20, Cy_XString("Two")}, {35, Cy_XString("Three")}}));
    EXPECT_EQ(form->OpenContextMenu(first.Get(), Cy_Point(40, 30)), 0);
    Cy_PopupMenu* menu = form->GetContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_STREQ(menu->GetName(), "contextmenu");
    ASSERT_EQ(form->GetProperty(Cy_XString("contextmenu"), shown), 0);
    EXPECT_EQ(shown.ToObject(), static_cast<Cy_Object*>(menu));
    const std::pair<int, const char*> columns[] = {{Cy_PopupMenu::kId, "id"},
                                                   {Cy_PopupMenu::kCaption, "caption"},
                                                   {Cy_PopupMenu::kLevel, "level"},
                                                   {Cy_PopupMenu::kEnable, "enable"}};
    for (const auto& [column, name] : columns)
        EXPECT_EQ(std::string(menu->GetColumnName(column).GetString()), name);
    EXPECT_EQ(Rows(form->GetContextMenuDataset()),
              (std::vector<std::string>{"11 One 0 1", "20 Two 0 0", "35 Three 0 1"}));
    EXPECT_EQ(menu->GetDataset(), form->GetContextMenuDataset());
    EXPECT_EQ(menu->IsItemEnabled(1), 0);
    EXPECT_EQ(menu->IsPopup(), 1);
    // Opened at the point, as large as its items.
    Cy_Rect placed;
    menu->GetPopupWindow()->innerWindow->GetWindowRect(placed);
    Cy_Size size;
    menu->MeasureMenu(size);
    EXPECT_EQ(placed, Cy_Rect(40, 30, 40 + size.cx, 30 + size.cy));
    EXPECT_EQ(form->GetContextMenuTarget(), first.Get());

    // The next component: the same menu, its rows only, and the click goes
    // to it.
    const Cy_ObjectPtrT<CommandComponent> second(new CommandComponent({{51, Cy_XString("Five")}}));
    EXPECT_EQ(form->OpenContextMenu(second.Get(), Cy_Point(10, 10)), 0);
    EXPECT_EQ(form->GetContextMenu(), menu);
    EXPECT_EQ(Rows(form->GetContextMenuDataset()), (std::vector<std::string>{"51 Five 0 1"}));
    Pick(0);
    EXPECT_EQ(second->told, (std::vector<std::string>{"51"}));
    EXPECT_TRUE(first->told.empty());

    // No commands: an empty menu.
    const Cy_ObjectPtrT<CommandComponent> none(new CommandComponent({}));
    EXPECT_EQ(form->OpenContextMenu(none.Get(), Cy_Point(10, 10)), 0);
    EXPECT_EQ(Rows(form->GetContextMenuDataset()), std::vector<std::string>{});
    // Not a component: nothing changes.
    const Cy_ObjectPtr plain(new Cy_Object);
    EXPECT_EQ(form->OpenContextMenu(plain.Get(), Cy_Point(10, 10)), 0);
    EXPECT_EQ(form->GetContextMenuTarget(), none.Get());
    EXPECT_EQ(form->OpenContextMenu(nullptr, Cy_Point(10, 10)), 0);
}

// The target is not held: one destroyed while its menu is open is told
// nothing when an item is clicked.
TEST_F(FormContextMenu, AClickAfterTheTargetWentReachesNoOne)
{
    BuildEdits();
    Cy_ObjectPtrT<CommandComponent> target(new CommandComponent({{11, Cy_XString("One")}}));
    EXPECT_EQ(form->OpenContextMenu(target.Get(), Cy_Point(10, 10)), 0);
    target->Destroy();
    target.Release();
    EXPECT_EQ(form->GetContextMenuTarget(), nullptr);
    Pick(0);
}

TEST_F(FormContextMenu, TheEditsRightButtonOpensItsCommandsAndAPickRunsOne)
{
    BuildEdits();
    // A selection, and no text on the clipboard.
    (void)OpenClipboard(nullptr);
    (void)EmptyClipboard();
    (void)CloseClipboard();
    Cy_Variant result;
    const Cy_Variant all[2] = {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(5))};
    ASSERT_EQ(edit->CallMethod(Cy_XString("setSelect"), all, 2, result), 0);
    const Cy_Rect at = WindowRect(edit);
    RightClick(at.left + 20, at.top + 12);
    Cy_PopupMenu* menu = form->GetContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->IsPopup(), 1);
    EXPECT_EQ(form->GetContextMenuTarget(), edit);
    EXPECT_EQ(Rows(form->GetContextMenuDataset()),
              (std::vector<std::string>{"11 Cut 0 1", "21 Copy 0 1", "30 Paste 0 0", "41 Delete 0 1", "100 - 0 0",
                                        "111 SelectAll 0 1"}));
    // At the pointer on the screen.
    Cy_Rect placed;
    menu->GetPopupWindow()->innerWindow->GetWindowRect(placed);
    Cy_Point screen(at.left + 20, at.top + 12);
    (void)Window()->ClientToScreen(screen);
    EXPECT_EQ(placed.left, screen.x);
    EXPECT_EQ(placed.top, screen.y);

    // Paste is disabled: choosing it does nothing; Delete deletes.
    Pick(2);
    EXPECT_EQ(std::string(edit->GetText().GetString()), "Hello world");
    Pick(3);
    EXPECT_EQ(std::string(edit->GetText().GetString()), " world");

    // usecontextmenu false: nothing opens.
    (void)menu->ClosePopup();
    ASSERT_EQ(edit->SetProperty(Cy_XString("usecontextmenu"), Cy_Variant(Cy_XString("false"))), 0);
    RightClick(at.left + 20, at.top + 12);
    EXPECT_EQ(menu->IsPopup(), 0);
}

TEST_F(FormContextMenu, TheTextAreasRightButtonOpensItsCommands)
{
    BuildEdits();
    const Cy_Rect at = WindowRect(area);
    RightClick(at.left + 20, at.top + 12);
    ASSERT_NE(form->GetContextMenu(), nullptr);
    EXPECT_EQ(form->GetContextMenu()->IsPopup(), 1);
    EXPECT_EQ(form->GetContextMenuTarget(), area);
    EXPECT_EQ(Rows(form->GetContextMenuDataset()).size(), 6u);
    // SelectAll runs in the text area.
    Pick(5);
    Cy_Variant selected;
    ASSERT_EQ(area->CallMethod(Cy_XString("getSelectedText"), nullptr, 0, selected), 0);
    EXPECT_EQ(std::string(selected.ToString().GetString()), "Two words");
}

}  // namespace

namespace {

// The menu as the user sees it: opened over the edit's selected word, the main window with the menu's window laid over it where
// the screen shows it (the main window lies at the screen's origin).
class FormContextMenuPaint : public FormContextMenu {
protected:
    plat::WindowPixels Screen(Cy_PopupMenu* menu)
    {
        plat::WindowPixels shown = Presented();
        Cy_Window* window = menu->GetPopupWindow()->innerWindow;
        plat::WindowPixels over;
        EXPECT_TRUE(plat::ReadWindowPixels(window->GetWindowHandle(), &over));
        Cy_Rect placed;
        window->GetWindowRect(placed);
        for (int y = 0; y < over.height; ++y)
            for (int x = 0; x < over.width; ++x) {
                const int sx = placed.left + x, sy = placed.top + y;
                if (sx < 0 || sy < 0 || sx >= shown.width || sy >= shown.height)
                    continue;
                std::copy_n(&over.bgra[(size_t(y) * over.width + x) * 4], 4,
                            &shown.bgra[(size_t(sy) * shown.width + sx) * 4]);
            }
        return shown;
    }
};

TEST_F(FormContextMenuPaint, AnOpenMenuOverAnEdit)
{
    BuildEdits();
    (void)OpenClipboard(nullptr);
    (void)EmptyClipboard();
    (void)CloseClipboard();
    Cy_Variant result;
    const Cy_Variant word[2] = {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(5))};
    ASSERT_EQ(edit->CallMethod(Cy_XString("setSelect"), word, 2, result), 0);
    // The menu takes the form's font and colour; it is shown once only
    // (opened again, the GTK back end never sees its window mapped anew).
    for (const auto& [name, value] : {std::pair<const char*, const char*>{"font", "antialias 11 DejaVu Sans"},
                                      {"color", "#1a202c"}})
        ASSERT_EQ(form->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    // Opened as the edit's right button opens it, at the pointer's screen
    // point (injected input is the headless layer's only).
    const Cy_Rect at = WindowRect(edit);
    Cy_Point pointer(at.left + 30, at.top + 14);
    (void)Window()->ClientToScreen(pointer);
    ASSERT_EQ(form->OpenContextMenu(edit, pointer), 0);
    Cy_PopupMenu* menu = form->GetContextMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->IsPopup(), 1);
    // Its own colours, as a theme would give them, drawn where it is.
    ASSERT_EQ(menu->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString(":disabled{color:#a0aec0}"))), 0);
    ASSERT_EQ(menu->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#ffffff"))), 0);
    PaintAll();
    Cy_Window* window = menu->GetPopupWindow()->innerWindow;
    window->GetAttachedCanvas()->RedrawCanvas(4);
    window->UpdateWindow();
    Pump();
    ExpectFormScene(Screen(menu), "contextmenu");
}

}  // namespace

namespace {

// The application as a quick-view run's host: it notes where the menu of
// a right-button release was asked for.
class QuickViewHost : public Cy_PlatformWndHost {
public:
    int HasApplicationObject() override { return 1; }
    void OpenContextMenu(Cy_FormBase* form, int x, int y) override
    {
        opened.push_back((form ? std::string(form->GetName()) : "none") + " " + std::to_string(x) + "," +
                         std::to_string(y));
    }
    std::vector<std::string> opened;
};

class FormQuickView : public FormContextMenu {};

// In quick view a right press and release on a form loaded from an address
// (on a component of it, too) opens the application's menu at the pointer
// in the form's coordinates; a release whose press went nowhere opens none.
TEST_F(FormQuickView, ARightClickOpensTheApplicationsMenu)
{
    Build(240, 120, R"(<Button id="ok" left="100" top="40" width="80" height="30" text="OK"/>)");
    QuickViewHost host;
    Cy_ParsedCmd cmd;
    ASSERT_EQ(cmd.ParseCommandLineWithOption(Cy_XString("-VQ true")), 1);
    m_global->SetParsedCmd(&cmd);
    m_global->SetPlatformWndHost(&host);
    form->SetUrlLoaded(1);
    ASSERT_NE(m_global->GetQuickViewMode(), 0);

    RightClick(20, 30);
    RightClick(120, 50);
    EXPECT_EQ(host.opened, (std::vector<std::string>{"main 20,30", "main 120,50"}));
    EXPECT_EQ(m_global->GetExtensionSlot3(), nullptr) << "the release lets go of the press's canvas";

    host.opened.clear();
    plat::headless::MouseUp(30, 30, VK_RBUTTON);
    Pump();
    EXPECT_TRUE(host.opened.empty());

    m_global->SetPlatformWndHost(nullptr);
    m_global->SetParsedCmd(nullptr);
}

}  // namespace
