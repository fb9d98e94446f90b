// The editor fonts: COptFontItem, one font entry (a child element of the
// configuration's Font element), and COptFont, the item of that element
// with its entries, the built-in defaults an entry falls back to, the
// conversion of an entry into a font record and the four operations that
// style a code editor for XML, script, CSS and output text.
#pragma once

#include "lumide/options/CQDConfigItem.h"
#include "lummfc/gdi/GdiTypes.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <memory>
#include <vector>

class CLumcodeedit;

class COptFontItem : public CQDConfigItem {
public:
    void Load() override;
    void Save() override;
    lumide::ConfigAttrs Attrs();

    Cy_XString entryName;  // the element's own name: "Script", "XmlTag" ...
    Cy_XString name;       // face
    Cy_XString style;      // holds "Bold" and/or "Italic" (case-sensitive)
    Cy_XString size;       // points; negative: a height in pixels
    Cy_XString script;     // character set number; a word reads as 0
    Cy_XString backcolor;  // "#rrggbb"
    Cy_XString forecolor;
    int32_t strikeout = 0;
    int32_t underline = 0;
    int32_t tabsize = 0;
    int32_t indentsize = 0;
    int32_t usetab = 0;
    int32_t indentguide = 0;
    int32_t autoindent = 0;
};

class COptFont : public CQDConfigItem {
public:
    COptFont();
    ~COptFont() override;
    COptFont(COptFont&&) noexcept;
    COptFont& operator=(COptFont&&) noexcept;
    // Appends one entry per child element, keeping earlier entries.
    void Load() override;
    void Save() override;

    // The index of the entry of that name (exact); a name only the defaults
    // hold is copied into the Font element first. -1 when neither has it.
    int FindFontItem(const Cy_XString& name);
    // 1 with the record filled from the entry at index; 0 past the end.
    int FillLogFont(int index, LOGFONTW* font) const;
    // FindFontItem then FillLogFont; the negative index when not found.
    int GetFontInfo(const Cy_XString& name, LOGFONTW* font);

    int ApplyXmlEditorStyle(CLumcodeedit* editor);
    int ApplyScriptEditorStyle(CLumcodeedit* editor);
    int ApplyCssEditorStyle(CLumcodeedit* editor);
    int ApplyMessageStyle(CLumcodeedit* editor);

    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    COptFontItem* GetEntry(int index) const;
    // Vertical pixels per inch of the screen the editors are on.
    int pixelsPerInch = 96;

private:
    int LoadDefaults();

    std::vector<std::unique_ptr<COptFontItem>> m_entries;
    std::vector<std::unique_ptr<COptFontItem>> m_defaults;
    Cy_ObjectPtrT<Cy_XmlDoc> m_defaultDocument;
};

namespace lumide {
// The words the script applier hands the editor, split by blanks and tabs.
extern const char kScriptKeywords[];
} // namespace lumide
