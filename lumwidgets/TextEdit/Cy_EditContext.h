// Cy_EditContext: the text model behind every edit-type component (Edit,
// MaskEdit, TextArea, the edit parts of Combo, Spin and Calendar, the
// grid's cell editors). It holds the text twice (as drawn and as the
// value), the selection and the caret as text positions, the line table
// built from the text with the font measurer, and the metrics painting
// needs. It receives no window messages: the edit component context
// derives from it, turns input into edits and overrides the hooks below.
//
// Units, as every part of the text-edit core uses them:
// 1. Positions and lengths held here are byte offsets into the UTF-8
//    display text; characters are stepped by their lead byte
//    (CyGetWCharRequireSize).
// 2. Scripts speak characters, maximum lengths speak the owner's length
//    unit (UTF-16 units, UTF-8 bytes or the ascii width); the conversions
//    are the counting helpers below.
// 3. After every selection operation the caret equals the selection end.
//
// Properties are read from the owning component when needed (Cy_EditOwner,
// Cy_EditContextProps.cpp); the line table and hit testing are in
// Cy_EditContextLayout.cpp.
#pragma once

#include "lumwidgets/TextEdit/Cy_CharWidthCache.h"
#include "lumwidgets/TextEdit/Cy_EditFilter.h"
#include "lumwidgets/TextEdit/Cy_EditOwner.h"
#include "lumwidgets/TextEdit/Cy_EditRecords.h"
#include "lumwidgets/TextEdit/Cy_EditUndo.h"

#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharObject.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <memory>
#include <vector>

class Cy_Color;
class Cy_Component;
class Cy_EventInfo;
class Cy_Font;
class Cy_Painter;
class Cy_Scalar;
class Cy_ScrollEventInfo;
class Cy_StaticFontRender;
class Cy_StyleProperty;
class Cy_Variant;

// The component kinds an edit context is bound with.
enum : uint32_t {
    CY_EDITKIND_NONE = 0,
    CY_EDITKIND_EDIT = 1,
    CY_EDITKIND_MASKEDIT = 2,
    CY_EDITKIND_TEXTAREA = 3,
};

// Alignment codes of the getters (the style system's align keywords).
enum : uint32_t {
    CY_EDIT_HALIGN_LEFT = 0,
    CY_EDIT_HALIGN_CENTER = 4,
    CY_EDIT_HALIGN_RIGHT = 8,
    CY_EDIT_VALIGN_TOP = 0,
    CY_EDIT_VALIGN_MIDDLE = 1,
    CY_EDIT_VALIGN_BOTTOM = 2,
};

class Cy_EditContext : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_EditContext();
    ~Cy_EditContext() override;
    Cy_EditContext(const Cy_EditContext&) = delete;
    Cy_EditContext& operator=(const Cy_EditContext&) = delete;

    const char* GetTypeName() const override;
    // From another edit context: its three positions (the line table is not
    // copied; the next layout rebuilds it) and its undo and redo lists
    // (shared, not copied), then the base copy.
    void FromObject(const Cy_Object* other) override;

    // --- hooks, in their fixed order ------------------------------------------
    // The measuring hooks (6 to 9, 14, 15) measure with the font measurer
    // here, so that the model lays out on its own; the component context
    // may measure otherwise. The others do nothing here.
    // Loads the component's "font" into the measurer. 1 when a font was set.
    virtual int ApplyFontToRender(Cy_StaticFontRender* render);
    virtual int ApplyStyleToPaint(int flag);
    virtual int UpdateScroll(int kind, int flag);
    virtual int CheckHScroll(const Cy_Rect& rect, Cy_ScrollEventInfo* info, int flag);
    virtual int CheckVScroll(const Cy_Rect& rect, Cy_ScrollEventInfo* info, int flag);
    // Width (right minus left of the extent) of bytes characters at chars;
    // a negative count means up to the terminating zero. 0 without a
    // measurer.
    virtual int GetCharRunWidth(Cy_StaticFontRender* render, const char* chars, int bytes);
    virtual int GetTextWidth(Cy_StaticFontRender* render, const Cy_XString& text);
    virtual int GetCharRunExtent(Cy_StaticFontRender* render, const char* chars, int bytes, Cy_Rect& out);
    // 1 with out set; 0 without a measurer, for an empty text or when
    // nothing could be measured.
    virtual int GetTextExtent(Cy_StaticFontRender* render, const Cy_XString& text, Cy_Rect& out);
    virtual int GetCharRunWidth(Cy_Painter* painter, const char* chars, int bytes);
    virtual int GetTextWidth(Cy_Painter* painter, const Cy_XString& text);
    virtual int GetCharRunExtent(Cy_Painter* painter, const char* chars, int bytes, Cy_Rect& out);
    virtual int GetTextExtent(Cy_Painter* painter, const Cy_XString& text, Cy_Rect& out);
    // Fills the line height and the two caret metrics from the measurer;
    // the line pitch becomes the line height plus the "linespace". 1.
    virtual int GetLineMetrics(Cy_StaticFontRender* render, int& height, int& ascent, int& descent);
    // -1 without a measurer or font.
    virtual int GetLineHeight(Cy_StaticFontRender* render);
    virtual int GetLineMetrics(Cy_Painter* painter, int& height, int& ascent, int& descent);
    virtual int GetLineHeight(Cy_Painter* painter);
    virtual int BackupValue(const Cy_Variant& value);
    virtual int Assist_PropSetInputMode(const Cy_XString& in, Cy_XString& out);
    virtual int Assist_PropSetInputFilter(const Cy_XString& in, Cy_XString& out);
    virtual int Assist_PropSetInputType(const Cy_XString& in, Cy_XString& out);
    virtual int PropSetPassWord(int value);
    virtual int PropSetWordWrap(int value);
    virtual int PropSetIme(int value);
    virtual int PropSetType(int value, int apply);
    virtual int PropSetDisplayComma(int value);
    virtual int PropSetInputMode(int value);
    virtual int PropSetInputFilter(int value);
    virtual int PropSetInputType(int value);
    virtual int PropSetLengthUnit(int value);
    virtual int PropSetMaxLength(int value);
    virtual int PropSetMask(int value);
    virtual int PropSetMaskChar(int value);
    virtual int PropSetClipMode(int value);
    virtual int PropSetTrimType(int value);
    virtual int PropSetLimitByMask(int value);
    virtual int PropSetLocale(int value);
    virtual int HasEventHandler(int eventId);
    // The firing hooks take the event info counted; here they only let it
    // go.
    virtual int FireReservedEvent(int eventId, Cy_ObjectPtrT<Cy_EventInfo> info);
    virtual int FireKeyEvent(int eventId, Cy_ObjectPtrT<Cy_EventInfo> info);
    virtual int FireSizeEvent(int eventId, Cy_ObjectPtrT<Cy_EventInfo> info);
    virtual int FireEvent(int eventId, Cy_ObjectPtrT<Cy_EventInfo> info);
    virtual int FireSelectChanged(int eventId, Cy_ObjectPtrT<Cy_EventInfo> info);

    // --- life cycle and binding -----------------------------------------------
    // Empties the positions, releases the scroll positions (the states stay)
    // and makes the scroll states on first use.
    void Reset();
    // Binds the context to its component with its kind and loads it: the
    // text rectangle, the font metrics, the text. nullTextMode 1 shows the
    // component's display-null text instead of its value. 0.
    int32_t SetCompProp(Cy_Component* component, uint32_t kind, int nullTextMode);
    void Detach();
    int IsAttached() const { return m_attached; }
    Cy_Component* GetComponent() const { return m_component; }
    uint32_t GetKind() const { return m_kind; }
    int GetNullTextMode() const { return m_nullTextMode; }

    // --- property getters (Cy_EditContextProps.cpp) -------------------------
    // Each reads the bound component now; a kind without the property (or
    // no component) gives the default of its row.
    int GetPropPassword() const;
    uint32_t GetPropUseIme() const;
    uint32_t GetPropImeMode() const;
    uint32_t GetPropWordWrap() const;
    int GetPropMaxLength() const;
    uint32_t GetPropCheckLength() const;
    uint32_t GetPropLengthUnit() const;
    uint32_t GetPropInputMode() const;
    uint32_t GetPropUpdateBindingValue() const;
    uint32_t GetPropUndoType() const;
    Cy_XString GetPropDisplayNullText() const;
    int GetPropReadOnly() const;
    uint32_t GetPropAcceptsEnter() const;
    uint32_t GetPropAcceptsTab() const;
    uint32_t GetPropInputFilter() const;
    uint32_t GetPropInputType() const;
    int GetPropAutoSelect() const;
    int GetPropAutoSkip() const;
    int GetPropLineSpace() const;
    uint32_t GetPropHAlign() const;
    uint32_t GetPropVAlign() const;
    Cy_Rect GetPropPadding() const;
    Cy_ObjectPtrT<Cy_Font> GetPropFont() const;
    Cy_ObjectPtrT<Cy_Color> GetPropColor() const;
    Cy_ObjectPtrT<Cy_Color> GetPropSelectBackground() const;
    Cy_ObjectPtrT<Cy_Color> GetPropSelectColor() const;
    Cy_ObjectPtrT<Cy_Color> GetPropCaretColor() const;
    Cy_ObjectPtrT<Cy_Color> GetPropCompositeColor() const;
    Cy_ObjectPtrT<Cy_Scalar> GetPropTabindentsize() const;
    // The MaskEdit's mask type (g_Enum_MaskEditType); 0 for other kinds.
    uint32_t GetMaskType() const;

    // --- text (Cy_EditContextText.cpp) ----------------------------------------
    // Replaces the text wholesale: the positions go to the start, a
    // password Edit shows one "*" a byte, the line table is rebuilt. 1.
    int ApplyText(const Cy_XString& text);
    // The text with line breaks made CR LF: ApplyText of it. 1.
    int ApplyTextUnfiltered(const Cy_XString& text, int editing);
    // CR and LF counted alike: unchanged; otherwise every lone CR and lone
    // LF written as CR LF (CR LF and LF CR pairs stay).
    static Cy_XString NormalizeLineBreaks(const Cy_XString& text);
    // Edit: 1 when the value is empty or null; MaskEdit and TextArea: 1;
    // other kinds: 1 when the component's text is empty.
    int IsValueNull() const;

    // --- filters and length (Cy_EditContextFilter.cpp) ------------------------
    // The rules of Cy_EditFilter with the settings of this component, read
    // now: its kind's line-break rule, input mode, filter and type, and its
    // maximum length (Edit and TextArea only) and length unit.
    Cy_EditInputRules GetInputRules() const;
    Cy_EditLengthRule GetLengthRule() const;
    // One "*" a byte of text; the null string for an empty text.
    static Cy_XString MaskPassword(const Cy_XString& text);
    // The characters of typed text the component accepts.
    Cy_XString FilterInput(const Cy_XString& text, int raw) const;
    // Each of three consecutive texts (those of a character-change message)
    // becomes its FilterInput. 1.
    int FilterInputTexts(Cy_XString* three, int raw) const;
    // A whole text cut to the maximum. 1.
    int TruncateToMaxLength(Cy_XString& text) const;
    // Text about to replace the selection, cut so that the value stays
    // within the maximum; *reached 1 when the result meets it. The room
    // left, 1 without a limit (Cy_EditFilter::FitInsertToMaxLength).
    int FitInsertToMaxLength(Cy_XString& text, int* reached) const;
    // The maximum less the display text outside the selection, in the
    // length unit; 1 without a limit.
    int GetRemainingLength() const;
    static int TruncateBytesAt(int limit, const Cy_XString& text)
    {
        return Cy_EditFilter::TruncateBytesAt(limit, text);
    }
    static int TruncateAsciiWidthAt(int limit, const Cy_XString& text)
    {
        return Cy_EditFilter::TruncateAsciiWidthAt(limit, text);
    }
    int IsEditKind() const { return m_kind == CY_EDITKIND_EDIT; }
    int IsMaskEditKind() const { return m_kind == CY_EDITKIND_MASKEDIT; }
    int IsTextAreaKind() const { return m_kind == CY_EDITKIND_TEXTAREA; }
    // The scroll-bar bits a TextArea's "scrollbars" took after binding.
    void SetScrollBarMode(int32_t mode) { m_scrollBarMode = IsTextAreaKind() ? mode : 0; }

    // --- text access ------------------------------------------------------------
    const Cy_XString& GetDisplayText() const { return m_displayText; }
    const Cy_XString& GetValueText() const { return m_valueText; }
    char GetAt(int i) const { return m_displayText.GetAt(i); }
    int GetLength() const { return m_displayText.GetLength(); }
    int GetLengthW() const { return m_displayText.GetLengthW(); }
    int GetLengthFromValue() const { return m_valueText.GetLength(); }
    int GetLengthWFromValue() const { return m_valueText.GetLengthW(); }
    // out = the selected bytes of the display text: its length, 0 (out
    // empty) for an empty selection.
    int GetSelected(Cy_XString& out) const;
    // The selection's length: unit 1 bytes, 2 the ascii width, any other
    // unit characters.
    int GetSelectedLength(int unit) const;

    // --- positions and selection ----------------------------------------------
    void GetCaretPos(int& out) const { out = m_caret.index; }
    void GetCaretPos(_CY_TEXT_INDEX& out) const { out = m_caret; }
    _CY_TEXT_INDEX GetCaretPos() const { return m_caret; }
    // The smaller and the larger of anchor and end.
    void GetSelect(int& start, int& end) const;
    // Anchor, end and caret, as held.
    void GetSelect(int* three) const;
    void GetSelectRaw(int& anchor, int& end) const;
    void GetSelectIndexes(_CY_TEXT_INDEX& anchor, _CY_TEXT_INDEX& end) const;
    int GetSelectedByteLength() const;
    // -1 is the end of the text; anchor and end collapse on the caret.
    void SetCaretPos(const int& pos);
    void SetCaretIndex(const _CY_TEXT_INDEX& index);
    // end -1 or past the text is the text's end; the caret goes to end.
    void SetSelect(int start, int end);
    void SetSelectIndexes(const _CY_TEXT_INDEX& anchor, const _CY_TEXT_INDEX& end);
    void ClearSelect() { SetSelect(0, 0); }
    // 1 when the selection is not empty, the last hit test fell on the text
    // and offset lies between the ends (both included).
    int IsInSelection(int offset) const;
    // line and col from index; index below 1 is {0, 0, 0}. An offset inside
    // a character rounds col up to that character's end.
    void NormalizeIndex(_CY_TEXT_INDEX& pos) const;

    // --- counting and conversion ----------------------------------------------
    // The ascii width: 1 for a byte below 0x80 and for the half-width
    // katakana, 2 for every other character; bytes < 0 up to the zero byte.
    static int GetAsciiWidth(const char* text, int bytes);
    int GetAsciiWidth() const { return GetAsciiWidth(m_displayText.GetString(), m_displayText.GetLength()); }
    // Over bytes [offset, offset + count) of text, or of the display text
    // when text is null or empty; every multi-byte character counts 2. The
    // range is cut to the text.
    int GetAsciiWidthOfRange(const char* text, int offset, int count) const;
    int GetCharCountOfRange(const char* text, int offset, int count) const;
    int GetCharCountOfPrefix(int bytes, const char* text) const;
    // The byte offset after count characters: 0 for count 0, -1 for an
    // empty text; stops at the text's end.
    int CharIndexToByteOffset(int count, const char* text) const;

    // The tab size from "tabindentsize" (4 without), and the tab's width in
    // pixels: that many blanks (one when the size is below 1) measured.
    void SetTabIndentSize();
    int GetTabSize() const { return m_tabSize; }
    int GetTabWidth() const { return m_tabWidth; }

    // --- line layout and hit testing (Cy_EditContextLayout.cpp) ---------------
    void RebuildLineInfo();
    // Rebuilds the line table for the rectangle; unless forced, an
    // unchanged rectangle keeps the table.
    void Layout(int force, int left, int top, int right, int bottom);
    // 0 without a component or when the size is unchanged (a move alone
    // keeps the table); else lays out when asked and returns 1.
    int ResizeTextRect(int left, int top, int right, int bottom, int doLayout);
    int GetLineCount() const;
    int GetLineStart(int line) const { return ReadAt(m_lineStarts, line); }
    int GetLineWidth(int line) const { return ReadAt(m_lineWidths, line); }
    const std::vector<int32_t>& GetLineStarts() const { return m_lineStarts; }
    const std::vector<int32_t>& GetHardLines() const { return m_hardLines; }
    // Bytes of the line; a TextArea's CR LF is not counted.
    int GetLineByteLength(int line) const;
    Cy_XString GetLineString(int line) const;
    int LineOfOffset(int offset) const;
    int GetWidestLineWidth() const { return m_widestLine; }
    int GetTextHeight() const { return GetLineCount() * m_linePitch; }
    int GetLineTop(int line) const { return line * m_linePitch; }
    int GetTextRectWidth() const { return m_textRect.right - m_textRect.left; }
    int GetTextRectHeight() const { return m_textRect.bottom - m_textRect.top; }
    const Cy_Rect& GetTextRect() const { return m_textRect; }
    Cy_Rect MakeCaretRect(int x, int top) const;
    // The line's alignment offset plus the widths of its characters up to
    // offset.
    int GetXOfOffset(int offset, int line);
    void UpdateCaretRect(int offset, int line);
    const Cy_Rect& GetCaretRect() const { return m_caretRect; }
    int GetCaretX() const { return m_caretX; }
    int IsPointInside() const { return m_pointInside; }
    // The text position under point; storeX keeps its x as the caret x.
    _CY_TEXT_INDEX HitTest(const Cy_Point& point, int storeX);
    // Completes a position: index -1 from line and col (col counting
    // characters), line -1 from index. Both are kept inside the text.
    void FitIndex(_CY_TEXT_INDEX& pos) const;
    // The offset of the col-th character counted from lineStart on through
    // the rest of text; a column at or past the text's end is the text's
    // end. The multi-line text context completes positions by it too.
    static int ColumnToIndex(const Cy_XString& text, int lineStart, int col);
    int GetHAlignOffset(int line, uint32_t alignment) const;
    void AdjustHAlignForOverflow(uint32_t& alignment);
    void AddVAlignOffset(uint32_t alignment, int& y) const;
    int GetVAlignOffset(uint32_t alignment) const;
    int IsHScrollVisible() const;
    int IsVScrollVisible() const;
    void GetScrollOffsets(int& x, int& y) const;
    Cy_Rect GetVisibleTextRect() const;
    void ScrollCaretIntoView();
    Cy_ScrollEventInfo* GetHScrollState() const { return m_hScroll; }
    Cy_ScrollEventInfo* GetVScrollState() const { return m_vScroll; }
    int GetLinePitch() const { return m_linePitch; }
    int GetLineHeightPx() const { return m_lineHeight; }
    int GetCaretHeight() const { return m_caretAscent + m_caretDescent; }

    // --- typed text and IME composition (Cy_EditContextCompose.cpp) -----------
    using Cy_CompositeContext = Cy_EditCompositeContext;
    using Cy_UpdateModeContext = Cy_EditUpdateModeContext;

    // Types text at the caret. Without commit (a composition update, or the
    // first half of an overwrite) only the display text changes; commit 1
    // writes the value text and one undo record. 1, or 0 when the maximum
    // length was reached or nothing was typed (MaskEdit: 0 when the mask is
    // filled).
    int InputText(const Cy_XString& text, int commit);
    // Into the display text at the selection, which is removed first from
    // both texts with its own undo record. A text starting with CR is CR LF.
    void InsertAtCaret(const Cy_XString& text);
    // count bytes of the display text after (forward 1) or before the caret
    // become text (count 0: text goes in at the caret). A selection is kept
    // as the composition's backup and leaves the display text only. 1.
    int ReplaceAtCaret(const Cy_XString& text, int count, int forward);
    // Holds length bytes at start of the value text (of the display text
    // for a MaskEdit) as the text a composition replaces.
    void BackupForComposition(int start, int length);
    // Takes back what an uncommitted composition or provisional overwrite
    // showed: the backup, or the overwritten character.
    void CancelInput();
    void ResetComposition(int clearBackup) { m_composite.ResetComposition(clearBackup); }
    Cy_CompositeContext& GetCompositeContext() { return m_composite; }
    const Cy_CompositeContext& GetCompositeContext() const { return m_composite; }
    Cy_UpdateModeContext& GetUpdateModeContext() { return m_updateMode; }
    const Cy_UpdateModeContext& GetUpdateModeContext() const { return m_updateMode; }
    // 1 insert, 0 overwrite.
    int GetInsertMode() const { return m_insertMode; }
    void SetInsertMode(int insert) { m_insertMode = insert ? 1 : 0; }
    // 1 when force is set, at the end of text or before a CR.
    static int IsAtLineEnd(const Cy_XString& text, int pos, int force);
    // The languages whose input methods report clauses: the composition's
    // span, target clause and cursor are then taken from the IME.
    static int IsClauseImeLanguage(uint32_t languageId);
    // The language of the keyboard layout in use (its low word).
    static uint32_t GetImeLanguageId();
    // 1 for a clause composition: by the layout's language, or by a clause
    // its attribute bytes (one a UTF-16 unit) mark.
    static int UsesClauseComposition(uint32_t languageId, const uint8_t* attributes, int count);

protected:
    // Keeps the line height and caret metrics; the line pitch adds the
    // "linespace". 1.
    int GetLineMetricsFrom(int height, int ascent, int descent);
    // The paint state the component context sets up before it draws.
    Cy_VGFontInfo& PaintFont() { return m_paintFont; }
    Cy_Colorref& PaintTextColor() { return m_textColor; }
    Cy_Colorref& PaintSelectTextColor() { return m_selectTextColor; }
    Cy_Colorref& PaintSelectBackColor() { return m_selectBackColor; }
    int GetPaintFlag() const { return m_paintFlag; }
    int GetCaretAscent() const { return m_caretAscent; }
    void SetLinePitch(int pitch) { m_linePitch = pitch; }
    void SetDrawnLines(int first, int last)
    {
        m_firstVisibleLine = first;
        m_lastVisibleLine = last;
    }
    Cy_EditOwner* GetOwner() const { return m_owner; }
    Cy_StaticFontRender* GetRender() const { return m_render.get(); }
    // A property of the owner; 0 when it is absent or unset.
    int ReadProp(Cy_EditProp which, Cy_Variant& out) const;
    // A flag property: 0 when absent, unset or undetermined.
    int ReadFlag(Cy_EditProp which) const;
    int ReadInt(Cy_EditProp which, int fallback) const;
    // The component's resolved style value of name when it is a T.
    template <class T>
    Cy_ObjectPtrT<T> ReadStyle(const char* name, int pseudo = -1) const;
    Cy_ObjectPtr ReadStyleObject(const char* name, uintptr_t typeCode, int pseudo) const;
    static int ReadAt(const std::vector<int32_t>& array, int i)
    {
        return i >= 0 && static_cast<size_t>(i) < array.size() ? array[static_cast<size_t>(i)] : 0;
    }
    // The measured width of the one character at offset (kept per font).
    int CharWidthAt(int offset, int bytes);
    // How far the caret moves over it: a TAB is the tab width.
    int AdvanceAt(int offset, int bytes);
    void AppendLine(int start, int width, bool updateWidest);
    // Loads the font into the measurer; the widths kept for another font
    // (or for a measurer that takes none from here) are forgotten.
    void ApplyMeasureFont();

private:
    friend class Cy_EditContextLayoutScan;

    // --- typed text and IME composition -----------------------------------------
    // The anchor made the smaller end of the selection.
    void OrderSelection();
    // pos inside the display text, rounded up to a character boundary.
    int SnapInDisplay(int pos) const;
    // The value text's character at pos.
    Cy_XString ValueCharAt(int pos) const;
    // The value text: removed bytes at at become text.
    void SpliceValue(int at, int removed, const Cy_XString& text);
    // The display text: removed bytes at at become text.
    void SpliceDisplay(int at, int removed, const Cy_XString& text);
    int IsPasswordShown() const;

    Cy_CompositeContext m_composite;
    Cy_UpdateModeContext m_updateMode;

    // --- fields, in their order -------------------------------------------------
    std::unique_ptr<Cy_StaticFontRender> m_render;
    uint32_t m_kind = CY_EDITKIND_NONE;
    Cy_Component* m_component = nullptr;
    Cy_EditOwner* m_owner = nullptr;
    Cy_XString m_displayText;
    Cy_XString m_valueText;
    Cy_XString m_removedText;
    _CY_TEXT_INDEX m_anchor;
    _CY_TEXT_INDEX m_end;
    _CY_TEXT_INDEX m_caret;
    int32_t m_insertMode = 1;
    int32_t m_attached = 0;
    std::vector<int32_t> m_hardLines;
    std::vector<int32_t> m_lineStarts;
    std::vector<int32_t> m_lineWidths;
    int32_t m_widestLine = 0;
    int32_t m_caretX = 0;
    int32_t m_firstVisibleLine = 0;
    int32_t m_lastVisibleLine = 0;
    Cy_Rect m_textRect;
    Cy_Rect m_caretRect;
    int32_t m_changed = 0;
    int32_t m_pointInside = 1;
    int32_t m_nullTextMode = 0;
    Cy_VGFontInfo m_paintFont;
    // The widths measured with m_widthsFont.
    Cy_CharWidthCache m_widths;
    Cy_VGFontInfo m_widthsFont;
    Cy_Colorref m_textColor{0, 0, 0, 255};
    Cy_Colorref m_selectTextColor{0, 0, 0, 255};
    Cy_Colorref m_selectBackColor{0, 0, 0, 255};
    int32_t m_paintFlag = 1;
    int32_t m_tabSize = 4;
    int32_t m_tabWidth = 0;
    int32_t m_linePitch = 0;
    int32_t m_lineHeight = 0;
    int32_t m_caretAscent = 0;
    int32_t m_caretDescent = 0;
    int32_t m_scrollBarMode = 0;
    Cy_ScrollEventInfo* m_hScroll = nullptr;  // owned, counted
    Cy_ScrollEventInfo* m_vScroll = nullptr;  // owned, counted

    // --- edit operations and undo (Cy_EditContextOps.cpp, Cy_EditContextUndo.cpp)
public:
    using Cy_DiffContext = Cy_EditDiffContext;
    using Cy_DiffContextArrayObject = Cy_EditDiffContextArray;

    // The text-change events ReplaceRange fires; the firing hook's result
    // is the handler's answer (0 cancels ontextchanged).
    static constexpr int kEventTextChange = 99044;
    static constexpr int kEventTextChanged = 99047;
    // Records AddUndoRecord keeps before it drops the oldest.
    static constexpr int kUndoLimit = 50;

    // Every operation below keeps value and display text in step (a
    // password Edit shows one "*" a byte), cuts at character boundaries of
    // the value text, records the change for undo, rebuilds the line table,
    // calls UpdateScroll (3, 1) and scrolls the caret into view.
    //
    // deleteLength bytes at the smaller of pos1 and pos2 become text, in
    // both texts, and the text-change events fire; the selection keeps its
    // offsets (cut to the text). Records nothing. 1 when something changed.
    int ReplaceRange(const Cy_XString& text, int deleteLength, int pos1, int pos2);
    // Replaces the selection by text, or inserts it at the caret; during a
    // composition it goes where the composition's paste mode says. 0.
    int InsertText(const Cy_XString& text);
    // InsertText of what the maximum length leaves of text (MaskEdit: the
    // mask takes it). 1 when the maximum, or the mask, is now full.
    int InsertTextLimited(const Cy_XString& text);
    // Sets the changed flag and removes the selection (MaskEdit: through
    // the mask). The bytes removed (MaskEdit: the larger selection end).
    int DeleteSelected();
    int DeleteSelectedText();
    // The selection removed before typed text takes its place: the ends
    // ordered first, the removed text left alone.
    int DeleteSelectionForTyping();
    // One character before (backspace non-zero) or after the caret, or the
    // selection when there is one; CR LF counts as one. The bytes removed.
    int DeleteChar(int backspace);
    // DeleteChar for the keyboard: nothing while a composition runs, the
    // mask's own deletion for a MaskEdit.
    int DeleteCharChecked(int backspace);
    // The masked edits: each records the engine as it was (a typed
    // character's caller records it first), tries the edit and applies the
    // engine's text and selection. A refused edit changes nothing.
    void InputMaskChar(const Cy_XString& text, int& filled);
    int PasteMaskText(const Cy_XString& text);
    int DeleteMaskChar(int backspace);
    int DeleteMaskSelection();
    // The word a double click at pos selects: the word and the blanks after
    // it but the last.
    void GetWordBounds(int pos, int& start, int& end) const;

    const Cy_XString& GetRemovedText() const { return m_removedText; }
    int IsChanged() const { return m_changed; }
    void ClearChanged() { m_changed = 0; }

    // The MaskEdit's engine; SetMaskEngine shows the new engine's text,
    // keeps the undo history and hands the previous engine back.
    Cy_MaskEditLogic* GetMaskEngine() const { return m_maskEngine.get(); }
    std::unique_ptr<Cy_MaskEditLogic> SetMaskEngine(std::unique_ptr<Cy_MaskEditLogic> engine);

    // The undo history. Pushes append without a limit and drop the redo
    // list; AddUndoRecord first drops the oldest record at the limit and,
    // in a TextArea with word undo, gathers typed characters into words.
    void PushUndoRecord(const Cy_XString& inserted, const Cy_XString& removed, int start, int end, int direction);
    void PushMaskUndoRecord(const Cy_MaskEditLogic* engine, int start, int end);
    void AddUndoRecord(const Cy_XString& inserted, const Cy_XString& removed, int start, int end, int direction);
    // 1 when a record was undone (redone), 0 with nothing to undo (redo).
    int Undo();
    int Redo();
    void ClearUndoList() { m_undoList.Release(); }
    void ClearRedoList() { m_redoList.Release(); }
    const Cy_DiffContextArrayObject* GetUndoList() const { return m_undoList.Get(); }
    const Cy_DiffContextArrayObject* GetRedoList() const { return m_redoList.Get(); }

private:
    // Both lists released and the word grouping closed: Reset's share.
    void ResetUndoHistory();
    void ShareUndoHistory(const Cy_EditContext& source);
    // ApplyText without losing the undo history (the masked edits and
    // their undo apply the engine's text mid-operation).
    void ApplyTextKeepHistory(const Cy_XString& text);
    // deleteLength bytes at at become text in both texts (masked in the
    // display of a password Edit); no layout.
    void SpliceTexts(int at, int deleteLength, const Cy_XString& text);
    // After a splice: the line table, then the selection collapsed at
    // caretPos with its caret x (-1: the selection's offsets kept, cut to
    // the text), then the scroll states and the caret's view.
    void RefreshAfterEdit(int caretPos);
    // pos on a character boundary of the value text (rounded up), inside it.
    int SnapToCharBoundary(int pos) const;
    // The start of the character before pos.
    int CharStartBefore(int pos) const;
    int RemoveSelection(bool forTyping);
    // InsertText while a composition runs: the paste goes before or after
    // the composition string, which it keeps or first commits.
    int InsertAroundComposition(const Cy_XString& text);
    void FireTextChangeEvents(const Cy_XString& before);
    // The selection an undo or redo step leaves, told to the component.
    void SelectAfterHistoryStep(int anchor, int end);
    int IsWordUndo() const;
    // The mask engine's selection in display bytes, and back.
    void SelectMaskRange();
    void TakeMaskSelection();
    void PushMaskRecord(std::unique_ptr<Cy_MaskEditLogic> before, int start, int end);

    std::unique_ptr<Cy_MaskEditLogic> m_maskEngine;
    Cy_ObjectPtrT<Cy_DiffContextArrayObject> m_undoList;
    Cy_ObjectPtrT<Cy_DiffContextArrayObject> m_redoList;
    // Word grouping: the open group's class (-1 none, 0 word characters,
    // 1 blanks), the class of the latest typed text, the group's start.
    int32_t m_undoGroupClass = -1;
    int32_t m_undoPendingClass = -1;
    int32_t m_undoGroupStart = 0;
    // The texts the two text-change infos publish.
    Cy_CharObject m_changeRecord;
};

template <class T>
Cy_ObjectPtrT<T> Cy_EditContext::ReadStyle(const char* name, int pseudo) const
{
    const Cy_ObjectPtr found = ReadStyleObject(name, T::_TypeCode(), pseudo);
    return Cy_ObjectPtrT<T>(static_cast<T*>(found.Get()));
}
