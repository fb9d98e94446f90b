// Cy_TextArea's class, its script surface as rows, the properties it stores
// for its edit context, its style values, the value with its binding, and
// the script natives and exported operations that reach the context.
// Input is in Cy_TextAreaInput.cpp, drawing and the bars in
// Cy_TextAreaPaint.cpp.
#include "lumwidgets/Edit/Cy_TextArea.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"
#include "lumwidgets/Edit/Cy_EditScriptMethods.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumdata/Cy_Dataset.h"

#include <cstring>
#include <iterator>

CY_IMPLEMENT_WIDGET_CLASS(Cy_TextArea, Cy_ContainerNcComponent, 0, 1)

namespace {

using namespace cy_widget_style_rows;

// Flags of the rows that the design tools read; what they mean is theirs.
constexpr uint32_t kToolFlag2000 = 0x2000;
constexpr uint32_t kToolFlag80 = 0x80;
// These codes fill the type column of the rows below and must agree with the type name beside
// them: 21 goes with "Enum", 35 with "EnumMulti", 9 with "Color", 100 with "LineType". The scalar
// style rows pass a plain 0 there with the name "Scalar", so the code 0 alone does not mean an
// integer property.
constexpr int32_t kCodeInteger = 0, kCodeText = 1, kCodeBoolean = 2, kCodeColor = 9, kCodeKeyword = 21,
                  kCodeValue = 28, kCodeKeywordSet = 35, kCodeLineType = 100;
// The literal has its top bit set and does not fit a signed 32-bit integer, so the cast turns it
// into a negative number. kBadArgument below is positive, so a caller that tests only for results
// under zero would miss it. Both differ from 0, which the natives return otherwise.
constexpr int32_t kBadArgumentCount = static_cast<int32_t>(0x8500012b);
constexpr int32_t kBadArgument = 0x5000003;

}  // namespace

// Gathers the four tables that the map macros further down attach to the class. The bounds are
// written out both here and at the definitions and have to change together. A row too many for its
// bound does not compile, while a bound that is too large leaves zero-filled rows at the end of
// the table.
template <>
struct Cy_ScriptTable<Cy_TextArea> {
    static const _MAP_OBJPROP_INFO properties[50];
    static const _MAP_OBJMETHOD_INFO methods[14];
    // This table and the next are not const because their rows are reordered at run time. The
    // property and method tables never change and can be constexpr.
    static _MAP_OBJSTATUS_INFO status[4];
    static _MAP_OBJPSEUDO_INFO pseudo[5];
};

// There are 31 properties and then 19 events, which makes the 50 of the bound. The default is text
// in the row and is not tied to the member by the compiler: "autoboth" for scrollbars and "true"
// for acceptsenter are repeated in the constructor, so a change to one needs a change to the
// other. A keyword row also names its enum table, which must be the one its accessors convert
// with, as wordwrap does with g_Enum_TextAreaWordWrapType.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_TextArea>::properties[50] = {
    Row<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", 0, kCodeInteger, "", "-9999",
                                                                  kCategoryState, "TabOrder Property", 1),
    Row<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop", 0, kCodeBoolean, "", "true", kCategoryState,
                                                                "TabStop Property", 1),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, value, 0, kCodeValue, "", "", kCategoryText, "Value Property", 1, nullptr),
    Row<&Cy_TextArea::get_text>("text", 0x40, kCodeText, "", "", kCategoryText, "Text Property", 1),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, scrollbars, 0, kCodeKeyword, "Enum", "autoboth", kCategoryText,
                    "Scrollbars Property", 1, &g_Enum_ScrollType),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, useime, kToolFlag2000, kCodeKeyword, "Enum", "global", kCategoryBehaviour,
                    "UseIME Property", 1, &g_Enum_UseImeType),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, imemode, kToolFlag2000, kCodeKeyword, "Enum", "none", kCategoryBehaviour,
                    "IMEMode Property", 1, &g_Enum_ImeModeType),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, wordwrap, kToolFlag2000, kCodeKeyword, "Enum", "none", kCategoryText,
                    "WordWrap Property", 1, &g_Enum_TextAreaWordWrapType),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, inputmode, kToolFlag2000, kCodeKeyword, "Enum", "normal", kCategoryBehaviour,
                    "InputMode Property", 1, &g_Enum_InputModeType),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, inputfilter, 0x1, kCodeKeywordSet, "EnumMulti", "none", kCategoryBehaviour,
                    "InputFilter Property", 1, &g_Enum_InputFilterType),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, inputtype, 0x1, kCodeKeywordSet, "EnumMulti", "normal", kCategoryBehaviour,
                    "InputType Property", 1, &g_Enum_InputType),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, useinputpanel, 0, kCodeBoolean, "", "true", kCategoryBehaviour,
                    "Software-based Input Panel Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, displaynulltext, 0, kCodeText, "", "", kCategoryText, "DisplayNullText Property",
                    1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, readonly, kToolFlag2000, kCodeBoolean, "", "false", kCategoryBehaviour,
                    "ReadOnly Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, lengthunit, kToolFlag2000, kCodeKeyword, "Enum", "utf16", kCategoryBehaviour,
                    "LengthUnit Property", 1, &g_Enum_LengthUnit),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, maxlength, 0, kCodeInteger, "", "0", kCategoryBehaviour, "MaxLength Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, autoselect, kToolFlag2000, kCodeBoolean, "", "false", kCategoryState,
                    "AutoSelect Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, autoskip, kToolFlag2000, kCodeBoolean, "", "false", kCategoryState,
                    "AutoSkip Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, acceptstab, kToolFlag2000, kCodeBoolean, "", "false", kCategoryState,
                    "AcceptsTab Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, acceptsenter, kToolFlag2000 | kToolFlag80, kCodeBoolean, "", "true",
                    kCategoryState, "AcceptsEnter Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, usecontrolkey, kToolFlag2000, kCodeBoolean, "", "true", kCategoryState,
                    "Use Control Key Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_TextArea, caretcolor, kCodeColor, "Color", "#00000080",
                    "Caret Color Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_TextArea, selectcolor, kCodeColor, "Color", "", "Select Color Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_TextArea, selectbackground, kCodeColor, "Color", "#00000080",
                    "Select Background Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_TextArea, compositecolor, kCodeColor, "Color", "#ffffff80",
                    "Composite Color Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_TextArea, tabindentsize, 0, "Scalar", "4", "Tab Indent Size Property", 1,
                    &g_Unit_CharSize),
    Row<&Cy_Component::get_focusborder, &Cy_Component::set_focusborder>("focusborder", kStyleRow | kToolFlag80,
                                                                        kCodeLineType, "LineType", "", kCategoryStyle,
                                                                        "FocusBorder Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_TextArea, linespace, 0, "Scalar", "0", "LineSpace Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, usecontextmenu, kToolFlag2000, kCodeBoolean, "", "true", kCategoryBehaviour,
                    "UseContextMenu Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, updatebindingvalue, kToolFlag2000, kCodeKeyword, "Enum", "default",
                    kCategoryBehaviour, "UseUpdatingDatset Property", 1, &g_Enum_UpdateBindingValue),
    CY_ACCESSOR_ROW(Row, Cy_TextArea, undotype, kToolFlag2000, kCodeKeyword, "Enum", "char", kCategoryBehaviour,
                    "UndoType Property", 1, &g_Enum_UndoType),
    EventRow<&Cy_Component::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)"),
    EventRow<&Cy_Component::onkillfocus, "onkillfocus">("onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)"),
    EventRow<&Cy_Component::onrbuttondown, "onrbuttondown">("onrbuttondown(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onrbuttonup, "onrbuttonup">("onrbuttonup(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onmousewheel, "onmousewheel">("onmousewheel(obj:Object,e:lumetra.MouseWheelEventInfo)"),
    EventRow<&Cy_Component::onkeydown, "onkeydown">("onkeydown(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::onkeyup, "onkeyup">("onkeyup(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_TextArea::oneditclick, "oneditclick">("oneditclick( obj:Object, e:lumetra.EditClickEventInfo )"),
    EventRow<&Cy_TextArea::onenterdown, "onenterdown">("onenterdown( obj:Object, e:lumetra.KeyEventInfo )", 1,
                                                       kToolFlag80),
    EventRow<&Cy_TextArea::onchar, "onchar">("onchar( obj:Object, e:lumetra.CharEventInfo )"),
    EventRow<&Cy_TextArea::canchange, "canchange">("canchange( obj:Object, e:lumetra.ChangeEventInfo )"),
    EventRow<&Cy_TextArea::cancharchange, "cancharchange">("cancharchange( obj:Object, e:lumetra.CanCharEventInfo )"),
    EventRow<&Cy_TextArea::ontextchange, "ontextchange">("ontextchange( obj:Object, e:lumetra.TextChangeEventInfo )"),
    EventRow<&Cy_TextArea::ontextchanged, "ontextchanged">(
        "ontextchanged( obj:Object, e:lumetra.TextChangedEventInfo )"),
    // The description names a change info; the info fired is a select
    // info (begin, end, caret, value), as the edit context fires it.
    EventRow<&Cy_TextArea::onchanged, "onchanged">("onchanged(obj:Object,e:lumetra.ChangeEventInfo)"),
    EventRow<&Cy_TextArea::oneditdblclick, "oneditdblclick">(
        "oneditdblclick( obj:Object, e:lumetra.EditClickEventInfo )"),
    EventRow<&Cy_TextArea::onhscroll, "onhscroll">("onhscroll(obj:Object,e:lumetra.ScrollEventInfo)"),
    EventRow<&Cy_TextArea::onvscroll, "onvscroll">("onvscroll(obj:Object,e:lumetra.ScrollEventInfo)"),
    EventRow<&Cy_Component::oncontextmenu, "oncontextmenu">("oncontextmenu(obj:Object,e:lumetra.ContextEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_TextArea>::methods[14] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_TextArea::method_getCaretPos>("getCaretPos", "getCaretPos()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_TextArea::method_setCaretPos>("setCaretPos", "setCaretPos([nNumber])", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_TextArea::method_getSelect>("getSelect", "getSelect()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_TextArea::method_setSelect>("setSelect", "setSelect([nBegin[,nEnd]])", 0, 2, 1, 0x0),
    CyMethodRow<&Cy_TextArea::method_getSelectedText>("getSelectedText", "getSelectedText()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_TextArea::method_setSelectedText>("setSelectedText", "setSelectedText(strText)", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_TextArea::method_isAboveSelected>("isAboveSelected", "isAboveSelected()", 0, 0, 0, 0x0),
    CyMethodRow<&Cy_TextArea::method_getLength>("getLength", "getLength([strLengthunit])", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_TextArea::method_find>("find", "find(strText[, nIndex])", 0, 2, 1, 0x0),
    CyMethodRow<&Cy_TextArea::method_replace>("replace", "replace(beforeString[,afterString])", 0, 2, 1, 0x0),
    CyMethodRow<&Cy_TextArea::method_insertText>("insertText", "insertText(strText, nPos)", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_TextArea::method_deleteText>("deleteText", "deleteText([nIndex[,nCnt]])", 0, 2, 1, 0x0),
    CyMethodRow<&Cy_TextArea::method_updateToDataset>("updateToDataset", "updateToDataset()", 0, 1, 1, 0x0),
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_TextArea>::status[4] = {CY_STATUS_ROWS_FOCUS_MOUSE_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_TextArea>::pseudo[5] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_DISABLE_READONLY};

using Cy_TextAreaMapBases = CyMapBases<Cy_ContainerNcComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_TextArea, Cy_TextAreaMapBases, Cy_ScriptTable<Cy_TextArea>::properties,
                         Cy_ScriptTable<Cy_TextArea>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_TextArea, Cy_ScriptTable<Cy_TextArea>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_TextArea, Cy_ScriptTable<Cy_TextArea>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_TextArea::Cy_TextArea()
    : Cy_TextInputBase(Cy_TextInputRules{
          .redraw = 4, .liveAfterInit = 1, .clickInsideOnly = 0, .panelAfterStillTap = 0, .layoutNeedsCanvas = 1})
{
    // Sets the same value that the acceptsenter row gives as its default, so a new text area
    // behaves as its property table says.
    m_acceptsenter.SetBoolean(1);
    // Scroll bars are kept as an enum object and not as a plain number, so the object gives both
    // the keyword for scripts and the value for the edit context. The code that reads it below
    // tests for null first and has an answer for that case.
    scrollType = new Cy_Enum(this, &g_Enum_ScrollType);
    if (scrollType)
        (void)scrollType->SetEnum(Cy_XString("autoboth"));
}

Cy_TextArea::~Cy_TextArea()
{
    // The canvas goes first, while the parts that OnDestroy releases still exist, and the link to
    // the parent is cut last, after all the cleanup has run.
    DestroyComponentCanvas(this);
    // Called from a destructor, this runs Cy_TextArea's own version even when the object was of a
    // derived class, because the derived part is already gone. A derived class therefore has to
    // release its own members itself.
    OnDestroy();
    SetParentObject(nullptr);
}

int32_t Cy_TextArea::OnCreated()
{
    // The context must exist before the base call, because the layout that starts there already
    // needs it to settle the bars. The kind passed here marks the context as one for a text area.
    CreateEditContext(CY_EDITKIND_TEXTAREA);
    // The container lays the text area out, and so decides the bars.
    return Cy_ContainerNcComponent::OnCreated();
}

void Cy_TextArea::OnDestroy()
{
    // Releases the shared input parts first, then what this class adds to them: the line space
    // holder and the two scroll events. The base class comes last, so its state is still there
    // during the steps before. A new style holder or event that the shared parts do not know needs
    // its release here too.
    ReleaseTextInputParts();
    linespace.Destroy();
    cy_widget_events::ReleaseEvents({&onhscroll, &onvscroll});
    Cy_ContainerNcComponent::OnDestroy();
}

// --- what the edit context reads ------------------------------------------------------------

int Cy_TextArea::GetEditProp(Cy_EditProp which, Cy_Variant& out) const
{
    // The context pulls its settings through this method, so a setter often needs only to store
    // the value. Three settings are answered from this class's own members, and all others go on
    // to the shared answer. The return value 1 says that the out parameter was filled.
    switch (which) {
    case Cy_EditProp::WordWrap: out = Cy_Variant(m_wordWrap); return 1;
    case Cy_EditProp::UndoType: out = Cy_Variant(m_undoType); return 1;
    // The context gets the numeric value, where get_scrollbars gives scripts the keyword. Without
    // an enum object the answer is 0, still reported as answered.
    case Cy_EditProp::ScrollBars:
        out = Cy_Variant(scrollType ? scrollType->GetCurValue() : 0);
        return 1;
    default: return AnswerInputProp(which, out);
    }
}

Cy_StyleProperty* Cy_TextArea::GetEditStyleHolder(const char* name)
{
    // The null test has to come before strcmp, which must not be given a null pointer. A line
    // space that was never set answers null instead of an empty holder, so the caller can tell
    // "not set" from a value. Other names, and a null name, go to the shared lookup.
    if (name && std::strcmp(name, "linespace") == 0)
        return linespace.IsNotNull() ? &linespace : nullptr;
    return SharedStyleHolder(name);
}

Cy_EventObject* Cy_TextArea::GetEditEvent(int eventId)
{
    // No end-of-input event: a text area has no oncharend.
    return SharedEditEvent(eventId);
}

// The context reads most input properties as it needs them; the IME
// state (which "readonly" and the input type take part in) it is told.
void Cy_TextArea::InputPropertyChanged(Cy_TextInputChange which)
{
    // While the text area is not live there is no one to tell, and the value simply stays stored.
    // A new kind of change needs a case here only if the context must be told about it; those it
    // reads when needed fall to the default.
    switch (which) {
    case Cy_TextInputChange::Ime:
    case Cy_TextInputChange::InputType:
        if (IsLive())
            (void)m_context->PropSetIme(1);
        break;
    case Cy_TextInputChange::ReadOnly:
        if (IsLive())
            (void)m_context->PropSetIme(1);
        // The redraw stands outside the live test, so a change of "readonly" asks for one even
        // when the context could not be told.
        Redraw(1);
        break;
    default: break;
    }
}

// --- stored properties ------------------------------------------------------------------------

int32_t Cy_TextArea::get_scrollbars(Cy_Variant& out)
{
    // Answers the keyword and not the number. Without an enum object it is an empty string.
    out = Cy_Variant(scrollType ? scrollType->GetCurName() : Cy_XString());
    return 0;
}

int32_t Cy_TextArea::set_scrollbars(const Cy_Variant& value)
{
    // Without the enum object there is nowhere to keep the value, so it is dropped and the call
    // still returns 0.
    if (!scrollType)
        return 0;
    (void)scrollType->SetEnum(value.Deref().ToString());
    // The mode has to reach the context before UpdateScroll, which would otherwise align the text
    // by the old bars. Before the text area is live only the enum changes, and the context can ask
    // for it later through GetEditProp. There is no test for an unchanged value, unlike in
    // set_wordwrap, so setting the same keyword again repeats the work.
    if (IsLive()) {
        // The context reads which bars may show when it aligns the text.
        m_context->SetScrollBarMode(GetScrollType());
        (void)m_context->UpdateScroll(3, 1);
        Redraw(4);
    }
    return 0;
}

int32_t Cy_TextArea::get_wordwrap(Cy_Variant& out)
{
    out = Cy_Variant(Cy_XString(g_Enum_TextAreaWordWrapType.ConvToName(m_wordWrap)));
    return 0;
}

int32_t Cy_TextArea::set_wordwrap(const Cy_Variant& value)
{
    // The text area's own table: "word" and "both" wrap too, which the
    // labels' three-keyword table does not know.
    const int32_t wrap = g_Enum_TextAreaWordWrapType.ConvToValue(value.Deref().ToString().GetString(), kWrapNone);
    // An unknown keyword has become kWrapNone by now. If the text wraps by "word" and a script
    // sets "xyz", the two values differ, so wrapping is switched off and not left as it was.
    // Setting the current mode again stops here and saves a new wrap of the whole text.
    if (wrap == m_wordWrap)
        return 0;
    m_wordWrap = wrap;
    if (IsLive()) {
        // The local pointer holds the context until the block ends, so the second call still has a
        // valid object if the first one leads to m_context being cleared. Wrapping comes before
        // the scroll update because it changes the number of lines, and with it the range the bars
        // must cover.
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        (void)context->PropSetWordWrap(1);
        (void)context->UpdateScroll(3, 1);
        Redraw(4);
    }
    return 0;
}

int32_t Cy_TextArea::get_undotype(Cy_Variant& out)
{
    out = Cy_TextInputProps::KeywordName(g_Enum_UndoType, m_undoType);
    return 0;
}

int32_t Cy_TextArea::set_undotype(const Cy_Variant& value)
{
    // Storing is enough here. The context learns the type through GetEditProp, and nothing visible
    // depends on it, so no redraw follows.
    m_undoType = Cy_TextInputProps::KeywordValue(g_Enum_UndoType, value);
    return 0;
}

int32_t Cy_TextArea::get_usecontrolkey(Cy_Variant& out)
{
    out.SetBoolean(m_useControlKey);
    return 0;
}

int32_t Cy_TextArea::set_usecontrolkey(const Cy_Variant& value)
{
    // The conversion is compared with 1, so any other outcome counts as off and the setter stores
    // nothing but 0 or 1.
    m_useControlKey = value.Deref().ToBoolean() == 1 ? 1 : 0;
    return 0;
}

// --- style values ------------------------------------------------------------------------------

// A new line space moves every line.
void Cy_TextArea::StyleValueChanged(Cy_EditCompCtx& context, Cy_StyleProperty& holder)
{
    // The holder is recognised by its address, so the caller must pass the member itself and not a
    // copy. The other style values need no extra step here.
    if (&holder == &linespace)
        context.UpdateLineSpace();
}

// The name serves both as the member and as the ending of the accessors, so linespace gives
// get_linespace and set_linespace over the member linespace. The second argument is 1 for the two
// scalar values and 0 for the four colours. Each use expands to complete function definitions,
// which is why no semicolon follows it.
#define CY_DEFINE_TEXTAREA_STYLE_ACCESSORS(name, scalar)                                                    \
    int32_t Cy_TextArea::get_##name(Cy_Variant& out) { return ReadStyleValue(name, scalar, out); }         \
    int32_t Cy_TextArea::set_##name(const Cy_Variant& value) { return WriteStyleValue(name, scalar, value); }
CY_DEFINE_TEXTAREA_STYLE_ACCESSORS(linespace, 1)
CY_DEFINE_TEXTAREA_STYLE_ACCESSORS(caretcolor, 0)
CY_DEFINE_TEXTAREA_STYLE_ACCESSORS(selectcolor, 0)
CY_DEFINE_TEXTAREA_STYLE_ACCESSORS(selectbackground, 0)
CY_DEFINE_TEXTAREA_STYLE_ACCESSORS(compositecolor, 0)
CY_DEFINE_TEXTAREA_STYLE_ACCESSORS(tabindentsize, 1)
#undef CY_DEFINE_TEXTAREA_STYLE_ACCESSORS

// --- binding -------------------------------------------------------------------------------------

int32_t Cy_TextArea::set_font(const Cy_Variant& value)
{
    // The base stores the font first, so the steps after it work with the new one. Its result is
    // what the caller gets, whatever the later steps return.
    const int32_t result = Cy_Component::set_font(value);
    (void)AmbientPropertyChange(Cy_XString("font"), value);
    // Another font changes the size of the text and so the layout. Before there is a canvas there
    // is nothing to lay out again.
    if (canvas)
        (void)RecalcLayout(4);
    return result;
}

// --- script natives ------------------------------------------------------------------------------
// Each answers 0 with the result untouched while there is no context.

int32_t Cy_TextArea::method_setSelect(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    using cy_edit_script::LoneStartBelowRange;
    // The work is done in a shared helper, which is given the context pointer as it stands, null
    // included. Refused is this class's choice for a call that gives only a start index and that
    // index lies below the range.
    return cy_edit_script::SetSelect(*this, m_context.Get(), 4, LoneStartBelowRange::Refused, args, argc,
                                     result);
}

int32_t Cy_TextArea::method_find(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Set before any check, so a call with wrong arguments or without a context also leaves -1,
    // the same answer as for text that is not found.
    result = Cy_Variant(int32_t(-1));
    // The count is tested before the context, so a call without arguments is an error even when
    // there is no context. It also has to come before args[0] is read. method_replace and
    // method_insertText keep the same order.
    if (argc < 1)
        return kBadArgumentCount;
    if (!m_context)
        return 0;
    // Here -1 means that no start index was given. A negative index from the script is refused
    // below, so the two cannot be confused: find("b") passes -1 on, find("b", 0) passes 0, and
    // find("b", -1) returns kBadArgument.
    int32_t from = -1;
    if (argc >= 2) {
        from = args[1].Deref().ToInt32();
        if (from < 0)
            return kBadArgument;
    }
    result = Cy_Variant(m_context->Method_Find(args[0].Deref().ToString(), from));
    return 0;
}

int32_t Cy_TextArea::method_replace(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return kBadArgumentCount;
    if (!m_context)
        return 0;
    if (argc >= 3) {
        result.SetBoolean(1);
        return 0;
    }
    // Held for the same reason as in set_wordwrap: the context has to last through the edit,
    // whatever happens to m_context meanwhile.
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    // A missing second argument becomes an empty string, so replace("ab") takes out what it finds.
    const Cy_XString after = argc == 2 ? args[1].Deref().ToString() : Cy_XString("");
    result = Cy_Variant(context->Method_Replace(args[0].Deref().ToString(), after));
    Redraw(4);
    return 0;
}

int32_t Cy_TextArea::method_insertText(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return kBadArgumentCount;
    if (!m_context)
        return 0;
    if (argc < 3) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        // A missing position is passed as -1. Unlike in method_find a negative number from the
        // script is not refused, so insertText("x", -1) and insertText("x") make the same call.
        const int32_t pos = argc == 2 ? args[1].Deref().ToInt32() : -1;
        (void)context->Method_InsetText(args[0].Deref().ToString(), pos);
        Redraw(4);
    }
    // The inner call's own result is not used, so true tells the script that there was a context,
    // not that text went in.
    result.SetBoolean(1);
    return 0;
}

// The result parameter has no name because it is never filled, so a script gets no value from this
// method. There is no count check either, since both arguments are optional.
int32_t Cy_TextArea::method_deleteText(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (!m_context)
        return 0;
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    // The defaults stand in for missing arguments: deleteText() passes 0 and -1, deleteText(3)
    // passes 3 and -1, and deleteText(3, 2) passes both numbers as given. A script that writes -1
    // as the count makes the same call as one that leaves it out.
    const int32_t start = argc >= 1 ? args[0].Deref().ToInt32() : 0;
    const int32_t count = argc >= 2 ? args[1].Deref().ToInt32() : -1;
    (void)context->Method_DeleteText(start, count);
    Redraw(4);
    return 0;
}
