// How a Tab gets, keeps and loses its pages: the pages of the form
// definition (a "Tabpages" element) and the designer's two default pages,
// their loading once the Tab is complete, the rebuild from "tabpages"
// text, the stored form, and the script's insertTabpage, removeTabpage,
// moveTabpage and getTabpageCount.
//
// The page operations keep both child lists (components and "all") in the
// same order, check before they change anything, and set the selection
// without events.
#include "lumwidgets/Tab/Cy_Tab.h"

#include "lumwidgets/Tab/Cy_Tabpage.h"

#include "lumbase/ScriptLib/Cy_ScriptErrors.h"
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {

// The codes are written as unsigned hex because they lie above the int32_t maximum. The cast keeps
// the bits, so they are negative as results.
constexpr int32_t kIdInUse = static_cast<int32_t>(0x80010022u);
constexpr int32_t kNotWhileCreating = static_cast<int32_t>(0x8700003Cu);
constexpr int32_t kNoPage = static_cast<int32_t>(0x80010010u);
constexpr int kLineNotWhileCreating = 877;
constexpr int kLineIdInUse = 920;

// A null or empty element name matches nothing. Case is ignored, so "TABPAGE" passes for
// "Tabpage".
bool IsNamed(const Cy_XmlNode& node, const char* name)
{
    const char* own = node.GetName();
    return own && *own && strcasecmp(own, name) == 0;
}

// Turns a null string into "", so lookups and message arguments get a valid pointer. The pointer
// is borrowed from text and must not outlive it.
const char* TextOf(const Cy_XString& text)
{
    return text.GetString() ? text.GetString() : "";
}

// Moves the entry at from to to within one list, under the same name.
bool MoveEntry(Cy_ObjectHashArray& list, int from, int to)
{
    // `to` is the position in the finished list, not a gap in the old one. With A B C D, from 0
    // and to 2, removing A leaves B C D and inserting at 2 gives B C A D. Both indexes must name
    // existing entries, otherwise the list is left as it was.
    Cy_ObjectHashArrayObject* array = list.Get();
    if (!array || from < 0 || to < 0 || from >= array->GetCount() || to >= array->GetCount())
        return false;
    // Name and object are taken out before RemoveAt, because the entry they are read from is gone
    // afterwards. The counted pointer keeps the object alive while it stands in no list.
    const Cy_XString name(array->GetKeyAt(from));
    const Cy_ObjectPtr object(array->GetObjectAt(from));
    if (!array->RemoveAt(from))
        return false;
    const int at = array->InsertKey(to, name.GetString());
    if (at < 0)
        return false;
    return array->SetAt(at, name.GetString(), object.Get()) == 1;
}

}  // namespace

// --- creation --------------------------------------------------------------------------------

int32_t Cy_Tab::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    const int32_t created = Cy_TabComponent::OnCreate(parent, node, args, argc);
    // Three ways lead on from here. A node with children has its contents loaded, in design mode
    // or not. Without children, a Tab outside design mode is done and returns the base result.
    // Only a childless Tab in design mode reaches the default pages below.
    if ((node && node->GetFirstChild()) || IsDesign() != 1) {
        if (!node || !node->GetFirstChild())
            return created;
        return LoadContents(*node);
    }
    // A new Tab on the design surface starts with two pages.
    for (int n = 1; n <= 2; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "tabpage%d", n);
        const Cy_ObjectPtr made(CreateComponentObject(Cy_XString("Tabpage")));
        auto* page = CyObjectAs<Cy_Tabpage>(made.Get());
        if (!page)
            break;
        (void)page->RunOnCreate(this, nullptr, nullptr, 0);
        page->SetName(name);
        (void)page->set_text(Cy_Variant(Cy_XString(name)));
        (void)AddChild(name, page);
    }
    return 0;
}

// Only the first child of the node is looked at. A differently named first child is ignored and
// still gives 0; -2 is returned only when there is no child at all.
int32_t Cy_Tab::LoadContents(Cy_XmlNode& node)
{
    Cy_XmlNode first(node.GetFirstChild());
    if (first.IsNull())
        return -2;
    // The stored form spells the element exactly; "tabpages" text does not
    // have to (ReloadXMLTabpages).
    const char* name = first.GetName();
    if (!name || std::strcmp(name, "Tabpages") != 0)
        return 0;
    (void)MakePagesOf(first);
    return 0;
}

// Returns how many pages were made. Elements with other names and pages that could not be created
// do not count towards kMaxPages, so the limit applies to real pages only.
int Cy_Tab::MakePagesOf(Cy_XmlNode& pages)
{
    int made = 0;
    for (Cy_XmlNode child(pages.GetFirstChild()); !child.IsNull() && made < kMaxPages;
         child = Cy_XmlNode(child.GetNext())) {
        if (!IsNamed(child, "Tabpage"))
            continue;
        // The element names the class it is made of: in any case a page.
        if (std::strcmp(child.GetName(), "Tabpage") != 0)
            child.SetName(Cy_XString("Tabpage"));
        if (CreateComponentObject(&child, this))
            ++made;
    }
    return made;
}

// The base class finishes first, then the pages are loaded. The result is the base's alone; a page
// that did not load does not change it.
int32_t Cy_Tab::OnCreated()
{
    const int32_t result = Cy_TabComponent::OnCreated();
    LoadPagesByRule();
    return result;
}

void Cy_Tab::LoadPagesByRule()
{
    // Holds the Tab until the page loading below has returned, so that nothing run by a load can
    // destroy it halfway.
    const Cy_ObjectPtrT<Cy_Tab> keep(this);
    if (preload) {
        // With preload every page is loaded, and each one whose load succeeded is hidden again.
        // The selected page is shown afterwards, so this loop must come first. The count is read
        // again on each pass, because a load may change the pages.
        for (int i = 0; i < GetTabPageCount(); ++i)
            if (const Cy_ObjectPtrT<Cy_Tabpage> page(TabpageAt(i)); page && LoadPage(*page, false))
                (void)page->set_visible(Cy_Variant(int32_t(0)));
        if (Cy_Tabpage* current = TabpageAt(tabIndex))
            (void)current->set_visible(Cy_Variant(int32_t(1)));
        return;
    }
    // Without preload only the selected page is loaded, and it is made visible only if LoadPage
    // reports success. The other pages stay unloaded.
    if (const Cy_ObjectPtrT<Cy_Tabpage> current(TabpageAt(tabIndex)); current && LoadPage(*current, false))
        (void)current->set_visible(Cy_Variant(int32_t(1)));
}

void Cy_Tab::OnDestroy()
{
    // Handlers are removed at index 0 until that fails, which empties the list without tracking a
    // count that shrinks. The events are released before the base class tears down the rest.
    for (Cy_ObjectPtrT<Cy_EventObject>* event : {&canchange, &onchanged, &onextrabuttonclick}) {
        if (*event)
            while ((*event)->RemoveHandlerByIndex(0)) {
            }
        event->Release();
    }
    Cy_TabComponent::OnDestroy();
}

// Makes a page that belongs to this Tab but stands in neither child list yet; adding it is the
// caller's job. With full set, styles, canvas and RunOnCreated are done here as well.
// insertTabpage passes 0, because it must first set the name, title and url. An empty pointer
// means that no page could be made.
Cy_ObjectPtrT<Cy_Tabpage> Cy_Tab::CreateTabpage(int full)
{
    const Cy_ObjectPtr made(CreateComponentObject(Cy_XString("Tabpage")));
    Cy_ObjectPtrT<Cy_Tabpage> page(CyObjectAs<Cy_Tabpage>(made.Get()));
    if (!page)
        return {};
    // Leave to load is given before RunOnCreate, because Cy_Tabpage::LoadDivContents does nothing
    // without it.
    page->SetLoadPermitted(1);
    (void)page->RunOnCreate(this, nullptr, nullptr, 0);
    page->SetParentObject(this);
    if (full) {
        (void)page->ApplyCSSObject(nullptr);
        (void)page->CreateComponentCanvas(page.Get(), canvas.Get(), this);
        (void)page->RunOnCreated();
    }
    return page;
}

// Takes a page fully out of the Tab: hidden, without canvas, out of the lists, emptied and
// destroyed. It leaves tabIndex alone, so each caller has to correct the selection itself.
void Cy_Tab::DropPage(Cy_Tabpage& page)
{
    // Leaving the child lists may give up the last other reference, and the page is still used
    // after that.
    const Cy_ObjectPtrT<Cy_Tabpage> keep(&page);
    (void)page.SetVisible(0);
    (void)page.DestroyComponentCanvas(&page);
    // A page that was never added, as when AddChild fails in insertTabpage, is in neither list and
    // skips this step.
    if (GetChildPos(&page) >= 0 || GetComponentObjectPos(&page) >= 0)
        (void)DeleteChild(&page);
    (void)page.ResetContents();
    page.SetClassObjectBase(nullptr);
    page.OnDestroy();
    // A script may still hold the page. With no parent, OwnerTab gives null, so a later title
    // change no longer reaches this Tab.
    page.SetParentObject(nullptr);
}

// Moves a page in the component list first, then brings the "all" list into line. Both indexes
// count pages, and the selection is left to the caller.
int32_t Cy_Tab::MovePageEntry(int from, int to)
{
    if (!MoveEntry(GetComponentList(), from, to))
        return -1;
    // "all" follows, so that the strip's index names the same page.
    const int inAll = GetChildList().IndexOfObject(GetComponentList().GetAt(to));
    if (inAll >= 0 && inAll != to)
        (void)MoveEntry(GetChildList(), inAll, to);
    return 0;
}

// --- rebuilding from text ----------------------------------------------------------------------

int32_t Cy_Tab::ReloadXMLTabpages(Cy_XmlNode* element)
{
    // The element is checked before any page is dropped, so a -1 from here leaves the present
    // pages untouched.
    if (!element || element->IsNull() || !IsNamed(*element, "Tabpages"))
        return -1;
    const Cy_ObjectPtrT<Cy_Tab> keep(this);
    // Runs from the last page down, so that removing one does not shift the indexes still to be
    // visited.
    for (int i = GetTabPageCount() - 1; i >= 0; --i)
        if (Cy_Tabpage* page = TabpageAt(i))
            DropPage(*page);
    // The old index may lie beyond the new pages, so the selection goes back to the first one.
    tabIndex = 0;
    (void)MakePagesOf(*element);
    // MakePagesOf only creates the pages. Parent, styles, canvas and RunOnCreated are supplied
    // here, in that order, before LoadPagesByRule loads anything.
    for (int i = 0; i < GetTabPageCount(); ++i) {
        const Cy_ObjectPtrT<Cy_Tabpage> page(TabpageAt(i));
        if (!page)
            continue;
        page->SetParentObject(this);
        (void)page->ApplyCSSObject(nullptr);
        (void)page->CreateComponentCanvas(page.Get(), canvas.Get(), this);
        (void)page->RunOnCreated();
    }
    // Only the selected page shows; the new pages came up visible.
    (void)RearrangeButton(1);
    LoadPagesByRule();
    return 0;
}

int32_t Cy_Tab::ReloadXMLTabpages(const Cy_XString& text)
{
    // Only text of 1 to kMaxPagesTextBytes bytes reaches the parser. Both this check and a failed
    // parse return -1 before the other overload could drop a page.
    const int length = text.GetLength();
    if (!text.GetString() || length <= 0 || length > kMaxPagesTextBytes)
        return -1;
    const Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    if (!document || !document->LoadXML(text.GetString(), length))
        return -1;
    Cy_XmlNode root(document->GetRootNode());
    return ReloadXMLTabpages(&root);
}

// Reading and writing are not symmetric: a read gives the component collection, while a write
// takes the XML text of a "Tabpages" element.
int32_t Cy_Tab::get_tabpages(Cy_Variant& out)
{
    return get_components(out);
}

int32_t Cy_Tab::set_tabpages(const Cy_Variant& value)
{
    // The setter answers 0 even when it ignores the value, so a script gets no error for a
    // non-string, for text that does not parse, or for a call made in design mode or while IsInit
    // answers true.
    if (IsDesign() || IsInit())
        return 0;
    const Cy_Variant& given = value.Deref();
    if (given.GetTag() != CY_VT_STRING)
        return 0;
    if (ReloadXMLTabpages(given.ToString()) != 0)
        return 0;
    (void)RecalcLayout(4);
    if (Cy_Tabpage* current = TabpageAt(tabIndex))
        (void)current->RecalcLayout(4);
    return 0;
}

int32_t Cy_Tab::SerializeXML_Contents(Cy_XmlNode* node)
{
    if (!node || node->IsNull())
        return -1;
    // The name is spelled exactly as LoadContents compares it; another case would not be read
    // back. A Tab without pages still writes an empty element.
    Cy_XmlNode pages(node->AppendChild("Tabpages"));
    if (pages.IsNull())
        return -1;
    for (int i = 0; i < GetComponentObjectCount(); ++i)
        if (Cy_Object* page = GetComponentObject(i))
            (void)SerializeXML_ChildObject(&pages, Cy_XString(), page, 0);
    return 0;
}

// --- script methods ----------------------------------------------------------------------------------

int32_t Cy_Tab::method_insertTabpage(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const char* name = GetName() ? GetName() : "";
    // This refusal is the native result -1 and leaves `result` untouched. The failures further
    // down mostly return 0 and put -1 into `result`.
    if (IsInit()) {
        OnSystemError(1, kNotWhileCreating, kSourceFile, kLineNotWhileCreating,
                      {Cy_FmtArg(name), Cy_FmtArg(name), Cy_FmtArg("insertTabpage")});
        return -1;
    }
    result.Set(int32_t(0));
    if (!args || argc < 1) {
        result.Set(int32_t(-1));
        return 0;
    }
    const Cy_ObjectPtrT<Cy_Tab> keep(this);
    const Cy_XString id = args[0].Deref().ToString();
    int index = argc > 1 ? args[1].Deref().ToInt32() : -1;
    const Cy_XString url = argc > 2 ? args[2].Deref().ToString() : Cy_XString();
    const Cy_XString title = argc > 3 ? args[3].Deref().ToString() : id;
    // Both lists are searched, since the page will be entered in both under this name. An empty id
    // is reported with the same error. Nothing has been created yet, so there is nothing to undo.
    if (id.IsEmpty() || GetComponentList().Lookup(TextOf(id)) || GetChildList().Lookup(TextOf(id))) {
        OnSystemError(1, kIdInUse, kSourceFile, kLineIdInUse, {Cy_FmtArg(TextOf(id))});
        result.Set(int32_t(-1));
        return 0;
    }
    const Cy_ObjectPtrT<Cy_Tabpage> page = CreateTabpage(0);
    if (!page) {
        result.Set(int32_t(-1));
        return CyReturnErrorInfo(result, kNoPage, id);
    }
    // Below -1 means nothing either: the page goes last.
    const int count = GetTabPageCount();
    // With three pages, 0 to 2 stay as given, while 3, 7 and -5 all become -1, which means at the
    // end.
    if (index >= count || index < -1)
        index = -1;
    page->SetName(TextOf(id));
    (void)page->set_text(Cy_Variant(title));
    (void)page->set_url(Cy_Variant(url));
    if (page->LoadDivContents(0) != 0) {
        (void)page->CreateComponentCanvas(page.Get(), canvas.Get(), this);
        (void)page->ApplyCSSObject(nullptr);
        (void)page->RunOnCreated();
    }
    // A refused page is torn down again. tabIndex has not been touched yet, so the selection stays
    // where it was.
    if (AddChild(TextOf(id), page.Get()) < 0) {
        DropPage(*page);
        result.Set(int32_t(-1));
        return 0;
    }
    // AddChild has put the page last, so it is moved from there. With three pages before and index
    // 1, the new page goes from 3 to 1.
    if (index >= 0)
        (void)MovePageEntry(GetTabPageCount() - 1, index);
    // The new page becomes the selected one, and its final index is also what the script gets
    // back.
    tabIndex = index >= 0 ? index : GetTabPageCount() - 1;
    result.Set(int32_t(tabIndex));
    (void)RearrangeButton(1);
    Redraw(4);
    return 0;
}

int32_t Cy_Tab::method_removeTabpage(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The failure value is set first, so each early return reports -1; only the full path replaces
    // it with 0.
    result.Set(int32_t(-1));
    if (!args || argc < 1)
        return 0;
    const int index = args[0].Deref().ToInt32();
    const Cy_ObjectPtrT<Cy_Tabpage> page(TabpageAt(index));
    if (!page)
        return 0;
    const Cy_ObjectPtrT<Cy_Tab> keep(this);
    DropPage(*page);
    // The index is only brought back into range. With three pages and 2 selected, a removal leaves
    // two and selects 1; when the last page goes, it becomes -1.
    const int count = GetTabPageCount();
    if (count <= 0)
        tabIndex = -1;
    else if (tabIndex >= count)
        tabIndex = count - 1;
    (void)RearrangeButton(1);
    Redraw(4);
    result.Set(int32_t(0));
    return 0;
}

int32_t Cy_Tab::method_moveTabpage(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.Set(int32_t(-1));
    if (!args || argc < 2)
        return 0;
    const int from = args[0].Deref().ToInt32();
    const int to = args[1].Deref().ToInt32();
    const int count = GetTabPageCount();
    // Unlike insertTabpage, an index out of range is refused rather than taken as the end.
    if (from < 0 || from >= count || to < 0 || to >= count)
        return 0;
    result.Set(int32_t(0));
    // Moving a page onto its own place succeeds without a re-arranged strip or a redraw.
    if (from == to)
        return 0;
    if (MovePageEntry(from, to) != 0) {
        result.Set(int32_t(-1));
        return 0;
    }
    // The selection follows the page it named.
    const int c = tabIndex;
    // The pages between the two places shift by one towards the gap. Moving 0 to 2 turns a
    // selected 1 into 0; moving 3 to 1 turns a selected 2 into 3. A selection outside that range
    // keeps its index.
    if (c == from)
        tabIndex = to;
    else if (from < c && c <= to)
        tabIndex = c - 1;
    else if (to <= c && c < from)
        tabIndex = c + 1;
    (void)RearrangeButton(1);
    Redraw(4);
    return 0;
}

int32_t Cy_Tab::method_getTabpageCount(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(GetTabPageCount()));
    return 0;
}
