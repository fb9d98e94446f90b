// CQDPlatformScriptModule: the form view's script module for completion. It
// is the script tool's pre-compiler module that also owns the root of a
// variable tree: ParseVariables turns the editor's text into that tree, and
// the three questions the member list asks are answered from it — which
// names are visible at a position for a qualifier, whether one of them is
// available on the runtime targets, and whether every object along a
// dotted expression is.
//
//   CQDPlatformScriptModule* module = new CQDPlatformScriptModule;  // pool
//   module->SetScriptInfo(path, Cy_XString(), 0);
//   module->ParseVariables(scriptText);
//   Cy_ScriptVariableNodeArray names = module->GetAccessibleNames(form, "", caret);
//
// The root is held by value; clearing it before every parse drops the
// nodes of every earlier text, those of other files included.
#pragma once

#include "lumscripttool/Compile/Cy_ScriptCompileModule.h"
#include "lumscripttool/Variables/Cy_ScriptVariableNode.h"

class CQDPlatformScriptModule : public Cy_ScriptCompileModule {
    CY_DECLARE_TYPE()
public:
    CQDPlatformScriptModule() = default;
    ~CQDPlatformScriptModule() override;

    const char* GetTypeName() const override;

    // Replaces the module's text (its file name and base line stay), clears
    // the tree and scans the text into it: the scan's answer, negative on
    // failure (the tree then holds what the scan left).
    long ParseVariables(const Cy_XString& text);

    // The nodes visible at position for qualifier; a qualifier that names
    // nothing falls back to what the empty qualifier sees there.
    Cy_ScriptVariableNodeArray GetAccessibleNames(Cy_Object* object, const Cy_XString& qualifier, int position) const;
    // 0 when the first visible node called name has availability 0, else 1
    // (also when no node has that name).
    int IsNameAvailable(Cy_Object* form, const Cy_XString& qualifier, int position, const Cy_XString& name) const;
    // 0 when an object along the dotted expression, resolved from the form,
    // has a built-in base that is not shown on every target; else 1.
    int IsPathAvailable(Cy_Object* form, const Cy_XString& expression) const;

    Cy_ScriptVariableNode& GetRootNode() { return m_root; }
    const Cy_ScriptVariableNode& GetRootNode() const { return m_root; }

private:
    Cy_ScriptVariableNode m_root;
};

// The first object that is not defined by a script: up the super objects of
// a script class past every script class (null when the chain ends first),
// likewise for a script instance; any other object itself; null for null.
Cy_Object* GetBuiltInBase(Cy_Object* object);
