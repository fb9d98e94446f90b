// The named theme sheets and application style sheets of an application or
// form, and their application to one object. Style sheets are applied
// before themes and each list from its last entry to its first: sheets
// applied earlier win ties of priority in the object's rule lists.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

#include <memory>
#include <vector>

class Cy_CSSObjectList : public Cy_Object {
public:
    Cy_CSSObjectList() = default;
    ~Cy_CSSObjectList() override;

    int AddTheme(const char* name, Cy_CSSObject* sheet) { return Add(m_themes, name, sheet, 0); }
    int AddTheme(const char* name, const char* text) { return Add(m_themes, name, Parse(text), 1); }
    int SetTheme(int index, const char* name, Cy_CSSObject* sheet) { return Set(m_themes, index, name, sheet, 0); }
    int SetTheme(int index, const char* name, const char* text) { return SetText(m_themes, index, name, text); }
    int InsTheme(int index, const char* name, Cy_CSSObject* sheet) { return Ins(m_themes, index, name, sheet, 0); }
    int InsTheme(int index, const char* name, const char* text) { return Ins(m_themes, index, name, Parse(text), 1); }
    int DelTheme(int index) { return Del(m_themes, index); }
    void ClearTheme() { Clear(m_themes); }
    Cy_CSSObject* GetTheme(const char* name) const { return Get(m_themes, IndexOf(m_themes, name)); }
    Cy_CSSObject* GetTheme(int index) const { return Get(m_themes, index); }
    int GetThemeType(int index) const { return Type(m_themes, index); }
    int GetThemeIndex(const char* name) const { return IndexOf(m_themes, name); }
    int GetThemeCount() const { return m_themes ? static_cast<int>(m_themes->size()) : 0; }

    int AddStyle(const char* name, Cy_CSSObject* sheet) { return Add(m_styles, name, sheet, 0); }
    int AddStyle(const char* name, const char* text) { return Add(m_styles, name, Parse(text), 1); }
    int SetStyle(int index, const char* name, Cy_CSSObject* sheet) { return Set(m_styles, index, name, sheet, 0); }
    int SetStyle(int index, const char* name, const char* text) { return SetText(m_styles, index, name, text); }
    int InsStyle(int index, const char* name, Cy_CSSObject* sheet) { return Ins(m_styles, index, name, sheet, 0); }
    int InsStyle(int index, const char* name, const char* text) { return Ins(m_styles, index, name, Parse(text), 1); }
    int DelStyle(int index) { return Del(m_styles, index); }
    void ClearStyle() { Clear(m_styles); }
    Cy_CSSObject* GetStyle(const char* name) const { return Get(m_styles, IndexOf(m_styles, name)); }
    Cy_CSSObject* GetStyle(int index) const { return Get(m_styles, index); }
    int GetStyleType(int index) const { return Type(m_styles, index); }
    int GetStyleIndex(const char* name) const { return IndexOf(m_styles, name); }
    int GetStyleCount() const { return m_styles ? static_cast<int>(m_styles->size()) : 0; }

    int InitComponents(Cy_Component* component, const char* text);
    int InitObjects(Cy_VisualObject* object, const char* text);

private:
    struct Entry {
        Cy_XString name;
        Cy_CSSObject* sheet = nullptr;
        int owned = 0;  // the list made the sheet from a text and destroys it
    };
    using Entries = std::unique_ptr<std::vector<Entry>>;

    static Cy_CSSObject* Parse(const char* text);
    static int Add(Entries& list, const char* name, Cy_CSSObject* sheet, int owned);
    static int Set(Entries& list, int index, const char* name, Cy_CSSObject* sheet, int owned);
    static int SetText(Entries& list, int index, const char* name, const char* text);
    static int Ins(Entries& list, int index, const char* name, Cy_CSSObject* sheet, int owned);
    static int Del(Entries& list, int index);
    static void Clear(Entries& list);
    static Cy_CSSObject* Get(const Entries& list, int index);
    static int Type(const Entries& list, int index);
    static int IndexOf(const Entries& list, const char* name);

    Entries m_themes;
    Entries m_styles;
};
