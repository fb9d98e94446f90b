// The component toolbar. Buttons are rebuilt whole on every change of the
// component list; a button's icon is copied from image list 0 (the entry's
// image, or icon 18 when the project lacks it) with the kit's darkened
// disabled form.
#include "lumide/toolbars/components/CQDCompToolBar.h"

#include "lumide/controls/toolbox/QDCompToolBox.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CBasicCompList.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lummfc/gdi/CImageList.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "platform/window/WinUser.h"

// Turns the component list supplied by the site into toolbar buttons with an icon, a caption and a
// tooltip. A refill first removes what the previous one made, then passes each entry through a
// chain of filters (class group, type, exclusion, show mode) before a control is added. The
// position in the list fixes the command id, and the icon chosen is recorded under that id for
// later lookup. Without a site there is no list, so the site has to be set before a refill can
// show components.
LUM_IMPLEMENT_DYNCREATE(CQDCompToolBar, CXTPToolBar)

namespace {

// Group 6 is also what the catalogue answers for a name no library lists, so an unlisted class
// passes this test and can still get a button.
bool HasButtonGroup(int group) { return group == 0 || group == 1 || group == 6 || group == 10; }

CString Text(const Cy_XString& text) { return CString(text.GetString()); }

template <typename Match>
CXTPControl* FindControlFromBack(CXTPCommandBar* bar, Match match)
{
    // A null bar or one without controls gives a start index of -1, so the loop does not run and
    // the result is null.
    CXTPControls* controls = bar ? bar->GetControls() : nullptr;
    for (int i = controls ? controls->GetCount() - 1 : -1; i >= 0; --i) {
        if (CXTPControl* control = controls->GetAt(i); control && match(*control))
            return control;
    }
    return nullptr;
}

} // namespace

CQDCompToolBar::CQDCompToolBar() = default;

CQDCompToolBar::~CQDCompToolBar() = default;

BOOL CQDCompToolBar::LoadToolBar(UINT nIDResource, BOOL)
{
    SetBarID(nIDResource);
    _BASIC_COMP_INFO_ select;
    select.id = Cy_XString("Select");
    select.classname = Cy_XString("Select");
    (void)AddComponentButton(select, -1);
    return TRUE;
}

// Without a site, an engine or a class object of that name the answer is 1, and the show-mode test
// and the tooltip then treat the component as type 1.
int CQDCompToolBar::ObjectTypeOf(const Cy_XString& className) const
{
    Cy_PlatformGlobal* global = m_pSite ? m_pSite->GetDesignPlatformGlobal() : nullptr;
    Cy_ClassObjectBase* classObject = global ? GetClassObjectBase(className.GetString(), "", global, 0) : nullptr;
    return classObject ? IsObjectType(classObject) : 1;
}

bool CQDCompToolBar::IsExcluded(const Cy_XString& className) const
{
    if (!m_pSite)
        return false;
    // Empty names in the list are skipped, so they cannot exclude an entry whose own class name is
    // empty.
    for (const Cy_XString& excluded : m_pSite->GetExcludedClasses()) {
        if (!excluded.IsEmpty() && CompareStrNoCase(excluded.GetString(), className.GetString()) == 0)
            return true;
    }
    return false;
}

// An index outside the image list is reported in the output pane and replaced by icon 18; an index
// inside it whose icon cannot be extracted falls back to 18 without a message. With 20 images,
// index 19 is used as it is and index 20 is reported.
void CQDCompToolBar::SetButtonIcon(CXTPControl* control, const _BASIC_COMP_INFO_& entry)
{
    CImageList* images = m_pSite ? m_pSite->GetComponentImages() : nullptr;
    const int count = images ? images->GetImageCount() : 0;
    int used = -1;
    HICON icon = nullptr;
    if (entry.imageIndex >= 0 && entry.imageIndex <= count - 1) {
        icon = images->ExtractIcon(entry.imageIndex);
        used = entry.imageIndex;
    } else if (m_pSite) {
        m_pSite->AddOutputLine(0, kNotFoundText,
                               Cy_XString("User image not found : \"") + entry.id + Cy_XString("\""));
    }
    if (!icon && images) {
        icon = images->ExtractIcon(kMissingImageIcon);
        used = icon ? kMissingImageIcon : -1;
    }
    // Written before the early return, so a button left without an icon still has a row, holding
    // -1.
    m_buttonImages[control->GetID()] = icon ? used : -1;
    if (!icon)
        return;
    control->SetCustomIcon(icon);
    // The disabled form is made on the control's custom icon, so this has to follow SetCustomIcon.
    if (CXTPImageManagerIcon* custom = control->GetCustomIcon())
        custom->CreateDisabledIconDrak(COLORREF(-1), COLORREF(-1));
    // The extracted handle belongs to this method and is released after its last use.
    DestroyIcon(icon);
}

// The filters run before Add, so a rejected entry leaves no control behind. Index -1 gives 21001 -
// 1 = 21000, the id of "Select", and skips the group and exclusion tests; index 4 gives 21005.
CXTPControl* CQDCompToolBar::AddComponentButton(const _BASIC_COMP_INFO_& entry, int index)
{
    // "Select" is the bar's own tool, not a class of the libraries.
    if (index >= 0 && !HasButtonGroup(GetClassGroup(entry.classname)))
        return nullptr;
    const CString type = Text(entry.type);
    if (type.CompareNoCase(u"UserForm") == 0 || type.CompareNoCase(u"Protocol") == 0)
        return nullptr;
    if (index >= 0 && IsExcluded(entry.classname))
        return nullptr;
    const int objectType = ObjectTypeOf(entry.classname);
    if (m_pSite && m_pSite->IsShowMode() && entry.imageIndex == 2 && GetShowModeType(objectType) != 0)
        return nullptr;
    CXTPControl* control = GetControls()->Add(xtpControlButton, kFirstComponentId + index);
    if (!control)
        return nullptr;
    SetButtonIcon(control, entry);
    const CString id = Text(entry.id);
    control->SetCaption(id);
    const Cy_XString kind = m_pSite ? m_pSite->GetUserClassKindText(entry.id) : Cy_XString();
    control->SetTooltip(lumide::controls::MakeComponentTooltip(objectType, id, Text(kind)));
    return control;
}

void CQDCompToolBar::RemoveComponentButtons()
{
    CXTPControls* controls = GetControls();
    // Going from the back keeps the indexes still to be visited valid after a removal.
    for (int i = controls->GetCount() - 1; i >= 0; --i) {
        CXTPControl* control = controls->GetAt(i);
        if (control && control->GetID() != kSelectId) {
            // The id is read from the control, so its icon row goes before the control does.
            m_buttonImages.erase(control->GetID());
            controls->Remove(i);
        }
    }
}

void CQDCompToolBar::RefillComponentToolBar()
{
    RemoveComponentButtons();
    const CBasicCompList* components = m_pSite ? m_pSite->GetComponentList() : nullptr;
    // The list index is passed on even when earlier entries got no button, so ids can have gaps:
    // with entry 1 filtered out, entries 0 and 2 have ids 21001 and 21003. An id minus 21001 is
    // therefore still the entry's index.
    for (int i = 0; components && i < components->GetCount(); ++i) {
        if (const _BASIC_COMP_INFO_* entry = components->Items(i))
            (void)AddComponentButton(*entry, i);
    }
}

int CQDCompToolBar::GetButtonImage(int commandId) const
{
    // The result -1 covers both an unknown command id and a button that received no icon.
    auto found = m_buttonImages.find(commandId);
    return found == m_buttonImages.end() ? -1 : found->second;
}

void RefillComponentToolBar(CXTPCommandBar* bar)
{
    if (auto* toolbar = dynamic_cast<CQDCompToolBar*>(bar))
        toolbar->RefillComponentToolBar();
}

void RemoveComponentButtons(CXTPCommandBar* bar)
{
    if (auto* toolbar = dynamic_cast<CQDCompToolBar*>(bar))
        toolbar->RemoveComponentButtons();
}

CXTPControl* FindCommandBarControlByCaption(CXTPCommandBar* bar, LPCWSTR caption)
{
    return FindControlFromBack(bar, [&](const CXTPControl& control) { return control.GetCaption() == caption; });
}

CXTPControl* FindCommandBarControlById(CXTPCommandBar* bar, int id)
{
    return FindControlFromBack(bar, [&](const CXTPControl& control) { return control.GetID() == id; });
}
