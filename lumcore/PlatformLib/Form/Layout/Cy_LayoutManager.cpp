// The layout manager's run-time road: reading a form definition's layouts
// into the form, choosing the one that fits the form's size and setting its
// values on the form and its children; and the screen description the
// application definition hands over.
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_TextEscape.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_SBindItem.h"
#include "lumcore/PlatformLib/Style/Cy_Anchor.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"

#include <libxml/tree.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

// Property rows that mark an event, and the value type of the grids' and
// charts' format contents: a layout never sets either.
constexpr uint32_t kEventFlag = 0x1000;
constexpr int32_t kFormatContentsType = 12;

// A layout without a name is stored under this key, and switching layouts needs a record with it.
// The InitValue name never becomes a key of the layout list, since that record has a place of its
// own on the form.
const char* const kDefaultName = "default";
const char* const kInitValueName = "__initvalue__";

bool Is(const char* a, const char* b)
{
    // A null first text equals "", so a missing name can be compared without a test. The second
    // text must not be null.
    return std::strcmp(a ? a : "", b) == 0;
}

bool IsNoCase(const char* a, const char* b)
{
    return strcasecmp(a ? a : "", b) == 0;
}

bool OneOf(const char* name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names)
        if (Is(name, candidate))
            return true;
    return false;
}

// Element names of layout definitions are compared with their case,
// although the cursor's own child lookup ignores it.
xmlNode* ChildNamed(const Cy_XmlNode& parent, const char* name, int index = 0)
{
    // The index counts matching children only, because it is decremented only after the name has
    // matched. With children Layout, InitValue, Layout, index 1 gives the third child.
    for (xmlNode* child = parent.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        if (Is(Cy_XmlNode(child).GetName(), name) && index-- == 0)
            return child;
    return nullptr;
}

int CountNamed(const Cy_XmlNode& parent, const char* name)
{
    int count = 0;
    for (xmlNode* child = parent.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        if (Is(Cy_XmlNode(child).GetName(), name))
            ++count;
    return count;
}

Cy_XString AttrText(const Cy_XmlNode& node, const char* name)
{
    // A missing attribute and an empty one look the same to the caller.
    const char* value = node.GetAttrStr(name);
    return Cy_XString(value ? value : "");
}

// A decimal attribute: missing or empty gives fallback; digits that do not
// fit stop at the int32 ends.
int32_t DecimalAttr(const Cy_XmlNode& node, const char* name, int32_t fallback)
{
    const char* text = node.GetAttrStr(name);
    if (!text || !*text)
        return fallback;
    errno = 0;
    // Reading stops at the first character that is not a digit: "1024px" gives 1024, and "abc"
    // gives 0 rather than the fallback. "3000000000" comes back as 2147483647.
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

Cy_Variant StringValue(const char* text)
{
    Cy_Variant value;
    value = Cy_XString(text ? text : "");
    return value;
}

// A style attribute: its text, and the text read as an inline sheet once
// its character references are decoded.
void TakeStyle(const char* text, Cy_XString& styleText, Cy_CSSObject& styleSheet)
{
    // The undecoded text is kept beside the parsed sheet, because ApplyLayoutStyle is given both.
    // Clearing the sheet first makes a later style replace an earlier one instead of adding to it.
    styleText = Cy_XString(text ? text : "");
    styleSheet.ClearStyleSheet();
    const Cy_XString decoded = CyDecodeXml(styleText);
    (void)styleSheet.ParseInlineStyleSheet(decoded.GetString());
}

bool DesignMode()
{
    return Cy_DesignMode::IsOn() != 0;
}

// Whether a layout may set the named property on object: never an event
// nor format contents. A name without a row is set all the same (it
// becomes a variable of the object).
bool Settable(Cy_Object* object, const char* name)
{
    // The row is looked up on the object itself, so the same property name may be settable on one
    // child and refused on another.
    const _MAP_OBJPROP_INFO* row = object->FindObjPropInfo(name);
    return !row || (!(row->info.flags & kEventFlag) && row->info.typeCode != kFormatContentsType);
}

int32_t MarginSide(const Cy_Scalar* side)
{
    return side ? CyStyleNumberInt(side->GetValue()) : 0;
}

}  // namespace

const Cy_LayoutEntry Cy_LayoutEntry::_CyNullLayoutEntry{};

// Assigning a fresh record returns each field to its initialiser, so a field added to Cy_Layout
// later is reset without a change here.
void Cy_Layout::Clear()
{
    *this = Cy_Layout();
}

int Cy_LayoutList::AddLayout(std::unique_ptr<Cy_Layout> layout)
{
    if (!layout)
        return -1;
    // The key is added before the record is moved in, since the name is read from that record.
    // When the key is refused the index is negative, and the record is destroyed with the argument
    // on return.
    const int index = AddKey(layout->name.GetString());
    if (index >= 0)
        ElementAt(index).layout = std::move(layout);
    return index;
}

Cy_Layout* Cy_LayoutList::Find(const char* name) const
{
    const Cy_LayoutEntry* entry = Lookup(name);
    return entry ? entry->layout.get() : nullptr;
}

Cy_Layout* Cy_LayoutList::LayoutAt(int index) const
{
    // An index outside the list or an entry without a record gives null, so callers test one
    // pointer only.
    const Cy_LayoutEntry* entry = GetPtrAt(index);
    return entry ? entry->layout.get() : nullptr;
}

Cy_LayoutManager::~Cy_LayoutManager() = default;

// A later application definition's screen is the one in force, so its
// record replaces the one held; a screen naming none of the three leaves
// the held record alone.
void Cy_LayoutManager::SetScreenDescription(const Cy_XmlNode& screen)
{
    auto record = std::make_unique<Cy_ScreenDescription>();
    record->systemtype = AttrText(screen, "systemtype");
    record->os = AttrText(screen, "os");
    record->device = AttrText(screen, "device");
    if (record->systemtype.IsEmpty() && record->os.IsEmpty() && record->device.IsEmpty())
        return;
    m_screenDescription = std::move(record);
}

void Cy_LayoutManager::ClearScreenDescription()
{
    m_screenDescription.reset();
}

// --- reading ------------------------------------------------------------------------------

// While a layout is being applied its records must stay as they are: a
// value that reloads the form reaches ParseLayouts and ClearLayout from
// inside the setter, and both then leave the records alone.
void Cy_LayoutManager::ParseLayouts(Cy_FormBase* form, Cy_XmlNode& formElement, Cy_PlatformGlobal* global)
{
    if (!form || formElement.IsNull() || !global || form->GetLayoutChanging() == 1)
        return;
    // Layouts may stand directly under the form element or inside a Layouts element. A direct
    // Layout child wins, and a Layouts element beside it is then not read.
    Cy_XmlNode container(ChildNamed(formElement, "Layout") ? formElement.GetNode() : nullptr);
    if (container.IsNull())
        container.SetNode(ChildNamed(formElement, "Layouts"));
    if (container.IsNull() || !ChildNamed(container, "Layout"))
        return;
    const int count = CountNamed(container, "Layout");
    const Cy_XmlNode initValue(ChildNamed(formElement, "InitValue"));
    // A single layout with no InitValue leaves nothing to switch between, so only its name, size
    // and step values are wanted. One Layout with stepcount "3" gives such a short record; without
    // a stepcount ParseLayout answers 0 and no record is made.
    const int stepsOnly = count == 1 && initValue.IsNull() ? 1 : 0;

    Cy_ApplicationObject* application = CyApplicationOf(global);
    if (!application)
        return;
    const Cy_XString& screen = application->GetScreenName();
    for (int j = 0; j < count; ++j) {
        const Cy_XmlNode element(ChildNamed(container, "Layout", j));
        const char* name = element.GetAttrStr("name");
        const char* screenId = element.GetAttrStr("screenid");
        // A layout is passed over only when it has a name and a screenid, the application has a
        // screen name, and the two screens differ, case included. An unnamed layout, or one
        // without a screenid, is taken for every screen.
        if (name && *name && screenId && *screenId && !screen.IsEmpty() && !Is(screen.GetString(), screenId))
            continue;
        auto layout = std::make_unique<Cy_Layout>();
        // A failure ends the whole reading: records added so far stay, but later layouts and
        // InitValue are not read.
        if (!ParseLayout(form, element, *layout, stepsOnly))
            return;
        // A second record of a name (a second default among them) is dropped.
        (void)form->GetLayoutList().AddLayout(std::move(layout));
    }
    if (!initValue.IsNull()) {
        // Clearing first keeps values of an earlier definition from mixing with the new ones.
        form->GetInitValueLayout().Clear();
        (void)ParseLayout(form, initValue, form->GetInitValueLayout(), stepsOnly);
    }
    // The style link is set to 1 only for a form loaded from a URL that is also a Div or has a
    // derived object. ApplyLayout passes it on for the form's own style, while children get 0.
    int linked = 0;
    if (form->IsUrlLoaded())
        linked = form->IsInstanceOf("Div") || form->GetDerivedObject() ? 1 : 0;
    form->SetLayoutStyleLinked(linked);
}

int Cy_LayoutManager::ParseLayout(Cy_FormBase* form, const Cy_XmlNode& element, Cy_Layout& layout, int stepsOnly)
{
    if (!form || element.IsNull())
        return 0;
    const bool isInitValue = Is(element.GetName(), "InitValue");
    if (isInitValue) {
        layout.name = kInitValueName;
    } else if (Is(element.GetName(), "Layout")) {
        layout.name = AttrText(element, "name");
        // Here -1 means that no size was given. For the default layout it may still be filled in
        // from the form's position, further down or in ResetDefaultLayoutSize.
        layout.width = DecimalAttr(element, "width", -1);
        layout.height = DecimalAttr(element, "height", -1);
    } else {
        return 1;
    }
    layout.stepCount = DecimalAttr(element, "stepcount", 0);
    layout.stepIndex = DecimalAttr(element, "stepindex", 0);
    // With steps only, a layout that defines no steps has nothing worth keeping, and 0 tells
    // ParseLayouts to add no record.
    if (stepsOnly && layout.stepCount < 1)
        return 0;
    if (layout.name.IsEmpty())
        layout.name = kDefaultName;

    const bool design = DesignMode();
    const bool topLevel = !form->GetParentObject();
    // InitValue and named layouts carry their values on their own element. The default layout
    // takes them from the form element instead, as the form's attributes are its default state.
    if (isInitValue || !Is(layout.name.GetString(), kDefaultName)) {
        if (stepsOnly)
            return 1;
        for (int i = 0; i < element.GetAttrCount(); ++i) {
            const char* name = element.GetAttrID(i);
            // Size and step values already have fields of their own, and the identifying and
            // position attributes are not values to set on the form.
            if (OneOf(name, {"name", "width", "height", "stepcount", "stepindex", "screenid", "id", "position",
                             "inheritanceid", "left", "top", "right", "bottom"}))
                continue;
            if (Is(name, "style"))
                TakeStyle(element.GetAttrStr(i), layout.styleText, layout.styleSheet);
            else
                (void)layout.properties.Set(name, StringValue(element.GetAttrStr(i)));
        }
        // Width and height were left out above, but for a top-level form in design mode they are
        // wanted as settable properties too, so they are put back as text from the parsed numbers.
        if (design && !isInitValue && topLevel) {
            Cy_Variant width, height;
            width = Cy_XString::FromInteger(layout.width);
            height = Cy_XString::FromInteger(layout.height);
            (void)layout.properties.Set("width", width);
            (void)layout.properties.Set("height", height);
        }
    } else {
        // The default layout's parent is either the form element or a Layouts element, and in the
        // second case the form is one level higher.
        Cy_XmlNode formElement(element.GetParent());
        if (!formElement.IsNull() && IsNoCase(formElement.GetName(), "Layouts"))
            formElement.SetNode(formElement.GetParent());
        // The parent of a document's root is the document node, which has no attributes to read,
        // so anything but an element is refused.
        if (formElement.IsNull() || formElement.GetNode()->type != XML_ELEMENT_NODE)
            return 0;
        const char* positionText = formElement.GetAttrStr("position");
        // The position supplies the size only when both width and height are missing. A layout
        // with width 800 and no height keeps 800 and -1.
        if (layout.width == -1 && layout.height == -1 && positionText && *positionText) {
            const Cy_ObjectPtrT<Cy_Position> position(new Cy_Position());
            position->SetDefault();
            (void)position->Load(Cy_XString(positionText));
            const Cy_Rect& rect = position->GetRect();
            layout.width = CySaturateInt32(rect.Width());
            layout.height = CySaturateInt32(rect.Height());
        }
        if (stepsOnly)
            return 1;
        // At run time the form's own place and size are left out; otherwise applying the default
        // layout would move the form back to where it was defined. Only a top-level form in design
        // mode takes them.
        const bool positions = design && topLevel;
        for (int i = 0; i < formElement.GetAttrCount(); ++i) {
            const char* name = formElement.GetAttrID(i);
            if (OneOf(name, {"id", "inheritanceid", "classname", "positionstep"}))
                continue;
            if (!positions &&
                OneOf(name, {"position", "position2", "left", "top", "right", "bottom", "width", "height"}))
                continue;
            if (Is(name, "style"))
                TakeStyle(formElement.GetAttrStr(i), layout.styleText, layout.styleSheet);
            else
                (void)layout.properties.Set(name, StringValue(formElement.GetAttrStr(i)));
        }
    }

    // Each child element becomes one item, in document order, and ApplyLayout later follows the
    // same order. The id is kept as text and resolved to a component only then, so the component
    // need not exist yet.
    for (xmlNode* child = element.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        const Cy_XmlNode node(child);
        auto item = std::make_unique<Cy_LayoutItem>();
        for (int i = 0; i < node.GetAttrCount(); ++i) {
            const char* name = node.GetAttrID(i);
            const Cy_Variant value = StringValue(node.GetAttrStr(i));
            // The id is matched without case, whereas the other attribute names here must match
            // exactly.
            if (IsNoCase(name, "id")) {
                item->id = Cy_XString(node.GetAttrStr(i) ? node.GetAttrStr(i) : "");
            } else if (OneOf(name, {"position", "position2", "left", "top", "right", "bottom", "width", "height"})) {
                (void)item->properties.Set(name, value);
            } else if (Is(name, "style")) {
                // The style is kept apart from the properties, because it goes through
                // ApplyLayoutStyle and not through SetProperty.
                TakeStyle(node.GetAttrStr(i), item->styleText, item->styleSheet);
            } else if (!item->properties.Lookup(name)) {
                // Every other value goes ahead of the edges and sizes that
                // came before it, so that a layout moves a component only
                // after it has set what its size may depend on.
                const int count = item->properties.Get() ? item->properties.Get()->GetCount() : 0;
                if (count == 0)
                    (void)item->properties.Add(name, value);
                else
                    (void)item->properties.InsertAt(count - 1, name, value);
            }
        }
        layout.items.push_back(std::move(item));
    }
    return 1;
}

void Cy_LayoutManager::ClearLayout(Cy_FormBase* form)
{
    if (!form || form->GetLayoutChanging() == 1)
        return;
    form->GetLayoutList().RemoveAll();
    // SelectLayout ignores a layout whose name equals the previous one. With the names emptied, a
    // layout read again under the same name counts as new. In design mode the names survive the
    // clearing.
    if (!DesignMode()) {
        form->SetCurrentLayoutName(Cy_XString());
        form->SetPreviousLayoutName(Cy_XString());
    }
}

Cy_Layout* Cy_LayoutManager::GetDefaultLayout(Cy_FormBase* form)
{
    return form ? form->GetLayoutList().Find(kDefaultName) : nullptr;
}

Cy_Layout* Cy_LayoutManager::GetCurrentLayout(Cy_FormBase* form)
{
    // The current layout is held by name and looked up each time, so no pointer outlives a cleared
    // list. An empty or unknown name gives null.
    return form ? form->GetLayoutList().Find(form->GetCurrentLayoutName().GetString()) : nullptr;
}

Cy_XString Cy_LayoutManager::GetLayoutName(Cy_FormBase* form, int index)
{
    const Cy_Layout* layout = form ? form->GetLayoutList().LayoutAt(index) : nullptr;
    return layout ? layout->name : Cy_XString();
}

// --- choosing ------------------------------------------------------------------------------

int Cy_LayoutManager::GetLayoutSelectType(Cy_FormBase* form)
{
    // The value -1 means not set. The form's own setting comes first, then that of the nearest
    // enclosing form that has one, and last the application's.
    if (!form)
        return -1;
    if (form->GetLayoutSelectType() != -1)
        return form->GetLayoutSelectType();
    const auto applicationValue = [form]() {
        Cy_ApplicationObject* application = CyApplicationOf(form->GetPlatformGlobal());
        return application ? application->GetLayoutSelectType() : -1;
    };
    // Parent links form no cycle in a sound tree; the bound keeps a broken
    // one from running away.
    Cy_Object* from = form;
    for (int guard = 0; guard < 4096; ++guard) {
        // A form directly under a frame, or without a parent, has no enclosing form to ask.
        Cy_Object* parent = from->GetParentObject();
        if (!parent || parent->IsInstanceOf("FrameBase"))
            return applicationValue();
        // Containers that are not forms are stepped over. The counter is shared with the outer
        // loop, so the whole climb is bounded and not just each stretch of it.
        while (parent && !parent->IsInstanceOf(Cy_FormBase::_TypeCode()) && ++guard < 4096)
            parent = parent->GetParentObject();
        Cy_FormBase* enclosing = CyObjectAs<Cy_FormBase>(parent);
        if (!enclosing)
            return applicationValue();
        if (enclosing->GetLayoutSelectType() != -1)
            return enclosing->GetLayoutSelectType();
        // This form has no setting either, so the search goes on from it.
        from = enclosing;
    }
    return applicationValue();
}

namespace {

// Whether candidate (secondary difference e) beats the layout chosen so far
// (secondary difference best) on an equal primary difference.
bool BeatsOnSecondary(bool inner, int64_t e, int64_t best)
{
    // Here e is the room left over, so zero or more means the layout fits. One that fits beats one
    // that does not, and otherwise the one nearer to zero wins. With best at -10, an e of 50 wins;
    // with best at 20, it loses.
    if (inner) {
        if ((e >= 0) != (best >= 0))
            return e >= 0;
        return e >= 0 ? e < best : e > best;
    }
    // The mirror case: zero or less means the layout covers the size. An e of -50 beats a best of
    // 10, but loses to a best of -20. Equal values never win, so the layout visited first stays.
    if ((e <= 0) != (best <= 0))
        return e <= 0;
    return e <= 0 ? e > best : e < best;
}

}  // namespace

int Cy_LayoutManager::SelectLayout(Cy_FormBase* form, const int size[2], int* index)
{
    if (!form || !size)
        return 1;
    const Cy_LayoutList& layouts = form->GetLayoutList();
    const int count = layouts.GetCount();
    // The answer 1 means there is nothing to switch, and index is then left untouched. The test of
    // the changing flag keeps a resize caused by a layout's own values from starting another
    // switch.
    if (count <= 1 || form->GetLayoutChanging() == 1)
        return 1;
    const int type = GetLayoutSelectType(form);
    if (type < 0 || type > 3)
        return 1;
    // Types 0 and 1 compare widths first, types 2 and 3 heights. Types 0 and 2 want the largest
    // layout that still fits inside the form, types 1 and 3 the smallest that covers it.
    const bool byWidth = type == 0 || type == 1;
    const bool inner = type == 0 || type == 2;
    const bool backwards = type == 0;
    // The sizes are widened to 64 bits so that the differences below cannot overflow, even with
    // sizes at the int32 ends.
    const int64_t primarySize = byWidth ? size[0] : size[1];
    const int64_t secondarySize = byWidth ? size[1] : size[0];

    int chosen = -1;
    // For width 1000 and layouts 800, 1024 and 1280, type 0 takes 800 and type 1 takes 1024. For
    // width 700, type 0 finds none that fits, and the second pass takes 800 as the nearest.
    for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
        int64_t bestPrimary = 0, bestSecondary = 0;
        for (int step = 0; step < count; ++step) {
            // Ties go to the layout visited first, so type 0 prefers the later of two equal
            // layouts and the other types the earlier one.
            const int i = backwards ? count - 1 - step : step;
            const Cy_Layout* layout = layouts.LayoutAt(i);
            if (!layout)
                continue;
            const int64_t primary = byWidth ? layout->width : layout->height;
            const int64_t secondary = byWidth ? layout->height : layout->width;
            // The second pass takes every layout: the nearest wins even
            // where none fits.
            if (pass == 0 && (inner ? primary > primarySize : primary < primarySize))
                continue;
            const int64_t difference = primary > primarySize ? primary - primarySize : primarySize - primary;
            const int64_t e = secondarySize - secondary;
            // The first candidate is always taken, which is why the starting zeros of the two best
            // values do no harm. The secondary size matters only when the primary differences are
            // equal.
            if (chosen < 0 || difference < bestPrimary ||
                (difference == bestPrimary && BeatsOnSecondary(inner, e, bestSecondary))) {
                chosen = i;
                bestPrimary = difference;
                bestSecondary = e;
            }
        }
    }
    if (chosen < 0)
        return 1;
    const Cy_Layout* layout = layouts.LayoutAt(chosen);
    // Choosing the layout already in force is reported as no change, so resizing within its range
    // does not set its values again.
    if (layout->name == form->GetPreviousLayoutName())
        return 1;
    if (index)
        *index = chosen;
    return 0;
}

// --- setting -------------------------------------------------------------------------------

namespace {

// Sets every settable value of a property list on object, each followed by
// the class style's refresh when the value was a "class".
void SetValues(Cy_LayoutManager& manager, Cy_Object* object, const Cy_VariableArray& properties)
{
    const int count = properties.Get() ? properties.Get()->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        const Cy_Variable* entry = properties.GetAt(i);
        if (!entry || !Settable(object, entry->name.GetString()))
            continue;
        // The value goes to the object as text, whatever the property's type; turning it into that
        // type is left to the setter.
        const Cy_XString text = entry->value.ToString();
        // A value the object refuses is passed over without a report.
        (void)object->SetProperty(entry->name, StringValue(text.GetString()));
        manager.ApplyClassProperty(object, entry->name, text, 1);
    }
}

}  // namespace

void Cy_LayoutManager::ApplyLayout(Cy_FormBase* form, Cy_Layout* layout)
{
    if (!form || !layout)
        return;
    // A setter may run script or close the form, so the form is held until its last child has been
    // handled.
    const Cy_ObjectPtrT<Cy_FormBase> keep(form);
    // The form's own values come before its children's, so a child is placed in a form that
    // already has its new values.
    SetValues(*this, form, layout->properties);
    if (!layout->styleText.IsEmpty())
        (void)ApplyLayoutStyle(form, layout->styleText, layout->styleSheet, form->GetLayoutStyleLinked(), nullptr);
    for (const auto& item : layout->items) {
        // A child that a setter above removed is simply not found.
        const Cy_ObjectPtr child(form->GetChildObject(item->id.GetString()));
        if (!child)
            continue;
        SetValues(*this, child.Get(), item->properties);
        if (!item->styleText.IsEmpty())
            if (Cy_Component* component = CyObjectAs<Cy_Component>(child.Get()))
                (void)ApplyLayoutStyle(component, item->styleText, item->styleSheet, 0, nullptr);
    }
}

void Cy_LayoutManager::ApplyClassProperty(Cy_Object* object, const Cy_XString& name, const Cy_XString& text,
                                          int flag)
{
    Cy_Component* component = CyObjectAs<Cy_Component>(object);
    // The refresh concerns a component past its initialisation only.
    if (flag != 1 || !component || name != "class" || !component->IsInit())
        return;
    (void)component->ApplyCSSObjectByChild(component);
    (void)component->OnChangeStyleValue(name, StringValue(text.GetString()), 0);
    (void)component->RecalcLayout(4);
    (void)component->ApplyCanvasStyleAll();
    (void)component->RecalcLayout(4);
}

void Cy_LayoutManager::ApplyInitialLayouts(Cy_FormBase* form)
{
    const Cy_LayoutEntry* entry = form ? form->GetLayoutList().Lookup(kDefaultName) : nullptr;
    // Without a default record nothing is applied, not even the InitValue values.
    if (!entry || !entry->layout || form->GetLayoutChanging() == 1)
        return;
    // The shared pointer keeps the record alive through the setters, independently of the list
    // entry.
    const std::shared_ptr<Cy_Layout> defaultLayout = entry->layout;
    const Cy_ObjectPtrT<Cy_FormBase> keep(form);
    form->SetLayoutChanging(1);
    // InitValue goes first, so where both name a property the default layout's value is the one
    // that remains.
    ApplyLayout(form, &form->GetInitValueLayout());
    ApplyLayout(form, defaultLayout.get());
    // SelectLayout refuses to choose while the flag is 1, so it must be down before the form
    // checks which layout fits its size.
    form->SetLayoutChanging(0);
    form->SetCurrentLayoutName(Cy_XString(kDefaultName));
    form->SetPreviousLayoutName(Cy_XString(kDefaultName));
    (void)form->CheckValidLayout();
}

void Cy_LayoutManager::ApplyLayoutByIndex(Cy_FormBase* form, int index)
{
    if (!form || form->GetLayoutList().IsEmpty() || form->GetLayoutChanging() == 1)
        return;
    const Cy_ObjectPtrT<Cy_FormBase> keep(form);
    // A guard object lowers the flag on each of the early returns below. It is declared after keep
    // and therefore destroyed before it, so the form still exists when the flag is reset.
    struct Changing {
        Cy_FormBase* form;
        explicit Changing(Cy_FormBase* f) : form(f) { form->SetLayoutChanging(1); }
        ~Changing() { form->SetLayoutChanging(0); }
    } changing(form);

    // An index outside the list gives an empty name here and a null entry further down, so nothing
    // is applied.
    const Cy_XString name = GetLayoutName(form, index);
    if (name == form->GetPreviousLayoutName())
        return;
    // The layout is already in force and only the record of the previous one lags behind, so the
    // names are brought together without setting any value.
    if (name == form->GetCurrentLayoutName()) {
        form->SetPreviousLayoutName(form->GetCurrentLayoutName());
        return;
    }
    // The records stay alive through the setters even if one of them
    // reloads the form's layouts.
    const Cy_LayoutEntry* defaultEntry = form->GetLayoutList().Lookup(kDefaultName);
    const Cy_LayoutEntry* chosenEntry = form->GetLayoutList().GetPtrAt(index);
    // Both records are needed before the first value is set, so a missing one leaves the form
    // unchanged.
    if (!defaultEntry || !chosenEntry)
        return;
    const std::shared_ptr<Cy_Layout> defaultLayout = defaultEntry->layout;
    const std::shared_ptr<Cy_Layout> chosen = chosenEntry->layout;
    if (!defaultLayout || !chosen)
        return;
    // The default layout is applied first, so that a value set by the layout being left, but not
    // named by the chosen one, goes back to its default. If one layout hides a button and the next
    // does not mention it, the default's visible value shows it again.
    ApplyLayout(form, defaultLayout.get());
    ApplyLayout(form, chosen.get());

    // The children's edges were just set for a form of the layout's size, not of the window's, so
    // anchors have to measure from that size.
    const Cy_Rect reference(0, 0, chosen->width, chosen->height);
    Cy_ObjectHashArray& components = form->GetComponentList();
    for (int i = 0; i < components.GetCount(); ++i)
        if (Cy_Component* child = CyObjectAs<Cy_Component>(components.GetAt(i)); child && child->anchor)
            child->anchor->SetParentRect(reference);

    // Bound components show their data again under the new layout.
    Cy_ObjectHashArray& binds = form->GetBindList();
    // The dataset ids are copied out first, because NotifyAll can reach code that changes the bind
    // list. A dataset used by two binds is listed, and notified, twice.
    std::vector<Cy_XString> datasets;
    for (int i = 0; i < binds.GetCount(); ++i)
        if (Cy_Object* bind = binds.GetAt(i); bind && bind->IsInstanceOf(Cy_SBindItem::_TypeCode()))
            datasets.push_back(static_cast<Cy_SBindItem*>(bind)->GetDatasetId());
    for (const Cy_XString& dataset : datasets) {
        Cy_Variant none;
        none.SetNULL();
        (void)form->NotifyAll(dataset, Cy_XString(), -1, 1, none);
    }

    // The names change only after the values are set. Making both equal is what lets SelectLayout
    // and the test above recognise this layout next time.
    form->SetCurrentLayoutName(chosen->name);
    form->SetPreviousLayoutName(chosen->name);
    SetStepShowtype(form, form->GetStepShowtypeValue());
}

Cy_Rect Cy_LayoutManager::GetCanvasMarginRect(Cy_Object* object)
{
    Cy_Component* component = CyObjectAs<Cy_Component>(object);
    // Anything that is not a component gives an empty rectangle.
    if (!component)
        return Cy_Rect();
    Cy_Rect rect = component->GetCanvasCoord();
    Cy_Variant value;
    (void)component->GetStyleValue(component->margin, Cy_XString("margin"), value, nullptr);
    // A margin left at its default, or a style value of another kind, leaves the canvas rectangle
    // as it is.
    if (const auto* margin = dynamic_cast<const Cy_Margin*>(value.Deref().ToObject()); margin && !margin->ChkDefault()) {
        // The margin lies outside the canvas, so each side moves outwards. A canvas of 10, 10,
        // 110, 60 with margins of 5 becomes 5, 5, 115, 65. The sums are made in 64 bits and then
        // clamped to int32.
        rect.left = CySaturateInt32(int64_t(rect.left) - MarginSide(margin->GetLeft()));
        rect.top = CySaturateInt32(int64_t(rect.top) - MarginSide(margin->GetTop()));
        rect.right = CySaturateInt32(int64_t(rect.right) + MarginSide(margin->GetRight()));
        rect.bottom = CySaturateInt32(int64_t(rect.bottom) + MarginSide(margin->GetBottom()));
    }
    return rect;
}

void Cy_LayoutManager::ResetDefaultLayoutSize(Cy_FormBase* form)
{
    Cy_Layout* layout = GetDefaultLayout(form);
    // Only a default layout with neither size set is completed, and only on a form that has a
    // position. A size from the definition, even a single one, is never overwritten.
    if (!layout || !form->GetPositionValue() || layout->width != -1 || layout->height != -1)
        return;
    // The margin is included in the recorded size, so a canvas 100 wide with side margins of 5 is
    // recorded as 110.
    const Cy_Rect rect = GetCanvasMarginRect(form);
    layout->width = CySaturateInt32(rect.Width());
    layout->height = CySaturateInt32(rect.Height());
}
