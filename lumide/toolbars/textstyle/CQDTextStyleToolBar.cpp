// The text-style toolbar's combos: each an editable combo whose drop-down
// is a popup bar holding one gallery over a shared item collection.
#include "lumide/toolbars/textstyle/CQDTextStyleToolBar.h"

#include "lumdesignkit/controls/caption/CTiToolbarItemFontFace.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumuikit/commandbars/CXTPControlGallery.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"

#include <cstdlib>
#include <iterator>

// Puts two gallery combos, font name and font size, on the bar and steps a font size along the
// size list. CreateFontControls builds both item collections, removes the controls that hold the
// two ids and then adds the combos in their place. The bar holds a reference to each collection,
// which ReleaseItems gives up on a rebuild and on destruction. NextFontSize reads the size
// collection itself, so its steps match what the drop-down offers.
LUM_IMPLEMENT_DYNCREATE(CQDTextStyleToolBar, CXTPToolBar)

namespace {

// Must stay in ascending order: NextFontSize takes the first match in its direction as the nearest
// size.
const char16_t* const kSizes[] = {u"8",  u"9",  u"10", u"11", u"12", u"14", u"16", u"18",
                                  u"20", u"22", u"24", u"26", u"28", u"36", u"48", u"72"};

} // namespace

CXTPControlComboBox* MakeGalleryCombo(CXTPCommandBar& bar, int id, int width, CXTPControlGalleryItems* items,
                                      CSize gallerySize, bool labels, int index, bool dropDownList)
{
    auto* combo = new CXTPControlComboBox;
    combo->SetDropDownListStyle(dropDownList ? TRUE : FALSE);
    combo->SetWidth(width);
    CXTPPopupBar* popup = CXTPPopupBar::CreatePopupBar(bar.GetCommandBars());
    auto* gallery = dynamic_cast<CXTPControlGallery*>(popup->GetControls()->Add(xtpControlGallery, items->GetID()));
    if (gallery) {
        gallery->SetControlSize(gallerySize);
        gallery->ShowLabels(labels ? TRUE : FALSE);
        gallery->SetItems(items);
    }
    combo->SetCommandBar(popup);
    // Drops the creation reference only after the combo has taken the popup; released before that,
    // the popup could be destroyed while still needed.
    popup->InternalRelease();
    CXTPControl* added = bar.GetControls()->Add(combo, id, nullptr, index);
    // Null when the added control is not a combo, so callers test the result before using it.
    return dynamic_cast<CXTPControlComboBox*>(added);
}

const UINT CQDTextStyleToolBar::kButtons[18] = {25101, 25102, 0,     25103, 25104, 25105, 25106, 25107, 25108,
                                                25109, 0,     25111, 25112, 25113, 0,     25114, 25115, 25116};

CQDTextStyleToolBar::CQDTextStyleToolBar() = default;

CQDTextStyleToolBar::~CQDTextStyleToolBar()
{
    ReleaseItems();
}

void CQDTextStyleToolBar::ReleaseItems()
{
    if (m_pFaceItems)
        m_pFaceItems->InternalRelease();
    if (m_pSizeItems)
        m_pSizeItems->InternalRelease();
    // Cleared so that a later call, such as the destructor's, does not release the same
    // collections twice.
    m_pFaceItems = nullptr;
    m_pSizeItems = nullptr;
}

void CQDTextStyleToolBar::CreateFontControls()
{
    // A second call would otherwise overwrite the pointers and leak the references held from the
    // first.
    ReleaseItems();
    m_pFaceItems = CXTPControlGalleryItems::CreateItems(GetCommandBars(), kFaceItems);
    m_pFaceItems->SetItemSize(CSize(0, 26));
    CTiToolbarItemFontFace::AddFontItems(m_pFaceItems);
    m_pSizeItems = CXTPControlGalleryItems::CreateItems(GetCommandBars(), kSizeItems);
    m_pSizeItems->SetItemSize(CSize(0, 17));
    for (const char16_t* size : kSizes)
        m_pSizeItems->AddItem(size);

    // Searches again after each removal until the id is gone, so several controls with the same id
    // are all removed.
    for (CXTPControl* control; (control = GetControls()->FindControl(kFontName)) != nullptr;)
        GetControls()->Remove(control);
    for (CXTPControl* control; (control = GetControls()->FindControl(kFontSize)) != nullptr;)
        GetControls()->Remove(control);

    // The name combo goes in at index 0 before the size combo at index 1, which fixes their order
    // at the front of the bar.
    m_pFontName = MakeGalleryCombo(*this, kFontName, 145, m_pFaceItems, CSize(290, 508), true, 0, false);
    if (m_pFontName)
        m_pFontName->EnableAutoComplete(TRUE);
    m_pFontSize = MakeGalleryCombo(*this, kFontSize, 45, m_pSizeItems, CSize(42, 272), false, 1, false);
}

int CQDTextStyleToolBar::NextFontSize(int size, BOOL bUp) const
{
    const int count = m_pSizeItems ? m_pSizeItems->GetItemCount() : 0;
    // Sizes are parsed from the captions; atoi gives 0 for text that does not start with a number.
    const auto sizeAt = [this](int i) { return std::atoi(m_pSizeItems->GetItem(i)->GetCaption().ToUtf8().c_str()); };
    if (bUp) {
        // The current size need not be in the list: 13 goes up to 14, while 72 finds nothing
        // larger and stays 72.
        for (int i = 0; i < count; ++i) {
            if (sizeAt(i) > size)
                return sizeAt(i);
        }
    } else {
        // Walks from the largest down, so 13 gives 12 and 100 gives 72, while 8 stays 8.
        for (int i = count - 1; i >= 0; --i) {
            if (sizeAt(i) < size)
                return sizeAt(i);
        }
    }
    // Also reached when the size collection has not been created, since count is then 0 and
    // neither loop touches the null pointer.
    return size;
}
