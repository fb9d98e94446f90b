// Cy_FileUpload's class, its script surface as rows, the lifecycle that
// makes its transfer object and first items, and the accessors of the
// current item, the item count, the sizes and the transfer settings. The
// items, their events, the layout and the upload are in
// Cy_FileUploadItems.cpp.
#include "lumwidgets/File/Cy_FileUpload.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"
#include "lumwidgets/Net/Cy_HttpObject.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetEventInfo.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"

#include <algorithm>
#include <iterator>
#include <string_view>

// Holds the script surface and the state of a list of file items, each with an edit and a find
// button. While IsInit() holds, setters such as set_index and set_itemcount only store; OnCreated
// then builds, fills and selects the items from what was stored, and later calls take effect at
// once. Items borrow their look: their style holders refer back to the component, and
// OnRequestRefStyleValue maps each request to an edit or button style. Dataset events lead to
// RefreshItemsFromDataset, which empties and refills the edits. m_index, m_value and m_text
// describe the current item and must be kept in step.
CY_IMPLEMENT_WIDGET_CLASS(Cy_FileUpload, Cy_ContainerNcComponent, 0, 1)

namespace {

using U = Cy_FileUpload;
using namespace cy_widget_style_rows;

constexpr int32_t kFileEventType = 0x25;

// Hands its arguments to Row in Row's order and leaves the text empty where Event passes a
// signature.
template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO Prop(const char* name, int32_t typeCode, const char* typeName, const char* defaultText,
                                 uint32_t flags, int32_t category, int32_t support, CyRowValueTable values = nullptr)
{
    _MAP_OBJPROP_INFO row = Row<Getter, Setter>(name, flags, typeCode, typeName, defaultText, category, "", support,
                                                values);
    return row;
}

template <auto Slot, CyName Name>
constexpr _MAP_OBJPROP_INFO Event(const char* signature, uint32_t flags = 0, int32_t level = 1)
{
    return Row<CyReadEvent<Slot, Name>>(Name.text, CY_PROPFLAG_EVENT | flags, kFileEventType, "", "", kCategoryEvent,
                                        signature, level);
}

// The item style family: the property, whether it styles the edits (else
// the find buttons), the name an item asks the component for it by (none:
// the component keeps it for itself or copies it once) and its value class.
enum class Held { Background, Gradations, Border, BorderType, Padding, Margin, Font, Color, Accessibility };
struct ItemStyle {
    const char* property;
    bool edit;
    const char* asked;
    Held kind;
};
// A row's position is its slot number, used by SlotOf, by the accessor templates and as the index
// into m_itemStyles. The asked names occur once for edits and once for buttons, so a lookup must
// compare the edit flag as well as the name.
constexpr ItemStyle kItemStyles[] = {
    {"editbackground", true, "background", Held::Background},
    {"editgradation", true, "gradation", Held::Gradations},
    {"editborder", true, "border", Held::Border},
    {"editbordertype", true, "bordertype", Held::BorderType},
    {"editpadding", true, "padding", Held::Padding},
    {"editmargin", true, "margin", Held::Margin},
    {"editfont", true, "font", Held::Font},
    {"editcolor", true, "color", Held::Color},
    {"editselectbackground", true, nullptr, Held::Color},
    {"editselectcolor", true, nullptr, Held::Color},
    {"buttonbackground", false, "background", Held::Background},
    {"buttongradation", false, "gradation", Held::Gradations},
    {"buttonborder", false, "border", Held::Border},
    {"buttonbordertype", false, "bordertype", Held::BorderType},
    {"buttonpadding", false, "padding", Held::Padding},
    {"buttonmargin", false, "margin", Held::Margin},
    {"buttonfont", false, "font", Held::Font},
    {"buttoncolor", false, "color", Held::Color},
    {"editaccessibility", true, nullptr, Held::Accessibility},
    {"buttonaccessibility", false, nullptr, Held::Accessibility},
};
// OnRequestRefStyleValue walks this table up to kItemStyleCount and indexes m_itemStyles in step,
// so a differing size would skip rows or read past the end.
static_assert(std::size(kItemStyles) == Cy_FileUpload::kItemStyleCount);

// Usable while compiling, so that StyleRow can turn a name into a template argument:
// "editgradation" gives 1. An unknown name gives -1, which is no valid index, so a caller at run
// time must pass a name from the table.
constexpr int SlotOf(const char* property)
{
    for (int k = 0; k < int(std::size(kItemStyles)); ++k)
        if (std::string_view(kItemStyles[k].property) == property)
            return k;
    return -1;
}

// Each Held value needs its case here; one without a case would fall through to the nullptr at the
// end, and the slot would get no value object.
Cy_PropertyValue_Interface* NewItemStyleValue(Held kind, Cy_VisualObject* owner)
{
    switch (kind) {
    case Held::Background: return new Cy_BackGround(owner);
    case Held::Gradations: return new Cy_Gradations(owner);
    case Held::Border: return new Cy_Border(owner);
    case Held::BorderType: return new Cy_BorderType(owner);
    case Held::Padding: return new Cy_Padding(owner);
    case Held::Margin: return new Cy_Margin(owner);
    case Held::Font: return new Cy_Font(owner);
    case Held::Color: return new Cy_Color(owner);
    case Held::Accessibility: return new Cy_Accessibility(owner);
    }
    return nullptr;
}

// A row of the item style family.
template <CyName Name>
constexpr _MAP_OBJPROP_INFO StyleRow(int32_t typeCode, const char* typeName, uint32_t flags, int32_t support)
{
    // "buttonmargin" gives slot 15. A misspelt name gives -1 and stops the build at the assertion
    // instead of failing at run time.
    constexpr int slot = SlotOf(Name.text);
    static_assert(slot >= 0);
    return Row<&U::get_itemstyle<slot>, &U::set_itemstyle<slot>>(Name.text, flags, typeCode, typeName, "",
                                                                  kCategoryStyle, "", support);
}

}  // namespace

// Makes the value on first demand: a filled holder answers its object, an empty one receives a new
// object of the slot's kind with this component as owner. The slot is not checked and must lie
// between 0 and kItemStyleCount - 1.
Cy_Object* Cy_FileUpload::HeldItemStyle(int slot)
{
    Cy_StyleProperty& holder = m_itemStyles[slot];
    if (holder.IsNotNull())
        return holder.GetObject();
    return holder.InitNewObject(this, NewItemStyleValue(kItemStyles[slot].kind, this));
}

template <int Slot>
int32_t Cy_FileUpload::get_itemstyle(Cy_Variant& out)
{
    Cy_StyleProperty& holder = m_itemStyles[Slot];
    // The variant passed in is also an input: when it carries tag 66, an unset style is answered
    // with a null object. Otherwise merely reading an unset style creates it.
    if (out.Deref().GetTag() == 66 || holder.IsNotNull()) {
        out.SetObject(holder.IsNotNull() ? holder.GetObject() : nullptr, 0);
        return 0;
    }
    out.SetObject(HeldItemStyle(Slot), 0);
    return 0;
}

template <int Slot>
int32_t Cy_FileUpload::set_itemstyle(const Cy_Variant& value)
{
    // The object is handed over as a callback, so HeldItemStyle runs only if CyWriteStyleValue
    // asks for it.
    CyWriteStyleValue(m_itemStyles[Slot], value, [&] { return HeldItemStyle(Slot); });
    // The kind decides the follow-up: accessibility needs none, a margin needs a new layout once
    // initialisation is over, and the rest, padding included, is only redrawn.
    switch (kItemStyles[Slot].kind) {
    case Held::Accessibility: break;
    case Held::Margin:
        if (!IsInit())
            (void)RecalcLayout(4);
        break;
    default: Redraw(4); break;
    }
    return 0;
}

// The items ask the component for these of their styles (see
// OnRequestRefStyleValue); the edit's selection colours are its own, copied
// from the component's when it is made.
void Cy_FileUpload::ReferItemStyles(Cy_Component& item, bool isEdit)
{
    // Align is referred as well although kItemStyles has no row for it; such a request is answered
    // by the fallback list in OnRequestRefStyleValue.
    for (Cy_StyleProperty* held : {&item.background, &item.gradation, &item.border, &item.bordertype, &item.padding,
                                   &item.margin, &item.font, &item.color, &item.align})
        (void)held->InitRefComponent(this);
    if (!isEdit)
        return;
    // The cast is unchecked, so the caller may pass isEdit as true only for a Cy_Edit.
    auto* edit = static_cast<Cy_Edit*>(&item);
    const std::pair<const char*, const char*> copies[] = {{"editselectbackground", "selectbackground"},
                                                          {"editselectcolor", "selectcolor"}};
    for (const auto& [own, target] : copies) {
        Cy_XString text;
        // Reads the holder directly and not through HeldItemStyle, so looking at an unset colour
        // does not create one. An unset colour is not copied and the edit keeps its own.
        const Cy_Object* value = m_itemStyles[SlotOf(own)].GetObject();
        if (value && CyIsStyleValueSet(value) && value->ConvToString(text))
            (void)edit->SetProperty(Cy_XString(target), Cy_Variant(text));
    }
}

// Fills the two extra arguments with -1 and 0; the longer overload leaves both unnamed and does
// not use them.
int32_t Cy_FileUpload::OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                              Cy_Variant& out, int pseudo)
{
    return OnRequestRefStyleValue(requester, cache, name, out, pseudo, -1, 0);
}

// Answers in three stages: the item style for the asked name, then the component's own align, font
// or color, then a cleared out. An edit asking for "font" gets editfont if that is set, else the
// component's font. A button asking for "align" matches neither stage and gets the cleared
// variant.
int32_t Cy_FileUpload::OnRequestRefStyleValue(const Cy_Object* requester, unsigned&, const Cy_XString& name,
                                              Cy_Variant& out, int pseudo, int, int)
{
    bool isEdit = false;
    // A requester that is neither an edit nor a button of this component gets 0 with out left as
    // it was.
    if (IndexOfEdit(requester) >= 0)
        isEdit = true;
    else if (IndexOfButton(requester) < 0)
        return 0;
    for (int k = 0; k < kItemStyleCount; ++k) {
        const ItemStyle& style = kItemStyles[k];
        // The null test has to come before the comparison, since rows without an asked name hold a
        // null pointer there.
        if (style.edit != isEdit || !style.asked || name != style.asked)
            continue;
        const int32_t result = GetStyleValue(m_itemStyles[k], Cy_XString(style.property), out, pseudo, nullptr);
        if (result < 0)
            return result;
        // A value object may exist and still be unset, which does not count as an answer. The
        // search then stops, because no other row has the same flag and name.
        if (CyIsStyleValueSet(out.ToObject()))
            return 0;
        break;
    }
    // Unset for the item: the component's own text look.
    struct Own {
        const char* name;
        Cy_StyleProperty Cy_Component::*holder;
        // False limits the fallback to edits, which is how align is kept from the buttons.
        bool forButton;
    };
    static const Own kOwn[] = {{"align", &Cy_Component::align, false},
                               {"font", &Cy_Component::font, true},
                               {"color", &Cy_Component::color, true}};
    for (const Own& own : kOwn)
        if (name == own.name && (isEdit || own.forButton))
            return GetStyleValue(this->*own.holder, Cy_XString(own.name), out, pseudo, nullptr);
    out.Clear();
    return 0;
}

template <>
struct Cy_ScriptTable<Cy_FileUpload> {
    // The default texts repeat starting values set elsewhere: "30" is the constructor's argument
    // to the transfer core, "3" the core's m_retry, "find" the initial m_buttonText and "autoboth"
    // the scroll type. A changed default has to be changed in both places.
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        CyImportedPropRow<CyRead<&Cy_Component::get_taborder>, &Cy_Component::set_taborder>("taborder"),
        CyImportedPropRow<CyRead<&Cy_Component::get_tabstop>, &Cy_Component::set_tabstop>("tabstop"),
        Prop<CyReadMember<&U::multiSelect>, CyWriteMember<&U::multiSelect>>("multiselect", 2, "", "false", 0,
                                                                            kCategoryState, 1),
        Prop<&U::get_currenttext>("text", 1, "", "", 0x40, kCategoryText, 1),
        Prop<&U::get_value, &U::set_value>("value", 1, "", "", 0x40, kCategoryText, 1),
        Prop<CyReadMember<&U::uploadUrl>, CyWriteMember<&U::uploadUrl>>("uploadurl", 1, "", "", 0, kCategoryText, 1),
        Prop<&U::get_timeout, &U::set_timeout>("timeout", 0, "", "30", 0, kCategoryBehaviour, 0),
        Prop<&U::get_retry, &U::set_retry>("retry", 0, "", "3", 0, kCategoryBehaviour, 0),
        Prop<CyReadMember<&U::async>, CyWriteMember<&U::async>>("async", 2, "", "false", 0, kCategoryBehaviour, 0),
        Prop<&U::get_innerdataset, &U::set_innerdataset>("innerdataset", 0x6b, "", "", 0x2000,
                                                                             4, 1),
        Prop<CyReadMember<&U::fileColumn>, &U::set_filecolumn>("filecolumn", 0x26, "", "", 0, 4, 0),
        Prop<&U::get_index, &U::set_index>("index", 0, "", "-1", 0x100, kCategoryText, 1),
        Prop<&U::get_itemcount, &U::set_itemcount>("itemcount", 0, "", "1", 0, kCategoryBehaviour, 1),
        Prop<&Cy_ContainerNcComponent::get_scrolltype, &Cy_ContainerNcComponent::set_scrolltype>(
            "scrollbars", 0x15, "", "autoboth", 0, kCategoryText, 1, &g_Enum_ScrollType),
        CyImportedPropRow<CyRead<&Cy_Component::get_dropformat>, &Cy_Component::set_dropformat>(
            "dropformat", &g_Enum_DropFormatType),
        StyleRow<"editaccessibility">(0x64, "Accessibility", 0xe, 1),
        StyleRow<"buttonaccessibility">(0x64, "Accessibility", 0xe, 1),
        Prop<&U::get_itemheight, &U::set_itemheight>("itemheight", 0, "Scalar", "18", kStyleRow, kCategoryStyle, 1,
                                                     &g_Unit_Size),
        Prop<&U::get_buttonsize, &U::set_buttonsize>("buttonsize", 0, "Scalar", "18", kStyleRow, kCategoryStyle, 1,
                                                     &g_Unit_Size),
        StyleRow<"editbackground">(0xf, "Background", kStyleRow, 2),
        StyleRow<"editgradation">(0xe, "Gradations", kStyleRow, 1),
        StyleRow<"editborder">(0xd, "Border", kStyleRow, 1),
        StyleRow<"editbordertype">(0x64, "BorderType", kStyleRow, 1),
        StyleRow<"editpadding">(0x64, "Padding", kStyleRow, 1),
        StyleRow<"editmargin">(0x64, "Margin", kStyleRow, 0),
        StyleRow<"editfont">(8, "Font", kStyleRow, 1),
        StyleRow<"editcolor">(9, "Color", kStyleRow, 1),
        StyleRow<"buttonbackground">(0xf, "Background", kStyleRow, 2),
        StyleRow<"buttongradation">(0xe, "Gradations", kStyleRow, 1),
        StyleRow<"buttonborder">(0xd, "Border", kStyleRow, 2),
        StyleRow<"buttonbordertype">(0x64, "BorderType", kStyleRow, 2),
        StyleRow<"buttonpadding">(0x64, "Padding", kStyleRow, 1),
        StyleRow<"buttonmargin">(0x64, "Margin", kStyleRow, 0),
        StyleRow<"buttonfont">(8, "Font", kStyleRow, 1),
        StyleRow<"buttoncolor">(9, "Color", kStyleRow, 1),
        Prop<&U::get_buttontext, &U::set_buttontext>("buttontext", 0x64, "Text", "find", kStyleRow, kCategoryStyle,
                                                     1),
        StyleRow<"editselectbackground">(9, "Color", kStyleRow, 0),
        StyleRow<"editselectcolor">(9, "Color", kStyleRow, 0),
        CyImportedPropRow<CyRead<&Cy_FormBase::get_selectscrollmode>, &Cy_FormBase::set_selectscrollmode>(
            "selectscrollmode", &g_Enum_SelectScrollMode),
        CyImportedPropRow<CyRead<&Cy_FormBase::get_dragscrolltype>, &Cy_FormBase::set_dragscrolltype>(
            "dragscrolltype", &g_Enum_DragScrollType),
        Event<&Cy_Component::ondrag, "ondrag">("ondrag( obj:Object, e:lumetra.DragEventInfo )", 0x80),
        Event<&Cy_Component::ondrop, "ondrop">("ondrop(obj:Object,e:lumetra.DragEventInfo)", 0x80),
        Event<&Cy_Component::ondragmove, "ondragmove">("ondragmove(obj:Object,e:lumetra.DragEventInfo)", 0x80),
        Event<&Cy_Component::ondragenter, "ondragenter">("ondragenter( obj:Object, e:lumetra.DragEventInfo )", 0x80),
        Event<&Cy_Component::ondragleave, "ondragleave">("ondragleave( obj:Object, e:lumetra.DragEventInfo )", 0x80),
        Event<&Cy_Component::onkeydown, "onkeydown">("onkeydown(obj:Object,e:lumetra.KeyEventInfo)"),
        Event<&Cy_Component::onkeyup, "onkeyup">("onkeyup(obj:Object,e:lumetra.KeyEventInfo)"),
        Event<&Cy_Component::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)"),
        Event<&Cy_Component::onkillfocus, "onkillfocus">("onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)"),
        Event<&Cy_Component::onmouseenter, "onmouseenter">(
            "onmouseenter(obj:Object,e:lumetra.FileUploadMouseEventInfo)"),
        Event<&Cy_Component::onmousemove, "onmousemove">("onmousemove(obj:Object,e:lumetra.FileUploadMouseEventInfo)"),
        Event<&Cy_Component::onmousedown, "onmousedown">("onmousedown(obj:Object,e:lumetra.FileUploadMouseEventInfo)",
                                                         0, 0),
        Event<&Cy_Component::onmouseup, "onmouseup">("onmouseup(obj:Object,e:lumetra.FileUploadMouseEventInfo)", 0, 0),
        Event<&Cy_Component::onlbuttondown, "onlbuttondown">(
            "onlbuttondown(obj:Object,e:lumetra.FileUploadMouseEventInfo)"),
        Event<&Cy_Component::onlbuttonup, "onlbuttonup">("onlbuttonup(obj:Object,e:lumetra.FileUploadMouseEventInfo)"),
        Event<&Cy_Component::onmouseleave, "onmouseleave">(
            "onmouseleave(obj:Object,e:lumetra.FileUploadMouseEventInfo)"),
        Event<&Cy_Component::onmousewheel, "onmousewheel">(
            "onmousewheel(obj:Object,e:lumetra.FileUploadMouseEventInfo)"),
        Event<&Cy_Component::onrbuttondown, "onrbuttondown">(
            "onrbuttondown(obj:Object,e:lumetra.FileUploadMouseEventInfo)"),
        Event<&Cy_Component::onrbuttonup, "onrbuttonup">("onrbuttonup(obj:Object,e:lumetra.FileUploadMouseEventInfo)"),
        Event<&U::onsuccess, "onsuccess">("onsuccess( obj:Object, e:lumetra.FileUploadEventInfo )"),
        Event<&U::onerror, "onerror">("onerror( obj:Object, e:lumetra.FileUploadErrorEventInfo )"),
        Event<&U::onappenditem, "onappenditem">("onappenditem( obj:Object, e:lumetra.FileUploadItemEventInfo )"),
        Event<&U::ondeleteitem, "ondeleteitem">("ondeleteitem( obj:Object, e:lumetra.FileUploadItemEventInfo )"),
        Event<&U::onitemclick, "onitemclick">("onitemclick( obj:Object, e:lumetra.FileUploadItemEventInfo )"),
        Event<&U::onfindclick, "onfindclick">("onfindclick( obj:Object, e:lumetra.FileUploadItemEventInfo )"),
        Event<&U::onqtpfindclick, "onqtpfindclick">("onqtpfindclick( obj:Object, e:lumetra.FileUploadItemEventInfo )",
                                                    0x80, 0),
        Event<&U::onqtpitemclick, "onqtpitemclick">("onqtpitemclick( obj:Object, e:lumetra.FileUploadItemEventInfo )",
                                                    0x80, 0),
        Event<&U::onitemchanged, "onitemchanged">(
            "onitemchanged( obj:Object, e:lumetra.FileUploadItemChangeEventInfo )"),
    };
    // Both dataset methods share the entry method_nothing; the dataset itself is stored and handed
    // out by the accessors of the innerdataset property.
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
        CyMethodRow<&U::method_appendItem>("appendItem", "appendItem()", 1, 0, 1, 0x0),
        CyMethodRow<&U::method_deleteItem>("deleteItem", "deleteItem(nIndex)", 1, 1, 1, 0x0),
        CyMethodRow<&U::method_upload>("upload", "upload([strUrl])", 1, 1, 1, 0x0),
        CyMethodRow<&U::method_getItemCount>("getItemCount", "getItemCount([bHasValue])", 1, 1, 1, 0x0),
        CyMethodRow<&U::method_hasValue>("hasValue", "hasValue(nIndex)", 1, 1, 1, 0x0),
        CyMethodRow<&U::method_getItemIndex>("getItemIndex", "getItemIndex(obj)", 1, 1, 1, 0x0),
        CyMethodRow<&U::method_getValue>("getValue", "getValue(nIndex)", 1, 1, 1, 0x0),
        CyMethodRow<&U::method_nothing>("getInnerDataset", "getInnerDataset()", 0, 1, 1, 0x0),
        CyMethodRow<&U::method_nothing>("setInnerDataset", "setInnerDataset(objDataset)", 1, 0, 1, 0x0),
    };
    static _MAP_OBJSTATUS_INFO status[4];
    static _MAP_OBJPSEUDO_INFO pseudo[4];
};

_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_FileUpload>::status[4] = {CY_STATUS_ROWS_FOCUS_MOUSE_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_FileUpload>::pseudo[4] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_DISABLE};

// Properties from Cy_ContainerNcComponent, methods from Cy_Component.
using Cy_FileUploadMapBases = CyMapBases<Cy_ContainerNcComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_FileUpload, Cy_FileUploadMapBases, Cy_ScriptTable<Cy_FileUpload>::properties,
                         Cy_ScriptTable<Cy_FileUpload>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_FileUpload, Cy_ScriptTable<Cy_FileUpload>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_FileUpload, Cy_ScriptTable<Cy_FileUpload>::pseudo)

// --- lifecycle ------------------------------------------------------------------------------

Cy_FileUpload::Cy_FileUpload() : Cy_FileTransferCore(30), m_buttonText("find")
{
    // The property row states its default only as text, so the enum object has to be given
    // "autoboth" here to agree with it.
    scrollType = new Cy_Enum(this, &g_Enum_ScrollType);
    if (scrollType)
        (void)scrollType->SetEnum(Cy_XString("autoboth"));
}

Cy_FileUpload::~Cy_FileUpload()
{
    // Also reached after an earlier OnDestroy; the bound dataset and the transfer object have then
    // been released already and their steps are skipped.
    OnDestroy();
}

int32_t Cy_FileUpload::OnCreated()
{
    // The 0 allows no plain substitute: without a class object for Cy_HttpObject the component is
    // created with no transfer object.
    OpenTransfer(static_cast<CY_EVENT_HANDLER>(&Cy_FileUpload::OnTransferCompleted), 0);
    BindInnerDataset();
    // Uses the stored count as it is, so 0 or less makes no item here, unlike set_itemcount at run
    // time, which works with at least one. A failed CreateItem ends the loop and leaves a shorter
    // list.
    for (int i = 0; i < m_itemCount; ++i)
        if (!CreateItem())
            break;
    // Has to follow the loop, since it writes only into edits that exist.
    FillItemsFromDataset();
    // Selection and layout wait for the base's creation, and its result is returned whatever they
    // answer.
    const int32_t result = Cy_ContainerNcComponent::OnCreated();
    (void)SelectItem(m_index);
    (void)RecalcLayout(4);
    return result;
}

void Cy_FileUpload::OnDestroy()
{
    if (const Cy_ObjectPtrT<Cy_Dataset> bound = m_boundDataset) {
        // The member is emptied before the binding is removed, so code reached from DelBindDataset
        // already sees no bound dataset, while the local reference keeps the dataset alive.
        m_boundDataset.Release();
        (void)DelBindDataset(bound.Get());
    }
    DeleteAllItems();
    CloseTransfer();
    for (Cy_ObjectPtrT<Cy_EventObject>* event : {&onappenditem, &ondeleteitem, &onsuccess, &onerror, &onitemclick,
                                                  &onfindclick, &onqtpfindclick, &onqtpitemclick, &onitemchanged}) {
        // Handlers are taken from the front until none is left, and only then is the slot
        // released. Releasing alone would leave them attached if someone else still holds the
        // event object.
        while (*event && (*event)->RemoveHandlerByIndex(0)) {
        }
        event->Release();
    }
    Cy_ContainerNcComponent::OnDestroy();
}

// --- the current item -------------------------------------------------------------------------

int32_t Cy_FileUpload::get_currenttext(Cy_Variant& out)
{
    // Answers the stored m_text and does not ask the edit, so code that changes the current item
    // must refresh it, as set_value does.
    out.Set(m_text);
    return 0;
}

int32_t Cy_FileUpload::get_value(Cy_Variant& out)
{
    out = m_value;
    return 0;
}

int32_t Cy_FileUpload::set_value(const Cy_Variant& value)
{
    if (IsInit()) {
        // The items are not made yet, so the value is only kept.
        m_value = value.Deref();
        return 0;
    }
    // Compared as text, so values of different types that read the same count as equal and cause
    // neither a write nor a report.
    if (value.Deref().ToString() == m_value.ToString())
        return 0;
    m_value = value.Deref();
    // If there is no edit at m_index, the new value stays stored, but m_text is not refreshed and
    // no change is reported.
    if (Cy_Edit* edit = EditAt(m_index)) {
        (void)edit->SetProperty(Cy_XString("value"), m_value);
        m_text = PathAt(m_index);
        // A copy goes to ChangePropertyValue, so m_value itself cannot be altered through it.
        Cy_Variant reported = m_value;
        (void)ChangePropertyValue(Cy_XString("value"), reported);
    }
    return 0;
}

int32_t Cy_FileUpload::get_index(Cy_Variant& out)
{
    out.Set(m_index);
    return 0;
}

int32_t Cy_FileUpload::set_index(const Cy_Variant& value)
{
    const Cy_Variant& given = value.Deref();
    // Null, empty and the empty string all mean no selection: "" gives -1, "2" gives 2.
    const int32_t index = given.IsEmptyOrNull() || given.ToString().IsEmpty() ? -1 : given.ToInt32();
    if (IsInit()) {
        // Not checked against the item count, as the items do not exist yet; OnCreated passes the
        // index to SelectItem.
        m_index = index;
        return 0;
    }
    // The second branch is also reached when SelectItem refuses the index. With item 2 current and
    // -5 given, a refusal that leaves item 2 current ends in SelectItem(-1), so a negative index
    // still clears the selection.
    if (index != m_index && SelectItem(index) == 0)
        Redraw(4);
    else if (index < 0 && m_index >= 0)
        (void)SelectItem(-1);
    return 0;
}

// The value as given; the items are not bound to it.
int32_t Cy_FileUpload::get_innerdataset(Cy_Variant& out)
{
    out = innerDataset;
    return 0;
}

int32_t Cy_FileUpload::set_innerdataset(const Cy_Variant& value)
{
    innerDataset = value.Deref();
    if (!IsInit()) {
        // The binding is renewed before the refill, so later events come from the dataset whose
        // rows are shown.
        BindInnerDataset();
        FillItemsFromDataset();
    }
    return 0;
}

int32_t Cy_FileUpload::set_filecolumn(const Cy_Variant& value)
{
    const Cy_XString column = value.Deref().ToString();
    const bool changed = column != fileColumn;
    fileColumn = column;
    if (!IsInit()) {
        // Runs even for an unchanged column, because a dataset given by name may resolve
        // differently by now; it returns at once if the binding is current. The refill needs a
        // real change.
        BindInnerDataset();
        if (changed)
            FillItemsFromDataset();
    }
    return 0;
}

// innerDataset may hold an object or a name. An object counts only if it is a Cy_Dataset; a name
// is looked up in the base form on each call, so a dataset that appears later is still found. The
// answer is null if there is no form, no name or an object of another type.
Cy_Dataset* Cy_FileUpload::InnerDataset() const
{
    if (Cy_Object* object = innerDataset.ToObject())
        return object->IsInstanceOf(Cy_Dataset::_TypeCode()) ? static_cast<Cy_Dataset*>(object) : nullptr;
    const Cy_XString name = innerDataset.ToString();
    auto* form = dynamic_cast<Cy_FormBase*>(const_cast<Cy_FileUpload*>(this)->GetBaseForm());
    return form && !name.IsEmpty() ? form->GetDatasetObject(name) : nullptr;
}

void Cy_FileUpload::FillItemsFromDataset()
{
    Cy_Dataset* dataset = InnerDataset();
    // A missing dataset and an empty column name both end up as -1, like a negative column index,
    // and the edits are then left as they are.
    const int column = dataset && !fileColumn.IsEmpty() ? dataset->GetColIndex(fileColumn.GetString()) : -1;
    if (column < 0)
        return;
    // Holds the dataset through the loop in case setting a value leads to code that lets go of it.
    const Cy_ObjectPtr hold(dataset);
    // Rows never create items. With 3 items and 5 rows the first 3 rows are used; with 5 items and
    // 2 rows, items 2 to 4 keep what they had.
    const int rows = std::min(ItemCount(), dataset->GetRowCount());
    for (int i = 0; i < rows; ++i) {
        Cy_Variant cell;
        (void)dataset->GetColumn(i, column, cell);
        if (Cy_Edit* edit = EditAt(i))
            (void)edit->SetProperty(Cy_XString("value"), cell.Deref());
    }
}

void Cy_FileUpload::BindInnerDataset()
{
    Cy_Dataset* dataset = InnerDataset();
    // Covers the same dataset as well as none before and none now, so callers may call this
    // freely.
    if (dataset == m_boundDataset.Get())
        return;
    if (const Cy_ObjectPtrT<Cy_Dataset> old = m_boundDataset) {
        m_boundDataset.Release();
        (void)DelBindDataset(old.Get());
    }
    // Recorded only after SetBindDataset accepted it, so the member always names a real binding
    // and a refused dataset is tried again at the next call.
    if (dataset && SetBindDataset(dataset) >= 0)
        m_boundDataset = dataset;
}

void Cy_FileUpload::RefreshItemsFromDataset()
{
    // Writing the edits can lead to handlers that let go of the component; this reference keeps it
    // until the layout is done.
    const Cy_ObjectPtrT<Cy_FileUpload> keep(this);
    // All edits are emptied first because the refill touches only as many as there are rows: when
    // 4 rows shrink to 2, items 2 and 3 would otherwise keep old values. The count is read again
    // on each pass in case the list changes meanwhile.
    for (int i = 0; i < ItemCount(); ++i)
        if (Cy_Edit* edit = EditAt(i))
            (void)edit->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString("")));
    FillItemsFromDataset();
    (void)RecalcLayout(4);
}

int32_t Cy_FileUpload::OnRowsetChanged(const Cy_Object*, Cy_Object* info)
{
    if (!info)
        return -1;
    // The info only has to be present; its contents are not looked at, and the whole list is
    // refreshed.
    RefreshItemsFromDataset();
    return 0;
}

int32_t Cy_FileUpload::OnValueChanged(const Cy_Object*, Cy_Object* info)
{
    if (!info)
        return -1;
    RefreshItemsFromDataset();
    return 0;
}

// A change that names its cell.
int32_t Cy_FileUpload::OnColumnChanged(const Cy_Object*, Cy_Object* info)
{
    if (!info)
        return -1;
    // An info of another type or with a negative row or column changes nothing and still answers
    // 0. A match refreshes all items, not just the row it names.
    if (auto* change = dynamic_cast<Cy_DSColChangeEventInfo*>(info); change && change->row >= 0 && change->col >= 0)
        RefreshItemsFromDataset();
    return 0;
}

// A move of the row position that names both rows.
int32_t Cy_FileUpload::OnRowPosChanged(const Cy_Object*, Cy_Object* info)
{
    if (!info)
        return -1;
    // A move from -1 to 0 fails the test on the old row and refreshes nothing.
    if (auto* move = dynamic_cast<Cy_DSRowPosChangeEventInfo*>(info); move && move->oldrow >= 0 && move->newrow >= 0)
        RefreshItemsFromDataset();
    return 0;
}

// --- counts, sizes and the transfer settings ---------------------------------------------------

int32_t Cy_FileUpload::get_itemcount(Cy_Variant& out)
{
    out.Set(m_itemCount);
    return 0;
}

int32_t Cy_FileUpload::set_itemcount(const Cy_Variant& value)
{
    const int32_t given = value.Deref().ToInt32();
    if (IsInit()) {
        m_itemCount = given;
        return 0;
    }
    // At run time the list keeps one item; the property reads what it was
    // given.
    const int32_t before = std::max(ItemCount(), 1);
    // With 5 items and 2 given, before is 5 and after is 2, so items 4, 3 and 2 are deleted. With
    // 0 given, after is 1 and the first item stays.
    const int32_t after = std::max(given, 1);
    m_itemCount = given;
    if (after < before) {
        // Runs from the back so that a deletion does not shift the indices still to be deleted.
        for (int i = ItemCount() - 1; i >= after; --i)
            DeleteItemAt(i);
        // The current item was among those removed, so its index, text and value must not linger.
        if (m_index >= after) {
            ClearCurrent();
            Redraw(4);
        }
    } else if (after > before) {
        // Going from 2 to 5 makes three items. If one fails the loop ends, while m_itemCount keeps
        // the number asked for.
        for (int i = before; i < after; ++i)
            if (!CreateItem())
                break;
        // Writes the dataset's rows into the older items again too, not just into the new ones.
        FillItemsFromDataset();
        (void)RecalcLayout(4);
    }
    return 0;
}

int32_t Cy_FileUpload::get_itemheight(Cy_Variant& out)
{
    // Answers the height in effect, so an unset height reads as kDefaultSize and not as 0.
    out.Set(ItemHeight());
    return 0;
}

int32_t Cy_FileUpload::set_itemheight(const Cy_Variant& value)
{
    const int32_t before = ItemHeight();
    // 0 is the stored mark for unset, which ItemHeight turns into the default.
    m_itemHeight = value.Deref().IsEmptyOrNull() ? 0 : value.Deref().ToInt32();
    // Compares the heights in effect: going from unset to exactly kDefaultSize changes nothing
    // visible and skips the layout.
    if (!IsInit() && ItemHeight() != before)
        (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_FileUpload::get_buttonsize(Cy_Variant& out)
{
    out.Set(ButtonWidth());
    return 0;
}

int32_t Cy_FileUpload::set_buttonsize(const Cy_Variant& value)
{
    const int32_t before = ButtonWidth();
    // Stored as with the item height: null or empty becomes 0, and the layout runs only if
    // ButtonWidth then answers differently.
    m_buttonSize = value.Deref().IsEmptyOrNull() ? 0 : value.Deref().ToInt32();
    if (!IsInit() && ButtonWidth() != before)
        (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_FileUpload::get_buttontext(Cy_Variant& out)
{
    out.Set(m_buttonText);
    return 0;
}

int32_t Cy_FileUpload::set_buttontext(const Cy_Variant& value)
{
    // A null or empty variant brings back "find", the same literal as in the constructor and the
    // property row.
    m_buttonText = value.Deref().IsEmptyOrNull() ? Cy_XString("find") : value.Deref().ToString();
    if (!IsInit()) {
        // Buttons that already exist hold their own text, so it has to be passed on to them before
        // the redraw.
        SetButtonTexts();
        Redraw(4);
    }
    return 0;
}

int Cy_FileUpload::ItemHeight() const
{
    // Zero and negative values count as unset: 0 and -4 give kDefaultSize, 24 gives 24.
    return m_itemHeight > 0 ? m_itemHeight : kDefaultSize;
}

int Cy_FileUpload::ButtonWidth() const
{
    // The same rule as for the height; code that needs the width should ask here, since
    // m_buttonSize may be 0 or negative.
    return m_buttonSize > 0 ? m_buttonSize : kDefaultSize;
}
