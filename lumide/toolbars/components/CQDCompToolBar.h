// CQDCompToolBar: the "Objects" toolbar (bar 164) from which the user picks
// what to place on a form: "Select" (21000) followed by one button per
// entry of the open project's component list (21001 + the entry's index).
// It also keeps the list of every class the engine and component libraries
// register with its class group (InnerClassInfo), read on its first use:
// reading it loads every component library, which a start that shows no
// component need not wait for. Only non-visual objects, datasets, visual components and
// animations get a button, never user forms, protocols or the classes the
// toolbar options exclude.
//
// The bar is made by its runtime class; what it asks of the shell (the
// component list, image list 0, the design-time engine, the options, the
// output pane) comes through CQDCompToolBarSite.
#pragma once

#include "lumide/toolbars/components/InnerClassInfo.h"

#include "lumuikit/commandbars/CXTPToolBar.h"

#include <map>
#include <vector>

class CBasicCompList;
class CImageList;
class Cy_PlatformGlobal;
struct _BASIC_COMP_INFO_;

class CQDCompToolBarSite {
public:
    virtual ~CQDCompToolBarSite() = default;
    // The main frame's component list; null without a project.
    virtual const CBasicCompList* GetComponentList() = 0;
    // Image list 0: the built-in component icons, then the project's own.
    virtual CImageList* GetComponentImages() = 0;
    // The design-time engine the classes are looked up in, or null.
    virtual Cy_PlatformGlobal* GetDesignPlatformGlobal() = 0;
    // The show-mode switch (on once the configuration is loaded).
    virtual bool IsShowMode() = 0;
    // The class names the toolbar options leave out.
    virtual std::vector<Cy_XString> GetExcludedClasses() = 0;
    // "User Object", "Composit Component", ... or empty.
    virtual Cy_XString GetUserClassKindText(const Cy_XString& id) = 0;
    virtual void AddOutputLine(int kind, uint32_t stringId, const Cy_XString& text) = 0;
};

class CQDCompToolBar : public CXTPToolBar {
    LUM_DECLARE_DYNCREATE(CQDCompToolBar)
public:
    static constexpr UINT kBarId = 164;
    static constexpr int kSelectId = 21000;
    static constexpr int kFirstComponentId = 21001;
    static constexpr int kMissingImageIcon = 18;
    static constexpr uint32_t kNotFoundText = 16560;

    CQDCompToolBar();
    ~CQDCompToolBar() override;

    void SetSite(CQDCompToolBarSite* site) { m_pSite = site; }

    // The bar id set and "Select" added; no toolbar table is read.
    BOOL LoadToolBar(UINT nIDResource, BOOL bLoadIcons = TRUE) override;
    // Reads the component libraries only as far as the name needs.
    int GetClassGroup(const Cy_XString& name) const { return m_classes.GetClassGroup(name); }
    const InnerClassList& GetInnerClasses() const { return m_classes.GetAll(); }

    // The component buttons rebuilt from the site's component list.
    void RefillComponentToolBar();
    // Every control but "Select" removed, from the last to the first.
    void RemoveComponentButtons();
    // The button of one entry at index (-1: "Select"); null when the entry
    // gets none.
    CXTPControl* AddComponentButton(const _BASIC_COMP_INFO_& entry, int index);
    // The index in image list 0 of the icon a button was given (-1: none).
    int GetButtonImage(int commandId) const;

private:
    int ObjectTypeOf(const Cy_XString& className) const;
    bool IsExcluded(const Cy_XString& className) const;
    void SetButtonIcon(CXTPControl* control, const _BASIC_COMP_INFO_& entry);

    mutable InnerClassCatalog m_classes;
    CQDCompToolBarSite* m_pSite = nullptr;
    std::map<int, int> m_buttonImages;
};

// The toolbar's operations on any command bar, as the shell's callers name
// them (null or another bar: nothing).
void RefillComponentToolBar(CXTPCommandBar* bar);
void RemoveComponentButtons(CXTPCommandBar* bar);
// The first control from the last index down whose caption (or command id)
// equals the given one exactly; null when none.
CXTPControl* FindCommandBarControlByCaption(CXTPCommandBar* bar, LPCWSTR caption);
CXTPControl* FindCommandBarControlById(CXTPCommandBar* bar, int id);
