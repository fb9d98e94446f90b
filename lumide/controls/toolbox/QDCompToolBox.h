// CQDCompToolBox: the component toolbox pane's task panel. One group,
// 5001 "Basic", holds "Select" (21000) and a link item per listed
// component of the main frame's component list (21001 + the record's
// index, so ids of skipped records are never reused). Only non-visual
// objects, datasets, visual components and animations are listed, never
// user forms or protocols, and while the support switch is on no class
// that neither HTML5 nor Hybrid offers. After every rebuild "Select" is
// the selected item.
//
// What the toolbox asks of the shell (the component toolbar's class
// groups, the user-class kinds, the support switch) comes through
// CQDToolBoxShell, so it runs before and without the shell.
#pragma once

#include "lumuikit/docking/CXTPTaskPanel.h"
#include "lumstrings/strings/CString.h"

class CBasicCompList;

class CQDToolBoxShell {
public:
    virtual ~CQDToolBoxShell() = default;
    // The engine class group of a class; 6 for one it does not know.
    virtual int GetClassGroup(const CString& className) = 0;
    // The availability code of a class (1, 2, 16, 32, or another).
    virtual int GetComponentClassKind(const CString& className) = 0;
    // "Composit Component", "User Form", ... or empty.
    virtual CString GetUserClassKindText(const CString& id) = 0;
    // Leave out the classes of show mode 2.
    virtual bool ShowSupportedOnly() = 0;
};

class CQDCompToolBox : public CXTPTaskPanel {
    LUM_DECLARE_DYNAMIC(CQDCompToolBox)
public:
    static constexpr UINT kGroupId = 5001;
    static constexpr UINT kSelectId = 21000;
    static constexpr UINT kFirstComponentId = 21001;

    BOOL CreateToolBox(UINT nID, CWnd* pParentWnd);
    void RemoveAllGroups();
    void RebuildToolBox(const CBasicCompList& components, CQDToolBoxShell& shell);

    // The shared image list the items' images index (the IDE's list 0).
    void SetToolBoxImages(CImageList* images) { m_pImages = images; }

private:
    CImageList* m_pImages = nullptr;
};

namespace lumide::controls {

// The tooltip of a component item: empty for an empty id.
CString MakeComponentTooltip(int kindCode, const CString& id, const CString& userKindText);

}  // namespace lumide::controls
