// A scene for the menu bar's tests: a form holding one "Menu" over an
// inline dataset of rows (level, caption, enable, hotkey; ids "m0", "m1",
// ... and userdata "u0", "u1", ...), input injected through the headless
// layer, and a listener that notes the bar's events with what their infos
// tell (the row, level and index of a mouse info, the id and userdata of a
// click).
#pragma once

#include "lumwidgets/Menu/Cy_Menu.h"

#include "tests/Button/ButtonScene.h"

#include "lumwidgets/Menu/Cy_MenuClickEventInfo.h"
#include "lumwidgets/Menu/Cy_MenuMouseEventInfo.h"
#include "lumwidgets/Menu/Cy_PopupMenu.h"

#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <string>
#include <vector>

namespace lum_menu_test {

struct Row {
    int level;
    const char* caption;
    const char* enable = "";
    const char* hotkey = "";
};

// The rows as an inline dataset; levelColumn false leaves the level column
// out.
inline std::string MenuDataset(const std::vector<Row>& rows, bool levelColumn = true)
{
    std::string xml = "<Dataset id=\"inner\"><ColumnInfo><Column id=\"id\" type=\"STRING\" size=\"10\"/>"
                      "<Column id=\"caption\" type=\"STRING\" size=\"40\"/>"
                      "<Column id=\"user\" type=\"STRING\" size=\"10\"/>";
    if (levelColumn)
        xml += "<Column id=\"level\" type=\"INT\" size=\"4\"/>";
    xml += "<Column id=\"enable\" type=\"STRING\" size=\"8\"/><Column id=\"hotkey\" type=\"STRING\" size=\"20\"/>"
           "</ColumnInfo><Rows>";
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const std::string n = std::to_string(i);
        xml += "<Row><Col id=\"id\">m" + n + "</Col><Col id=\"caption\">" + row.caption + "</Col><Col id=\"user\">u" +
               n + "</Col>";
        if (levelColumn)
            xml += "<Col id=\"level\">" + std::to_string(row.level) + "</Col>";
        xml += std::string("<Col id=\"enable\">") + row.enable + "</Col><Col id=\"hotkey\">" + row.hotkey +
               "</Col></Row>";
    }
    return xml + "</Rows></Dataset>";
}

// Notes an event: its name, then "[row level index]" for a mouse info or
// "(id,userdata)" for a click.
class MenuListener : public Cy_Object {
public:
    MenuListener(std::string event, std::vector<std::string>* log) : m_event(std::move(event)), m_log(log) {}
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        std::string note = m_event;
        if (auto* click = dynamic_cast<Cy_MenuClickEventInfo*>(info)) {
            note += "(" + std::string(click->GetId().GetString()) + "," + click->GetUserData().GetString() + ")";
        } else if (auto* mouse = dynamic_cast<Cy_MenuMouseEventInfo*>(info)) {
            note += "[" + std::to_string(mouse->GetBindIndex()) + " " + std::to_string(mouse->GetLevel()) + " " +
                    std::to_string(mouse->GetIndex()) + "]";
        }
        m_log->push_back(note);
        return 0;
    }

private:
    std::string m_event;
    std::vector<std::string>* m_log;
};

class MenuScene : public lum_button_test::ButtonScene {
protected:
    // A window of width × height with the bar at (left, top), width × 24,
    // and the components of more.
    void BuildBar(int width, int height, int left, int top, int barWidth = 300, const std::string& more = "")
    {
        const std::string layout = "<Menu id=\"menu\" left=\"" + std::to_string(left) + "\" top=\"" +
                                   std::to_string(top) + "\" width=\"" + std::to_string(barWidth) +
                                   "\" height=\"24\"/>" + more;
        Build(width, height, layout, R"(<Dataset id="dsMenu"/>)");
        bar = Get<Cy_Menu>("menu");
        ASSERT_NE(bar, nullptr);
    }

    // Names the columns and binds the rows.
    void Bind(const std::vector<Row>& rows, bool levelColumn = true)
    {
        const char* names[] = {"id", "caption", "level", "enable", "", "", "hotkey", "user"};
        for (int column = 0; column < cy_menu_items::kColumnCount; ++column)
            bar->SetColumnName(column, Cy_XString(names[column]));
        ASSERT_EQ(bar->set_innerdataset(Cy_Variant(Cy_XString(MenuDataset(rows, levelColumn).c_str()))), 0);
    }

    void Set(const char* name, const char* value)
    {
        ASSERT_EQ(bar->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    }

    void ListenMenu(Cy_Component* component, std::initializer_list<const char*> events)
    {
        for (const char* event : events) {
            menuListeners.emplace_back(new MenuListener(event, &notes));
            Cy_EventObject* object = component->GetEventObject(Cy_XString(event));
            ASSERT_NE(object, nullptr) << event;
            object->AddHandler(menuListeners.back().Get(), CyEventHandler(&MenuListener::Handle));
        }
    }

    // The window point in the middle of a top item's cell.
    Cy_Point ItemPoint(int row)
    {
        Cy_Rect cell;
        EXPECT_EQ(bar->GetItemRect(row, cell), 0);
        const Cy_Rect rect = bar->GetRect();
        return Cy_Point(rect.left + (cell.left + cell.right) / 2, rect.top + (cell.top + cell.bottom) / 2);
    }

    void MoveTo(const Cy_Point& at)
    {
        plat::headless::MouseMove(at.x, at.y);
        Pump();
    }
    void Press(const Cy_Point& at)
    {
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::MouseDown(at.x, at.y);
        Pump();
    }
    void Release(const Cy_Point& at)
    {
        plat::headless::MouseUp(at.x, at.y);
        Pump();
    }
    void Click(const Cy_Point& at)
    {
        Press(at);
        Release(at);
    }
    void Key(UINT key)
    {
        plat::headless::KeyDown(key);
        plat::headless::KeyUp(key);
        Pump();
    }

    // The drop-down's window rectangle on the screen.
    Cy_Rect PopupRect()
    {
        Cy_PopupMenu* popup = bar->GetPopupMenu();
        Cy_Rect rect;
        if (popup && popup->GetPopupWindow() && popup->GetPopupWindow()->innerWindow)
            popup->GetPopupWindow()->innerWindow->GetWindowRect(rect);
        return rect;
    }

    Cy_Menu* bar = nullptr;
    std::vector<std::string> notes;
    std::vector<Cy_ObjectPtrT<MenuListener>> menuListeners;
};

}  // namespace lum_menu_test
