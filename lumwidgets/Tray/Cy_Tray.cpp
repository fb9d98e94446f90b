// Cy_Tray's class object, its exported icon keywords, its script rows and
// its behaviour: the icon and its notifications, balloon tips, icon files
// and the popup-menu collection.
#include "lumwidgets/Tray/Cy_Tray.h"

#include "lumwidgets/Common/Cy_LocalFileAccess.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"
#include "lumwidgets/Menu/Cy_PopupMenu.h"
#include "lumwidgets/Tray/Cy_TrayPopupMenuItems.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/object/Cy_BufferedObject.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppObjects.h"
#include "lumcore/PlatformLib/AppServices/Cy_UncountedParent.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <cstring>
#include <fstream>
#include <string>
#include <strings.h>
#include <vector>

// Puts an application's icon into the tray, turns the shell's notifications about it into script
// events and keeps a collection of popup menus. SetParentObject supplies the platform global on
// which file access, balloons and the menus depend, so it has to run before them. OnCreated, which
// the script method "show" also runs, creates the icon under a fresh id, and ProcessMessageMap
// compares that id to tell whether a notification is meant for this tray. Icon and tooltip texts
// are stored in members, so they can be set before the icon exists. The menu collection is made
// only when something first needs it.
CY_IMPLEMENT_WIDGET_CLASS(Cy_Tray, Cy_Object, 1, 1)

Cy_EnumInfo g_Enum_Icon(8, "question", 1, 0, "information", 2, 0, "error", 3, 0, "warning", 4, 0, "winlogo", 5, 0,
                        "application", 6, 0, "default", 7, 0, "", 8, 0);

namespace {

using cy_widget_style_rows::Row;
// Returned directly by the item methods when the argument count is wrong, whereas kItemExists goes
// through CyReturnErrorInfo with the id concerned. Both have the top bit set and so are negative
// as int32_t, hence the casts.
constexpr int32_t kWrongArguments = static_cast<int32_t>(0x8500012bu);
constexpr int32_t kItemExists = static_cast<int32_t>(0x80010027u);
// An icon file larger than this is no icon.
constexpr std::streamoff kMaxIconFile = 4 * 1024 * 1024;
// The shell's mouse messages in a notification.
constexpr LPARAM kLeftUp = 0x202, kLeftDoubleClick = 0x203, kRightUp = 0x205;

// Ids are never reused in a process; 0 stays for "no icon yet", so a
// notification for id 0 finds no tray.
uint32_t s_nextIconId = 1;

// Decides between a keyword and a file location, ignoring case, so "Warning" is a keyword. An
// empty text counts as stock, so no file is read for it.
bool IsStockIcon(const Cy_XString& icon)
{
    static const char* const kStock[] = {"question", "information", "error", "warning",
                                         "winlogo",  "application", "default"};
    if (icon.IsEmpty())
        return true;
    for (const char* name : kStock)
        if (strcasecmp(icon.GetString(), name) == 0)
            return true;
    return false;
}

// Balloons know a different set of words from the icon: "none" belongs only here, while "question"
// is no keyword here and is taken as a file location.
bool IsBalloonKeyword(const Cy_XString& icon)
{
    if (icon.IsEmpty())
        return true;
    for (const char* name : {"information", "error", "warning", "none"})
        if (strcasecmp(icon.GetString(), name) == 0)
            return true;
    return false;
}

// Builds the row of one event at compile time from its member pointer and name. The row is
// read-only: scripts get the event object but do not assign the property.
template <auto Slot, CyName Name>
constexpr _MAP_OBJPROP_INFO TrayEventRow(const char* signature)
{
    return CyReadOnly(Row<CyReadEvent<Slot, Name>>(Name.text, CY_PROPFLAG_EVENT, 37, "", "",
                                                   cy_widget_style_rows::kCategoryEvent, signature, 0));
}

}  // namespace

// Holds the property and method rows that scripts see. The specialization has to stand before the
// member map macro below, which names its two tables.
template <>
struct Cy_ScriptTable<Cy_Tray> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        Row<&Cy_Tray::get_icon, &Cy_Tray::set_icon>("icon", 0x1, 33, "", "", 1, "icon Property", 0, &g_Enum_Icon),
        Row<&Cy_Tray::get_tooltip, &Cy_Tray::set_tooltip>("tooltip", 0, 1, "", "", 1, "Tooltip Property", 0),
        Row<&Cy_Tray::get_items, &Cy_Tray::set_items>("items", 0x2000, 108, "TrayPopupMenuItems", "", 2,
                                                       "items Contents Property", 0),
        CyReadOnly(Row<&Cy_Tray::get_parent>("parent", 0x20, 100, "", "", 8, "parent  Property", 0)),
        TrayEventRow<&Cy_Tray::onlbuttonup, "onlbuttonup">("onlbuttonup(obj:Object,e:lumetra.MouseEventInfo)"),
        TrayEventRow<&Cy_Tray::onrbuttonup, "onrbuttonup">("onrbuttonup(obj:Object,e:lumetra.MouseEventInfo)"),
        TrayEventRow<&Cy_Tray::ondblclick, "ondblclick">("ondblclick(obj:Object,e:lumetra.MouseEventInfo)"),
    };
    // "constructor" and "init" share one handler, so a change to it affects both.
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&Cy_Tray::method_constructor>("constructor", "constructor(strid[,strIconPath, strToolTip])", 0,
                                                  5, 0, 0x0),
        CyMethodRow<&Cy_Tray::method_constructor>("init", "init(strid[,strIconPath, strToolTip])", 0, 5, 0, 0x0),
        CyMethodRow<&Cy_Tray::method_destroy>("destroy", "destroy()", 0, 0, 0, 0x0),
        CyMethodRow<&Cy_Tray::method_show>("show", "show()", 1, 0, 0, 0x0),
        CyMethodRow<&Cy_Tray::method_showBalloonTip>("showBalloonTip",
                                                     "showBalloonTip(titleIcon, title, text, timeOut, noSound)", 0,
                                                     5, 0, 0x0),
        CyMethodRow<&Cy_Tray::method_addItem>("addItem", "addItem(strID, objPopupMenu", 3, 0, 0, 0x0),
        CyMethodRow<&Cy_Tray::method_deleteItem>("deleteItem", "deleteItem(strID)\ndeleteItem(nIndex)", 1, 0, 0,
                                                 0x0),
        CyMethodRow<&Cy_Tray::method_insertItem>("insertItem", "insertItem(nIndex,strID, objPopupMenu)", 4, 0, 0,
                                                 0x0),
        CyMethodRow<&Cy_Tray::method_findItem>("findItem", "findItem(strID)", 1, 0, 0, 0x0),
        CyMethodRow<&Cy_Tray::method_getItemCount>("getItemCount", "getItemCount()", 0, 0, 0, 0x0),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Tray, Cy_Object, Cy_ScriptTable<Cy_Tray>::properties, Cy_ScriptTable<Cy_Tray>::methods)

// --- lifecycle ------------------------------------------------------------------------------

Cy_Tray::Cy_Tray() = default;

// The parent holds this tray without counting it, so the tray must detach itself here or the
// parent would keep a pointer to a destroyed object. The icon goes too, as it would otherwise
// outlive its tray.
Cy_Tray::~Cy_Tray()
{
    SetParentObject(nullptr);
    RemoveIcon();
}

int32_t Cy_Tray::GetVariable(const Cy_XString&, Cy_Variant&, int) const
{
    return -1;
}

// Accepts only an Application object that can hold uncounted children; any other object is ignored
// and the present parent stays. Null detaches the tray but leaves m_global as it was.
void Cy_Tray::SetParentObject(const Cy_Object* parent)
{
    auto* application = const_cast<Cy_Object*>(parent);
    auto* holder = dynamic_cast<Cy_UncountedParent*>(application);
    if (application && (!holder || !application->IsInstanceOf("Application")))
        return;
    // Setting the same parent again must not attach the tray a second time.
    if (m_parent == application)
        return;
    // The old parent is released before the new one is recorded, so the tray is never listed with
    // two. For a null m_parent the cast gives null and nothing is detached.
    if (auto* previous = dynamic_cast<Cy_UncountedParent*>(m_parent))
        previous->DetachUncountedChild(this);
    m_parent = application;
    if (!application)
        return;
    // holder cannot be null here: a non-null application without one was turned away above.
    holder->AttachUncountedChild(this);
    m_global = cy_local_file::FindPlatformGlobal(application, nullptr);
}

int32_t Cy_Tray::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // The parent is set before the base class and the menus are handled, so m_global is already
    // available to them. Without a parent the creation fails with -2.
    SetParentObject(parent);
    if (!parent)
        return -2;
    const int32_t result = Cy_Object::OnCreate(parent, node, args, argc);
    // Menus are read only from a stored form; a tray created by script has no node and starts
    // without them.
    if (node && !node->IsNull())
        LoadMenus(*node);
    return result;
}

// The stored form keeps the menus as "PopupMenu" elements under a
// "TrayPopupMenuItems" child, each named by its "id"; they join the items
// in that order, one whose id is taken already is passed over, as
// "addItem" would refuse it.
void Cy_Tray::LoadMenus(Cy_XmlNode& node)
{
    // Element names are compared without regard to case, and each matching list is read, so
    // several lists add to the same collection.
    for (_xmlNode* list = node.GetFirstChild(); list; list = Cy_XmlNode(list).GetNext()) {
        const char* listName = Cy_XmlNode(list).GetName();
        if (!listName || strcasecmp(listName, "TrayPopupMenuItems") != 0)
            continue;
        for (_xmlNode* element = Cy_XmlNode(list).GetFirstChild(); element; element = Cy_XmlNode(element).GetNext()) {
            Cy_XmlNode stored(element);
            const char* name = stored.GetName();
            if (!name || strcasecmp(name, "PopupMenu") != 0)
                continue;
            const char* idText = stored.GetAttrStr("id");
            const Cy_XString id(idText ? idText : "");
            // Checked before a menu is created, so a repeated id costs no object and the first
            // menu with it stays.
            if (m_items && m_items->Find(id) >= 0)
                continue;
            auto* kind = Cy_PopupMenu::GetClassObject();
            Cy_ObjectPtr menu(kind ? kind->CreateInstanceObject() : nullptr);
            Cy_TrayPopupMenuItems* items = Items(true);
            // A menu joins only after both creation steps have succeeded. A failure drops that
            // menu alone and the loop goes on with the next element.
            if (!menu || !items || menu->RunOnCreate(this, &stored, nullptr, 0) < 0 || menu->RunOnCreated() < 0)
                continue;
            // The name is set after creation and before the insertion, so the menu enters the
            // collection under its id; -1 appends it.
            menu->SetName(id.GetString());
            (void)items->Insert(-1, menu.Get());
        }
    }
}

int32_t Cy_Tray::OnCreated()
{
    // Shown already: a second icon would only stand beside the first.
    if (!IsAdded()) {
        // Without a window host CreateTray is given a null window. Any result other than 1 is a
        // failure, and the menus are then left unprepared.
        Cy_AppWindowHost* host = Cy_AppWindowHostOf(m_global);
        if (CreateTray(host ? host->GetEngineWindow() : nullptr, m_icon, m_tooltip) != 1)
            return -1;
    }
    PrepareMenus();
    return 0;
}

// Lets the events go before the icon is removed and the base class finishes. After method_destroy
// the icon is already gone, so RemoveIcon runs a second time here.
void Cy_Tray::OnDestroy()
{
    cy_widget_events::ReleaseEvents({&onlbuttonup, &onrbuttonup, &ondblclick});
    RemoveIcon();
    Cy_Object::OnDestroy();
}

int Cy_Tray::GetAccessibleRole(int)
{
    return kRolePushButton;
}

// --- the icon -------------------------------------------------------------------------------

namespace {

// Icons in the application's session cache.
constexpr int32_t kSessionCache = 3;

bool IsWebAddress(const Cy_XString& location)
{
    const char* text = location.GetString();
    return text && (strncasecmp(text, "http://", 7) == 0 || strncasecmp(text, "https://", 8) == 0);
}

}  // namespace

// An http or https address is loaded as the application loads any file,
// under its address rules. Otherwise only a local file inside the
// application's folder, or one the user trusts, is read; what is read is
// the checked location with its links followed, never the text as given.
bool Cy_Tray::ReadIconFile(const Cy_XString& location, Cy_Buffer& out) const
{
    // out is written only when the whole content is available, so after false the caller's buffer
    // is as it was.
    if (IsWebAddress(location)) {
        Cy_AppUrls* urls = Cy_AppUrlsOf(m_global);
        Cy_ObjectPtrT<Cy_BufferedObject> loaded;
        if (!urls || urls->LoadBufferData(urls->GetBaseUrl(), location, nullptr, loaded, 0, kSessionCache) != 0 ||
            !loaded)
            return false;
        // An empty result and one above the limit are refused, just as for a local file; exactly 4
        // * 1024 * 1024 bytes still pass.
        const int size = loaded->GetBuffer().GetLength();
        if (size <= 0 || size > kMaxIconFile)
            return false;
        out = loaded->GetBuffer();
        return true;
    }
    const std::string real = cy_local_file::PermittedApplicationFile(m_global, location);
    if (real.empty())
        return false;
    std::ifstream file(real, std::ios::binary | std::ios::ate);
    // The file is opened at its end, so the read position is its size. A file that did not open
    // gets -1 and is refused by the next test.
    const std::streamoff size = file ? std::streamoff(file.tellg()) : -1;
    if (size <= 0 || size > kMaxIconFile)
        return false;
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    // Back to the start, since opening at the end would leave nothing to read. A read that comes
    // up short fails as a whole.
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size))
        return false;
    out = Cy_Buffer(bytes.data(), int(size));
    return true;
}

int Cy_Tray::CreateTray(Cy_Window* window, const Cy_XString& icon, const Cy_XString& tooltip)
{
    // The counter moves on only when an icon is really attempted. If the icon file cannot be read,
    // the tray keeps a number that the next attempt, perhaps another tray's, will use; that causes
    // no mix-up because ProcessMessageMap also asks IsAdded.
    m_iconId = s_nextIconId;
    if (IsStockIcon(icon)) {
        ++s_nextIconId;
        return Create(window, kTrayMessage, tooltip, icon, m_iconId);
    }
    Cy_Buffer bytes;
    if (!ReadIconFile(icon, bytes))
        return 0;
    ++s_nextIconId;
    return Create(window, kTrayMessage, tooltip, bytes, m_iconId);
}

void Cy_Tray::ChangeIcon(const Cy_XString& icon)
{
    // Before the icon is shown there is nothing to change: set_icon has stored the text, and
    // OnCreated uses it later.
    if (!IsAdded())
        return;
    if (IsStockIcon(icon)) {
        (void)SetIcon(icon);
        return;
    }
    Cy_Buffer bytes;
    // If the file cannot be read, the icon on display stays as it is.
    if (ReadIconFile(icon, bytes))
        (void)SetIcon(bytes);
}

void Cy_Tray::ShowBalloon(const Cy_XString& titleIcon, const Cy_XString& title, const Cy_XString& text, int timeout,
                          int noSound)
{
    // Without the platform global no balloon appears, not even one with a keyword icon.
    if (!m_global)
        return;
    if (IsBalloonKeyword(titleIcon)) {
        ShowBalloonTip(titleIcon, title, text, timeout, noSound);
        return;
    }
    Cy_Buffer bytes;
    // A title icon that cannot be read suppresses the whole balloon, not just its picture.
    if (ReadIconFile(titleIcon, bytes))
        ShowBalloonTip(bytes, title, text, timeout, noSound);
}

// --- notifications --------------------------------------------------------------------------

void Cy_Tray::Fire(Cy_ObjectPtrT<Cy_EventObject>& event, uint32_t code, int32_t button)
{
    // With no handler attached, no info object is built.
    if (!event || event->GetHandlerCount() == 0)
        return;
    // A handler may destroy the tray, which releases its events. These two references keep the
    // tray and the event alive until the firing has returned.
    const Cy_ObjectPtrT<Cy_Tray> keep(this);
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    CY_WINMSG_MOUSE_ARG record;
    record.code = code;
    record.buttons = button;
    // GetKeyState is negative while a key is down. The flags add up, so Ctrl and Shift together
    // give CY_KEY_CTRL | CY_KEY_SHIFT.
    record.keys = (GetKeyState(VK_MENU) < 0 ? CY_KEY_ALT : 0) | (GetKeyState(VK_CONTROL) < 0 ? CY_KEY_CTRL : 0) |
                  (GetKeyState(VK_SHIFT) < 0 ? CY_KEY_SHIFT : 0);
    // There is no taskbar window to measure against here: the point is
    // the one for a conversion that failed.
    record.x = record.y = record.screenX = record.screenY = -1;
    const Cy_ObjectPtrT<Cy_MouseEventInfo> info(new Cy_MouseEventInfo(&record));
    if (!info)
        return;
    // A handler may keep the info; the record ends here.
    const Cy_KeptAfterFiring<Cy_MouseEventInfo> kept(info.Get());
    (void)hold->FireEvent(this, info.Get(), 0);
}

int32_t Cy_Tray::ProcessMessageMap(void* message, int& handled)
{
    // handled stays 0 on every path, so the message is never claimed, even when an event was
    // fired.
    handled = 0;
    const auto* record = static_cast<const CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    // wParam carries the icon's id and lParam the mouse message. The test drops notifications for
    // other trays and those that arrive after the icon was removed.
    if (!record || !IsAdded() || record->wParam != WPARAM(m_iconId))
        return 0;
    switch (record->lParam) {
    case kLeftUp: Fire(onlbuttonup, CYWM_LBUTTONUP, CY_MOUSE_LBUTTON); break;
    case kLeftDoubleClick: Fire(ondblclick, CYWM_LBUTTONDBLCLK, CY_MOUSE_LBUTTON); break;
    case kRightUp: Fire(onrbuttonup, CYWM_RBUTTONUP, CY_MOUSE_RBUTTON); break;
    default: break;
    }
    return 0;
}

// --- the menus ------------------------------------------------------------------------------

Cy_TrayPopupMenuItems* Cy_Tray::Items(bool make)
{
    // Passing false only asks for the collection and may return null; passing true makes it on
    // first use. Without a class object it is constructed directly.
    if (!m_items && make) {
        Cy_TrayPopupMenuItems::WidgetClassObject* classObject = Cy_TrayPopupMenuItems::GetClassObject();
        m_items = classObject ? static_cast<Cy_TrayPopupMenuItems*>(classObject->CreateInstanceObject())
                              : new Cy_TrayPopupMenuItems();
    }
    return m_items.Get();
}

// The menus live outside any form: they take the application's platform
// global, and make their canvases when they open.
void Cy_Tray::PrepareMenus()
{
    // Does nothing in design mode, without a platform global or without menus. It can be called
    // repeatedly, as it is after each added menu, because menus already initialised are skipped.
    Cy_AppState* state = Cy_AppStateOf(m_global);
    if (!m_global || (state && state->IsDesignMode()) || !m_items)
        return;
    for (int i = 0; i < m_items->GetCount(); ++i)
        if (auto* menu = dynamic_cast<Cy_PopupMenu*>(m_items->GetAt(i)); menu && !menu->IsInit())
            menu->SetPlatformGlobal(m_global);
}

int32_t Cy_Tray::AddMenu(int index, const Cy_XString& id, const Cy_Variant& value, Cy_Variant& result)
{
    // A value that is no popup menu yields the result -1 with a normal return, whereas an id
    // already in use is reported as an error. Both are checked before anything changes, so a
    // refused call leaves menu and collection untouched.
    auto* menu = dynamic_cast<Cy_PopupMenu*>(value.Deref().ToObject());
    if (!menu) {
        result = Cy_Variant(int32_t(-1));
        return 0;
    }
    if (m_items && m_items->Find(id) >= 0)
        return CyReturnErrorInfo(result, kItemExists, id.GetString());
    Cy_TrayPopupMenuItems* items = Items(true);
    if (!items) {
        result = Cy_Variant(int32_t(-1));
        return 0;
    }
    // The menu takes this tray as its parent and the id as its name, losing any earlier name. Both
    // are set before it enters the collection.
    menu->SetParentObject(this);
    menu->SetName(id.GetString());
    // The script receives what Insert returns. PrepareMenus follows the insertion because it
    // reaches only menus in the collection.
    result = Cy_Variant(int32_t(items->Insert(index, menu)));
    PrepareMenus();
    return 0;
}

// --- properties -----------------------------------------------------------------------------

int32_t Cy_Tray::get_icon(Cy_Variant& out)
{
    // Kinds 1 to 7 are the named keywords and come back in the table's spelling, kind 4 as
    // "warning". Outside that range m_icon is returned as stored, as for a file location.
    const int kind = g_Enum_Icon.ConvToValue(m_icon.GetString(), 0);
    out = Cy_Variant(kind >= 1 && kind <= 7 ? g_Enum_Icon.ConvToName(kind) : m_icon);
    return 0;
}

int32_t Cy_Tray::set_icon(const Cy_Variant& value)
{
    // The text is stored before the icon is tried, so the property returns the new value even if
    // its file cannot be read.
    m_icon = value.Deref().ToString();
    ChangeIcon(m_icon);
    return 0;
}

int32_t Cy_Tray::get_tooltip(Cy_Variant& out)
{
    out = Cy_Variant(m_tooltip);
    return 0;
}

int32_t Cy_Tray::set_tooltip(const Cy_Variant& value)
{
    // Kept in the member as well, because CreateTray needs the text when the icon is made after
    // this call.
    m_tooltip = value.Deref().ToString();
    (void)SetTooltip(m_tooltip);
    return 0;
}

int32_t Cy_Tray::get_items(Cy_Variant& out)
{
    // Makes the collection if needed, so a script can work with "items" before the first menu is
    // added.
    if (Cy_TrayPopupMenuItems* items = Items(true))
        out.SetObject(items, 0);
    else
        out.SetNULL();
    return 0;
}

int32_t Cy_Tray::set_items(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().ToObject();
    if (!object)
        return 0;
    // Replaces the whole collection instead of merging into it. An object of another class is
    // ignored without an error, and so is the collection already held.
    if (auto* items = dynamic_cast<Cy_TrayPopupMenuItems*>(object); items && items != m_items.Get())
        m_items = items;
    PrepareMenus();
    return 0;
}

int32_t Cy_Tray::get_parent(Cy_Variant& out)
{
    if (m_parent)
        out.SetObject(m_parent, 0);
    else
        out.SetNULL();
    return 0;
}

// --- methods --------------------------------------------------------------------------------

int32_t Cy_Tray::method_constructor(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 1)
        return 0;
    // An empty name leaves the present one alone.
    if (const Cy_XString name = args[0].Deref().ToString(); !name.IsEmpty())
        SetName(name.GetString());
    // Icon and tooltip are taken only together, from exactly three arguments. They are just
    // stored; the icon appears when OnCreated runs.
    if (argc == 3) {
        m_icon = args[1].Deref().ToString();
        m_tooltip = args[2].Deref().ToString();
    }
    return 0;
}

// The application's "all" list lets the tray go; its tray list is the
// application object's own, and a tray without its icon hears no
// notification through it.
int32_t Cy_Tray::method_destroy(const Cy_Variant*, int, Cy_Variant& result)
{
    // Leaving the application's list may drop the last counted reference, so the tray holds itself
    // until the method has finished.
    const Cy_ObjectPtrT<Cy_Tray> keep(this);
    // The list is searched by name, and only while the tray has a parent; m_global alone is no
    // sign of one, since it survives detaching.
    if (Cy_AppObjects* objects = m_parent ? Cy_AppObjectsOf(m_global) : nullptr)
        (void)objects->RemoveAllList(m_name.GetString());
    RemoveIcon();
    OnDestroy();
    result = Cy_Variant(int32_t(1));
    return 0;
}

int32_t Cy_Tray::method_show(const Cy_Variant*, int, Cy_Variant&)
{
    (void)OnCreated();
    return 0;
}

int32_t Cy_Tray::method_showBalloonTip(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Icon, title and text are required. Fewer arguments give the result -1; otherwise result is
    // left as it came in, even when no balloon could be shown.
    if (argc < 3) {
        result = Cy_Variant(int32_t(-1));
        return 0;
    }
    const int noSound = argc >= 4 && args[3].Deref().ToBoolean() ? 1 : 0;
    ShowBalloon(args[0].Deref().ToString(), args[1].Deref().ToString(), args[2].Deref().ToString(), -1, noSound);
    return 0;
}

int32_t Cy_Tray::method_addItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 2)
        return kWrongArguments;
    // The index -1 appends, as it does for menus loaded from the stored form.
    return AddMenu(-1, args[0].Deref().ToString(), args[1], result);
}

// The index chooses the place; one outside the menus appends.
int32_t Cy_Tray::method_insertItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 3)
        return kWrongArguments;
    return AddMenu(args[0].Deref().ToInt32(), args[1].Deref().ToString(), args[2], result);
}

int32_t Cy_Tray::method_deleteItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1)
        return kWrongArguments;
    const Cy_Variant& given = args[0].Deref();
    // A string is always taken as an id, so "2" looks for a menu of that name, while the number 2
    // is a position. An id that is not found, or a missing collection, gives -1.
    const int index = !m_items ? -1 : given.GetTag() == CY_VT_STRING ? m_items->Find(given.ToString()) : given.ToInt32();
    // GetAt checks that the place holds a menu before RemoveAt is called; the result is 1 if one
    // was removed and 0 if not.
    const bool removed = m_items && m_items->GetAt(index);
    if (removed)
        m_items->RemoveAt(index);
    result = Cy_Variant(int32_t(removed ? 1 : 0));
    return 0;
}

int32_t Cy_Tray::method_findItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1)
        return kWrongArguments;
    // Only looks, without making the collection: with none yet the answer is -1, the same as for
    // an unknown id.
    result = Cy_Variant(int32_t(m_items ? m_items->Find(args[0].Deref().ToString()) : -1));
    return 0;
}

int32_t Cy_Tray::method_getItemCount(const Cy_Variant*, int, Cy_Variant& result)
{
    // Counting does not make the collection either; a tray that never had one reports 0.
    result = Cy_Variant(int32_t(m_items ? m_items->GetCount() : 0));
    return 0;
}
