// Source texts from outside through the form view's source checks and the
// apply into a form item's document, and the `Script` element read and
// written on documents of any shape. It hunts for crashes, hangs and
// leaks, and aborts when a law breaks:
//   - a text the apply refuses leaves the document byte for byte and the
//     item's form node where it was;
//   - an accepted text leaves the item's form node on the new document's
//     `Form`, and the old script back in it;
//   - the check refuses every text the apply refuses for its layouts;
//   - a script written is read back as written, at an index inside the
//     form, and the source text never shows it.
// The first byte chooses the script's index; the rest is the text. Each
// input is also tried as the whole document of the item.
#include "lumide/formdesigner/view/FormViewPages.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace lumide::formview;

constexpr char kForm[] = "<FDL version=\"1.5\"><Form id=\"f\"><Layouts><Layout/></Layouts>"
                         "<Script type=\"vexlang5.0\"><![CDATA[var a = 1;]]></Script><Objects/></Form></FDL>";

class TextFormItem : public CTiFDLItem {
public:
    bool LoadText(const char* text, int length)
    {
        m_document = new Cy_XmlDoc;
        if (!m_document->LoadXML(text, length))
            return false;
        SetNode(Cy_XmlNode(m_document->GetRootNode()).GetChild("Form", 0));
        return true;
    }
};

std::string Saved(Cy_XmlDoc* document)
{
    Cy_XString text;
    if (!SaveDOM(document, text))
        return "<none>";
    return std::string(text.GetString(), static_cast<size_t>(text.GetLength()));
}

void Check(bool law)
{
    if (!law)
        std::abort();
}

// Applies text to a fresh form and holds the apply to its laws.
// Counts the output lines of refused layouts.
class LineCount : public FormPagesHost {
public:
    void AddOutputLine(int, uint32_t, const Cy_XString&) override { ++lines; }
    int lines = 0;
};

void ApplyToForm(const Cy_XString& text)
{
    LineCount host;
    Cy_ObjectPtrT<TextFormItem> item(new TextFormItem);
    Check(item->LoadText(kForm, static_cast<int>(sizeof kForm - 1)));
    const std::string before = Saved(item->GetDocument());
    _xmlNode* form = item->GetNode();
    const bool refusedByCheck = CheckSourceText(text, CString(u"f.jfdl")).has_value();
    if (!ApplySourceText(*item, text, Cy_XString("/p/f.jfdl"), host)) {
        Check(Saved(item->GetDocument()) == before);
        Check(item->GetNode() == form);
        Check(host.lines == 0 || refusedByCheck);
        return;
    }
    Check(host.lines == 0);
    _xmlNode* root = item->GetDocument()->GetRootNode();
    Check(item->GetNode() == Cy_XmlNode(root).GetChild("Form", 0));
    Cy_XString script;
    Check(GetScriptText(item->GetDocument(), script) == 1);
    Check(script == "var a = 1;");
    const int unnamed = CountDefaultLayouts(item->GetNode());
    Check(unnamed == -1 || unnamed == 1);
}

// The script element on the input taken as a whole document.
void ScriptOnDocument(const Cy_XString& text, int index)
{
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
    if (!document->LoadXML(text.GetString(), text.GetLength()))
        return;
    Cy_XString read;
    const int had = GetScriptText(document.Get(), read);
    const Cy_XString written("function f() { return \"]]>\"; }");
    if (SetScriptText(document.Get(), written, index) != had)
        std::abort();
    if (!had) {
        Check(GetScriptIndex(document.Get()) == -1);
        return;
    }
    Cy_XString back;
    Check(GetScriptText(document.Get(), back) == 1 && back == written);
    const int at = GetScriptIndex(document.Get());
    _xmlNode* form = Cy_XmlNode(document->GetRootNode()).GetChild("Form", 0);
    Check(at >= 0 && at < Cy_XmlNode(form).GetChildCount());
    Cy_XString source;
    if (GetSourceWithoutScript(document.Get(), source)) {
        Cy_ObjectPtrT<Cy_XmlDoc> shown(new Cy_XmlDoc);
        Check(shown->LoadXML(source.GetString(), source.GetLength()) == 1);
        // Only the first `Script` is taken out; a second one stays.
        const bool second = Cy_XmlNode(form).GetChild("Script", 1) != nullptr;
        Check((GetScriptIndex(shown.Get()) >= 0) == second);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 16384)
        return 0;
    const int index = static_cast<int>(data[0]) - 8;
    const Cy_XString text(reinterpret_cast<const char*>(data) + 1, static_cast<int>(size - 1));
    ApplyToForm(text);
    ScriptOnDocument(text, index);
    return 0;
}
