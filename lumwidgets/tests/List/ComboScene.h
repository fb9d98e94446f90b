// A scene for combo tests: a form built from a definition whose "Combo"
// elements are the library's combos, with item datasets written as inline
// XML, listeners that note the combo's events with their item indexes,
// and keys and clicks injected through the headless window layer.
#pragma once

#include "tests/Button/ButtonScene.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/List/Cy_Combo.h"
#include "lumwidgets/List/Cy_ComboCloseUpEventInfo.h"
#include "lumwidgets/List/Cy_ListBox.h"

#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace lum_combo_test {

// A script value as the tests compare it. The reference is followed first, and null is tested
// before any conversion, so it reads "NULL" and cannot be confused with an empty string.
inline std::string Text(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    if (v.IsNull())
        return "NULL";
    if (v.GetTag() == CY_VT_BOOLEAN)
        return v.ToBoolean() == 1 ? "true" : "false";
    return v.ToString().GetString();
}

inline Cy_Variant Str(const std::string& text)
{
    return Cy_Variant(Cy_XString(text.c_str()));
}

// A dataset in XML of (code, data) rows.
inline std::string Items(const std::vector<std::pair<std::string, std::string>>& rows)
{
    // The texts go between the tags as they are, so callers pass only what is already valid as XML
    // content.
    std::string xml = "<Dataset id=\"inner\"><ColumnInfo><Column id=\"code\" type=\"STRING\" size=\"10\"/>"
                      "<Column id=\"data\" type=\"STRING\" size=\"40\"/></ColumnInfo><Rows>";
    for (const auto& [code, data] : rows)
        xml += "<Row><Col id=\"code\">" + code + "</Col><Col id=\"data\">" + data + "</Col></Row>";
    return xml + "</Rows></Dataset>";
}

inline std::string Numbered(int count)
{
    // Numbered(2) holds the rows c0 "Item 0" and c1 "Item 1"; a count of 0 gives a dataset that
    // has its columns but no rows.
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = 0; i < count; ++i)
        rows.emplace_back("c" + std::to_string(i), "Item " + std::to_string(i));
    return Items(rows);
}

// The text escaped for an attribute of the definition.
inline std::string Attribute(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        // The result stands between double quotes, so a bare quote would end the attribute early:
        // <Row> turns into &lt;Row&gt;.
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

// Notes each event: "name", "name(pre>post)" for an item change and
// "name(pre>post sel)" for a close-up; canitemchange answers `answer`.
class ComboListener : public Cy_Object {
public:
    // Keeps the two pointers, not copies, so a test can clear the log or change the answer between
    // events; both must outlive the listener.
    ComboListener(std::string event, std::vector<std::string>* log, int* answer)
        : m_event(std::move(event)), m_log(log), m_answer(answer)
    {
    }
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        std::string note = m_event;
        // An info of another type leaves the bare event name. A move from index 2 to 3 is noted as
        // "onitemchanged(2>3)", a close-up as "oncloseup(3>3 0)".
        if (auto* change = dynamic_cast<Cy_ItemChangeEventInfo*>(info)) {
            Cy_Variant a, b;
            (void)change->get_preindex(a);
            (void)change->get_postindex(b);
            note += "(" + Text(a) + ">" + Text(b);
            if (auto* closeup = dynamic_cast<Cy_ComboCloseUpEventInfo*>(info))
                note += " " + std::to_string(closeup->GetIsSelect());
            note += ")";
        }
        m_log->push_back(note);
        // ondropdown takes the shared answer too, read when the event fires; other events get 0.
        return m_event == "canitemchange" || m_event == "ondropdown" ? *m_answer : 0;
    }

private:
    std::string m_event;
    std::vector<std::string>* m_log;
    int* m_answer;
};

// A test calls Hear for the events it wants, drives the combo with Key, Type or clicks, then
// compares notes. Googletest builds a new fixture for each test, so notes and answer start afresh.
class ComboScene : public lum_button_test::ButtonScene {
protected:
    Cy_Combo* Combo(const char* id) { return Get<Cy_Combo>(id); }

    void Hear(Cy_Combo* combo, std::initializer_list<const char*> events)
    {
        for (const char* event : events) {
            Cy_Variant value;
            // A failed ASSERT leaves only this helper; the calling test runs on.
            ASSERT_EQ(combo->GetProperty(Cy_XString(event), value), 0) << event;
            auto* object = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
            ASSERT_NE(object, nullptr) << event;
            m_listeners.emplace_back(new ComboListener(event, &notes, &answer));
            object->AddHandler(m_listeners.back().Get(), CyEventHandler(&ComboListener::Handle));
        }
    }
    static void Set(Cy_Object* object, const char* name, const Cy_Variant& value)
    {
        ASSERT_EQ(object->SetProperty(Cy_XString(name), value), 0) << name;
    }
    static std::string Read(Cy_Object* object, const char* name)
    {
        Cy_Variant value;
        // EXPECT rather than ASSERT, because googletest's ASSERT macros need a function that
        // returns void.
        EXPECT_EQ(object->GetProperty(Cy_XString(name), value), 0) << name;
        return Text(value);
    }
    // "index value text" as the combo holds them.
    static std::string State(Cy_Combo* combo)
    {
        // With the fourth fruit picked this is "3 C Cherry". While the list is open it can differ
        // from EditText, which already shows the highlighted row.
        return std::to_string(combo->GetIndex()) + " " + Text(combo->GetValue()) + " " + Read(combo, "text");
    }
    static std::string EditText(Cy_Combo* combo)
    {
        // "?" tells a combo without an edit part from one whose text is empty.
        return combo->GetEditPart() ? std::string(combo->GetEditPart()->GetText().GetString()) : "?";
    }
    void Key(UINT key, std::initializer_list<UINT> held = {})
    {
        // The modifiers go down before the key and up after it, so the key arrives while they are
        // held: Alt+Down is Alt down, Down down, Down up, Alt up.
        for (UINT modifier : held)
            plat::headless::KeyDown(modifier);
        plat::headless::KeyDown(key);
        plat::headless::KeyUp(key);
        for (UINT modifier : held)
            plat::headless::KeyUp(modifier);
        Pump();
    }
    void Type(const char* text)
    {
        std::u16string units;
        // Each char becomes one UTF-16 unit, so the text has to be ASCII; a multi-byte character
        // would be split.
        for (const char* c = text; *c; ++c)
            units.push_back(char16_t(*c));
        plat::headless::Characters(units);
        Pump();
    }
    void Focus(Cy_Combo* combo)
    {
        // The focus goes to the edit part inside the combo, which therefore has to exist.
        ASSERT_NE(combo->GetEditPart(), nullptr);
        (void)combo->GetEditPart()->SetFocus();
        Pump();
    }
    // The popup's window rectangle on the screen.
    static Cy_Rect PopupRect(Cy_Combo* combo)
    {
        Cy_Rect rect;
        // Without a popup the rectangle stays as constructed.
        if (combo->GetPopup())
            (void)combo->GetPopup()->GetCanvasRect(rect, CY_COORD_SCREEN);
        return rect;
    }

    // The main window's pixels with the combo's open list laid over them
    // where the screen shows it (the main window lies at the screen's
    // origin), as one screenshot.
    plat::WindowPixels ScreenWithList(Cy_Combo* combo)
    {
        plat::WindowPixels shown = Presented();
        Cy_Window* window = combo->GetPopup() ? combo->GetPopup()->GetInnerWindow() : nullptr;
        plat::WindowPixels over;
        // The function must return an image, so a missing list is recorded as a failure and the
        // main window comes back alone.
        if (!window || !plat::ReadWindowPixels(window->GetWindowHandle(), &over)) {
            ADD_FAILURE() << "the combo's list has no window to read";
            return shown;
        }
        const Cy_Rect rect = PopupRect(combo);
        for (int y = 0; y < over.height; ++y)
            for (int x = 0; x < over.width; ++x) {
                // With the list at (136, 32), its pixel (3, 31) lands on (139, 63) of the main
                // window.
                const int sx = rect.left + x, sy = rect.top + y;
                // A list may reach past the main window; those pixels are dropped, as they would
                // index outside the image or wrap into another row.
                if (sx < 0 || sy < 0 || sx >= shown.width || sy >= shown.height)
                    continue;
                // Four bytes a pixel, replaced without blending. Each offset uses its own image's
                // width.
                std::copy_n(&over.bgra[(size_t(y) * over.width + x) * 4], 4,
                            &shown.bgra[(size_t(sy) * shown.width + sx) * 4]);
            }
        return shown;
    }

    // Declared before m_listeners, as is answer: members are destroyed in reverse order, so the
    // scene lets go of its listeners while what they point to still exists.
    std::vector<std::string> notes;
    // 1 lets item changes and drop-downs through; a test sets 0 to refuse them.
    int answer = 1;
    std::vector<Cy_ObjectPtrT<ComboListener>> m_listeners;
};

}  // namespace lum_combo_test
