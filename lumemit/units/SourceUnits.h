// The units of the project's own source files that the per-file dispatch
// builds, loads, generates and destroys one at a time: a form definition
// (.jfdl, written as <name>.jfdl.js from the form template) and a script
// file (.jjs, XML with a Script root, written as <name>.jjs.js from the
// script template). Each holds the serialiser's view of its file beside
// what its own analysis keeps.
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lumemit/serialize/sources/DefinitionSources.h"
#include "lumemit/units/CObjectBase.h"

namespace lumemit {

class StyleSheetUnit;

class CObjectForm : public CObjectBase {
public:
    using CObjectBase::CObjectBase;

    // Root "FDL" with a "Form" child.
    int Analyze() override;
    const char* ExpectedDocument() const override { return "an <FDL> holding a <Form>"; }
    // Always 1: a failed write is logged.
    int Generate() override;

    // The form's style sheets go through styleSheets (not owned); without
    // one they are not generated with the form.
    void UseStyleSheets(StyleSheetUnit* styleSheets) { m_styleSheets = styleSheets; }

    const Cy_XString& TypeDefinitionUrl() const { return m_typeDefinitionUrl; }
    const Cy_XmlNode& FormElement() const { return m_form; }
    const Cy_XmlNode& Script() const { return m_script; }
    const Cy_XmlNode& Objects() const { return m_objects; }
    const Cy_XmlNode& Bind() const { return m_bind; }
    const Cy_XmlNode& InitValue() const { return m_initValue; }
    const Cy_XStrArray& StyleUrls() const { return m_styleUrls; }
    const FormSource& Source() const { return m_source; }

private:
    StyleSheetUnit* m_styleSheets = nullptr;
    Cy_XString m_typeDefinitionUrl;
    Cy_XmlNode m_form;
    Cy_XmlNode m_script;
    Cy_XmlNode m_objects;
    Cy_XmlNode m_bind;
    Cy_XmlNode m_initValue;
    Cy_XStrArray m_styleUrls;
    FormSource m_source;
};

class CObjectVexlang : public CObjectBase {
public:
    using CObjectBase::CObjectBase;

    // Root "Script".
    int Analyze() override;
    const char* ExpectedDocument() const override { return "a <Script>"; }
    int Generate() override;

    const Cy_XmlNode& Script() const { return m_script; }

private:
    Cy_XmlNode m_script;
    ScriptFileSource m_source;
};

}  // namespace lumemit
