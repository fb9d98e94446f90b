// The parameter stage of an applet control: contents document and text,
// the parameter list read from "Param" elements, the default contents of
// design mode and the String[] handed to the stub's setParameter.
#include "lumjavahost/Control/Cy_AppletContents.h"

#include "lumjavahost/Dispatch/Cy_AppletJni.h"

#include "lumbase/text/Cy_TextEscape.h"
#include "lumbase/xml/Cy_XmlNode.h"

namespace {

// Turns applet contents from XML into a parameter list, and that list into the string array a Java
// stub receives. Contents arrive as a node or as text, are kept both as a document and as text,
// and the children of the root then fill the list. In design mode the applet's own parameter names
// are made into default contents, which take the same path through SetContents. All state lives in
// fields the object only refers to, so whoever owns them sees each change and must outlive this
// object.
const char* const kUtf8 = "utf-8";

// A null name matches nothing, so callers can pass a node's or attribute's name unchecked.
bool IsNamed(const char* name, const char* wanted)
{
    return name && Cy_XString(name).CompareNoCase(wanted) == 0;
}

}  // namespace

Cy_XmlDoc* Cy_AppletContents::Document()
{
    if (!m_pContentsDoc)
        m_pContentsDoc = Cy_ObjectPtrT<Cy_XmlDoc>::Fresh(new Cy_XmlDoc);
    return m_pContentsDoc.Get();
}

bool Cy_AppletContents::RenewDocument()
{
    Cy_XmlDoc* document = Document();
    if (!document)
        return false;
    // The old tree goes before a new one is made, while the Cy_XmlDoc object itself stays, so the
    // holder's pointer to it remains valid.
    document->FreeDoc();
    return document->CreateLibXml2() != 0;
}

int Cy_AppletContents::LoadContents(Cy_XmlNode* node)
{
    if (!node || node->IsNull() || !RenewDocument())
        return -1;
    Cy_XmlNode root(m_pContentsDoc->GetRootNode());
    if (!node->CopyAllTo(&root)) {
        // Drops whatever part of the copy was made, so that a later GetContents does not write out
        // half a tree.
        m_pContentsDoc->FreeDoc();
        return -1;
    }
    if (!m_pContentsDoc->SaveXML_NODECL(m_contentsText, Cy_XString(kUtf8), 0))
        return -1;
    if (IsNamed(root.GetName(), "Contents"))
        (void)ReadParams(root.GetFirstChild());
    return 0;
}

int Cy_AppletContents::SetContents(const Cy_XString& text)
{
    if (text.IsEmpty() || text.CompareNoCase("<Contents></Contents>") == 0)
        m_contentsText = m_defaultContents;
    else
        m_contentsText = text;
    // Must come before the parse: the early returns below then leave no parameters of the previous
    // contents behind.
    ReleaseParams();
    Cy_XmlDoc* document = Document();
    if (!document)
        return 0;
    document->FreeDoc();
    if (!document->LoadXML(m_contentsText.GetString(), m_contentsText.GetLength()))
        return 0;
    const Cy_XmlNode root(m_pContentsDoc->GetRootNode());
    if (IsNamed(root.GetName(), "Contents"))
        (void)ReadParams(root.GetFirstChild());
    return 0;
}

int Cy_AppletContents::GetContents(Cy_XString& out) const
{
    if (!m_pContentsDoc)
        return 0;
    const Cy_XmlNode root(m_pContentsDoc->GetRootNode());
    if (root.IsNull())
        return 0;
    return root.SaveXML_NODECL(out, Cy_XString(kUtf8), 0) ? 0 : -3;
}

int Cy_AppletContents::ReadParams(_xmlNode* node)
{
    // Siblings with other names are skipped, not treated as the end. Only this level is walked;
    // children of a Param are not looked at.
    for (Cy_XmlNode element(node); !element.IsNull();) {
        if (IsNamed(element.GetName(), "Param")) {
            Cy_XString name;
            Cy_XString value;
            const int count = element.GetAttrCount();
            for (int i = 0; i < count; ++i) {
                const char* attribute = element.GetAttrID(i);
                const char* text = element.GetAttrStr(i);
                if (IsNamed(attribute, "Name"))
                    name = text ? text : "";
                else if (IsNamed(attribute, "Value"))
                    value = text ? text : "";
            }
            // Made at the first Param, so contents without one leave the pointer null after
            // SetContents, which GetParamCount reports as 0.
            if (!m_pParams)
                m_pParams = Cy_ObjectPtrT<Cy_VariableArrayObject>::Fresh(new Cy_VariableArrayObject);
            (void)m_pParams->SetValue(name.GetString(), Cy_Variant(value));
        }
        if (!element.MoveToNext())
            break;
    }
    return 1;
}

Cy_XString Cy_AppletContents::MakeDefaultContents(const std::vector<Cy_XString>& names)
{
    if (names.empty())
        return Cy_XString();
    // Names are written as attribute text, so a quote or an ampersand in
    // one cannot break the document the default contents parse into.
    Cy_XString text("<Contents>");
    for (const Cy_XString& name : names) {
        // The lower-case attribute is found again because ReadParams ignores case. No value is
        // written, so each parameter reads back with an empty one.
        text += "\n<Param name=\"";
        text += CyEncodeXml(name);
        text += "\"></Param>";
    }
    text += "\n</Contents>";
    return text;
}

int Cy_AppletContents::BuildDefaultContents(JNIEnv* env, jobject applet)
{
    if (!env || !applet)
        return 0;
    jclass type = env->GetObjectClass(applet);
    jmethodID info = type ? env->GetMethodID(type, "getParameterInfo", "()[[Ljava/lang/String;") : nullptr;
    if (type)
        env->DeleteLocalRef(type);
    // A failed GetMethodID leaves a Java exception pending, which has to be cleared before the
    // caller makes further JNI calls.
    if (!info) {
        (void)Cy_AppletJni::ExceptionOccurred(env);
        return 0;
    }
    auto rows = static_cast<jobjectArray>(env->CallObjectMethod(applet, info));
    if (Cy_AppletJni::ExceptionOccurred(env) || !rows)
        return 0;
    std::vector<Cy_XString> names;
    const jsize count = env->GetArrayLength(rows);
    for (jsize i = 0; i < count; ++i) {
        auto row = static_cast<jobjectArray>(env->GetObjectArrayElement(rows, i));
        if (!row)
            continue;
        // Column 0 of a getParameterInfo row is the parameter's name; the type and description
        // after it are not used. An empty row adds no name.
        if (env->GetArrayLength(row) > 0) {
            auto name = static_cast<jstring>(env->GetObjectArrayElement(row, 0));
            names.push_back(Cy_AppletJni::TextOf(env, name));
            if (name)
                env->DeleteLocalRef(name);
        }
        // Local references otherwise last until the native call returns, so a long table would
        // pile them up.
        env->DeleteLocalRef(row);
    }
    env->DeleteLocalRef(rows);
    m_defaultContents = MakeDefaultContents(names);
    (void)SetContents(m_defaultContents);
    return 1;
}

std::vector<Cy_XString> Cy_AppletContents::ParameterArray(const std::vector<Cy_AppletParamPair>& properties) const
{
    std::vector<Cy_XString> texts;
    const int count = GetParamCount();
    // With no parameters the properties are left out too, and PushParameters takes the empty
    // result as nothing to send.
    if (count == 0)
        return texts;
    // Two slots for each pair: 2 properties and 3 parameters make 10 texts, properties at 0 to 3
    // and parameters at 4 to 9. A name is thus always at an even index with its value right after
    // it.
    texts.reserve(2 * (properties.size() + size_t(count)));
    for (const Cy_AppletParamPair& property : properties) {
        texts.push_back(property.first);
        texts.push_back(property.second);
    }
    for (int i = 0; i < count; ++i) {
        const Cy_Variable& entry = m_pParams->GetAt(i);
        texts.push_back(entry.name);
        texts.push_back(entry.value.ToString());
    }
    return texts;
}

int Cy_AppletContents::CallSetParameter(JNIEnv* env, jobject stub, const std::vector<Cy_XString>& texts)
{
    if (!env || !stub)
        return 1;
    jclass type = env->GetObjectClass(stub);
    jmethodID set = type ? env->GetMethodID(type, "setParameter", "([Ljava/lang/String;)V") : nullptr;
    if (type)
        env->DeleteLocalRef(type);
    if (!set) {
        (void)Cy_AppletJni::ExceptionOccurred(env);
        return 1;
    }
    jclass stringType = env->FindClass("java/lang/String");
    jstring empty = env->NewStringUTF("");
    // Each slot starts as the empty string, so the stub finds no null in a slot that was not
    // filled.
    jobjectArray array = stringType && empty ? env->NewObjectArray(jsize(texts.size()), stringType, empty) : nullptr;
    if (!array) {
        (void)Cy_AppletJni::ExceptionOccurred(env);
    } else {
        for (size_t i = 0; i < texts.size(); ++i) {
            jstring text = Cy_AppletJni::JavaText(env, texts[i]);
            if (!text)
                break;
            env->SetObjectArrayElement(array, jsize(i), text);
            env->DeleteLocalRef(text);
        }
        // Calling into Java with an exception pending is not allowed, so a failure while filling
        // the array skips setParameter. Deleting the local references below is permitted either
        // way.
        if (!Cy_AppletJni::ExceptionOccurred(env)) {
            env->CallVoidMethod(stub, set, array);
            (void)Cy_AppletJni::ExceptionOccurred(env);
        }
        env->DeleteLocalRef(array);
    }
    if (empty)
        env->DeleteLocalRef(empty);
    if (stringType)
        env->DeleteLocalRef(stringType);
    return 1;
}

int Cy_AppletContents::PushParameters(JNIEnv* env, jobject stub,
                                        const std::vector<Cy_AppletParamPair>& properties) const
{
    const std::vector<Cy_XString> texts = ParameterArray(properties);
    if (texts.empty())
        return 1;
    return CallSetParameter(env, stub, texts);
}

// Unlike PushParameters this does not look at the parameter list, so a changed property reaches
// the stub even when the contents hold no Param. With no properties the stub is still called, with
// an array of length 0.
int Cy_AppletContents::PushPropValues(JNIEnv* env, jobject stub, const std::vector<Cy_AppletParamPair>& properties)
{
    std::vector<Cy_XString> texts;
    texts.reserve(2 * properties.size());
    for (const Cy_AppletParamPair& property : properties) {
        texts.push_back(property.first);
        texts.push_back(property.second);
    }
    return CallSetParameter(env, stub, texts);
}
