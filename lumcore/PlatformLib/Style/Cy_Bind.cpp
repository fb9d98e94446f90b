// The binding values.
#include "lumcore/PlatformLib/Style/Cy_Bind.h"

#include "lumdata/Cy_Dataset.h"

CY_IMPLEMENT_STYLE_VALUE(Cy_Bind, Cy_PropertyValue_Interface)
CY_IMPLEMENT_STYLE_VALUE(Cy_InnerBind, Cy_PropertyValue_Interface)

// --- Cy_Bind -----------------------------------------------------------------------

Cy_Bind::Cy_Bind(int makeViews, Cy_VisualObject*)
{
    if (makeViews)
        MakeViews();
}

Cy_Bind::~Cy_Bind()
{
    m_dataset = nullptr;
}

void Cy_Bind::MakeViews()
{
    if (!m_innerView)
        m_innerView = new Cy_FilteredDataset;
    if (!m_infoView)
        m_infoView = new Cy_InfoFilterDataset;
}

void Cy_Bind::Init()
{
    SetDefault();
}

// The views are made first: the era then moves after the last change.
void Cy_Bind::Init(int makeViews)
{
    if (makeViews)
        MakeViews();
    SetDefault();
}

void Cy_Bind::Init(int makeViews, const Cy_XString& text)
{
    if (makeViews)
        MakeViews();
    Load(text);
}

void Cy_Bind::Init(const Cy_XString& text)
{
    Load(text);
}

void Cy_Bind::SetDefault()
{
    m_text = "";
    CyNoteStyleValueChange();
}

int Cy_Bind::ChkDefault() const
{
    return m_text.IsEmpty() ? 1 : 0;
}

int32_t Cy_Bind::Load(const Cy_XString& text, const Cy_XString&)
{
    m_text = text;
    CyNoteStyleValueChange();
    return 0;
}

int32_t Cy_Bind::Save(Cy_XString& out, const Cy_XString&) const
{
    out = m_text;
    return 0;
}

void Cy_Bind::OnDestroy()
{
    m_dataset = nullptr;
    for (Cy_Dataset* view : {static_cast<Cy_Dataset*>(m_innerView.Get()), static_cast<Cy_Dataset*>(m_infoView.Get())})
        if (view) {
            view->Destroy();
            view->SetParentObject(nullptr);
        }
    CyNoteStyleValueChange();
}

void Cy_Bind::SetBindDataset(Cy_Dataset* dataset, int position)
{
    m_dataset = dataset;
    if (m_innerView)
        m_innerView->BindDataset(dataset, position);
    if (m_infoView) {
        m_infoView->SilenceEvents();
        m_infoView->BindDataset(dataset, -1);
    }
    if (m_innerView && dataset && position != 0) {
        int row = dataset->GetRowPosition();
        if (row < 0 && dataset->GetRowCount() > 0)
            row = 0;
        m_innerView->SetRowPosition(row, 1);
    }
    CyNoteStyleValueChange();
}

// --- Cy_InnerBind ------------------------------------------------------------------

Cy_InnerBind::Cy_InnerBind(Cy_VisualObject*) {}

Cy_InnerBind::~Cy_InnerBind() = default;

void Cy_InnerBind::Init()
{
    SetDefault();
}

void Cy_InnerBind::Init(const Cy_XString& text)
{
    m_text = text;
    CyNoteStyleValueChange();
}

void Cy_InnerBind::SetDefault()
{
    m_text = "";
    m_attached.Release();
    CyNoteStyleValueChange();
}

int Cy_InnerBind::ChkDefault() const
{
    return m_text.IsEmpty() ? 1 : 0;
}

int32_t Cy_InnerBind::Load(const Cy_XString& text, const Cy_XString&)
{
    if (text.IsEmpty())
        SetDefault();
    else
        Init(text);
    return 0;
}

int32_t Cy_InnerBind::Save(Cy_XString& out, const Cy_XString&) const
{
    out = m_text;
    return 0;
}

void Cy_InnerBind::OnDestroy()
{
    m_attached.Release();
    CyNoteStyleValueChange();
}

void Cy_InnerBind::SetAttachedObject(Cy_Object* object)
{
    m_attached = object;
    CyNoteStyleValueChange();
}

CY_PUBLISH_CLASS(Style, 5, "Bind", Cy_Bind, 0x11, CY_CLASSGROUP_STYLEVALUE)
CY_PUBLISH_CLASS(Style, 20, "InnerBind", Cy_InnerBind, 0x11, CY_CLASSGROUP_STYLEVALUE)
