// The effect editor's pages, one child dialog per kind of entry: Move
// (1770), Transition (453) and Property (1769) edit the attributes of their
// kind in fields; Syntax (1771) shows an item that did not parse as text,
// one word a line, with its error below. Each page copies a record into
// its fields (LoadFromItem) and its fields back into a record
// (SaveToItem); Enter and Escape go to the editor as its OK and Cancel.
#pragma once

#include "lumide/animation/core/EffectItem.h"
#include "lumide/animation/ui/InterpolationGraph.h"

#include "lummfc/dialog/CDialog.h"

#include <memory>

class CFont;
class CLumcodeedit;
class CTiReportControl;
class Cy_Animation;

namespace lumide::animation {

class CDlgEditEffectPage : public CDialog {
    LUM_DECLARE_DYNAMIC(CDlgEditEffectPage)

public:
    CDlgEditEffectPage(UINT templateId, int32_t kind, CWnd* editor);

    int32_t Kind() const { return m_kind; }
    UINT TemplateId() const { return m_templateId; }
    virtual int LoadFromItem(CQdEffectItem& item) = 0;
    virtual void SaveToItem(CQdEffectItem& item) = 0;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnOK() override {}
    void OnCancel() override {}

    CString FieldText(int id) const;
    Cy_XString FieldValue(int id) const;
    void SetField(int id, const Cy_XString& text);
    void ComboAdd(int id, const CString& text);
    // The selected entry's text; empty without a selection.
    CString ComboChoice(int id) const;

    UINT m_templateId;
    int32_t m_kind;
    CWnd* m_editor;
};

// The fields the three attribute pages share: timing, repeat, the
// interpolation list and its graph, and the bold labels.
class CDlgEditEffectAttributes : public CDlgEditEffectPage {
    LUM_DECLARE_DYNAMIC(CDlgEditEffectAttributes)

public:
    CDlgEditEffectAttributes(UINT templateId, int32_t kind, CWnd* editor);

    void SetBoldFont(CFont* font) { m_bold = font; }
    void SetGraphAnimation(Cy_Animation* animation) { m_graph.SetOwnerAnimation(animation); }
    CQdInterpolationGraph& Graph() { return m_graph; }

    int LoadFromItem(CQdEffectItem& item) override;
    void SaveToItem(CQdEffectItem& item) override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The labels in bold, the page's own after the shared ones.
    virtual void BoldLabels();
    virtual void LoadOwn(CQdEffectItem&) {}
    virtual void SaveOwn(CQdEffectItem&) {}
    void SetBold(int labelId);
    void FillKeywords(int comboId, const char* propertyName);
    void SelectExact(int comboId, const Cy_XString& text);
    void SaveSelection(int comboId, CQdEffectItem& item, EffectAttribute which);
    bool HasRepeat() const { return GetDlgItem(kRepeatCountId) != nullptr; }

    static constexpr int kRepeatCountId = 1877;
    CFont* m_bold = nullptr;
    CQdInterpolationGraph m_graph;
};

class CDlgEditEffectMove : public CDlgEditEffectAttributes {
    LUM_DECLARE_DYNAMIC(CDlgEditEffectMove)

public:
    explicit CDlgEditEffectMove(CWnd* editor);
};

class CDlgEditEffectProperty : public CDlgEditEffectAttributes {
    LUM_DECLARE_DYNAMIC(CDlgEditEffectProperty)

public:
    explicit CDlgEditEffectProperty(CWnd* editor);

protected:
    BOOL OnInitDialog() override;
    void BoldLabels() override;
    void LoadOwn(CQdEffectItem& item) override;
    void SaveOwn(CQdEffectItem& item) override;
};

class CDlgEditEffectTransition : public CDlgEditEffectAttributes {
    LUM_DECLARE_DYNAMIC(CDlgEditEffectTransition)

public:
    explicit CDlgEditEffectTransition(CWnd* editor);
    ~CDlgEditEffectTransition() override;

    CTiReportControl& Grid() { return *m_grid; }
    // The grid's "+" and "-".
    void AddChangeProp();
    void RemoveChangeProps();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void BoldLabels() override;
    void LoadOwn(CQdEffectItem& item) override;
    void SaveOwn(CQdEffectItem& item) override;

private:
    std::unique_ptr<CTiReportControl> m_grid;
};

class CDlgEditEffectSyntax : public CDlgEditEffectPage {
    LUM_DECLARE_DYNAMIC(CDlgEditEffectSyntax)

public:
    explicit CDlgEditEffectSyntax(CWnd* editor);
    ~CDlgEditEffectSyntax() override;

    int LoadFromItem(CQdEffectItem& item) override;
    void SaveToItem(CQdEffectItem& item) override;

    CLumcodeedit& Editor() { return *m_code; }
    CString ResultText() const { return FieldText(1913); }

    // The one-word-a-line layout of a record's text.
    static CString LayOut(const CQdEffectItem& item);

protected:
    BOOL OnInitDialog() override;

private:
    std::unique_ptr<CLumcodeedit> m_code;
};

}  // namespace lumide::animation
