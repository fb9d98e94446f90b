// Layouts in the profile: one text value a name under the section
// "DockingPaneLayouts".
#include "lumuikit/docking/CXTPDockingPaneLayout.h"

#include "lumuikit/docking/CXTPDockingPaneManager.h"
#include "lummfc/app/CWinApp.h"

namespace {

constexpr const char16_t* kSection = u"DockingPaneLayouts";

// A null or empty name is refused, as is one with a character below 0x20. The length test runs
// inside the loop, so a name of exactly 128 characters passes, and a 129th ends the scan at once.
bool NameIsSound(const char16_t* name)
{
    if (!name || !*name)
        return false;
    size_t length = 0;
    for (const char16_t* c = name; *c; ++c, ++length)
        if (*c < 0x20 || length >= CXTPDockingPaneLayout::kMaxNameLength)
            return false;
    return true;
}

// Read takes a plain function and a context pointer, so the manager travels as void* and is cast
// back here. Load must hand over the same m_pManager as that context.
bool KnownToManager(int id, void* context)
{
    return static_cast<CXTPDockingPaneManager*>(context)->FindPane(id) != nullptr;
}

}  // namespace

CXTPDockingPaneLayout::CXTPDockingPaneLayout(CXTPDockingPaneManager* manager) : m_pManager(manager) {}

CXTPDockingPaneLayout::~CXTPDockingPaneLayout() = default;

BOOL CXTPDockingPaneLayout::IsValid() const
{
    return !lumuikit::docking::PaneIds(m_arrangement).empty();
}

BOOL CXTPDockingPaneLayout::Save(const char16_t* name) const
{
    CWinApp* app = AfxGetApp();
    return app ? Save(*app, name) : FALSE;
}

BOOL CXTPDockingPaneLayout::Load(const char16_t* name)
{
    CWinApp* app = AfxGetApp();
    return app ? Load(*app, name) : FALSE;
}

BOOL CXTPDockingPaneLayout::Save(CAppProfile& profile, const char16_t* name) const
{
    if (!NameIsSound(name))
        return FALSE;
    const std::u16string text = lumuikit::docking::Write(m_arrangement);
    // What the profile would not give back is not written.
    if (text.size() > lumuikit::docking::kMaxLayoutText)
        return FALSE;
    return profile.WriteProfileString(kSection, name, text.c_str());
}

BOOL CXTPDockingPaneLayout::Load(const CAppProfile& profile, const char16_t* name)
{
    if (!NameIsSound(name))
        return FALSE;
    const CString text = profile.GetProfileString(kSection, name, nullptr);
    if (text.IsEmpty())
        return FALSE;
    // Parsing fills a local, and the move into m_arrangement comes after the last check. That
    // order lets a refused value leave the held layout untouched.
    lumuikit::docking::Arrangement read;
    const std::u16string_view view(static_cast<const char16_t*>(text), static_cast<size_t>(text.GetLength()));
    // Without a manager the filter is null, since KnownToManager would dereference the context.
    if (!lumuikit::docking::Read(view, read, m_pManager ? KnownToManager : nullptr, m_pManager))
        return FALSE;
    // Saved with other monitors, a floating frame may have none under it
    // now: the user could never take it back.
    for (const lumuikit::docking::FloatGroup& floating : read.floats)
        if (!CXTPDockingPaneManager::IsOnAMonitor(floating.rect))
            return FALSE;
    m_arrangement = std::move(read);
    return TRUE;
}
