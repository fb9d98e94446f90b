// The design mini toolbar's line buttons: a button that draws a line-style
// sample (solid, two-tone, dotted, dashed) and one that draws a bar of a
// line width beside its "%d px" text. The value each carries is saved with
// a customised layout as "Style" or "Width", so a restored button draws
// what it drew before; a button the kit re-creates by its runtime class
// starts at 0 until its properties are read.
#pragma once

#include "lumuikit/commandbars/CXTPControlButton.h"

class CQDToolBarLineStyleButton : public CXTPControlButton {
    LUM_DECLARE_DYNCREATE(CQDToolBarLineStyleButton)
public:
    // The style values are the style entries' command ids.
    static constexpr int kSolid = 25127;
    static constexpr int kTwoTone = 25128;
    static constexpr int kDotted = 25129;
    static constexpr int kDashed = 25130;

    explicit CQDToolBarLineStyleButton(int style = 0) : m_nStyle(style) {}

    int GetStyleValue() const { return m_nStyle; }
    void SetStyleValue(int style) { m_nStyle = style; }

    CSize GetSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;
    void DoPropExchange(CXTPPropExchange* pPX) override;

private:
    int m_nStyle;
};

class CQDToolBarLineWidthButton : public CXTPControlButton {
    LUM_DECLARE_DYNCREATE(CQDToolBarLineWidthButton)
public:
    explicit CQDToolBarLineWidthButton(int width = 0) : m_nWidth(width) {}

    int GetLineWidth() const { return m_nWidth; }
    void SetLineWidth(int width) { m_nWidth = width; }

    CSize GetSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;
    void DoPropExchange(CXTPPropExchange* pPX) override;

private:
    int m_nWidth;
};
