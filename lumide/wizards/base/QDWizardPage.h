// CQDWizardPage: a page of the IDE's wizard frame (CDlgWizardBase). Pages
// form a chain through SetPages; each carries a header image for the frame
// and gets its window only when the user first reaches it, on the place of
// the page shown before. Once made, a page window is only hidden, never
// destroyed, until the wizard goes, so its controls keep what was typed.
//
// Two checks decide whether the wizard may go on:
//   - IsPageComplete, cheap and silent, asked again and again for the
//     buttons: a derived page tests its own content, then asks the page
//     before it, so the current page answers for every page up to it;
//   - ValidateAll, the full check on Finish: handed back to the first
//     page, it walks the chain in order, a created page by ValidatePage
//     (with messages, focusing the offending control), a never-created one
//     by ValidateUncreated (its stored defaults only), and the first FALSE
//     ends it.
// The kit's resize initialisation is replaced by nothing: a derived page
// overrides Init as its one-time set-up, which runs once, right after its
// window was made (and placed, for a page reached by a move).
#pragma once

#include "lummfc/gdi/CBitmap.h"
#include "lumuikit/resize/CXTPPropertyPage.h"

class CQDWizardPage : public CXTPPropertyPage {
    LUM_DECLARE_DYNAMIC(CQDWizardPage)
public:
    explicit CQDWizardPage(UINT nIDTemplate);
    ~CQDWizardPage() override;

    // The base does nothing; derived pages put their one-time set-up here.
    void Init() override;

    virtual BOOL IsPageComplete();
    virtual BOOL ValidateAll();
    virtual BOOL ValidatePage();
    virtual BOOL ValidateUncreated();

    // Either may be null. The pages are the wizard's; the links do not own.
    void SetPages(CQDWizardPage* pPrev, CQDWizardPage* pNext);
    BOOL HasPrevPage() const { return m_pPrevPage != nullptr; }
    BOOL HasNextPage() const { return m_pNextPage != nullptr; }
    CQDWizardPage* GetPrevPage() const { return m_pPrevPage; }
    CQDWizardPage* GetNextPage() const { return m_pNextPage; }
    UINT GetTemplateId() const { return m_nTemplateId; }
    // Null while no picture is loaded.
    CBitmap* GetPageImage();

    // Moves from this page to `pTarget`:
    //   1. a null target (or this page without a window) answers null;
    //   2. a target without a window is made from its template under this
    //      page's parent, on this page's rectangle, and its Init runs; when
    //      the window cannot be made the target is answered and nothing is
    //      shown or hidden;
    //   3. the target is shown, this page hidden, the target answered.
    CQDWizardPage* ShowPage(CQDWizardPage* pTarget);
    // The previous page, without any check.
    CQDWizardPage* GoBack();
    // The next page once this page's ValidatePage passed; null when this
    // page has no window, fails its check or is the last.
    CQDWizardPage* GoNext();
    // Init on this page, then on each following page while it has a window.
    void InitChain();

protected:
    // Loads the header image from the design kit's bitmaps; FALSE (and no
    // image) when there is no such picture.
    BOOL LoadPageImage(UINT nIDBitmap);

    UINT m_nTemplateId;
    CBitmap m_bmpPage;

private:
    CQDWizardPage* m_pPrevPage = nullptr;
    CQDWizardPage* m_pNextPage = nullptr;
};
