// Tab order of a form: which component Tab and Shift+Tab reach, and what
// the script methods getFirstComponent, getLastComponent, getNextComponent
// and getPrevComponent answer.
//
// The walks read a form's component list in adding order. An entry takes
// part when it is a component or a user instance (read through its root
// component), and is reached when its tab order is 0 or more, its tab stop
// is on and its canvas accepts the focus. Equal tab orders keep adding
// order in both directions. A nested form (a div, a tab page) is entered
// and left again; inherited forms run super form first, derived form after.
//
// Super, derived and parent links come from definitions and scripts; every
// walk along them stops at an object it has already passed, and the nested
// searches stop at a fixed depth, so a cycle ends a search.
//
// A Tab step reads one form's list through its tab index (Cy_FormTabIndex)
// instead of reading every entry:
//   1. the index holds the entries' places in the list sorted by (tab
//      order, place), and where each entry, its component and its root
//      object first stand;
//   2. it is current while the list object, its count, the names epoch of
//      the list (which watches its names) and the canvases' tab order era
//      stand; otherwise it is made afresh from the list;
//   3. a step walks the sorted places from current's (order, place) on, or
//      back, reading each entry it passes as the list walk does: the first
//      eligible one that is not current is the answer, the same one the
//      list walk finds. An entry whose order is not the one indexed makes
//      the index afresh and the step starts again; should that not settle
//      it, the step reads the list itself.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <climits>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

struct Cy_FormTabIndex {
    const void* list = nullptr;
    int count = -1;
    uint64_t namesEpoch = 0;
    uint64_t orderEra = 0;
    std::vector<std::pair<int, int>> sorted;  // (tab order, place in the list), ascending
    std::unordered_map<const Cy_Object*, int> firstPlace;
};

namespace {

constexpr int kMaxSearchDepth = Cy_FormBase::kMaxDefinitionDepth;
constexpr int kMaxChainLength = 4096;

Cy_Canvas* AsCanvas(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_Canvas::_TypeCode()) ? static_cast<Cy_Canvas*>(object) : nullptr;
}

int IsUserInstance(const Cy_Object* object)
{
    return object && object->IsInstanceOf("UserInstanceCreator") ? 1 : 0;
}

// The objects a walk along links has passed. Every Tab step walks a few
// such links, so the first ones are kept in place; a longer walk goes on in
// a vector.
class Passed {
public:
    // False for an object passed before, or once the walk is too long.
    bool Enter(const Cy_Object* object)
    {
        const size_t near = std::min(m_count, kInPlace);
        if (m_count >= size_t(kMaxChainLength) || std::find(m_near, m_near + near, object) != m_near + near ||
            std::find(m_far.begin(), m_far.end(), object) != m_far.end())
            return false;
        if (m_count < kInPlace)
            m_near[m_count] = object;
        else
            m_far.push_back(object);
        ++m_count;
        return true;
    }

private:
    static constexpr size_t kInPlace = 8;
    size_t m_count = 0;
    const Cy_Object* m_near[kInPlace] = {};
    std::vector<const Cy_Object*> m_far;
};

// The super objects of start, nearest first, ending at a cycle.
std::vector<Cy_Object*> SuperChain(Cy_Object* start)
{
    std::vector<Cy_Object*> chain;
    Passed passed;
    passed.Enter(start);
    for (Cy_Object* super = start ? start->GetSuperObject() : nullptr; super && passed.Enter(super);
         super = super->GetSuperObject())
        chain.push_back(super);
    return chain;
}

// The derived objects of start, nearest first, ending at a cycle.
std::vector<Cy_Object*> DerivedChain(Cy_Object* start)
{
    std::vector<Cy_Object*> chain;
    Passed passed;
    passed.Enter(start);
    for (Cy_Object* derived = start ? start->GetDerivedObject() : nullptr; derived && passed.Enter(derived);
         derived = derived->GetDerivedObject())
        chain.push_back(derived);
    return chain;
}

// X itself when it is a form, else the first form among its super objects.
Cy_FormBase* FormOf(Cy_Object* object)
{
    if (Cy_FormBase* form = CyObjectAs<Cy_FormBase>(object))
        return form;
    for (Cy_Object* super : SuperChain(object))
        if (Cy_FormBase* form = CyObjectAs<Cy_FormBase>(super))
            return form;
    return nullptr;
}

// X's parent object when that is a form, else the first form among the
// parent's super objects.
Cy_FormBase* ParentFormOf(Cy_Object* object)
{
    Cy_Object* parent = object ? object->GetParentObject() : nullptr;
    if (!parent)
        return nullptr;
    if (Cy_FormBase* form = CyObjectAs<Cy_FormBase>(parent))
        return form;
    for (Cy_Object* super : SuperChain(parent))
        if (Cy_FormBase* form = CyObjectAs<Cy_FormBase>(super))
            return form;
    return nullptr;
}

// One entry of a component list as the tab walks see it.
struct TabEntry {
    Cy_Object* entry = nullptr;
    Cy_Object* found = nullptr;  // the component the walk answers
    int order = -1;
    int tabStop = 0;
    int focusable = 0;
    int Eligible() const { return found && order >= 0 && tabStop && focusable; }
    int Reachable() const { return found && order >= 0 && focusable; }
};

bool ReadEntry(Cy_Object* entry, TabEntry& out)
{
    out = TabEntry();
    out.entry = entry;
    Cy_Canvas* canvas = nullptr;
    if (Cy_Component* component = CyObjectAs<Cy_Component>(entry)) {
        out.found = component;
        out.order = component->GetTabOrder();
        out.tabStop = component->GetTabStop();
        canvas = component->GetComponentCanvas();
    } else if (IsUserInstance(entry)) {
        Cy_Component* root = CyObjectAs<Cy_Component>(entry->GetRootObject());
        out.found = root;
        out.order = entry->GetTabOrder();
        out.tabStop = root ? root->GetTabStop() : 0;
        canvas = AsCanvas(entry->GetCanvas());
    } else {
        return false;
    }
    out.focusable = canvas && canvas->CanAcceptFocus() ? 1 : 0;
    return true;
}

std::vector<TabEntry> Entries(Cy_FormBase* form)
{
    std::vector<TabEntry> entries;
    if (!form)
        return entries;
    Cy_ObjectHashArray& list = form->GetComponentList();
    const int count = list.GetCount();
    entries.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        TabEntry entry;
        if (ReadEntry(list.GetAt(i), entry))
            entries.push_back(entry);
    }
    return entries;
}

// The best entry of a form by tab order. first: the smallest order, ties to
// the earliest; otherwise the greatest, ties to the latest (lastTiesLatest)
// or to the earliest.
Cy_Object* BestEntry(Cy_FormBase* form, int first, bool tabStopTest, bool lastTiesLatest)
{
    Cy_Object* best = nullptr;
    int bestOrder = 0;
    for (const TabEntry& entry : Entries(form)) {
        if (tabStopTest ? !entry.Eligible() : !entry.Reachable())
            continue;
        const bool take = !best || (first ? entry.order < bestOrder
                                          : (lastTiesLatest ? entry.order >= bestOrder : entry.order > bestOrder));
        if (take) {
            best = entry.found;
            bestOrder = entry.order;
        }
    }
    return best;
}

int HasComponents(Cy_FormBase* form)
{
    return form && form->GetComponentObjectCount() > 0 ? 1 : 0;
}

// A found object worth entering: a form with components, or an object with
// such a form among its super objects.
int CanDescend(Cy_Object* found)
{
    if (HasComponents(CyObjectAs<Cy_FormBase>(found)))
        return 1;
    for (Cy_Object* super : SuperChain(found))
        if (HasComponents(CyObjectAs<Cy_FormBase>(super)))
            return 1;
    return 0;
}

Cy_Object* FirstOrLastByTabOrder(Cy_Object* obj, int first, int descend, int depth)
{
    if (depth > kMaxSearchDepth)
        return nullptr;
    Cy_FormBase* form = FormOf(obj);
    if (!form)
        return obj;

    // Inheritance: the first of the most super form, the last of the most
    // derived form.
    Cy_Object* remembered = nullptr;
    if (first) {
        for (Cy_Object* super : SuperChain(obj)) {
            Cy_Object* found = FirstOrLastByTabOrder(super, first, 1, depth + 1);
            if (found && found != super)
                remembered = found;
        }
    } else if (CyObjectAs<Cy_Component>(obj ? obj->GetDerivedObject() : nullptr)) {
        for (Cy_Object* derived : DerivedChain(obj))
            if (Cy_Object* found = FirstOrLastByTabOrder(derived, 0, 1, depth + 1))
                remembered = found;
    }
    if (remembered)
        return remembered;

    Cy_Object* found = BestEntry(form, first, true, true);
    if (!found) {
        if (first)
            return obj;
        Cy_Object* super = form->GetSuperObject();
        if (!super)
            return obj;
        found = BestEntry(CyObjectAs<Cy_FormBase>(super), 0, true, true);
        if (!found)
            return super;
    }
    if (descend == 1 && CanDescend(found))
        return FirstOrLastByTabOrder(found, first, descend, depth + 1);
    return found;
}

Cy_Object* FirstOrLastChild(Cy_Object* obj, int first, int depth)
{
    if (depth > kMaxSearchDepth)
        return nullptr;
    Cy_FormBase* form = FormOf(obj);
    if (!form)
        return nullptr;
    Cy_Object* found = BestEntry(form, first, false, false);
    if (!found)
        return nullptr;
    return CanDescend(found) ? FirstOrLastChild(found, first, depth + 1) : found;
}

// Whether entry stands for current (the component itself, or the user
// instance wrapped around it).
bool IsCurrent(const TabEntry& entry, const Cy_Object* current)
{
    return entry.entry == current || entry.found == current ||
           (entry.entry && entry.entry->GetRootObject() == current);
}

Cy_Canvas* CanvasOf(Cy_Object* object)
{
    return object ? AsCanvas(object->GetCanvas()) : nullptr;
}

// The canvas a search lands on when it found next.
Cy_Canvas* EnterFound(Cy_Object* next, int forward, int descend)
{
    if (descend != 1)
        return CanvasOf(next);
    if (Cy_FormBase* form = CyObjectAs<Cy_FormBase>(next); form && forward == 1 && form->CanHaveContainerOnlyFocus())
        return CanvasOf(form);
    Cy_Object* inner = Cy_FormBase::GetFirstOrLastChildByTabOrder(next, forward, 1);
    return inner ? CanvasOf(inner) : CanvasOf(next);
}

// The list walk of one form for current: the same order after (before)
// current in adding order, else the nearest order beyond current's.
Cy_Object* NextInList(Cy_FormBase* form, Cy_Object* current, int order, int forward)
{
    const std::vector<TabEntry> entries = Entries(form);
    size_t place = forward ? 0 : entries.size();
    bool placed = false;
    for (size_t i = 0; i < entries.size() && !placed; ++i)
        if (IsCurrent(entries[i], current)) {
            place = i;
            placed = true;
        }

    // The same order after (before) current, in adding order.
    if (forward) {
        for (size_t i = placed ? place + 1 : 0; i < entries.size(); ++i)
            if (!IsCurrent(entries[i], current) && entries[i].Eligible() && entries[i].order == order)
                return entries[i].found;
    } else {
        for (size_t i = place; i-- > 0;)
            if (!IsCurrent(entries[i], current) && entries[i].Eligible() && entries[i].order == order)
                return entries[i].found;
    }

    // The nearest order beyond current's.
    bool haveNearest = false;
    int nearest = 0;
    for (const TabEntry& entry : entries) {
        if (IsCurrent(entry, current) || !entry.Eligible())
            continue;
        const bool beyond = forward ? entry.order > order : entry.order < order;
        if (beyond && (!haveNearest || (forward ? entry.order < nearest : entry.order > nearest))) {
            nearest = entry.order;
            haveNearest = true;
        }
    }
    if (haveNearest) {
        Cy_Object* answer = nullptr;
        for (const TabEntry& entry : entries) {
            if (IsCurrent(entry, current) || !entry.Eligible() || entry.order != nearest)
                continue;
            answer = entry.found;
            if (forward)
                break;
        }
        if (answer)
            return answer;
    }
    return nullptr;
}

// The answer of one form's list for current, through the form's tab index
// (see the top of this file); false when the index cannot settle it.
bool NextInIndex(Cy_FormBase& form, Cy_Object* current, int order, int forward, Cy_Object*& answer)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        Cy_FormTabIndex* index = form.TabIndex();
        if (!index)
            return false;
        const auto at = index->firstPlace.find(current);
        const int place = at != index->firstPlace.end() ? at->second : -1;
        // Walking forward, the entries after (order, place); back, those
        // before it. Unplaced, the whole of current's order comes first.
        const std::pair<int, int> key(order, place >= 0 ? (forward ? place + 1 : place) : (forward ? INT_MIN : INT_MAX));
        const auto& sorted = index->sorted;
        const size_t from = size_t(std::lower_bound(sorted.begin(), sorted.end(), key) - sorted.begin());
        Cy_ObjectHashArray& list = form.GetComponentList();
        bool stale = false;
        answer = nullptr;
        for (size_t k = from; forward ? k < sorted.size() : k > 0;) {
            const size_t pos = forward ? k++ : --k;
            TabEntry entry;
            if (!ReadEntry(list.GetAt(sorted[pos].second), entry) || entry.order != sorted[pos].first) {
                stale = true;
                break;
            }
            if (IsCurrent(entry, current) || !entry.Eligible())
                continue;
            answer = entry.found;
            return true;
        }
        if (!stale)
            return true;
        index->count = -1;  // made afresh at the next ask
    }
    return false;
}

}  // namespace

Cy_FormTabIndex* Cy_FormBase::TabIndex()
{
    Cy_ObjectHashArrayObject* list = m_componentList.Get();
    if (!list)
        return nullptr;
    // Rule 2 above: the list reports every change of its names.
    list->WatchNames();
    const uint64_t namesEpoch = lum::WatchedNamesEpoch(), orderEra = Cy_Canvas::TabOrderEra();
    Cy_FormTabIndex* index = m_tabIndex.get();
    const int count = list->GetCount();
    if (index && index->list == list && index->count == count && index->namesEpoch == namesEpoch &&
        index->orderEra == orderEra)
        return index;
    try {
        if (!index) {
            m_tabIndex = std::make_shared<Cy_FormTabIndex>();
            index = m_tabIndex.get();
        }
        index->count = -1;
        index->sorted.clear();
        index->firstPlace.clear();
        for (int i = 0; i < count; ++i) {
            Cy_Object* object = list->GetObjectAt(i);
            TabEntry entry;
            if (!ReadEntry(object, entry))
                continue;
            index->sorted.emplace_back(entry.order, i);
            const Cy_Object* names[] = {object, entry.found, object->GetRootObject()};
            for (const Cy_Object* name : names)
                if (name)
                    index->firstPlace.emplace(name, i);
        }
    } catch (const std::bad_alloc&) {
        m_tabIndex.reset();
        return nullptr;
    }
    std::sort(index->sorted.begin(), index->sorted.end());
    index->list = list;
    index->count = count;
    index->namesEpoch = namesEpoch;
    index->orderEra = orderEra;
    return index;
}

Cy_Object* Cy_FormBase::GetFirstOrLastChildByTabOrder(Cy_Object* obj, int first, int descend)
{
    return FirstOrLastByTabOrder(obj, first, descend, 0);
}

Cy_Object* Cy_FormBase::GetFirstOrLastChild(Cy_Object* obj, int first)
{
    return FirstOrLastChild(obj, first, 0);
}

Cy_Object* Cy_FormBase::FindNextComponentByTabOrder(Cy_Object* current, int forward)
{
    Cy_FormBase* form = ParentFormOf(current);
    if (!forward && form && form->IsInstanceOf(Cy_FrameBase::_TypeCode())) {
        Cy_FormBase* main = static_cast<Cy_FrameBase*>(form)->GetMainForm();
        if (main && main->GetSuperObject())
            return GetFirstOrLastChildByTabOrder(main, 0, 1);
    }
    if (!current || !form)
        return nullptr;
    int order = current->GetTabOrder();
    Passed passed;
    while (form && passed.Enter(form)) {
        Cy_Object* indexed = nullptr;
        if (NextInIndex(*form, current, order, forward, indexed)) {
            if (indexed)
                return indexed;
        } else if (Cy_Object* listed = NextInList(form, current, order, forward)) {
            return listed;
        }

        // On along the inheritance: forward into the derived form from its
        // start, backward into the super form from its end.
        if (forward) {
            form = CyObjectAs<Cy_FormBase>(form->GetDerivedObject());
            order = -1;
        } else {
            Cy_Object* super = form->GetSuperObject();
            form = CyObjectAs<Cy_FormBase>(super);
            order = form ? form->GetComponentObjectCount() : 0;
            if (super && !form)
                return nullptr;
        }
    }
    return nullptr;
}

// From the component of canvas: the next sibling; else climbing out of
// the nested forms around it; else around to the first (last) of the
// outermost form the climb reached. The climb never leaves the frame of
// the component's base form, nor the root window it started in.
Cy_Canvas* Cy_FormBase::GetNextComponentWnd(Cy_Canvas* canvas, int forward, int descend)
{
    if (!canvas)
        return nullptr;
    Cy_Object* current = canvas->GetAttachedObject();
    if (!current)
        return nullptr;
    if (Cy_Object* next = FindNextComponentByTabOrder(current, forward))
        return EnterFound(next, forward, descend);

    Cy_Object* stopFrom = current->GetSuperObject() ? current->GetRootObject() : current;
    Cy_Component* stopComponent = CyObjectAs<Cy_Component>(stopFrom);
    Cy_FormBase* stopForm = CyObjectAs<Cy_FormBase>(stopComponent ? stopComponent->GetBaseForm() : nullptr);
    Cy_FrameBase* stopFrame = stopForm ? stopForm->GetOwnerFrame(1) : nullptr;

    Cy_Object* container = current->GetParentObject();
    Cy_Object* last = container;
    Passed passed;
    while (container && passed.Enter(container)) {
        if (stopForm && stopFrame == container)
            break;
        if (Cy_Object* next = FindNextComponentByTabOrder(container, forward))
            return EnterFound(next, forward, descend);
        last = container;
        Cy_Object* parent = container->GetParentObject();
        Cy_Object* derived = container->GetDerivedObject();
        container = forward ? (derived ? derived : parent) : (parent ? parent : derived);
        if (!container)
            break;
        Cy_Canvas* lastCanvas = CanvasOf(last);
        Cy_Canvas* newCanvas = CanvasOf(container);
        if (lastCanvas && newCanvas && lastCanvas->GetRootWindow() != newCanvas->GetRootWindow())
            return newCanvas;
        if (!forward) {
            Cy_Component* component = CyObjectAs<Cy_Component>(container);
            if (component && component->CanHaveContainerOnlyFocus() && newCanvas)
                return newCanvas;
        }
    }
    Cy_Object* wrapped = GetFirstOrLastChildByTabOrder(last, forward, 1);
    return wrapped ? CanvasOf(wrapped) : nullptr;
}

Cy_Object* Cy_FormBase::SearchNextChild(Cy_Object* obj, int)
{
    return !obj || !obj->GetParentObject() ? obj : nullptr;
}

// --- script methods ----------------------------------------------------------------------------

namespace {

int32_t FirstOrLastMethod(Cy_FormBase& form, int first, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const int descend = argc == 1 && args && args[0].ToBoolean() ? 1 : 0;
    result.SetObject(Cy_FormBase::GetFirstOrLastChildByTabOrder(&form, first, descend), 0);
    return 0;
}

// Whether object is a component, or a script class instance whose supers
// reach one.
bool IsComponentOrDerived(Cy_Object* object)
{
    if (!object)
        return false;
    if (CyObjectAs<Cy_Component>(object))
        return true;
    for (Cy_Object* super : SuperChain(object))
        if (CyObjectAs<Cy_Component>(super))
            return true;
    return false;
}

int32_t NextOrPrevMethod(int forward, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    const int descend = argc == 2 && args[1].ToBoolean() ? 1 : 0;
    Cy_Object* object = args[0].Deref().ToObject();
    if (!IsComponentOrDerived(object))
        return 0;
    Cy_Object* canvasObject = object->GetCanvas();
    Cy_Canvas* canvas = AsCanvas(canvasObject);
    if (!canvas)
        return -1;
    Cy_Canvas* next = Cy_FormBase::GetNextComponentWnd(canvas, forward, descend);
    Cy_Object* attached = next ? next->GetAttachedObject() : nullptr;
    Cy_Object* root = attached ? attached->GetRootObject() : nullptr;
    if (CyObjectAs<Cy_Component>(root))
        result.SetObject(root, 0);
    return 0;
}

}  // namespace

int32_t Cy_FormBase::method_getFirstComponent(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return FirstOrLastMethod(*this, 1, args, argc, result);
}

int32_t Cy_FormBase::method_getLastComponent(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return FirstOrLastMethod(*this, 0, args, argc, result);
}

int32_t Cy_FormBase::method_getNextComponent(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return NextOrPrevMethod(1, args, argc, result);
}

int32_t Cy_FormBase::method_getPrevComponent(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return NextOrPrevMethod(0, args, argc, result);
}
