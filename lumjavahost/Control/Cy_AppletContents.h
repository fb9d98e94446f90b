// Cy_AppletContents: the parameter stage of an applet control, as a view
// over the control's four fields of it: the component's contents (the "Contents" element of its definition with
// its "Param" children, as a document and as text), the default contents
// made from the applet's own parameter names in design mode, and the
// parameter list read from the contents; and it hands parameters to the
// applet's stub as one String[] of names and values through setParameter.
//
// Cy_AppletContentsHolder keeps the four fields for a use without a
// control. The XML half needs no Java runtime; the two members that talk to Java
// take the caller's JNI environment and references, so the control that
// owns this stage decides which thread and which objects they use.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include <jni.h>

#include <utility>
#include <vector>

// A name and its value text, in the order they reach the stub.
using Cy_AppletParamPair = std::pair<Cy_XString, Cy_XString>;

class Cy_AppletContents {
public:
    Cy_AppletContents(Cy_ObjectPtrT<Cy_XmlDoc>& document, Cy_XString& text, Cy_XString& defaultText,
                      Cy_ObjectPtrT<Cy_VariableArrayObject>& params)
        : m_pContentsDoc(document), m_contentsText(text), m_defaultContents(defaultText), m_pParams(params)
    {
    }

    // The definition's "Contents" node: 0 done, -1 when it cannot be copied
    // or written (the document is then left empty).
    int LoadContents(Cy_XmlNode* node);
    // Always 0; an empty text or "<Contents></Contents>" in any case stands
    // for the default contents. A text that does not parse leaves the
    // parameter list empty.
    int SetContents(const Cy_XString& text);
    // 0, or -3 when the document cannot be written; without a root element
    // out is left as it is.
    int GetContents(Cy_XString& out) const;
    // Every "Param" element from node on through its following siblings
    // into the parameter list; always 1.
    int ReadParams(_xmlNode* node);

    // Design mode: asks the applet's getParameterInfo for its parameter
    // names and makes them the default contents. 1 made, 0 when the applet
    // has no such method, it threw or it answered null.
    int BuildDefaultContents(JNIEnv* env, jobject applet);
    // The default contents text for these names ("" for none).
    static Cy_XString MakeDefaultContents(const std::vector<Cy_XString>& names);

    // The stub's array before the first start: the property pairs, then
    // every parameter in list order; empty when the list is.
    std::vector<Cy_XString> ParameterArray(const std::vector<Cy_AppletParamPair>& properties) const;
    // Hands texts to the stub's setParameter(String[]); nothing when the
    // stub's class has no such method. Java exceptions are printed and
    // cleared. Always 1.
    static int CallSetParameter(JNIEnv* env, jobject stub, const std::vector<Cy_XString>& texts);
    // ParameterArray then CallSetParameter; nothing is pushed for an empty
    // parameter list. Always 1.
    int PushParameters(JNIEnv* env, jobject stub, const std::vector<Cy_AppletParamPair>& properties) const;
    // Every property pair handed over as it stands (a script changed one).
    static int PushPropValues(JNIEnv* env, jobject stub, const std::vector<Cy_AppletParamPair>& properties);

    // Released on a reload and by SetContents.
    void ReleaseParams() { m_pParams.Release(); }
    void ResetDefaultContents() { m_defaultContents.Release(); }

    Cy_VariableArrayObject* GetParams() const { return m_pParams.Get(); }
    int GetParamCount() const { return m_pParams ? m_pParams->GetCount() : 0; }
    const Cy_XString& GetContentsText() const { return m_contentsText; }
    const Cy_XString& GetDefaultContents() const { return m_defaultContents; }

private:
    // A fresh empty document in place of the held one; false when libxml2
    // cannot make one (the held one is then freed).
    bool RenewDocument();
    // The document, made when there is none; null when memory runs out.
    Cy_XmlDoc* Document();

    Cy_ObjectPtrT<Cy_XmlDoc>& m_pContentsDoc;
    Cy_XString& m_contentsText;
    Cy_XString& m_defaultContents;
    Cy_ObjectPtrT<Cy_VariableArrayObject>& m_pParams;
};

// The four fields for a use without a control.
struct Cy_AppletContentsHolder {
    Cy_ObjectPtrT<Cy_XmlDoc> document;
    Cy_XString text;
    Cy_XString defaultText;
    Cy_ObjectPtrT<Cy_VariableArrayObject> params;
    Cy_AppletContents View() { return Cy_AppletContents(document, text, defaultText, params); }
};
