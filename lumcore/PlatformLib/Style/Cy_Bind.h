// The binding values: Cy_Bind, the dataset a data component shows (the name
// as written, the dataset itself and two filtered views of it, a plain one
// and one that keeps a code per row), and Cy_InnerBind, the name of an
// inner binding with an object the component attaches to it. Both keep
// their text whole and have no owner or sub-properties.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_InfoFilterDataset.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"

#include "lumdata/Cy_FilteredDataset.h"

#include <cstdint>

class Cy_Dataset;

class Cy_Bind : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Bind)
public:
    // makeViews not 0 makes the two views at once.
    explicit Cy_Bind(int makeViews = 0, Cy_VisualObject* owner = nullptr);
    explicit Cy_Bind(Cy_VisualObject* owner) : Cy_Bind(0, owner) {}
    ~Cy_Bind() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    // SetDefault and ChkDefault touch only the text.
    void SetDefault() override;
    int ChkDefault() const override;
    // A non-empty text is kept whole; 0.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    // Forgets the dataset and tears the views down; they stay held.
    void OnDestroy() override;
    virtual void Init(int makeViews, const Cy_XString& text);
    virtual void Init(int makeViews);
    virtual void Init(const Cy_XString& text);

    // Not counted: the component that owns the binding keeps the dataset.
    Cy_Dataset* GetBindDataset() const { return m_dataset; }
    // Binds both views to dataset; with position not 0 the plain view
    // starts at the dataset's row (row 0 when it has rows but none is
    // current). The info view raises no events.
    void SetBindDataset(Cy_Dataset* dataset, int position);
    Cy_FilteredDataset* GetInnerFilterDataset() const { return m_innerView.Get(); }
    Cy_InfoFilterDataset* GetInfoFilterDataset() const { return m_infoView.Get(); }

private:
    void MakeViews();

    Cy_XString m_text;
    Cy_Dataset* m_dataset = nullptr;
    Cy_ObjectPtrT<Cy_FilteredDataset> m_innerView;
    Cy_ObjectPtrT<Cy_InfoFilterDataset> m_infoView;
};

class Cy_InnerBind : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_InnerBind)
public:
    explicit Cy_InnerBind(Cy_VisualObject* owner = nullptr);
    ~Cy_InnerBind() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    // Empties the text and lets the attached object go.
    void SetDefault() override;
    int ChkDefault() const override;
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    void OnDestroy() override;
    // Keeps the text as it is.
    virtual void Init(const Cy_XString& text);

    const Cy_Object* GetAttachedObject() const { return m_attached.Get(); }
    void SetAttachedObject(Cy_Object* object);

private:
    Cy_XString m_text;
    Cy_ObjectPtr m_attached;
};
