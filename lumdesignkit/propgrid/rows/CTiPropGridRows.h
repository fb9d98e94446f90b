// The row classes the property grid makes by edit type. Each is a row of
// the grid's row base with the kit's buttons its editor needs (a drop-down
// for choices, "..." for a dialog); what a row parses, draws and opens of
// its own lives with the row class. The grid tells them apart with
// IsKindOf.
#pragma once

#include "lumdesignkit/propgrid/CTiPropGridItem.h"

#include "lummfc/controls/CSliderCtrl.h"
#include "lummfc/controls/CSpinButtonCtrl.h"

#include <memory>

#include "lummfc/gdi/GdiTypes.h"

// A row whose value is chosen from a drop-down list.
class CTiPropGridItemEnum : public CTiPropGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemEnum)
public:
    explicit CTiPropGridItemEnum(const CString& strCaption, LPCWSTR lpszValue = nullptr);
};

class CTiPropGridItemBool : public CTiPropGridItemEnum {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemBool)
public:
    using CTiPropGridItemEnum::CTiPropGridItemEnum;
};

class CTiPropGridItemMultiEnum : public CTiPropGridItemEnum {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemMultiEnum)
public:
    using CTiPropGridItemEnum::CTiPropGridItemEnum;
};

class CTiPropGridItemMultiFontFace : public CTiPropGridItemMultiEnum {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemMultiFontFace)
public:
    using CTiPropGridItemMultiEnum::CTiPropGridItemMultiEnum;
};

class CTiPropGridItemImage : public CTiPropGridItemEnum {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemImage)
public:
    using CTiPropGridItemEnum::CTiPropGridItemEnum;
};

class CTiPropGridItemColor : public CTiPropGridItemEnum {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemColor)
public:
    using CTiPropGridItemEnum::CTiPropGridItemEnum;
};

// A row whose value is edited in a dialog ("...").
class CTiPropGridItemDialog : public CTiPropGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemDialog)
public:
    explicit CTiPropGridItemDialog(const CString& strCaption, LPCWSTR lpszValue = nullptr);
};

class CTiPropGridItemFolder : public CTiPropGridItemDialog {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemFolder)
public:
    using CTiPropGridItemDialog::CTiPropGridItemDialog;
    // Folder and file rows start with an empty filter.
    CString m_strFilter;
};

class CTiPropGridItemFileBox : public CTiPropGridItemFolder {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemFileBox)
public:
    using CTiPropGridItemFolder::CTiPropGridItemFolder;
};

class CTiPropGridItemMultilineString : public CTiPropGridItemDialog {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemMultilineString)
public:
    using CTiPropGridItemDialog::CTiPropGridItemDialog;
};

class CTiPropGridItemHotKey : public CTiPropGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemHotKey)
public:
    explicit CTiPropGridItemHotKey(const CString& strCaption, LPCWSTR lpszValue = nullptr);
};

class CTiPropGridItemFont : public CTiPropGridItemDialog {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemFont)
public:
    CTiPropGridItemFont(const CString& strCaption, const LOGFONTW& font);
    void SetAntiAlias(int bAntiAlias) { m_bAntiAlias = bAntiAlias; }
    int GetAntiAlias() const { return m_bAntiAlias; }
    const LOGFONTW& GetFont() const { return *m_pFont; }

private:
    std::unique_ptr<LOGFONTW> m_pFont;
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

class CTiPropGridItemNumber : public CTiPropGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemNumber)
public:
    explicit CTiPropGridItemNumber(const CString& strCaption, long nValue = 0);
    void SetValue(const CString& strValue) override;
    // The stored 32-bit number.
    long GetNumber() const { return m_nValue; }

private:
    long m_nValue = 0;
};

class CTiPropGridItemDouble : public CTiPropGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemDouble)
public:
    explicit CTiPropGridItemDouble(const CString& strCaption, double dValue = 0);
    void SetValue(const CString& strValue) override;
    double GetDouble() const { return m_dValue; }
    // Stores the flag and writes the value text again from the number,
    // without telling the owner.
    void UseSystemDecimalSymbol(int bUse);
    CString DoubleToString(double dValue) const;

private:
    double m_dValue = 0;
    int m_bSystemDecimal = 0;
};

// A value with a unit (one unit table) and a value of several units.
class CTiPropGridItemUnit : public CTiPropGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemUnit)
public:
    CTiPropGridItemUnit(const CString& strCaption, const void* pUnitTable);
    const void* GetUnitTable() const { return m_pUnitTable; }

private:
    const void* m_pUnitTable;
};

class CTiPropGridItemUnits : public CTiPropGridItemUnit {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemUnits)
public:
    CTiPropGridItemUnits(const CString& strCaption, const void* pUnitTable);
};

// A row that binds the property to a dataset column.
class CTiPropGridItemBind : public CTiPropGridItemEnum {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemBind)
public:
    explicit CTiPropGridItemBind(const CString& strCaption);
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

class CTiPropGridItemSlider : public CTiPropGridItemNumber {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemSlider)
public:
    explicit CTiPropGridItemSlider(const CString& strCaption, long nValue = 0);
    ~CTiPropGridItemSlider() override;
    CInplaceSlider* GetSlider() const { return m_pSlider.get(); }

private:
    std::unique_ptr<CInplaceSlider> m_pSlider;
};

class CTiPropGridItemSpin : public CTiPropGridItemNumber {
    LUM_DECLARE_DYNAMIC(CTiPropGridItemSpin)
public:
    explicit CTiPropGridItemSpin(const CString& strCaption, long nValue = 0);
    ~CTiPropGridItemSpin() override;
    CInplaceSpinButton* GetSpin() const { return m_pSpin.get(); }

private:
    std::unique_ptr<CInplaceSpinButton> m_pSpin;
};
