// The row classes the property grid makes by edit type. Each is a row of
// the grid's row base with the kit's buttons its editor needs (a drop-down
// for choices, "..." for a dialog); what a row parses, draws and opens of
// its own lives with the row class. The grid tells them apart with
// IsKindOf.
#pragma once

#include "lumdesignkit/propgrid/CTiPropGridItem.h"

#include "lummfc/controls/CComboBox.h"
#include "lummfc/controls/CEdit.h"
#include "lummfc/controls/CSliderCtrl.h"
#include "lummfc/controls/CSpinButtonCtrl.h"
#include "lummfc/gdi/CImageList.h"
#include "lumuikit/controls/CXTPCheckListBox.h"
#include "lumuikit/misc/CXTPFontEnum.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceList.h"

#include <memory>
#include <vector>

#include "lummfc/gdi/GdiTypes.h"

// A row whose value is chosen from a drop-down list of named entries, each
// carrying its integer; the integer can be bound to a caller's variable.
class CTiPropGridItemEnum : public CTiPropGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemEnum)
public:
    // A plain list row (the choices rows of the grid).
    explicit CTiPropGridItemEnum(const CString& strCaption, LPCWSTR lpszValue = nullptr);
    // An enumeration row: only entries accepted, the value's text the default.
    CTiPropGridItemEnum(const CString& strCaption, int nValue, int* pBindEnum);
    CTiPropGridItemEnum(UINT nID, int nValue, int* pBindEnum);

    // The entry of the text (without regard to case) becomes current; a text
    // that is no entry stores empty (only entries accepted) or itself.
    void SetValue(const CString& strValue) override;
    void ResetValue() override;
    // An entry's text sets the row once; any other is reset first.
    void ResetToValue(const CString& strValue) override;
    void OnBeforeInsert() override;
    // Entries that arrive after the value show the value's entry.
    void OnConstraintsChanged() override;
    virtual void SetEnum(int nValue);
    void SetEnum(const CXTPPropertyGridItemConstraint* pEntry);
    virtual int GetEnum() const { return m_nValue; }
    virtual void BindToEnum(int* pBindEnum);

protected:
    // The integer of no entry, the value left as it is.
    void ForgetEnum() { m_nValue = -1; }

private:
    void InitEnum(int nValue, int* pBindEnum);
    int m_nValue = -1;
    int* m_pBindEnum = nullptr;
};

// A two-state row: a choice between a true and a false text, or a check box.
class CTiPropGridItemBool : public CTiPropGridItemEnum {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemBool)
public:
    explicit CTiPropGridItemBool(const CString& strCaption, int bValue = 0, int* pBindBool = nullptr);
    CTiPropGridItemBool(UINT nID, int bValue, int* pBindBool);

    void SetValue(const CString& strValue) override;
    void ResetToValue(const CString& strValue) override;
    const CString& GetViewValue() const override;
    BOOL OnDrawItemValue(CDC& dc, CRect rcValue) override;
    BOOL OnLButtonDblClk(UINT nFlags, CPoint point) override;
    BOOL OnLButtonDown(UINT nFlags, CPoint point) override;
    BOOL OnKeyDown(UINT nChar) override;
    void OnBeforeInsert() override;
    void OnConstraintsChanged() override {}
    // 1 true, 0 false, -1 none; any number but 0 shows the true text.
    virtual void SetBool(int bValue);
    virtual int GetBool() const { return m_bValue; }
    virtual void BindToBool(int* pBindBool);

    void SetCheckBoxStyle(int bCheckBox);
    int IsCheckBoxStyle() const { return m_bCheckBox; }
    // Replaces the true, then the false text; 1 only when both are replaced.
    int SetTrueFalseText(const CString& strTrueText, const CString& strFalseText);
    CString GetTrueText() const { return m_strTrueText; }
    CString GetFalseText() const { return m_strFalseText; }
    // Whether the point lies in the check box (the value's leftmost 15 px).
    BOOL PtInCheckBoxRect(CPoint point);

private:
    void InitBool(int bValue, int* pBindBool);
    int SetText(CString& strStored, const CString& strNew);

    int m_bValue = -1;
    int* m_pBindBool = nullptr;
    CString m_strTrueText = u"true";
    CString m_strFalseText = u"false";
    int m_bCheckBox = 0;
};

// The row of one event: the name of the script function that handles it,
// typed or picked from the form script's function names.
class CTiPropGridItemEvent : public CTiPropGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemEvent)
public:
    explicit CTiPropGridItemEvent(const CString& strCaption, LPCWSTR lpszValue = nullptr,
                                  CString* pBindString = nullptr);
    explicit CTiPropGridItemEvent(UINT nID, LPCWSTR lpszValue = nullptr, CString* pBindString = nullptr);
    ~CTiPropGridItemEvent() override;

    // The entry becomes the value (no notification); its index, or -1 and
    // nothing changed for an index outside the list.
    int SetCurSel(int nIndex);
    int SetCurSel(LPCWSTR lpszText, BOOL bExact);
    // The first entry that starts with the text (with bNoCase without
    // regard to case); -1 for an empty text or no match.
    int FindString(LPCWSTR lpszText, BOOL bNoCase) const;
    int FindStringExact(LPCWSTR lpszText, BOOL bExact) const;
};

class CTiPropGridInplaceCheckCombo;

// Several names of an enumeration in one value, checked in a list that
// drops from the row; each check rewrites the value, closing commits it.
class CTiPropGridItemMultiEnum : public CTiPropGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemMultiEnum)
public:
    explicit CTiPropGridItemMultiEnum(const CString& strCaption, LPCWSTR lpszValue = nullptr,
                                      CString* pBindString = nullptr);
    CTiPropGridItemMultiEnum(UINT nID, LPCWSTR lpszValue, CString* pBindString);
    void SetMultiEnum(const CString& strValue) { CTiPropGridItem::SetValue(strValue); }
    void OnInplaceButtonDown(CXTPPropertyGridInplaceButton* pButton) override;

protected:
    // The list the drop-down button opens (it deletes itself).
    virtual CTiPropGridInplaceCheckCombo* NewCheckList();

private:
    void InitMulti();
};

// A list of font faces, checked among the installed ones.
class CTiPropGridItemMultiFontFace : public CTiPropGridItemMultiEnum {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemMultiFontFace)
public:
    using CTiPropGridItemMultiEnum::CTiPropGridItemMultiEnum;

protected:
    CTiPropGridInplaceCheckCombo* NewCheckList() override;
};

// The check list under a multi-choice row: the row's entries checked as
// its value names them. Every change of a check writes the combined text
// into the row at once; Enter, F4, a click elsewhere or the focus leaving
// commit it, Escape cancels. It deletes itself when its window goes.
class CTiPropGridInplaceCheckCombo : public CXTPCheckListBox {
    LUM_DECLARE_DYNAMIC(CTiPropGridInplaceCheckCombo)
public:
    CTiPropGridInplaceCheckCombo() = default;
    ~CTiPropGridInplaceCheckCombo() override;
    // Fills the list and shows it under the row (view coordinates).
    virtual BOOL Create(CTiPropGridItem* pItem, CRect rcItem);
    // Only the list of a row is made.
    BOOL Create(DWORD, const RECT&, CWnd*, UINT) override { return FALSE; }
    virtual void Apply();
    virtual void Cancel();
    CTiPropGridItem* GetRow() const { return m_pItem; }
    const CString& GetCombinedText() const { return m_strCombined; }
    // Checks or unchecks an entry as a click on its mark does.
    void ToggleEntry(int nIndex);
    // The screen rectangle of a list under the row (view coordinates).
    static CRect PopupRect(CXTPPropertyGridView* pView, CTiPropGridItem* pItem, CRect rcItem, int nItemHeight,
                           int nEntries, int nMinWidth);

protected:
    // The entries with their checks; the item height.
    virtual void FillEntries();
    virtual int EntryHeight();
    // The combined text after the entry's check changed.
    virtual void OnCheckChanged(int nIndex);
    virtual DWORD ListStyle() const { return 0; }
    virtual int MinimumWidth() const { return 0; }
    // Whether a click off the mark still checks the entry under it.
    virtual bool ClickAnywhereChecks() const { return true; }
    // Writes the combined text into the row (no commit).
    void Rebuild();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    CTiPropGridItem* m_pItem = nullptr;
    CString m_strCombined;
    int m_bApplied = 0;

private:
    void ReturnFocus();
    // Apply or Cancel, then the window goes (this object with it).
    void End(bool bApply);
};

// The check list of installed font faces, each sample drawn in its face.
class CTiPropGridInplaceCheckFontCombo : public CTiPropGridInplaceCheckCombo {
    LUM_DECLARE_DYNAMIC(CTiPropGridInplaceCheckFontCombo)
public:
    CTiPropGridInplaceCheckFontCombo() = default;
    ~CTiPropGridInplaceCheckFontCombo() override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // The selected entry's face; false when none is selected.
    virtual BOOL GetSelFont(CString& strFaceName);
    virtual BOOL GetSelFont(CXTPLogFont& logFont);
    // Selects the face (any case); false when it is not listed.
    virtual BOOL SetSelFont(const CString& strFaceName);
    virtual BOOL SetSelFont(const CXTPLogFont& logFont);
    // Bit 1 the face name in the list's font, bit 2 a sample in the face.
    void SetListStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }

protected:
    void FillEntries() override;
    int EntryHeight() override;
    void OnCheckChanged(int nIndex) override;
    DWORD ListStyle() const override { return LBS_SORT; }
    int MinimumWidth() const override { return 285; }
    bool ClickAnywhereChecks() const override { return false; }

private:
    // The face-type markers (bitmap 9301, 16 x 16 on magenta): image 1
    // marks a TrueType face.
    CImageList m_ilFaceTypes;
    DWORD m_dwStyle = 3;
};

// An image: the row shows and edits the bare reference, picked from the
// project's images or chosen in the file dialog ("..."), and hands it over
// in the URL form the engine reads (bare for edit type 112).
class CTiPropGridItemImage : public CTiPropGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemImage)
public:
    explicit CTiPropGridItemImage(const CString& strCaption, LPCWSTR lpszValue = nullptr);
    void SetValue(const CString& strValue) override;
    void SetDefaultValue(const CString& strDefault) override;
    CString GetValue() const override;
    void OnInplaceButtonDown(CXTPPropertyGridInplaceButton* pButton) override;

private:
    // The chosen file as the row stores it; false when cancelled.
    bool ChooseFile(CString& strReference);
};

class CTiPropGridItemNumber;

// A colour: a swatch before the text, a list of named colours with their
// swatches and "Custom ..." (the colour dialog), typed "#" texts, numbers
// and names, and an optional first child for the opacity.
class CTiPropGridItemColor : public CTiPropGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemColor)
public:
    explicit CTiPropGridItemColor(const CString& strCaption, LPCWSTR lpszValue = nullptr,
                                  CString* pBindString = nullptr);
    explicit CTiPropGridItemColor(UINT nID, LPCWSTR lpszValue = nullptr, CString* pBindString = nullptr);
    ~CTiPropGridItemColor() override;

    void SetValue(const CString& strValue) override;
    // An empty value also sets the opacity row: reset first.
    void ResetToValue(const CString& strValue) override
    {
        ResetValue();
        SetValue(strValue);
    }
    void OnValueChanged(CString strValue) override;
    BOOL OnDrawItemValue(CDC& dc, CRect rcValue) override;
    void OnDrawItemConstraint(CDC* pDC, CXTPPropertyGridItemConstraint* pConstraint, CRect rc,
                              BOOL bSelected) override;
    BOOL OnRequestEdit() override;
    BOOL OnAfterEdit(CString& strValue) override;
    void OnSelect() override;

    // The colour of a "#" text or a list entry's name (null: the value);
    // kTiNoColor when it cannot be read.
    uint32_t GetColorValue(const CString* pText = nullptr) const;
    uint32_t GetCurrentColor() const { return GetColorValue(); }
    // kTiNoColor empties the value; any other colour is written "#rrggbbaa".
    int SetCurrentColor(uint32_t colour);
    int GetColorIdx(uint32_t colour) const;
    int GetColorIdx(const CString& strText) const;
    // The entry of the name, or of a "#" text's colour, becomes current.
    int SetColorIdx(const CString& strText);
    void SetDefaultColor(uint32_t colour, int bFirstEntry);
    void SetGradationItem(int bGradation);
    void CheckDefault();
    // The named colours, "Custom ..." last, "@gradation" second where a
    // background (or a bar colour) can take one.
    void AddHtmlColorTable();
    int IsShowsDefault() const { return m_bShowsDefault; }

private:
    void InitColor();
    CTiPropGridItemNumber* OpacityRow() const;
    // The swatch's fill and whether its frame is grey.
    void DrawSwatch(CDC& dc, CRect rc, uint32_t colour, bool grey) const;

    int m_bGradationItem = 0;
    int m_bShowsDefault = 0;
    int m_bEntryChosen = 0;
    CString m_strEditStart;
    uint32_t m_clrDefault = 0xFFFFFFFFu;
};

// A row whose value is edited in a dialog ("...").
class CTiPropGridItemDialog : public CTiPropGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemDialog)
public:
    explicit CTiPropGridItemDialog(const CString& strCaption, LPCWSTR lpszValue = nullptr);
};

// A folder chosen in the folder browser, which starts at the row's value
// (or the working folder); the process's working folder is never changed.
class CTiPropGridItemFolder : public CTiPropGridItemDialog {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemFolder)
public:
    using CTiPropGridItemDialog::CTiPropGridItemDialog;
    // Every button opens the browser.
    void OnInplaceButtonDown(CXTPPropertyGridInplaceButton* pButton) override;

protected:
    // A chosen path as the row stores it: the service prefix and "::" and
    // the file name for a file in a service folder, else relative to the
    // user's documents (database files) or the grid's base folder.
    CString ConvertChosenPath(const CString& strPath) const;
};

// A file chosen in the open-file dialog.
class CTiPropGridItemFileBox : public CTiPropGridItemFolder {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemFileBox)
public:
    using CTiPropGridItemFolder::CTiPropGridItemFolder;
    // Every button opens the dialog.
    void OnInplaceButtonDown(CXTPPropertyGridInplaceButton* pButton) override;
    // A null text stores an empty one; an empty filter opens the dialog
    // without filters.
    void SetFilter(LPCWSTR lpszDefExt, LPCWSTR lpszFilter);
    const CString& GetFilter() const { return m_strFilter; }

private:
    // Description and pattern pairs split by "|".
    CString m_strFilter = u"All Files (*.*)|*.*|";
    CString m_strDefExt;
};

// A text edited in a multi-line popup below (or, near the bottom of the
// work area, above) the row.
class CTiPropGridItemMultilineString : public CTiPropGridItemDialog {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemMultilineString)
public:
    explicit CTiPropGridItemMultilineString(const CString& strCaption, LPCWSTR lpszValue = nullptr);
    void OnInplaceButtonDown(CXTPPropertyGridInplaceButton* pButton) override;
};

// The popup editor of a multi-line row: Enter (or F4, Alt+Up/Down)
// commits, Ctrl+Enter breaks the line, Escape or a click elsewhere
// cancels. It deletes itself when its window goes.
class CTiPropGridInplaceMultilineEdit : public CEdit {
    LUM_DECLARE_DYNAMIC(CTiPropGridInplaceMultilineEdit)
public:
    CTiPropGridInplaceMultilineEdit() = default;
    ~CTiPropGridInplaceMultilineEdit() override;
    virtual BOOL Create(CTiPropGridItem* pItem, CRect rcItem);
    // Only the popup of a row is made.
    BOOL Create(DWORD, const RECT&, CWnd*, UINT) override { return FALSE; }
    virtual void Apply();
    virtual void Cancel();
    // The screen rectangle of the popup of a row (view coordinates) whose
    // lines are nLineHeight high.
    static CRect PopupRect(CXTPPropertyGridView* pView, CTiPropGridItem* pItem, CRect rcItem, int nLineHeight);

protected:
    void PostNcDestroy() override;
    void OnKillFocus(CWnd* pNewWnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    void OnCancelMode();
    LUM_DECLARE_MESSAGE_MAP()

private:
    void ReturnFocus();
    // Apply or Cancel, then the window goes (this object with it).
    void End(bool bApply);
    CTiPropGridItem* m_pItem = nullptr;
};

// A hot key ("CTRL+SHIFT+A"), typed (kept in the engine's spelling) or
// put together in a panel of modifier checks and keys under the row.
class CTiPropGridItemHotKey : public CTiPropGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemHotKey)
public:
    explicit CTiPropGridItemHotKey(const CString& strCaption, LPCWSTR lpszValue = nullptr,
                                   CString* pBindString = nullptr);
    CTiPropGridItemHotKey(UINT nID, LPCWSTR lpszValue, CString* pBindString);
    // Stores the text unchanged.
    void SetHotKey(const CString& strValue) { CTiPropGridItem::SetValue(strValue); }
    // Stores the text in the engine's spelling; a text whose key is not
    // known stores the empty value.
    void SetValue(const CString& strValue) override;
    // Commits the value as it stands.
    void SetValue();
    void OnInplaceButtonDown(CXTPPropertyGridInplaceButton* pButton) override;

private:
    void InitHotKey();
};

class CTiPropGridInplacePanelHK;

// The modifier checks of the hot-key panel: a click writes the panel's
// value; Escape, F4 and Enter give the focus back to the panel.
class CTiPropGridInplaceCheckComboHK : public CTiPropGridInplaceCheckCombo {
    LUM_DECLARE_DYNAMIC(CTiPropGridInplaceCheckComboHK)
public:
    CTiPropGridInplaceCheckComboHK() = default;
    ~CTiPropGridInplaceCheckComboHK() override;
    using CTiPropGridInplaceCheckCombo::Create;
    virtual BOOL Create(const CRect& rc, CTiPropGridInplacePanelHK* pPanel);
    // The checked modifiers become the panel's modifier text.
    void SetValue();

protected:
    void OnCheckChanged(int nIndex) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CTiPropGridInplacePanelHK* m_pPanel = nullptr;
};

// The key list of the hot-key panel: choosing a key writes the panel's
// value, a double click closes the panel. It deletes itself when its
// window goes.
class CInplaceListBoxHK : public CListBox {
    LUM_DECLARE_DYNAMIC(CInplaceListBoxHK)
public:
    CInplaceListBoxHK() = default;
    ~CInplaceListBoxHK() override;
    using CListBox::Create;
    virtual BOOL Create(const CRect& rc, CTiPropGridInplacePanelHK* pPanel);
    // The selected key (the first when none) becomes the panel's key text.
    void SetValue();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

private:
    CTiPropGridInplacePanelHK* m_pPanel = nullptr;
};

// The panel of a hot-key row (or of a combo box of the shortcut-key
// dialog): modifier checks on the left, keys on the right. Every choice
// rewrites the value at once; a click elsewhere or a double-clicked key
// closes the panel, which commits a row's value. A row's panel deletes
// itself; a combo box's host deletes its panel once it has closed.
class CTiPropGridInplacePanelHK : public CWnd {
    LUM_DECLARE_DYNAMIC(CTiPropGridInplacePanelHK)
public:
    static constexpr int kRowPanelHeight = 66;
    static constexpr int kComboPanelHeight = 84;

    CTiPropGridInplacePanelHK() = default;
    ~CTiPropGridInplacePanelHK() override;
    using CWnd::Create;
    virtual BOOL Create(CTiPropGridItemHotKey* pItem, CRect rcItem);
    virtual BOOL Create(CComboBox* pCombo);
    // Writes the composed hot key into the row (uncommitted) or the combo.
    void SetValue();
    void destroy();

    void setStrAccelerator(const CString& strText) { m_strAccelerator = strText; }
    void setStrKey(const CString& strText) { m_strKey = strText; }
    const CString& getStrAccelerator() const { return m_strAccelerator; }
    const CString& getStrKey() const { return m_strKey; }
    CWnd* getParent() const { return m_pParent; }
    CTiPropGridItemHotKey* GetRow() const { return m_pItem; }
    int IsClosed() const { return m_bClosed; }
    CTiPropGridInplaceCheckComboHK* GetModifierList() const { return m_pModifiers; }
    CInplaceListBoxHK* GetKeyList() const { return m_pKeys; }

protected:
    void OnKillFocus(CWnd* pNewWnd);
    void OnCancelMode();
    void OnPaint();
    void PostNcDestroy() override;
    LUM_DECLARE_MESSAGE_MAP()

private:
    BOOL CreatePanel(CRect rcScreen, CWnd* pOwner, const CString& strStart);

    CTiPropGridItemHotKey* m_pItem = nullptr;
    CComboBox* m_pCombo = nullptr;
    CTiPropGridInplaceCheckComboHK* m_pModifiers = nullptr;
    CInplaceListBoxHK* m_pKeys = nullptr;
    CString m_strAccelerator;
    CString m_strKey;
    CWnd* m_pParent = nullptr;
    int m_bClosed = 0;
    int m_bClosing = 0;
};

// A font as its font text ("bold 12 Arial"), typed or chosen in the font
// dialog ("..."), with the logical font kept in step with the text.
class CTiPropGridItemFont : public CTiPropGridItemDialog {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemFont)
public:
    CTiPropGridItemFont(const CString& strCaption, const LOGFONTW& font);
    // With the default font: its text is the default value, and a value
    // equal to it shows empty.
    CTiPropGridItemFont(const CString& strCaption, const LOGFONTW& font, const LOGFONTW& defaultFont);

    void SetValue(const CString& strValue) override;
    // A text read into the font may keep fields of the earlier one: reset
    // first.
    void ResetToValue(const CString& strValue) override
    {
        ResetValue();
        SetValue(strValue);
    }
    BOOL OnRequestEdit() override;
    BOOL OnAfterEdit(CString& strValue) override;
    void OnInplaceButtonDown(CXTPPropertyGridInplaceButton* pButton) override;

    // Copies the font; the value becomes its text (no notification).
    virtual void SetFont(const LOGFONTW& font);
    // The font, or a cleared one named "Default" for an empty value.
    virtual void GetFont(LOGFONTW* pFont) const;
    const LOGFONTW& GetFont() const { return *m_pFont; }
    void GetDefaultFont(LOGFONTW* pFont);
    virtual void SetColor(COLORREF colour);
    virtual COLORREF GetColor() const { return m_clrSwatch; }
    virtual CString LogFontToString(const LOGFONTW& font) const;
    CString GetFontString() const { return m_strFontText.IsEmpty() ? GetValue() : m_strFontText; }
    bool IsDefaultFont(const CString& strText) const;
    // Sets the flag without composing the text again.
    void SetAntiAlias(int bAntiAlias) { m_bAntiAlias = bAntiAlias; }
    int GetAntiAlias() const { return m_bAntiAlias; }
    // The screen's pixels per inch, as font sizes are scaled.
    static int ScreenPixelsPerInch();

private:
    // Decodes the text into the font (false: not decodable, font kept).
    bool Decode(const CString& strText, LOGFONTW& font);
    void OnFontButton();

    std::unique_ptr<LOGFONTW> m_pFont;
    CString m_strFontText;
    COLORREF m_clrSwatch = 0xFFFFFFFFu;
    int m_bAntiAlias = 0;
};

// The contents parameters: "_p" (persist data) and "..." (contents editor).
class CTiPropGridItemContentsParam : public CTiPropGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemContentsParam)
public:
    explicit CTiPropGridItemContentsParam(const CString& strCaption, LPCWSTR lpszValue = nullptr);
    // Adds the two buttons (the row must have its button list).
    void AddButtons();
};

// A whole number, typed (expression and bind values kept as text), kept
// equal to a caller's variable when bound.
class CTiPropGridItemNumber : public CTiPropGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemNumber)
public:
    explicit CTiPropGridItemNumber(const CString& strCaption, int nValue = 0, int* pBindNumber = nullptr);
    void SetValue(const CString& strValue) override;
    void OnBeforeInsert() override;
    virtual void SetNumber(int nValue);
    virtual int GetNumber() const { return m_nValue; }
    virtual void BindToNumber(int* pBindNumber);

private:
    int m_nValue = 0;
    int* m_pBindNumber = nullptr;
};

// A real number, written with the row's format or the user's decimal
// symbol, kept equal to a caller's variable when bound.
class CTiPropGridItemDouble : public CTiPropGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemDouble)
public:
    // An empty or null format writes with the user's decimal symbol.
    explicit CTiPropGridItemDouble(const CString& strCaption, double dValue = 0, LPCWSTR lpszFormat = nullptr,
                                   double* pBindDouble = nullptr);
    void SetValue(const CString& strValue) override;
    void OnBeforeInsert() override;
    virtual void SetDouble(double dValue);
    virtual double GetDouble() const { return m_dValue; }
    virtual void BindToDouble(double* pBindDouble);
    // Stores the flag and writes the value text again from the number,
    // without telling the owner.
    void UseSystemDecimalSymbol(int bUse);
    CString DoubleToString(double dValue) const;
    double StringToDouble(const CString& strValue) const;

private:
    double m_dValue = 0;
    double* m_pBindDouble = nullptr;
    CString m_strFormat;
    int m_bSystemDecimal = 0;
};

// The small unit box at the right end of a value: where it was last drawn
// (for clicks) and how wide it is once drawn.
class CTiPropGridItemUnitLayout {
public:
    // A light box (the plain unit rows) and a dark one with a drop-down
    // mark (units to choose from); any other style fills nothing.
    enum : int { kLightBox = 0, kDarkBox = 1 };
    static constexpr int kBoxWidth = 23;

    CTiPropGridItemUnitLayout() = default;
    CTiPropGridItemUnitLayout(const CTiPropGridItemUnitLayout&) = default;
    CTiPropGridItemUnitLayout& operator=(const CTiPropGridItemUnitLayout&) = default;
    virtual ~CTiPropGridItemUnitLayout() = default;

    // Draws the unit in a box at the rectangle's right end; false (nothing
    // drawn) for an empty unit or a rectangle narrower than the box.
    virtual BOOL OnDrawUnit(CDC& dc, CRect rc, const CString& strUnit);
    virtual int GetUnitWidth() const { return m_nUnitWidth; }
    void SetUnitBoxStyle(int nStyle) { m_nBoxStyle = nStyle; }
    int GetUnitBoxStyle() const { return m_nBoxStyle; }
    BOOL HitTest(CPoint point) const { return m_rcBox.PtInRect(point); }
    const CRect& GetBoxRect() const { return m_rcBox; }

private:
    int m_nUnitWidth = 0;
    int m_nBoxStyle = kLightBox;
    CRect m_rcBox;
};

// A number with its unit: a whole number (edit type 0) accepted only
// within the range, or a real number (3) written with the row's real
// format; expression and bind values are kept as text.
class CTiPropGridItemUnit : public CTiPropGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemUnit)
public:
    CTiPropGridItemUnit(const CString& strCaption, int nEditType, LPCWSTR lpszValue = nullptr,
                        CString* pBindString = nullptr);
    CTiPropGridItemUnit(UINT nID, int nEditType, LPCWSTR lpszValue = nullptr, CString* pBindString = nullptr);

    void SetValue(const CString& strValue) override;
    // A text that is no number keeps the earlier value (and a number
    // without a unit the earlier unit): reset first.
    void ResetToValue(const CString& strValue) override
    {
        ResetValue();
        SetValue(strValue);
    }
    void SetDefaultValue(const CString& strDefault) override;
    BOOL OnDrawItemValue(CDC& dc, CRect rcValue) override;
    void OnSelect() override;

    // The unit shown in the box (blanks trimmed; empty: no box).
    virtual void SetUnit(const CString& strUnit);
    // No range (both -1) accepts no whole number.
    virtual void SetRange(float fMin, float fMax);
    virtual CString GetUnit() const { return m_strUnit; }
    float GetMin() const { return m_fMin; }
    float GetMax() const { return m_fMax; }
    bool InRange(double dValue) const { return m_fMax > m_fMin && dValue >= m_fMin && dValue <= m_fMax; }
    CTiPropGridItemUnitLayout& GetUnitLayout() { return m_layout; }

protected:
    // The text a typed number is stored as, or false when it is refused.
    bool NumberText(const CString& strValue, bool bDefault, CString& strStored) const;

private:
    CString m_strUnit;
    float m_fMin = -1.0f;
    float m_fMax = -1.0f;
    CTiPropGridItemUnitLayout m_layout;
};

// Several numbers in one text, split by the splitter and sharing one unit
// (edit type 41 whole numbers, 42 real ones): each part in its own column
// with its unit box, the column clicked edited on its own.
class CTiPropGridItemUnits : public CTiPropGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemUnits)
public:
    CTiPropGridItemUnits(const CString& strCaption, int nEditType, LPCWSTR lpszValue = nullptr,
                         CString* pBindString = nullptr);
    CTiPropGridItemUnits(UINT nID, int nEditType, LPCWSTR lpszValue = nullptr, CString* pBindString = nullptr);
    ~CTiPropGridItemUnits() override;

    void SetValue(const CString& strValue) override;
    // The parts' marks follow the part being edited: reset first.
    void ResetToValue(const CString& strValue) override
    {
        ResetValue();
        SetValue(strValue);
    }
    BOOL OnDrawItemValue(CDC& dc, CRect rcValue) override;
    BOOL OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnSelect() override;
    BOOL OnAfterEdit(CString& strValue) override;

    virtual void Initialize();
    virtual void Finalize();
    virtual void SetUnit(const CString& strUnit);
    virtual void SetSpliter(const CString& strSplitter) { m_strSplitter = strSplitter; }
    virtual void SetRange(float fMin, float fMax);
    CString GetUnit() const { return m_strUnit; }
    void FreeValues() { m_parts.clear(); }
    void FreeUnits() { m_layouts.clear(); }
    void FreeNullFlag() { m_nullFlags.clear(); }
    BOOL IsNullString() const;
    void ClearValues(BOOL bMarkNull);
    int GetPartCount() const { return m_nCount; }
    int GetSelectedPart() const { return m_nSelected; }
    CString GetPart(int nIndex) const;

private:
    // The column of each part in the value rectangle (the first takes the
    // remainder of the division).
    CRect PartRect(CRect rcValue, int nIndex) const;
    bool IsSplit() const;
    bool AllNull() const;

    int m_nCount = 2;
    int m_nSelected = -1;
    CPoint m_ptClick;
    CString m_strUnit;
    CString m_strSplitter = u" ";
    float m_fMin = -1.0f;
    float m_fMax = -1.0f;
    std::vector<CString> m_parts;
    std::vector<CTiPropGridItemUnitLayout> m_layouts;
    std::vector<int> m_nullFlags;
    int m_bInitialized = 0;
};

// A number whose unit the user chooses in a short list under the dark
// unit box; a new unit converts the value through the component's
// position (the row's item data) or, while the grid shows initial values,
// is left to the caller (the convert flag).
class CTiPropGridItemEnumUnit : public CTiPropGridItemUnit {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemEnumUnit)
public:
    struct _TiEnumUnitItem {
        CString name;
        float fMin;
        float fMax;
    };

    CTiPropGridItemEnumUnit(const CString& strCaption, int nEditType, LPCWSTR lpszValue = nullptr,
                            CString* pBindString = nullptr);
    CTiPropGridItemEnumUnit(UINT nID, int nEditType, LPCWSTR lpszValue = nullptr, CString* pBindString = nullptr);
    ~CTiPropGridItemEnumUnit() override;

    void SetValue(const CString& strValue) override;
    // The number, then the unit's name for any unit but the first.
    CString GetValue() const override;
    BOOL OnLButtonDown(UINT nFlags, CPoint point) override;
    CXTPPropertyGridInplaceList& GetInplaceList() override;
    // The edit type follows the unit.
    void SetEditType(int) override {}
    // Selects the unit of the name (any case).
    void SetUnit(const CString& strName) override;
    // The value in the named unit with the unit after it, or empty.
    virtual CString GetConvertValue(const CString& strUnit, int nSwitch);

    int AppendUnit(const CString& strName, float fMin, float fMax);
    int FindUnit(const CString& strName) const;
    int SetIndex(int nIndex);
    int GetIndex() const { return m_nSelected; }
    int GetUnitCount() const { return static_cast<int>(m_units.size()); }
    const CString& GetUnitName(int nIndex) const { return m_units[static_cast<size_t>(nIndex)]->name; }
    CString GetConvertUnit() const { return m_strConvertUnit; }
    int GetToConvert() const { return m_bToConvert; }
    void ResetToConvert() { m_bToConvert = 0; }

private:
    void InitEnumUnit();
    std::vector<std::unique_ptr<_TiEnumUnitItem>> m_units;
    int m_nSelected = -1;
    int m_bToConvert = 0;
    CString m_strConvertUnit;
};

// The list of units an enumerated-unit row drops from its unit box; one
// serves every such row.
class CTiPropGridItemEnumUnitList : public CXTPPropertyGridInplaceList {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemEnumUnitList)
public:
    CTiPropGridItemEnumUnitList() = default;
    ~CTiPropGridItemEnumUnitList() override;
    using CXTPPropertyGridInplaceList::Create;
    virtual void Create(CTiPropGridItemEnumUnit* pItem, int nUnitWidth);
    void Apply() override;
    static CTiPropGridItemEnumUnitList& Shared();
    CTiPropGridItemEnumUnit* GetRow() const { return m_pRow; }

private:
    CTiPropGridItemEnumUnit* m_pRow = nullptr;
};

// The track bar and up-down windows of the slider and spin rows.
class CInplaceSlider : public CSliderCtrl {
public:
    CInplaceSlider();
    ~CInplaceSlider() override;
};

class CInplaceSpinButton : public CSpinButtonCtrl {
public:
    CInplaceSpinButton();
    ~CInplaceSpinButton() override;
};

// A whole number in a range with a track bar while selected. Under a
// colour row it is the colour's opacity: its number becomes the alpha.
class CTiPropGridItemSlider : public CTiPropGridItemNumber {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemSlider)
public:
    CTiPropGridItemSlider(const CString& strCaption, int nMin, int nMax);
    ~CTiPropGridItemSlider() override;
    void OnValueChanged(CString strValue) override;
    CInplaceSlider* GetSlider() const { return m_pSlider.get(); }
    int GetMin() const { return m_nMin; }
    int GetMax() const { return m_nMax; }

private:
    std::unique_ptr<CInplaceSlider> m_pSlider;
    int m_nMin;
    int m_nMax;
};

// A whole number in a range with up-down arrows while selected.
class CTiPropGridItemSpin : public CTiPropGridItemNumber {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemSpin)
public:
    CTiPropGridItemSpin(const CString& strCaption, int nMin, int nMax);
    ~CTiPropGridItemSpin() override;
    CInplaceSpinButton* GetSpin() const { return m_pSpin.get(); }
    // An arrow's step: the typed text first, then the number moved by the
    // step within the range and committed.
    void OnSpinDelta(int nDelta);

private:
    std::unique_ptr<CInplaceSpinButton> m_pSpin;
    int m_nMin;
    int m_nMax;
};

class CTiPropGridItemBind;
class Cy_Object;

// The dataset and column combo boxes of a bind row: the choice and the
// loss of focus, reflected back from the grid view, go to the row.
class CInplaceComboBox : public CComboBox {
    LUM_DECLARE_DYNAMIC(CInplaceComboBox)
public:
    CInplaceComboBox() = default;
    ~CInplaceComboBox() override;
    CTiPropGridItemBind* m_pOwner = nullptr;

protected:
    void OnSelChange();
    void OnKillFocus();
    LUM_DECLARE_MESSAGE_MAP()
};

// A row that binds the property to a dataset column: the dataset's and
// the column's names side by side, chosen while the row is selected in two
// combo boxes (typed names are kept as typed). A change reaches the owner
// as code 20; the owner writes the form's Bind element.
class CTiPropGridItemBind : public CTiPropGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemBind)
public:
    explicit CTiPropGridItemBind(const CString& strCaption, LPCWSTR lpszValue = nullptr, CString* pBindString = nullptr);
    explicit CTiPropGridItemBind(UINT nID, LPCWSTR lpszValue = nullptr, CString* pBindString = nullptr);
    ~CTiPropGridItemBind() override;

    BOOL OnDrawItemValue(CDC& dc, CRect rcValue) override;
    void OnSelect() override;
    void OnDeselect() override;
    // Delete unbinds; every key counts as handled.
    BOOL OnKeyDown(UINT nChar) override;
    // A bind row keeps edit type 1.
    void SetEditType(int) override {}
    using CTiPropGridItem::OnValidateEdit;
    // A combo lost the focus: its text, when changed, becomes the name.
    virtual void OnValidateEdit(CInplaceComboBox* pCombo);
    void OnCboSelchanged(CInplaceComboBox* pCombo);

    void SetBindValue(const CString& strDataset, const CString& strColumn, BOOL bNotify);
    void ResetBindValue();
    const CString& GetDatasetName() const { return m_strDataset; }
    const CString& GetColumnName() const { return m_strColumn; }
    // The object of the dataset choice named like the bound dataset.
    Cy_Object* GetDatasetObj() const;
    // A dataset choice (a name already there is ignored).
    void AddDataset(const CString& strName, Cy_Object* pObject);
    int GetDatasetCount() const { return static_cast<int>(m_datasets.size()); }
    const CString& GetDatasetAt(int nIndex) const { return m_datasets[static_cast<size_t>(nIndex)].name; }
    void AddColumn(const CString& strColumn);
    // 1 when the edit window belongs to one of the combos (its text then
    // selected whole).
    int SetBindEditSel(CWnd* pEdit);
    CRect GetDatasetRect();
    CRect GetColumnRect();
    CInplaceComboBox& GetDatasetCombo() { return m_wndDataset; }
    CInplaceComboBox& GetColumnCombo() { return m_wndColumn; }
    void InitDatasetCombo(BOOL bFallback);
    void InitColumnCombo(BOOL bFallback);

private:
    struct DatasetChoice {
        CString name;
        Cy_Object* object;
    };
    void CreateCombo(CInplaceComboBox& combo, CRect rect);
    void NotifyBindChanged();
    std::vector<DatasetChoice> m_datasets;
    CInplaceComboBox m_wndDataset;
    CInplaceComboBox m_wndColumn;
    CString m_strDataset;
    CString m_strColumn;
};
