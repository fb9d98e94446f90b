// The application object's life, its building from the "Application"
// element, the theme change and its list of top-level objects. The script
// rows of its settings are in Cy_ApplicationObjectProperties.cpp.
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationWndHost.h"
#include "lumcore/PlatformLib/Application/Cy_BorderWindow.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_LoadEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumcore/PlatformLib/Resource/Cy_BufferResourceManager.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Update/Cy_UpdateEngine.h"
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"

#include <algorithm>
#include <string>
#include <strings.h>
#include <vector>

namespace {

// The unit label ChangeThemeID passes to OnSystemError together with __LINE__, so a reported error
// names the place it came from.
constexpr const char* kUnit = "..\\PlatformLib\\Cy_ApplicationObject";
// A theme package that could not be built.
constexpr int32_t kThemeNotBuilt = 0x00010001;

// The event names, in slot order; the quick-view menu's event has none of
// its own.
constexpr const char* kEventNames[Cy_ApplicationObject::kEventSlotCount] = {
    "onexit",           "onload",      "onerror",        "onbeforeexit",
    "onloadtypedefinition", "onloadingglobalvariables", "ondownloadactivex", "oncopydata",
    "onquickviewmenu",  "onbeforeuserconfirm", "onafteruserconfirm", "onusernotify",
    "onaddlog",         "onduplicateexcution", "onloadforms", "onaccessibilitykey",
};

// Element names are compared without regard to case, so "STYLE" passes for "Style"; a node without
// a name matches nothing. ExactAttribute is stricter: on the same element an attribute written
// "URL" is not found under "url".
bool NameIs(const Cy_XmlNode& node, const char* name)
{
    const char* own = node.GetName();
    return own && strcasecmp(own, name) == 0;
}

// The first attribute named exactly name, or null.
const char* ExactAttribute(const Cy_XmlNode& node, const char* name)
{
    for (int i = 0; i < node.GetAttrCount(); ++i) {
        const char* id = node.GetAttrID(i);
        // The std::string makes this a comparison of the characters; comparing the two pointers
        // would hardly ever match.
        if (id && std::string(id) == name)
            return node.GetAttrStr(i);
    }
    return nullptr;
}

// Every element child of node, in document order.
template <class Visit>
void ForEachElement(const Cy_XmlNode& node, Visit visit)
{
    // The next sibling is read from element after visit has returned, so a visitor must not unlink
    // or free the element it is given. There is no early exit either: a visitor that wants just
    // one match has to remember that it found it, as BuildApplication does for "Layout".
    for (_xmlNode* element = node.GetFirstChild(); element; element = Cy_XmlNode(element).GetNext()) {
        Cy_XmlNode child(element);
        visit(child);
    }
}

// Takes the handlers out before the slot lets go, so that anyone else still holding the event
// object finds it without handlers. The loop removes index 0 until the count is 0, and also ends
// when a removal is refused, which would otherwise repeat for ever. An empty slot is simply
// released.
void EmptyEvent(Cy_ObjectPtr& slot)
{
    if (auto* event = static_cast<Cy_EventObject*>(slot.Get()))
        while (event->GetHandlerCount() > 0 && event->RemoveHandlerByIndex(0)) {
        }
    slot.Release();
}

// Ends an object this class holds: destroyed, then cut from its parent, then released. The release
// comes last because the slot's count keeps the object alive through the two calls before it. A
// null slot is allowed.
void DestroyHeld(Cy_ObjectPtr& held)
{
    if (Cy_Object* object = held.Get()) {
        object->Destroy();
        object->SetParentObject(nullptr);
    }
    held.Release();
}

// Every entry of list that holds object, from the last.
void RemoveEntriesOf(Cy_ObjectHashArray& list, const Cy_Object* object)
{
    Cy_ObjectHashArrayObject* array = list.Get();
    // Counting down keeps the indexes still to be visited valid after a removal. With entries A,
    // B, A and object A, index 2 goes, index 1 stays and index 0 goes, leaving B. A list that was
    // not created counts as 0 entries.
    for (int i = array ? array->GetCount() : 0; i-- > 0;)
        if (array->GetObjectAt(i) == object)
            array->RemoveAt(i);
}

}  // namespace

CY_IMPLEMENT_TYPE(Cy_ApplicationObject, Cy_Object, "Application")

Cy_ApplicationObject::Cy_ApplicationObject()
    : m_accessibilityDescReadType(new Cy_EnumMulti()),
      m_accessibilityWholeReadHotKey(new Cy_HotKey()),
      m_accessibilityHeadingNextHotKey(new Cy_HotKey()),
      m_accessibilityHeadingPrevHotKey(new Cy_HotKey()),
      m_accessibilityComponentNextHotKey(new Cy_HotKey()),
      m_accessibilityComponentPrevHotKey(new Cy_HotKey()),
      m_layoutAutoFitType(new Cy_Enum()),
      m_traceMode(new Cy_Enum()),
      m_styleList(new Cy_CSSObjectList())
{
    // Works on the keyword objects made in the initializer list above, so those have to exist
    // before this call.
    InitKeywordValues();
    for (Cy_HotKey* key : {m_accessibilityWholeReadHotKey.Get(), m_accessibilityHeadingNextHotKey.Get(),
                           m_accessibilityHeadingPrevHotKey.Get(), m_accessibilityComponentNextHotKey.Get(),
                           m_accessibilityComponentPrevHotKey.Get()})
        if (key)
            key->Init(Cy_XString());
    (void)m_popupFrames.Create();
    (void)m_trays.Create();
    (void)m_widgets.Create();
}

Cy_ApplicationObject::~Cy_ApplicationObject()
{
    // OnDestroy does this too. The call here reaches children attached after that, or all of them
    // when OnDestroy did not run; with an empty list it does nothing.
    ReleaseUncountedChildren();
    // The outline window lives as long as the application object.
    if (Cy_BorderWindow* border = GetBorderWindow()) {
        border->Destroy();
        border->SetParentObject(nullptr);
    }
    m_borderWindow.Release();
}

const char* Cy_ApplicationObject::GetTypeName() const
{
    return _TypeName();
}

// --- building -----------------------------------------------------------------------------

namespace {

// The text of the style sheet at a full URL; false when the application
// may not reach it or nothing was read. reload 1 drops the shared copy
// first, the listed one and one parked after its last reader let it go,
// so that the sheet is read again.
bool LoadStyleText(Cy_PlatformGlobal& global, const Cy_XString& url, Cy_FormBase* form, int reload, std::string& text)
{
    // The address is checked before the cache is touched, so a refused URL leaves a shared copy in
    // place even with reload 1.
    if (url.IsEmpty() || !global.CanReachUrl(url))
        return false;
    Cy_BufferResourceManager& buffers = global.GetBufferResourceManager();
    if (reload == 1) {
        if (buffers.GetItem(url))
            (void)buffers.ClearItem(url);
        (void)buffers.DropReleasedItem(url);
    }
    Cy_BufferedObjectPtr bytes;
    (void)global.LoadBufferData(Cy_XString(), url, form, bytes, 0, CY_CACHELEVEL_SESSION);
    // A load that failed leaves the buffer empty; an empty sheet adds
    // nothing either.
    if (!bytes || bytes->GetBuffer().IsEmpty())
        return false;
    // A reference into the object bytes holds, which goes at the end of this function; the text is
    // therefore copied out. The copy goes by length and needs no terminating zero in the buffer.
    const Cy_Buffer& buffer = bytes->GetBuffer();
    text.assign(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength()));
    return true;
}

}  // namespace

// Parses the text into the sheet at once, unlike the list overload. The null tests stand before
// the load because LoadStyleText takes the global by reference. On -1 the sheet has not been
// touched; 0 says that text was read, not that all of it parsed.
int32_t Cy_ApplicationObject::BuildStyle(const Cy_XString& url, Cy_FormBase* form, Cy_Service*, Cy_CSSObject* sheet,
                                         int reload)
{
    std::string text;
    if (!m_global || !sheet || !LoadStyleText(*m_global, url, form, reload, text))
        return -1;
    // A sheet that stops at a syntax error keeps the rules read before it.
    (void)sheet->AddStyleSheet(text.c_str());
    return 0;
}

int32_t Cy_ApplicationObject::BuildStyle(const Cy_XString& url, Cy_FormBase* form, Cy_Service*,
                                         Cy_CSSObjectList* list, int reload)
{
    // Counts the list for the length of the call, so that it stays alive even if another holder
    // lets it go while the sheet is being loaded.
    const Cy_ObjectPtrT<Cy_CSSObjectList> held(list);
    std::string text;
    if (!m_global || !list || !LoadStyleText(*m_global, url, form, reload, text))
        return -1;
    // The list keeps sheets by URL and parses them when it is applied.
    (void)list->AddStyle(url.GetString(), text.c_str());
    return 0;
}

// Takes two kinds of root: a component, which is refreshed and then walked child by child, and a
// "UserInstanceCreator", which is no component itself and is followed to the object it wraps. Null
// and every other type are ignored, so callers may pass an object unchecked.
void Cy_ApplicationObject::RefreshThemeStyle(Cy_Object* root)
{
    if (!root)
        return;
    if (root->IsInstanceOf("Component")) {
        auto* component = static_cast<Cy_Component*>(root);
        component->Redraw(4);
        component->RecalcLayout(4);
        // The count is asked again on each pass, so a child list that shrinks during a refresh is
        // not read past its end.
        for (int i = 0; i < component->GetChildCount(); ++i) {
            Cy_Object* child = component->GetChild(i);
            if (child && (child->IsInstanceOf("Component") || child->IsInstanceOf("UserInstanceCreator")))
                RefreshThemeStyle(child);
        }
        return;
    }
    if (!root->IsInstanceOf("UserInstanceCreator"))
        return;
    Cy_Object* inner = root->GetSuperObject();
    // Wrappers can be nested: a creator around a creator around a button takes two steps to reach
    // the button. The loop ends at the first object that is no wrapper, or at null.
    while (inner && inner->IsInstanceOf("UserInstanceCreator"))
        inner = inner->GetSuperObject();
    if (inner && inner->IsInstanceOf("Component")) {
        auto* component = static_cast<Cy_Component*>(inner);
        component->Redraw(4);
        component->RecalcLayout(4);
    }
}

int32_t Cy_ApplicationObject::BuildApplication(Cy_XmlNode* node, Cy_PlatformGlobal* global, Cy_CSSObject* theme)
{
    // A wrong element is refused before anything changes: the global, the style list and the
    // loaded flag stay as they were.
    if (!node || node->IsNull() || !NameIs(*node, "Application"))
        return -1;
    // A null global keeps the one given earlier through SetPlatformGlobal.
    if (global)
        m_global = global;
    // The host is installed just when the global has none, so one set by somebody else stays. The
    // global gets a bare pointer while m_wndHost owns the object, which is why OnDestroy takes it
    // back from the global.
    if (m_global && !m_global->GetPlatformWndHost()) {
        if (!m_wndHost)
            m_wndHost = std::make_unique<Cy_ApplicationWndHost>(this);
        m_global->SetPlatformWndHost(m_wndHost.get());
    }
    // The constructor made a list, but OnDestroy releases it; a build after that needs a new one.
    // The theme goes in before the application's own sheets, the same order ChangeThemeID uses
    // when it fills the list again.
    if (!m_styleList)
        m_styleList = new Cy_CSSObjectList();
    if (m_styleList && theme)
        (void)m_styleList->AddTheme("theme", theme);

    // Runs before the layout is built, so the frames made below find the sheets already listed. An
    // element without a url, with one that cannot be resolved, or with one that is not admitted is
    // skipped, and the remaining sheets still load.
    ForEachElement(*node, [this](Cy_XmlNode& child) {
        if (!NameIs(child, "Style") || !m_global)
            return;
        const char* url = ExactAttribute(child, "url");
        if (!url || !*url)
            return;
        Cy_XString full;
        Cy_Service* service = nullptr;
        // The url is resolved against the definition's own address, so a relative one is meant
        // from there. A result of 0 or less means there is no full URL to load.
        if (m_global->TransUrlIntoFullUrl(m_global->GetDefinitionUrl(), Cy_XString(url), full, service) <= 0)
            return;
        // The definition's sheets come from where its forms may: refused
        // as a form at that place is.
        if (!m_global->AdmitDefinition(full, this, __LINE__))
            return;
        // Recorded before the load and whatever its result, so a sheet that could not be read now
        // is tried again at the next theme change. The order of the list is the document order.
        m_styleUrls.push_back(full);
        (void)BuildStyle(full, nullptr, service, m_styleList.Get(), 0);
    });

    int32_t result = 0;
    if (m_global && !m_global->IsDesignMode()) {
        bool built = false;
        ForEachElement(*node, [this, &built, &result](Cy_XmlNode& child) {
            // With two "Layout" elements the first is built and the second passes by here, since
            // ForEachElement cannot be stopped.
            if (built || !NameIs(child, "Layout"))
                return;
            built = true;
            result = BuildLayout(&child);
        });
    }
    // Set after the layout is built: a theme change asked for while the frames are being created
    // is still just recorded by ChangeThemeID, not applied to half-built frames.
    m_loaded = 1;
    return result;
}

int32_t Cy_ApplicationObject::BuildLayout(Cy_XmlNode* node)
{
    if (!node || node->IsNull())
        return 0;
    // Objects are created in document order. Their results are dropped on purpose of the loop
    // going on: a tray that fails does not keep a later widget from being built. Elements with
    // other names are ignored.
    ForEachElement(*node, [this](Cy_XmlNode& child) {
        if (NameIs(child, "MainFrame"))
            (void)BuildMainFrame(&child);
        else if (NameIs(child, "Widget"))
            (void)BuildWidget(&child);
        else if (NameIs(child, "Tray"))
            (void)BuildTray(&child);
    });
    return 0;
}

int32_t Cy_ApplicationObject::BuildMainFrame(Cy_XmlNode* node)
{
    Cy_ObjectPtr frame(m_global ? m_global->CreateClassInstance("MainFrame") : nullptr);
    if (frame && !frame->IsInstanceOf("FrameBase"))
        frame.Release();
    // Stored before RunOnCreate, so GetMainFrame and lookups by name can already reach the frame
    // while its creation runs. When no frame could be made the member becomes null.
    m_mainFrame = frame;
    if (!frame)
        return -1;
    // The frame receives the platform global as its single creation argument; BuildWidget does the
    // same, while a tray is created without arguments.
    Cy_Variant argument;
    argument.SetObject(m_global, 0);
    (void)frame->RunOnCreate(this, node, &argument, 1);
    (void)AddAllList(frame->GetName(), frame.Get());
    return 0;
}

int32_t Cy_ApplicationObject::BuildTray(Cy_XmlNode* node)
{
    if (!node || node->IsNull() || !m_global)
        return 0;
    Cy_ObjectPtr tray(m_global->CreateClassInstance("Tray"));
    // A tray must answer exactly 0. BuildWidget is more lenient and takes any result that is not
    // negative. A refused tray is in no list yet, so the local pointer is all that has to let go.
    if (!tray || tray->RunOnCreate(this, node, nullptr, 0) != 0)
        return -1;
    // Asked after RunOnCreate, which was given the element. A tray without a name is kept in
    // m_trays under the empty text, but AddAllList ignores empty names, so it does not appear in
    // "all".
    const char* name = tray->GetName();
    if (m_trays.SetAt(name ? name : "", tray.Get()) < 0)
        return -1;
    (void)AddAllList(name, tray.Get());
    return 0;
}

int32_t Cy_ApplicationObject::BuildWidget(Cy_XmlNode* node)
{
    // Widgets are made by the library's "Widget" class.
    Cy_ObjectPtr widget(m_global ? m_global->CreateClassInstance("Widget") : nullptr);
    if (!widget || !widget->IsInstanceOf("Widget"))
        return -1;
    Cy_Variant argument;
    argument.SetObject(m_global, 0);
    // A widget that refuses its element is dropped without an error: the method still answers 0,
    // and -1 is kept for a widget that could not be made at all. It enters "all" only after
    // m_widgets has accepted it.
    if (widget->RunOnCreate(this, node, &argument, 1) >= 0) {
        const char* name = widget->GetName();
        if (m_widgets.SetAt(name ? name : "", widget.Get()) >= 0)
            (void)AddAllList(name, widget.Get());
    }
    return 0;
}

// --- theme ------------------------------------------------------------------------------------

int32_t Cy_ApplicationObject::ChangeThemeID(const Cy_XString& themeId)
{
    // Before the build there is nothing to restyle, so the id is taken over unchecked.
    if (!m_loaded || !m_global) {
        m_themeId = themeId;
        return 0;
    }
    // The current theme chosen again costs nothing, except in design mode, where the same id still
    // rebuilds the theme.
    if (themeId.Compare(m_themeId) == 0 && !m_global->IsDesignMode())
        return 0;

    // BuildThemeStyle is given no id, so the new one is stored in the member before the call and
    // the old one is kept here to go back to.
    const Cy_XString previous = m_themeId;
    m_themeId = themeId;
    m_global->GetStyleSheets().ClearStyleSheet();
    if (m_global->BuildThemeStyle() < 0) {
        Cy_XString expected;
        // The path shown in the error is the folder, the id, a backslash and the id again: folder
        // "themes\" with id "blue" gives "themes\blue\blue".
        expected.Format("%s%s\\%s", m_global->GetThemeFolder().GetString(), m_themeId.GetString(),
                        m_themeId.GetString());
        const Cy_FmtArg args[] = {expected};
        m_global->OnSystemError(0, kThemeNotBuilt, this, kUnit, __LINE__, args);
        m_themeId = previous;
        // A failure is also answered with 0. The caller learns of it through OnSystemError or by
        // reading the theme id back.
        return 0;
    }

    // Images read for the old theme are dropped once the new one has been built; on a failed build
    // the return above leaves them cached.
    m_global->GetImageResourceManager().ResetContent();
    // The list is emptied and filled again in the order of BuildApplication: the theme first, then
    // the recorded sheets. Reload 0 allows a shared copy of a sheet to be used, since the theme
    // changed and not the sheets.
    if (m_styleList) {
        m_styleList->ClearStyle();
        m_styleList->ClearTheme();
        (void)m_styleList->AddTheme("theme", &m_global->GetStyleSheets());
        for (const Cy_XString& url : m_styleUrls)
            (void)BuildStyle(url, nullptr, nullptr, m_styleList.Get(), 0);
    }
    // These two popups are held by members of their own and are not among the frames
    // RestyleOpenForms collects, so they take the new rules here. Either may be null.
    for (Cy_Object* popup : {m_tooltip.Get(), m_quickViewMenu.Get()})
        if (popup && popup->IsInstanceOf("Component"))
            (void)static_cast<Cy_Component*>(popup)->ApplyCSSObject(nullptr);
    // Has to follow the refilling of the list, because the forms take their rules anew in this
    // call. It leaves the redraw and layout of the main frame to the lines below.
    RestyleOpenForms();
    Cy_FrameBase* frame = GetMainFrame();
    if (frame) {
        RefreshThemeStyle(frame);
        (void)frame->RecalcMargin();
        frame->Redraw(4);
    }
    return 0;
}

void Cy_ApplicationObject::RestyleOpenForms()
{
    // A form restyles its contents by itself only while it is created; the
    // rules its components hold belong to the sheets just replaced.
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> frames;
    // The frames are collected first, each with a count, and restyled afterwards. A widget or
    // popup list that changes during the restyling then neither disturbs the walk nor frees a
    // frame in use.
    if (Cy_FrameBase* main = GetMainFrame())
        frames.emplace_back(main);
    for (const Cy_ObjectHashArray* list : {&m_widgets, &m_popupFrames})
        for (int i = 0; list->Get() && i < (*list)->GetCount(); ++i)
            if (Cy_Object* open = list->GetAt(i); open && open->IsInstanceOf("FrameBase"))
                frames.emplace_back(static_cast<Cy_FrameBase*>(open));
    for (const Cy_ObjectPtrT<Cy_FrameBase>& frame : frames) {
        (void)frame->ApplyCSSObjectAll();
        if (frame.Get() != GetMainFrame())
            RefreshThemeStyle(frame.Get());
    }
}

// --- top-level objects ----------------------------------------------------------------------

Cy_FrameBase* Cy_ApplicationObject::GetMainFrame() const
{
    // The cast is unchecked; it relies on BuildMainFrame storing nothing that is not a
    // "FrameBase".
    return static_cast<Cy_FrameBase*>(m_mainFrame.Get());
}

int Cy_ApplicationObject::AddAllList(const char* name, Cy_Object* object)
{
    if (!name || !*name || !object)
        return 0;
    // Create supplies the collection when there is none yet, which is the case for a new object
    // and again after ClearAllList or OnDestroy.
    Cy_ObjectHashArrayObject* all = m_all.Create();
    return all && all->Add(name, object) >= 0 ? 1 : 0;
}

int Cy_ApplicationObject::RemoveAllList(const char* name)
{
    return name ? m_all.Remove(name) : 0;
}

int Cy_ApplicationObject::RenameAllList(const char* oldName, const char* newName)
{
    if (!oldName || !newName || !*newName || !m_all.Get())
        return 0;
    const int index = m_all.IndexOf(oldName);
    const int taken = m_all.IndexOf(newName);
    // The new name may be taken by the entry itself. With a, b, c: b to d gives a, d, c; b to c is
    // refused because index 2 is not index 1; b to b passes.
    if (index < 0 || (taken >= 0 && taken != index))
        return 0;
    return m_all->SetAt(index, newName, m_all.GetAt(index));
}

int32_t Cy_ApplicationObject::AddOpenFrame(const Cy_XString& name, Cy_FrameBase* frame)
{
    // Tested before SetAt, so a second frame under the name of an open popup is turned away and
    // the first keeps its entry.
    if (m_popupFrames.IndexOf(name.GetString()) >= 0)
        return -1;
    if (m_popupFrames.SetAt(name.GetString(), frame) < 0)
        return -1;
    (void)AddAllList(name.GetString(), frame);
    // Adding to "all" may fail without changing the result. If a tray already has the name there,
    // the popup is open and listed in m_popupFrames, but a search in "all" still finds the tray.
    return 0;
}

// Searches by object and not by name, so a frame renamed since it was opened is still found. The
// frame is taken out of the lists and not destroyed; a frame in neither list is no error.
int32_t Cy_ApplicationObject::DelOpenFrame(Cy_FrameBase* frame)
{
    RemoveEntriesOf(m_popupFrames, frame);
    RemoveEntriesOf(m_all, frame);
    return 0;
}

// Stores a bare pointer, so a child has to detach before it is freed. Null and a child already
// listed are ignored, which means each is told once.
void Cy_ApplicationObject::AttachUncountedChild(Cy_Object* child)
{
    if (child && std::find(m_uncountedChildren.begin(), m_uncountedChildren.end(), child) == m_uncountedChildren.end())
        m_uncountedChildren.push_back(child);
}

void Cy_ApplicationObject::DetachUncountedChild(Cy_Object* child)
{
    std::erase(m_uncountedChildren, child);
}

void Cy_ApplicationObject::ReleaseUncountedChildren()
{
    // Each child detaches itself as it is told: tell a copy.
    const std::vector<Cy_Object*> children = std::move(m_uncountedChildren);
    // A moved-from vector is valid but its contents are unspecified; clear makes sure it is empty
    // before the children call back into DetachUncountedChild.
    m_uncountedChildren.clear();
    for (Cy_Object* child : children)
        child->SetParentObject(nullptr);
}

// Takes the object out of the lists without destroying it. The object is still asked for its type
// after its entry in "all" is gone, so the caller or the widget or tray list must be holding it at
// that point. Whatever is not a widget is looked for among the trays.
int32_t Cy_ApplicationObject::RemoveObject(Cy_Object* object)
{
    RemoveEntriesOf(m_all, object);
    if (object && object->IsInstanceOf("Widget"))
        RemoveEntriesOf(m_widgets, object);
    else
        RemoveEntriesOf(m_trays, object);
    return 0;
}

namespace {

// The frame the platform window shows: the object of its canvas, when it
// is a frame.
Cy_FrameBase* FrameOfMainWindow(Cy_PlatformGlobal* global)
{
    Cy_FrameBase* frame = global ? global->GetMainFrame() : nullptr;
    return frame && frame->IsInstanceOf("FrameBase") ? frame : nullptr;
}

}  // namespace

int32_t Cy_ApplicationObject::UpdateOpenFrameList(Cy_Object* object)
{
    // In quick-view mode the menu goes with whichever object is closing, and its state returns to
    // 0.
    if (m_global && m_global->GetQuickViewMode() == 1 && object) {
        DestroyHeld(m_quickViewMenu);
        m_quickViewState = 0;
    }
    // A dialog open over the form now has no opener to go back to.
    for (Cy_FrameBase* dialog : m_dialogFrames)
        if (object && dialog->GetOpener() == object)
            dialog->SetOpener(nullptr);
    const int count = m_popupFrames.Get() ? m_popupFrames->GetCount() : 0;
    if (count > 0) {
        Cy_FrameBase* owner = nullptr;
        // A form hands its popups to the frame that owns it: when form F in frame W closes, each
        // popup F opened gets W as its opener. For an object that is no form, owner stays null and
        // its popups lose their opener.
        if (object && object->IsInstanceOf("FormBase"))
            owner = static_cast<Cy_FormBase*>(object)->GetOwnerFrame(1);
        for (int i = 0; i < count; ++i) {
            Cy_Object* entry = m_popupFrames.GetAt(i);
            if (!entry || !entry->IsInstanceOf("FrameBase"))
                continue;
            auto* frame = static_cast<Cy_FrameBase*>(entry);
            // The opener is never set to the object that is going away: if owner and object are
            // the same, null is stored instead.
            if (frame->GetOpener() == object)
                frame->SetOpener(owner == object ? nullptr : owner);
        }
        return 0;
    }
    // Reached when no popup is listed. The frame in the platform window is then the one that may
    // have been opened by object, and unlike a popup it is not just handed over but destroyed and
    // cut from its parent.
    Cy_FrameBase* shown = FrameOfMainWindow(m_global);
    if (shown && object && shown->GetOpener() == object) {
        Cy_FrameBase* owner = shown->GetOwnerFrame(1);
        shown->SetOpener(owner == shown ? nullptr : owner);
        shown->Destroy();
        shown->SetParentObject(nullptr);
    }
    return 0;
}

int32_t Cy_ApplicationObject::IsPopupFrameOpener(Cy_Object* form)
{
    const int count = m_popupFrames.Get() ? m_popupFrames->GetCount() : 0;
    // Follows the same split as UpdateOpenFrameList: without listed popups, the frame in the
    // platform window is the one asked for its opener.
    if (count == 0) {
        Cy_FrameBase* shown = FrameOfMainWindow(m_global);
        return shown && form && shown->GetOpener() == form ? 1 : 0;
    }
    for (int i = 0; i < count; ++i) {
        Cy_Object* entry = m_popupFrames.GetAt(i);
        if (entry && entry->IsInstanceOf("FrameBase") && static_cast<Cy_FrameBase*>(entry)->GetOpener() == form)
            return 1;
    }
    return 0;
}

// --- events ----------------------------------------------------------------------------------

Cy_EventObject* Cy_ApplicationObject::GetEventObject(EventSlot slot, int make)
{
    // The slot indexes both m_events and kEventNames, so kEventSlotCount itself is already out of
    // range.
    if (slot < 0 || slot >= kEventSlotCount)
        return nullptr;
    Cy_ObjectPtr& held = m_events[slot];
    if (!held && make) {
        Cy_ObjectPtrT<Cy_EventObject> event = new Cy_EventObject();
        if (event)
            event->SetName(kEventNames[slot]);
        held = event.Get();
    }
    return static_cast<Cy_EventObject*>(held.Get());
}

int Cy_ApplicationObject::CanFireEvent(EventSlot slot) const
{
    if (!m_enableEvent || slot < 0 || slot >= kEventSlotCount)
        return 0;
    // Asking does not create the event. A slot that was never filled counts the same as an event
    // without handlers.
    const auto* event = static_cast<const Cy_EventObject*>(m_events[slot].Get());
    return event && event->GetHandlerCount() > 0 ? 1 : 0;
}

// Makes eight of the sixteen events, in spite of the name. The others come into being when
// GetEventObject is first called for them with make set. Events that already exist are kept with
// their handlers.
int32_t Cy_ApplicationObject::CreateEventObjectAll()
{
    for (EventSlot slot : {kOnLoad, kOnExit, kOnError, kOnBeforeExit, kOnLoadTypeDefinition,
                           kOnLoadingGlobalVariables, kOnUserNotify, kOnAddLog})
        (void)GetEventObject(slot, 1);
    return 0;
}

int32_t Cy_ApplicationObject::UpdateEngine(const Cy_XString& version, const Cy_XString& url,
                                           const Cy_XString& setupKey, int32_t& started)
{
    started = 0;
    if (version.IsEmpty() || url.IsEmpty() || setupKey.IsEmpty())
        return 0;
    Cy_UpdateEngine updater(this);
    // Update answers 0 when a setup began, which is turned round into started 1. The method's own
    // result is 0 either way, so a caller has to look at started.
    started = updater.Update(version, url, setupKey) == 0 ? 1 : 0;
    return 0;
}

// --- Cy_Object ---------------------------------------------------------------------------------

const char* Cy_ApplicationObject::GetName() const
{
    return m_name.GetString();
}

void Cy_ApplicationObject::SetName(const char* name)
{
    m_name = name ? name : "";
}

Cy_Object* Cy_ApplicationObject::GetRunBaseObject() const
{
    return m_global;
}

// Ignores its argument: the run base is the platform global, which is set through
// SetPlatformGlobal.
void Cy_ApplicationObject::SetRunBaseObject(Cy_Object*) {}

Cy_Object* Cy_ApplicationObject::GetModuleContext() const
{
    return m_moduleContext.Get();
}

void Cy_ApplicationObject::SetModuleContext(Cy_Object* context)
{
    m_moduleContext = context;
}

// A widget, else a tray, held under the name; null otherwise.
Cy_Object* Cy_ApplicationObject::FindTopLevel(const Cy_XString& name) const
{
    const char* text = name.GetString() ? name.GetString() : "";
    if (Cy_Object* widget = m_widgets.Lookup(text))
        return widget;
    return m_trays.Lookup(text);
}

Cy_Object* Cy_ApplicationObject::GetGlobalObject() const
{
    return m_global;
}

int Cy_ApplicationObject::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                          CY_OBJECT_RELATION relation) const
{
    // The object's own members are asked first, so a variable or widget with the name of a
    // property cannot hide it. After them the order is main frame, variables, widgets, trays,
    // global variables, and the first match wins.
    const int own = Cy_Object::GetObjectByName(name, holder, info, relation);
    if (own != CY_NOT_FOUND || !m_global)
        return own;
    if (Cy_Object* frame = m_mainFrame.Get(); frame && frame->GetName() && name.Compare(frame->GetName()) == 0) {
        if (holder)
            holder->SetObject(frame, 0);
        return 3;
    }
    if (Cy_Variable* variable = m_variables.Lookup(name.GetString())) {
        if (holder)
            holder->SetReference(&variable->value);
        return 1;
    }
    if (Cy_Object* object = FindTopLevel(name)) {
        if (holder)
            holder->SetObject(object, 0);
        return 3;
    }
    Cy_GlobalVariableContext* globals = m_global->GetGlobalVariableContext();
    return globals ? globals->GetObjectByName(name, holder, info, relation) : CY_NOT_FOUND;
}

int32_t Cy_ApplicationObject::GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const
{
    // The order of GetObjectByName without the object's own members. A variable with the main
    // frame's name is therefore not reachable here.
    if (Cy_Object* frame = m_mainFrame.Get(); frame && frame->GetName() && name.Compare(frame->GetName()) == 0) {
        out.SetObject(frame, 0);
        return 0;
    }
    if (Cy_Variable* variable = m_variables.Lookup(name.GetString())) {
        // Any flag asks for a reference to the stored value; 0 gives a copy that later changes to
        // the variable do not reach.
        if (flags)
            out.SetReference(&variable->value);
        else
            out.SetValue(variable->value);
        return 0;
    }
    if (Cy_Object* object = FindTopLevel(name)) {
        out.SetObject(object, 0);
        return 0;
    }
    Cy_GlobalVariableContext* globals = m_global ? m_global->GetGlobalVariableContext() : nullptr;
    return globals && globals->GetVariable(name, out, flags) == 0 ? 0 : -1;
}

int32_t Cy_ApplicationObject::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    // Writing does not create a variable: an unknown name has to be a cookie variable of the
    // global context, otherwise the answer is -1. New names come in through AddVariable.
    Cy_Variable* variable = m_variables.Lookup(name.GetString());
    if (!variable) {
        // A global variable that script writes by name (a cookie variable).
        Cy_GlobalVariableContext* globals = m_global ? m_global->GetGlobalVariableContext() : nullptr;
        return globals && globals->IsCookieVariable(name) && globals->SetVariable(name, value) == 0 ? 0 : -1;
    }
    variable->value.SetValue(value);
    return 0;
}

int32_t Cy_ApplicationObject::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    const int index = m_variables.SetShared(name, value);
    Cy_Variable* variable = index >= 0 ? m_variables.GetAt(index) : nullptr;
    if (!variable)
        return -1;
    // flags packs two things: the low byte is the attribute, and any bit in the second byte makes
    // the variable own its object. For example 0x0102 stores attribute 2, which DelVariable
    // refuses to delete, and owns the object; 0x0002 stores the same attribute without ownership.
    variable->value.SetVarAttrib(static_cast<uint8_t>(flags & 0xff));
    variable->value.SetOwnsObject((flags & 0xff00) != 0);
    return 0;
}

// Tells the two refusals apart: -5 for a name that is not there, -1 for a variable that is
// protected.
int32_t Cy_ApplicationObject::DelVariable(const Cy_XString& name)
{
    const Cy_Variable* variable = m_variables.Lookup(name.GetString());
    if (!variable)
        return -5;
    // Attribute bit 2: a variable that cannot be deleted.
    if (variable->value.GetVarAttrib() & 2)
        return -1;
    (void)m_variables->Remove(name.GetString());
    return 0;
}

int32_t Cy_ApplicationObject::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // Set before the base class handles the element, so that a trace mode given in the definition
    // replaces this start value.
    if (m_traceMode)
        (void)m_traceMode->SetEnum(0);
    const int32_t result = Cy_Object::OnCreate(parent, node, args, argc);
    // Comes after the base class has run, since other threads read this flag to learn whether the
    // settings are there. It is set whatever the result was.
    m_created = 1;
    if (argc == 1 && args && args[0].ToBoolean())
        (void)CreateEventObjectAll();
    if (m_global && m_global->GetQuickViewMode() == 1)
        (void)GetEventObject(kOnQuickViewMenu, 1);
    return result;
}

int32_t Cy_ApplicationObject::OnCreated()
{
    for (Cy_ObjectHashArray* list : {&m_widgets, &m_trays}) {
        // A handler may change the list: walk a copy.
        std::vector<Cy_ObjectPtr> held;
        // Each list is copied when its turn comes, so a tray added by a widget's handler is still
        // told. The counted copies also keep an object alive that a handler removes from the list.
        for (int i = 0; list->Get() && i < list->Get()->GetCount(); ++i)
            held.emplace_back(list->GetAt(i));
        for (const Cy_ObjectPtr& object : held)
            if (object)
                (void)object->RunOnCreated();
    }
    return 0;
}

void Cy_ApplicationObject::DestroyEntries(Cy_ObjectHashArray& list)
{
    Cy_ObjectHashArrayObject* array = list.Get();
    for (int i = array ? array->GetCount() : 0; i-- > 0;) {
        // The local count keeps the entry alive once it has left the list. It leaves before
        // Destroy, so code that runs during the teardown no longer finds it there.
        Cy_ObjectPtr entry(array->GetObjectAt(i));
        array->RemoveAt(i);
        if (entry) {
            entry->Destroy();
            entry->SetParentObject(nullptr);
        }
    }
    list.Release();
}

// The order matters. Events lose their handlers first, so the teardown below does not reach the
// application's scripts through them; then popups go before the main frame, and the styles follow
// once the frames are gone. Members are released rather than just emptied, and a later
// BuildApplication makes its style list anew.
void Cy_ApplicationObject::OnDestroy()
{
    for (EventSlot slot : {kOnExit, kOnLoad, kOnError, kOnBeforeExit, kOnLoadTypeDefinition,
                           kOnLoadingGlobalVariables, kOnUserNotify, kOnAddLog, kOnDownloadActiveX})
        EmptyEvent(m_events[slot]);
    if (m_global && m_global->GetQuickViewMode() == 1) {
        m_events[kOnQuickViewMenu].Release();
        DestroyHeld(m_quickViewMenu);
        DestroyHeld(m_quickViewDataset);
    }
    for (EventSlot slot : {kOnBeforeUserConfirm, kOnAfterUserConfirm, kOnDuplicateExcution})
        EmptyEvent(m_events[slot]);
    // Covers the slots that neither loop above emptied, such as kOnCopyData and kOnLoadForms: they
    // are released with their handlers left in place.
    for (Cy_ObjectPtr& event : m_events)
        event.Release();
    if (m_traceMode)
        m_traceMode->Destroy();

    DestroyEntries(m_popupFrames);
    // Widgets and trays tear themselves down; the lists only let go.
    m_widgets.Release();
    m_showEffect.Release();
    m_hideEffect.Release();
    DestroyHeld(m_tooltip);
    DestroyHeld(m_mainFrame);
    // Told while m_trays still holds the trays, so each can drop its pointer to this object before
    // its entry goes.
    ReleaseUncountedChildren();
    m_trays.Release();
    m_all.Release();
    // Emptied before the release, because another holder of the list would otherwise keep the
    // sheets and the theme.
    if (m_styleList) {
        m_styleList->ClearStyle();
        m_styleList->ClearTheme();
    }
    m_styleList.Release();
    m_variables.Release();
    if (m_accessibilityDescReadType)
        m_accessibilityDescReadType->SetDefault();
    m_accessibilityDescReadType.Release();
    for (Cy_ObjectPtrT<Cy_HotKey>* key :
         {&m_accessibilityWholeReadHotKey, &m_accessibilityHeadingNextHotKey, &m_accessibilityHeadingPrevHotKey,
          &m_accessibilityComponentNextHotKey, &m_accessibilityComponentPrevHotKey}) {
        if (*key)
            (*key)->Clear();
        key->Release();
    }
    if (m_wndHost) {
        // Taken back from the global only if it is this object's host; one installed by somebody
        // else stays. The detached host itself is freed with the application object.
        if (m_global && m_global->GetPlatformWndHost() == m_wndHost.get())
            m_global->SetPlatformWndHost(nullptr);
        m_wndHost->Detach();
    }
    // With the flag back at 0, ChangeThemeID again just records the id and touches none of the
    // objects released above.
    m_loaded = 0;
    m_created = 0;
}

Cy_ApplicationObject* CyApplicationOf(Cy_PlatformGlobal* global)
{
    return global ? global->GetApplication() : nullptr;
}
