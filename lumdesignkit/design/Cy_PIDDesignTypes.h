// The simple members of the form design surface's classes that live in
// this library beside the project model: the type names of its layouts
// and trackers, the measure types of the grid and the rulers, and the
// design form's flags. The surface itself (drawing, hit tests, editing)
// comes with the form designer.
#pragma once

class Cy_ClassObjectBase;
class Cy_Object;

// How the design grid and the rulers measure; the values are the form
// designer's.
enum _CYPIDMEASURETYPE : int {};

class Cy_PIDLayout {
public:
    virtual ~Cy_PIDLayout() = default;
    virtual const char* GetTypeName() const { return "PIDLayout"; }
};

class Cy_GridLayout : public Cy_PIDLayout {
public:
    const char* GetTypeName() const override { return "GridLayout"; }
    _CYPIDMEASURETYPE GetMatrixStyle() const { return m_matrixStyle; }
    void SetMatrixStyle(_CYPIDMEASURETYPE type) { m_matrixStyle = type; }

private:
    _CYPIDMEASURETYPE m_matrixStyle{};
};

class Cy_StepLayout : public Cy_PIDLayout {
public:
    const char* GetTypeName() const override { return "StepLayout"; }
};

class Cy_SubEditLayout : public Cy_PIDLayout {
public:
    const char* GetTypeName() const override { return "SubEditLayout"; }
};

class Cy_RulerLayout : public Cy_PIDLayout {
public:
    _CYPIDMEASURETYPE GetRulerStyle() const { return m_rulerStyle; }
    void SetRulerStyle(_CYPIDMEASURETYPE type) { m_rulerStyle = type; }

private:
    _CYPIDMEASURETYPE m_rulerStyle{};
};

// The in-place editor open on the design form, or null.
class Cy_InplaceEditorLayout : public Cy_PIDLayout {
public:
    Cy_Object* GetInplaceEdit() const { return m_edit; }
    void SetInplaceEdit(Cy_Object* edit) { m_edit = edit; }

private:
    Cy_Object* m_edit = nullptr;
};

class Cy_Tracker {
public:
    virtual ~Cy_Tracker() = default;
    virtual const char* GetTypeName() const { return "Tracker"; }
};

class Cy_TransformTracker : public Cy_Tracker {
public:
    const char* GetTypeName() const override { return "TransformTracker"; }
};

class Cy_GraphicPathTracker : public Cy_Tracker {
public:
    const char* GetTypeName() const override { return "GraphicpathTracker"; }
};

class Cy_PIDFormBase {
public:
    virtual ~Cy_PIDFormBase() = default;
    // The design form has no non-client area.
    int GetNCSize(int& left, int& top, int& right, int& bottom) const;
    void SetClassObjectBase(Cy_ClassObjectBase* classObject) { m_classObject = classObject; }
    Cy_ClassObjectBase* GetClassObjectBase() const { return m_classObject; }
    void SetLockComponents(int flag) { m_lockComponents = flag; }
    int GetLockComponents() const { return m_lockComponents; }
    void SetReadOnly(int flag) { m_readOnly = flag; }
    int GetReadOnly() const { return m_readOnly; }
    void ShowSubLayoutName(int flag) { m_showSubLayoutName = flag; }
    int IsShowSubLayoutName() const { return m_showSubLayoutName; }

private:
    Cy_ClassObjectBase* m_classObject = nullptr;
    int m_lockComponents = 0;
    int m_readOnly = 0;
    int m_showSubLayoutName = 0;
};
