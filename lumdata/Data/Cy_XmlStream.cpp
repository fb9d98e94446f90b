// The XML form of a whole set of variables and datasets: a Root element
// holding a Parameters block (one Parameter per named variable, its value's
// text as content) and one Dataset element per dataset. Writing builds the
// document through the XML document wrapper and its DOM writer; reading runs
// the dataset XML handler over the text with no target dataset of its own.
#include "lumdata/Data/Cy_DataStreamFunctions.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/xml/Cy_SaxParser.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdata/Data/Cy_DataSAXCtxHandler.h"
#include "lumdata/Data/Cy_DataStream.h"

namespace {

// The text of a value without the control bytes a document cannot carry.
Cy_XString ParameterText(const Cy_Variant& value)
{
    const Cy_XString text = value.ToString();
    Cy_XString out;
    const char* p = text.GetString();
    const int length = text.GetLength();
    int start = 0;
    for (int i = 0; i <= length; ++i) {
        const unsigned char c = i < length ? static_cast<unsigned char>(p[i]) : 0;
        if (i < length && (c >= 0x20 || c == '\t' || c == '\n' || c == '\r'))
            continue;
        out.Append(p + start, i - start);
        start = i + 1;
    }
    return out;
}

}  // namespace

int CyXmlStreamSave(const Cy_VariableArray& variables, Cy_DatasetArray& datasets, Cy_Buffer& output,
                    uint32_t codePage, int saveType)
{
    output.ReleaseBuffer();
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    if (!document || !document->CreateLibXml2())
        return -1;
    Cy_XmlNode root(document->GetRootNode());
    if (root.IsNull())
        return -1;
    root.SetName(Cy_XString("Root"));

    Cy_XmlNode parameters;
    for (int i = 0; i < variables.GetCount(); ++i) {
        const Cy_Variable* variable = variables.GetAt(i);
        if (!variable || variable->name.IsEmpty())
            continue;
        if (parameters.IsNull()) {
            parameters.SetNode(root.AppendChild("Parameters"));
            if (parameters.IsNull())
                break;
        }
        Cy_XmlNode parameter(parameters.AppendChild("Parameter"));
        if (parameter.IsNull())
            continue;
        parameter.AddAttrStr("id", variable->name.GetString());
        const Cy_XString text = ParameterText(variable->value);
        if (!text.IsEmpty())
            parameter.SetValue(text.GetString(), CY_XML_VALUE_TEXT);
    }

    const int count = datasets.Get() ? datasets.Get()->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        const Cy_Dataset* dataset = datasets.GetDataset(i);
        if (!dataset)
            continue;
        Cy_XmlNode element(root.AppendChild("Dataset"));
        if (!element.IsNull())
            dataset->SaveDOM(&element, saveType);
    }

    const char* charset = cy_findcharset(codePage);
    const Cy_XString encoding(charset && charset[0] && cy_stricmp(charset, "ASCII") != 0 ? charset : "utf-8");
    Cy_XString text;
    if (!document->SaveXML(text, encoding, 1) || text.IsEmpty())
        return -1;
    if (!output.Append(reinterpret_cast<const unsigned char*>(text.GetString()), text.GetLength())) {
        output.ReleaseBuffer();
        return -1;
    }
    return output.GetLength();
}

namespace {

// Both forms of the load: the arrays emptied, then the document read from
// data, piece after piece of what the scanner consumes.
int LoadXmlText(Cy_VariableArray& variables, Cy_DatasetArray& datasets, const char* data, int length)
{
    datasets.RemoveAll();
    variables.RemoveAll();
    Cy_DataSAXCtxHandler handler(nullptr, &variables, &datasets);
    Cy_SAXIterator scanner(&handler);
    int position = 0;
    while (position < length) {
        const int consumed = scanner.Parse(data + position, length - position);
        if (consumed <= 0)
            break;
        position += consumed;
    }
    return datasets.Get() ? datasets.Get()->GetCount() : 0;
}

}  // namespace

int CyXmlStreamLoad(Cy_VariableArray& variables, Cy_DatasetArray& datasets, const Cy_XString& text)
{
    // Read up to the first byte that is not UTF-8, as a strict XML parser
    // reads; received bytes meet the same rule in the receive stream.
    return LoadXmlText(variables, datasets, text.GetString(),
                       Cy_DataStream::XmlUtf8End(text.GetString(), text.GetLength()));
}

int CyXmlStreamLoad(Cy_VariableArray& variables, Cy_DatasetArray& datasets, const Cy_Buffer& data)
{
    // Received bytes: the receive stream undoes compression, drops a
    // byte-order mark and converts from the declared encoding.
    Cy_DataStream stream;
    if (data.GetLength() > 0) {
        stream.AppendRawdata(data.GetData(), data.GetLength(), 0);
        stream.EndRawdata();
    }
    // Data that is not XML loads nothing, but the arrays are emptied all
    // the same.
    if (stream.dataKind != CY_DSKIND_XML)
        return LoadXmlText(variables, datasets, nullptr, 0);
    return LoadXmlText(variables, datasets, stream.GetData(), stream.GetDataSize());
}
