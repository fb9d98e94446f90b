// CQDTextStyleToolBar: the "TextStyle" toolbar (resource 226) of the form
// designer: the font-name and font-size combos, each dropping down a
// gallery, then the text style and alignment buttons. The two gallery
// collections (faces 25180, sizes 25181) are shared with the design mini
// toolbar, which shows the same items.
#pragma once

#include "lumuikit/commandbars/CXTPToolBar.h"

class CXTPCommandBar;
class CXTPControlComboBox;
class CXTPControlGalleryItems;

// A combo (editable, or a drop-down list) of width at index of the bar
// whose drop-down is a gallery of gallerySize over items (with their
// labels or without); the bar's control, or null.
CXTPControlComboBox* MakeGalleryCombo(CXTPCommandBar& bar, int id, int width, CXTPControlGalleryItems* items,
                                      CSize gallerySize, bool labels, int index, bool dropDownList);

class CQDTextStyleToolBar : public CXTPToolBar {
    LUM_DECLARE_DYNCREATE(CQDTextStyleToolBar)
public:
    static constexpr UINT kBarId = 226;
    static constexpr int kFontName = 25101;
    static constexpr int kFontSize = 25102;
    static constexpr int kFaceItems = 25180;
    static constexpr int kSizeItems = 25181;

    // The bar's table, in order (0 a separator); the two combos replace
    // its first two buttons.
    static const UINT kButtons[18];

    CQDTextStyleToolBar();
    ~CQDTextStyleToolBar() override;

    // The collections and the two combos made again (the frame calls it
    // as it makes its bars and when the user resets this one).
    void CreateFontControls();
    // The next size of the collection after size (upwards the first
    // larger in order, downwards the first smaller from the end); size
    // itself when there is none.
    int NextFontSize(int size, BOOL bUp) const;

    CXTPControlGalleryItems* GetFaceItems() const { return m_pFaceItems; }
    CXTPControlGalleryItems* GetSizeItems() const { return m_pSizeItems; }
    CXTPControlComboBox* GetFontNameCombo() const { return m_pFontName; }
    CXTPControlComboBox* GetFontSizeCombo() const { return m_pFontSize; }

private:
    void ReleaseItems();

    CXTPControlGalleryItems* m_pFaceItems = nullptr;
    CXTPControlGalleryItems* m_pSizeItems = nullptr;
    CXTPControlComboBox* m_pFontName = nullptr;
    CXTPControlComboBox* m_pFontSize = nullptr;
};

