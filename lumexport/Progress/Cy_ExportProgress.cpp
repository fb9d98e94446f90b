// Cy_ExportProgress: its class object and script rows, its two children
// and their canvases, its layout and its fitted size.
//
// The fitted size, which the export's progress frame takes when it is
// larger than 200 x 40:
//
//   width  = border + padding (6 when none) + margin + widest message
//   height = border + padding (6 when none) + margin + 42
//
// where the widest message is measured in the status text's font (the
// component's own without the text) over the export's ready, complete and
// process messages.
#include "lumexport/Progress/Cy_ExportProgress.h"

#include "lumwidgets/Common/Cy_WidgetDraw.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Common/Cy_WidgetCanvas.h"
#include "lumwidgets/Display/Cy_ProgressBar.h"
#include "lumwidgets/Display/Cy_Static.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <algorithm>
#include <iterator>

CY_IMPLEMENT_WIDGET_CLASS(Cy_ExportProgress, Cy_ContainerComponent, 0, 1)

namespace {

using namespace cy_widget_style_rows;

constexpr int32_t kCategoryValue = 2;
constexpr int32_t kCategorySubObject = 20;
constexpr uint32_t kSubObjectRow = 0x4020;
// The children's canvases are parts of this component's.
constexpr int kChildCanvasFlags = 0x2000;
// A message is measured as a paragraph whose width the extent reports.
constexpr unsigned kMeasureFlags = 16;
constexpr int kMinWidth = 200;
constexpr int kMinHeight = 40;
constexpr int kDefaultPadding = 6;
// The text's 16 pixels and the bar's 18 with the 2-pixel gaps between.
constexpr int kContentHeight = 42;

int Side(const Cy_Scalar* side)
{
    return side ? cy_widget_draw::NumberOf(side->GetValue()) : 0;
}

// The horizontal and vertical sums of a box value that is set; false for
// none or one left at its default.
template <class Box>
bool SidesOf(const Box* box, int& horizontal, int& vertical)
{
    if (!box || box->ChkDefault())
        return false;
    horizontal = Side(box->GetLeft()) + Side(box->GetRight());
    vertical = Side(box->GetTop()) + Side(box->GetBottom());
    return true;
}

int MessageWidth(Cy_Painter& painter, const Cy_Font* font, const Cy_XString& text)
{
    if (!font || text.IsEmpty())
        return 0;
    const Cy_Rect area(0, 0, 32767, 32767);
    Cy_Rect extent;
    if (!painter.GetTextExtent(font->GetFontInfo(), &area, &extent, text, kMeasureFlags, 0))
        return 0;
    return int(extent.Width());
}

}  // namespace

// --- script rows -----------------------------------------------------------------------

template <>
struct Cy_ScriptTable<Cy_ExportProgress> {
    static const _MAP_OBJPROP_INFO properties[7];
    static _MAP_OBJSTATUS_INFO status[1];
    static _MAP_OBJPSEUDO_INFO pseudo[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ExportProgress>::properties[7] = {
    Row<&Cy_ExportProgress::get_text, &Cy_ExportProgress::set_text>("text", 0, 0, "Text", "Export", kCategoryValue,
                                                                    "Text Property", 0),
    Row<&Cy_ExportProgress::get_max, &Cy_ExportProgress::set_max>("max", 0, 0, "", "", kCategoryValue,
                                                                  "Max Property", 0),
    Row<&Cy_ExportProgress::get_min, &Cy_ExportProgress::set_min>("min", 0, 0, "", "", kCategoryValue,
                                                                  "Min Property", 0),
    Row<&Cy_ExportProgress::get_pos, &Cy_ExportProgress::set_pos>("pos", 0, 0, "", "", kCategoryValue,
                                                                  "Pos Property", 0),
    Row<&Cy_ExportProgress::get_step, &Cy_ExportProgress::set_step>("step", 0, 0, "", "", kCategoryValue,
                                                                    "Step Property", 0),
    Row<&Cy_ExportProgress::get_statustext>("statustext", kSubObjectRow, 0, "", "", kCategorySubObject,
                                            "StatusText Property", 0),
    Row<&Cy_ExportProgress::get_progressbar>("progressbar", kSubObjectRow, 0, "", "", kCategorySubObject,
                                             "ProgressBar Property", 0),
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_ExportProgress>::status[1] = {cy_status_rows::kEnd};
_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_ExportProgress>::pseudo[1] = {cy_pseudo_rows::kEnd};

CY_IMPLEMENT_MEMBER_MAPS(Cy_ExportProgress, Cy_ContainerComponent, Cy_ScriptTable<Cy_ExportProgress>::properties,
                         {})
CY_IMPLEMENT_STATUS_MAP(Cy_ExportProgress, Cy_ScriptTable<Cy_ExportProgress>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_ExportProgress, Cy_ScriptTable<Cy_ExportProgress>::pseudo)

// --- construction and lifecycle ----------------------------------------------------------

Cy_ExportProgress::Cy_ExportProgress() = default;

Cy_ExportProgress::~Cy_ExportProgress()
{
    DestroyComponentCanvas(this);
    OnDestroy();
}

Cy_Component* Cy_ExportProgress::MakeChild(Cy_ClassObjectBase* classObject, const char* name)
{
    Cy_ObjectPtr made(classObject ? classObject->CreateInstanceObject() : nullptr);
    if (!made || !made->IsInstanceOf(Cy_Component::_TypeCode()))
        return nullptr;
    auto* child = static_cast<Cy_Component*>(made.Get());
    child->SetName(name);
    (void)child->OnCreate(this, nullptr, nullptr, 0);
    child->SetStyleUseType(0);
    (void)child->ApplyCSSObject(nullptr);
    (void)AddControl(child);
    return child;
}

int32_t Cy_ExportProgress::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    const int32_t result = Cy_ContainerComponent::OnCreate(parent, node, args, argc);
    m_statusText = static_cast<Cy_Static*>(MakeChild(Cy_Static::GetClassObject(), "statustext"));
    m_progressBar = static_cast<Cy_ProgressBar*>(MakeChild(Cy_ProgressBar::GetClassObject(), "progressbar"));
    return result;
}

int32_t Cy_ExportProgress::OnCreated()
{
    if (m_statusText)
        (void)m_statusText->OnCreated();
    if (m_progressBar)
        (void)m_progressBar->OnCreated();
    return Cy_ContainerComponent::OnCreated();
}

void Cy_ExportProgress::DropChild(Cy_Component* child)
{
    if (!child)
        return;
    const Cy_ObjectPtrT<Cy_Component> hold(child);
    (void)DelControl(child);
    child->OnDestroy();
    child->SetParentObject(nullptr);
}

void Cy_ExportProgress::OnDestroy()
{
    DropChild(m_statusText.Get());
    DropChild(m_progressBar.Get());
    m_statusText.Release();
    m_progressBar.Release();
    m_cancelButton.Release();
    Cy_ContainerComponent::OnDestroy();
}

Cy_Canvas* Cy_ExportProgress::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    return CyCreateOwnCanvas(*this, owner, parentCanvas, form, GetCanvasCreateFlag());
}

void Cy_ExportProgress::PlaceChildCanvas(Cy_Component* child, const Cy_Rect& rect)
{
    if (child && canvas && child->CreateCanvas(child, canvas.Get(), this, rect, 0, kChildCanvasFlags) != 0)
        (void)child->DestroyCanvas();
}

int32_t Cy_ExportProgress::OnCreateSubCanvas(Cy_Object*, Cy_Object*)
{
    PlaceChildCanvas(m_statusText.Get(), Cy_Rect(0, 0, 150, 20));
    PlaceChildCanvas(m_progressBar.Get(), Cy_Rect(0, 30, 150, 60));
    return 0;
}

// The children go with the canvas they stand on.
int32_t Cy_ExportProgress::OnDestroySubCanvas(Cy_Object*)
{
    DropChild(m_statusText.Get());
    DropChild(m_progressBar.Get());
    m_statusText.Release();
    m_progressBar.Release();
    return 0;
}

// --- layout ---------------------------------------------------------------------------------

int32_t Cy_ExportProgress::OnRecalcLayout()
{
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    (void)GetClientRectPadding(client, CyStyleValueOf<Cy_Padding>(*this, padding, "padding"));
    if (client.right - client.left <= 0 || client.bottom - client.top <= 0)
        return 0;
    const int textBottom = client.top + 18;
    if (m_statusText)
        (void)m_statusText->MovePosition(Cy_Rect(client.left, client.top + 2, client.right, textBottom));
    if (m_progressBar)
        (void)m_progressBar->MovePosition(Cy_Rect(client.left, textBottom + 2, client.right, textBottom + 20));
    return 0;
}

int32_t Cy_ExportProgress::GetCalcComponentFitSize(Cy_Painter* painter, Cy_Rect& rect)
{
    rect = Cy_Rect(0, 0, 0, 0);
    if (!painter || !m_messages) {
        rect = Cy_Rect(0, 0, kMinWidth, kMinHeight);
        return 0;
    }
    int left = 0, top = 0, right = 0, bottom = 0;
    (void)GetNCSize(left, top, right, bottom);
    int width = left + right, height = top + bottom;
    int horizontal = 0, vertical = 0;
    if (SidesOf(CyStyleValueOf<Cy_Padding>(*this, padding, "padding"), horizontal, vertical)) {
        width += horizontal;
        height += vertical;
    } else {
        width += kDefaultPadding;
        height += kDefaultPadding;
    }
    if (SidesOf(CyStyleValueOf<Cy_Margin>(*this, margin, "margin"), horizontal, vertical)) {
        width += horizontal;
        height += vertical;
    }
    const Cy_Font* textFont = m_statusText ? CyStyleValueOf<Cy_Font>(*m_statusText, m_statusText->font, "font")
                                           : CyStyleValueOf<Cy_Font>(*this, font, "font");
    int textWidth = 0;
    for (const Cy_XString* message : {&m_messages->ready, &m_messages->complete, &m_messages->process})
        textWidth = std::max(textWidth, MessageWidth(*painter, textFont, *message));
    rect = Cy_Rect(0, 0, std::max(width + textWidth, kMinWidth), std::max(height + kContentHeight, kMinHeight));
    return 0;
}

// --- forwarded properties --------------------------------------------------------------------

namespace {

// A property of a child: done on the child when there is one; 0 either way.
template <class Child, class Access>
int32_t OnChild(Child* child, Access access)
{
    if (child)
        (void)access(*child);
    return 0;
}

}  // namespace

int32_t Cy_ExportProgress::get_text(Cy_Variant& out)
{
    return OnChild(m_statusText.Get(), [&](Cy_Static& text) { return text.get_text(out); });
}

int32_t Cy_ExportProgress::set_text(const Cy_Variant& value)
{
    return OnChild(m_statusText.Get(), [&](Cy_Static& text) { return text.set_text(value); });
}

#define CY_FORWARD_TO_BAR(name)                                                                     \
    int32_t Cy_ExportProgress::get_##name(Cy_Variant& out)                                          \
    {                                                                                               \
        return OnChild(m_progressBar.Get(), [&](Cy_ProgressBar& bar) { return bar.get_##name(out); }); \
    }                                                                                               \
    int32_t Cy_ExportProgress::set_##name(const Cy_Variant& value)                                  \
    {                                                                                               \
        return OnChild(m_progressBar.Get(), [&](Cy_ProgressBar& bar) { return bar.set_##name(value); }); \
    }
CY_FORWARD_TO_BAR(max)
CY_FORWARD_TO_BAR(min)
CY_FORWARD_TO_BAR(pos)
CY_FORWARD_TO_BAR(step)
#undef CY_FORWARD_TO_BAR

int32_t Cy_ExportProgress::get_statustext(Cy_Variant& out)
{
    out.SetObject(m_statusText.Get(), 0);
    return 0;
}

int32_t Cy_ExportProgress::get_progressbar(Cy_Variant& out)
{
    out.SetObject(m_progressBar.Get(), 0);
    return 0;
}

int32_t Cy_ExportProgress::get_cancelbutton(Cy_Variant& out)
{
    out.SetObject(m_cancelButton.Get(), 0);
    return 0;
}
