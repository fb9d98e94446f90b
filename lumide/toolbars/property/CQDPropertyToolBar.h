// CQDPropertyToolBar: the property pane's toolbar (resource 143): the two
// sorts and the four info buttons, then the pseudo-state combo (33219)
// that chooses which state's values the pane shows of the selected
// component. The engine object it shows is the pane's, never owned; the
// pane replaces it whenever the selection changes.
#pragma once

#include "lumuikit/commandbars/CXTPToolBar.h"

#include <functional>

class CQDToolbarImages;
class CXTPControlComboBox;
class Cy_Object;
struct _MAP_OBJPSEUDO_INFO;

class CQDPropertyToolBar : public CXTPToolBar {
    LUM_DECLARE_DYNCREATE(CQDPropertyToolBar)
public:
    static constexpr UINT kBarId = 143;
    static constexpr int kPseudo = 33219;

    void SetImages(CQDToolbarImages* images) { m_pImages = images; }
    // Whether the pane's current view is the style view, where no pseudo
    // states are offered.
    void SetStyleViewCheck(std::function<bool()> check) { m_isStyleView = std::move(check); }

    BOOL LoadToolBar(UINT nIDResource, BOOL bLoadIcons = TRUE) override;
    void SetPseudoObject(Cy_Object* object, BOOL bEnable);
    // The chosen entry's code; 1 (enabled) with none chosen or code 0.
    int GetSelectedPseudo() const;
    // The combo filled from a pseudo table (rows whose third field is -1
    // skipped); the entry of the state chosen, codes 0 and 1 the same
    // state, the last match winning. The index chosen, -1 for none.
    int FillPseudoCombo(const _MAP_OBJPSEUDO_INFO* rows, int count, int state);

    CXTPControlComboBox* GetPseudoCombo() const { return m_pPseudo; }
    Cy_Object* GetPseudoObject() const { return m_pObject; }

private:
    CQDToolbarImages* m_pImages = nullptr;
    std::function<bool()> m_isStyleView;
    CXTPControlComboBox* m_pPseudo = nullptr;
    Cy_Object* m_pObject = nullptr;
};

