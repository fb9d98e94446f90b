// The four operations that style a code editor from the font entries
// (COptFont.h). The XML, script and CSS appliers share one order:
//   1. the base entry ("Xml", "Script", "Css"): without it nothing is set;
//   2. drawing held, caret and selection in the inverse of the base back
//      colour, every style cleared;
//   3. the default style 32, tabs and indents, and the applier's base
//      styles from the base entry; line numbers 33, braces 34 and 35,
//      indentation guides 37;
//   4. each further entry on its styles, always in the base face and size
//      (an entry that is missing is skipped with its styles);
//   5. drawing released, message 20006 last.
#include "lumide/options/fonts/COptFont.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace lumide {

const char kScriptKeywords[] =
    "abstract break byte case catch char class const continue default delete do double else extends false final "
    "finally float for function goto if implements import in instanceof int interface long native null package "
    "private protected public reset return short static super switch synchronized this throw transient true try "
    "var void while with";

} // namespace lumide

namespace {

constexpr int kStyleDefault = 32;
constexpr int kStyleLineNumber = 33;
constexpr int kStyleBraceLight = 34;
constexpr int kStyleBraceBad = 35;
constexpr int kStyleIndentGuide = 37;
constexpr COLORREF kLineNumberBack = RGB(0xc9, 0xc9, 0xc9);
constexpr COLORREF kRed = RGB(0xff, 0x00, 0x00);
constexpr COLORREF kXmlStyle22Back = RGB(0x00, 0xc9, 0x00);

COLORREF ColourOf(const Cy_XString& text)
{
    return static_cast<COLORREF>(GetColorValue(text.GetString()));
}

COLORREF Inverse(COLORREF colour)
{
    return ~colour & 0x00FFFFFFu;
}

// Face, size, weight, slant, lines and colours of one style.
void SetEditorFont(CLumcodeedit& editor, int style, const LOGFONTW& font, COLORREF fore, COLORREF back)
{
    editor.StyleSetFont(style, font.lfFaceName);
    editor.StyleSetSize(style, font.lfHeight);
    editor.StyleSetBold(style, font.lfWeight >= 700);
    editor.StyleSetItalic(style, font.lfItalic != 0);
    editor.StyleSetUnderline(style, font.lfUnderline != 0);
    editor.StyleSetStrikeOut(style, font.lfStrikeOut != 0);
    editor.StyleSetFore(style, fore);
    editor.StyleSetBack(style, back);
}

struct EntryStyles {
    const char* entry;
    std::initializer_list<int> styles;
};

// The base entry's index, record and colours, found once per applier.
struct Base {
    int index = -1;
    LOGFONTW font{};
    COLORREF fore = 0;
    COLORREF back = 0;
    const COptFontItem* item = nullptr;
};

class Applier {
public:
    Applier(COptFont& fonts, CLumcodeedit& editor) : m_fonts(fonts), m_editor(editor) {}

    bool Begin(const char* baseName, std::initializer_list<int> baseStyles)
    {
        m_base.index = m_fonts.FindFontItem(Cy_XString(baseName));
        if (m_base.index < 0 || !m_fonts.FillLogFont(m_base.index, &m_base.font))
            return false;
        m_base.item = m_fonts.GetEntry(m_base.index);
        m_base.fore = ColourOf(m_base.item->forecolor);
        m_base.back = ColourOf(m_base.item->backcolor);
        const COLORREF inverse = Inverse(m_base.back);
        m_editor.SetForceUndraw(FALSE);
        m_editor.SendMessage(codeedit::kMsgSetCaretFore, inverse, 0);
        m_editor.SendMessage(codeedit::kMsgSetSelectionFore, inverse, 0);
        m_editor.SendMessage(codeedit::kMsgSetCaretWidth, 2, 0);
        m_editor.StyleClearAll();
        m_editor.SendMessage(codeedit::kMsgStyleResetDefault, 0, 0);
        SetEditorFont(m_editor, kStyleDefault, m_base.font, m_base.fore, m_base.back);
        m_editor.SetTabWidth(m_base.item->tabsize);
        m_editor.SetIndent(m_base.item->indentsize);
        m_editor.SetUseTabs(m_base.item->usetab != 0);
        for (int style : baseStyles)
            SetEditorFont(m_editor, style, m_base.font, m_base.fore, m_base.back);
        LOGFONTW plain = BaseFaceAndSize();
        m_editor.StyleSetFont(kStyleLineNumber, plain.lfFaceName);
        m_editor.StyleSetSize(kStyleLineNumber, plain.lfHeight);
        m_editor.StyleSetBack(kStyleLineNumber, kLineNumberBack);
        LOGFONTW bold = plain;
        bold.lfWeight = 700;
        SetEditorFont(m_editor, kStyleBraceLight, bold, m_base.fore, m_base.back);
        SetEditorFont(m_editor, kStyleBraceBad, bold, kRed, m_base.back);
        m_editor.SendMessage(codeedit::kMsgSetIndentationGuides, static_cast<WPARAM>(m_base.item->indentguide), 0);
        m_editor.SendMessage(codeedit::kMsgSetAutoIndentFlag, static_cast<WPARAM>(m_base.item->autoindent), 0);
        m_editor.StyleSetFore(kStyleIndentGuide, inverse);
        m_editor.StyleSetBack(kStyleIndentGuide, m_base.back);
        return true;
    }

    // An entry on its styles, in the base face and size; a missing entry is
    // skipped.
    void Entries(std::initializer_list<EntryStyles> rows)
    {
        for (const EntryStyles& row : rows) {
            int index = m_fonts.FindFontItem(Cy_XString(row.entry));
            LOGFONTW font{};
            if (index < 0 || !m_fonts.FillLogFont(index, &font))
                continue;
            const COptFontItem* item = m_fonts.GetEntry(index);
            std::copy(std::begin(m_base.font.lfFaceName), std::end(m_base.font.lfFaceName), font.lfFaceName);
            font.lfHeight = m_base.font.lfHeight;
            for (int style : row.styles)
                SetEditorFont(m_editor, style, font, ColourOf(item->forecolor), ColourOf(item->backcolor));
        }
    }

    // The base record with nothing but its face and size.
    LOGFONTW BaseFaceAndSize() const
    {
        LOGFONTW plain{};
        std::copy(std::begin(m_base.font.lfFaceName), std::end(m_base.font.lfFaceName), plain.lfFaceName);
        plain.lfHeight = m_base.font.lfHeight;
        return plain;
    }

    const Base& BaseEntry() const { return m_base; }

    int End()
    {
        m_editor.SendMessage(codeedit::kMsgStylesApplied, 0, 0);
        return 1;
    }

private:
    COptFont& m_fonts;
    CLumcodeedit& m_editor;
    Base m_base;
};

} // namespace

int COptFont::ApplyXmlEditorStyle(CLumcodeedit* editor)
{
    if (!editor)
        return 0;
    Applier applier(*this, *editor);
    if (!applier.Begin("Xml", {0, 10, 11, 8, 13, 14, 19}))
        return 0;
    applier.Entries({{"XmlTag", {1, 2, 12, 11, 13, 17}},
                     {"XmlComment", {9}},
                     {"XmlAttribute", {3, 4}},
                     {"XmlValue", {6, 7, 19}}});
    editor->StyleSetBack(22, kXmlStyle22Back);
    editor->SetForceUndraw(TRUE);
    return applier.End();
}

int COptFont::ApplyScriptEditorStyle(CLumcodeedit* editor)
{
    if (!editor)
        return 0;
    Applier applier(*this, *editor);
    if (!applier.Begin("Script", {0, 10, 11, 8, 13, 14, 19}))
        return 0;
    LOGFONTW underlined = applier.BaseEntry().font;
    underlined.lfUnderline = 1;
    SetEditorFont(*editor, 20, underlined, kRed, applier.BaseEntry().back);
    applier.Entries({{"Keyword", {5, 16, 9}},
                     {"Comment", {1, 3, 2, 15, 17, 18}},
                     {"Number", {4}},
                     {"String", {6, 7, 12}}});
    editor->SetForceUndraw(TRUE);
    editor->SendMessage(codeedit::kMsgSetKeywords, 0, reinterpret_cast<LPARAM>(lumide::kScriptKeywords));
    return applier.End();
}

int COptFont::ApplyCssEditorStyle(CLumcodeedit* editor)
{
    if (!editor)
        return 0;
    Applier applier(*this, *editor);
    if (!applier.Begin("Css", {0, 11, 12}))
        return 0;
    applier.Entries({{"CssTag", {1}},
                     {"CssClass", {2}},
                     {"CssID", {10}},
                     {"CssAttribute", {16}},
                     {"CssPseudo", {3, 4}},
                     {"CssOperator", {5}},
                     {"CssProperty", {7, 6, 15}},
                     {"CssValue", {8}},
                     {"CssString", {13, 14}},
                     {"CssComment", {9}}});
    editor->SetForceUndraw(TRUE);
    return applier.End();
}

int COptFont::ApplyMessageStyle(CLumcodeedit* editor)
{
    if (!editor)
        return 0;
    int index = FindFontItem(Cy_XString("Message"));
    LOGFONTW font{};
    if (index < 0 || !FillLogFont(index, &font))
        return 0;
    const COptFontItem* entry = GetEntry(index);
    const COLORREF back = ColourOf(entry->backcolor);
    editor->StyleClearAll();
    SetEditorFont(*editor, 0, font, ColourOf(entry->forecolor), back);
    editor->StyleSetBack(kStyleDefault, back);
    editor->StyleSetFont(kStyleLineNumber, font.lfFaceName);
    editor->StyleSetSize(kStyleLineNumber, font.lfHeight);
    editor->StyleSetBack(kStyleLineNumber, kLineNumberBack);
    editor->SendMessage(codeedit::kMsgSetIndentationGuides, static_cast<WPARAM>(entry->indentguide), 0);
    editor->SendMessage(codeedit::kMsgSetAutoIndentFlag, static_cast<WPARAM>(entry->autoindent), 0);
    editor->SendMessage(codeedit::kMsgSetCaretFore, Inverse(back), 0);
    editor->SendMessage(codeedit::kMsgSetSelectionFore, Inverse(back), 0);
    return 1;
}
