// Script members of a dataset that read its identity, settings and counts,
// clear it, and load and save it whole in XML, CSV, SSV and binary form;
// also the form-definition side of its identity (the content written into
// a definition element) and constant columns added with notification.
//
// A script load is bracketed as every load is:
//   1. StartLoad;
//   2. the reader over the data;
//   3. EndLoad with the reason (0 for the one-argument form, 12 when the
//      script passed the clear flag) and the outcome: "SUCCESS" with error
//      code 0 when the load gave at least 1, else "FAILED" with -1.
#include "lumdata/Cy_Dataset.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdata/Data/Cy_DatasetBin.h"

#include <type_traits>

namespace {

enum class Format { Xml, Csv, Ssv, Bin };

// The save type a script names by the first letter of its second argument;
// "V" (the rows as shown) is not a CSV save type.
int SaveTypeOf(const Cy_Variant* args, int argc, Format format)
{
    if (argc < 2)
        return 0;
    switch (args[1].ToString().GetAt(0)) {
    case 'A':
    case 'a':
        return 1;
    case 'U':
    case 'u':
        return 2;
    case 'V':
    case 'v':
        return format == Format::Csv ? 0 : 3;
    default:
        return 0;
    }
}

int32_t ScriptLoad(Cy_Dataset& dataset, Format format, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const bool accepted = format == Format::Bin ? argc >= 1 : argc == 1 || argc == 2;
    if (!accepted || !dataset.IsInstanceOf(Cy_NormalDataset::_TypeCode())) {
        result = int32_t(0);
        return 0;
    }
    auto& normal = static_cast<Cy_NormalDataset&>(dataset);
    const int clear = argc == 1 ? 1 : args[1].ToBoolean();
    // The binary form always replaces the dataset and is always reason 0.
    const int32_t reason = argc == 1 || format == Format::Bin ? 0 : CY_DSREASON_ROWADDED;

    normal.StartLoad();
    int32_t loaded = 0;
    if (format == Format::Bin) {
        const Cy_Variant& data = args[0].Deref();
        Cy_Buffer bytes;
        Cy_XString text;
        const unsigned char* start = nullptr;
        int length = 0;
        if (data.GetTag() == CY_VT_BLOB) {
            bytes = data.GetBlobRaw();
            start = bytes.GetData();
            length = bytes.GetLength();
        } else if (data.GetTag() == CY_VT_STRING) {
            text = data.GetStringRaw();
            start = reinterpret_cast<const unsigned char*>(text.GetString());
            length = text.GetLength();
        }
        normal.LoadBin(start, length);
        loaded = normal.GetRowCount();
    } else {
        const Cy_XString text = args[0].ToString();
        switch (format) {
        case Format::Xml:
            loaded = normal.LoadXml(text.GetString(), text.GetLength(), clear);
            break;
        case Format::Csv:
            loaded = normal.LoadCSV(text.GetString(), text.GetLength(), clear);
            break;
        default:
            normal.LoadSSV(text.GetString(), text.GetLength(), clear);
            loaded = normal.GetRowCount();
            break;
        }
    }
    result = loaded;
    if (loaded >= 1)
        normal.EndLoad(reason, 0, Cy_XString("SUCCESS"));
    else
        normal.EndLoad(reason, -1, Cy_XString("FAILED"));
    return 0;
}

// The id a script save writes under: the first argument's text, empty for
// the dataset's own.
Cy_XString SaveIdOf(const Cy_Variant* args, int argc)
{
    return argc >= 1 ? args[0].ToString() : Cy_XString();
}

// A script save: under the id of the first argument, or as the dataset's
// own without one; own and as take the same trailing arguments.
template <class OUT, class... EXTRA>
void ScriptSave(const Cy_Dataset& ds, const Cy_Variant* args, int argc, Format format,
                int (Cy_Dataset::*own)(OUT&, int, EXTRA...) const,
                int (Cy_Dataset::*as)(const Cy_XString&, OUT&, int, EXTRA...) const, OUT& out,
                std::type_identity_t<EXTRA>... extra)
{
    const Cy_XString id = SaveIdOf(args, argc);
    const int saveType = SaveTypeOf(args, argc, format);
    if (id.IsEmpty())
        (ds.*own)(out, saveType, extra...);
    else
        (ds.*as)(id, out, saveType, extra...);
}

}  // namespace

// --- identity and settings -----------------------------------------------------------------

int32_t Cy_Dataset::get_name(Cy_Variant& out) const
{
    out = m_name.Deref().ToString();
    return 0;
}

int32_t Cy_Dataset::set_name(const Cy_Variant& value)
{
    m_name = value.Deref();
    return 0;
}

int32_t Cy_Dataset::get_rowposition(Cy_Variant& out) const
{
    out = int32_t(m_rowPosition);
    return 0;
}

int32_t Cy_Dataset::get_updatecontrol(Cy_Variant& out) const
{
    out = m_updateControl != 0;
    return 0;
}

int32_t Cy_Dataset::set_updatecontrol(const Cy_Variant& value)
{
    SetUpdateControl(value.ToInt32());
    return 0;
}

int32_t Cy_Dataset::get_enableevent(Cy_Variant& out) const
{
    out = m_enableEvent != 0;
    return 0;
}

int32_t Cy_Dataset::get_reversesubsum(Cy_Variant& out) const
{
    out = m_reverseSubsum != 0;
    return 0;
}

int32_t Cy_Dataset::get_loadstatus(Cy_Variant& out) const
{
    out = m_loadStatus != 0;
    return 0;
}

int32_t Cy_Dataset::get_colcount(Cy_Variant& out) const
{
    out = int32_t(GetConstCount() + GetRawColCount());
    return 0;
}

int32_t Cy_Dataset::get_constcount(Cy_Variant& out) const
{
    out = int32_t(GetConstCount());
    return 0;
}

int32_t Cy_Dataset::get_rowcount(Cy_Variant& out) const
{
    out = int32_t(GetRowCount());
    return 0;
}

int32_t Cy_Dataset::get_colinfos(Cy_Variant& out) const
{
    out.SetObject(GetColInfos().Get(), 0);
    return 0;
}

int32_t Cy_NormalDataset::get_useclientlayout(Cy_Variant& out) const
{
    out = m_useClientLayout != 0;
    return 0;
}

int32_t Cy_NormalDataset::set_useclientlayout(const Cy_Variant& value)
{
    SetUseClientLayout(value.ToInt32());
    return 0;
}

// --- structure and counts ------------------------------------------------------------------

int Cy_Dataset::AddConstColumn(const Cy_XString& id, const Cy_Variant& value)
{
    const int result = AddRawConstColumn(id, value);
    if (result >= 0)
        FireRowsetChanged(CY_DSREASON_LAYOUT, -1, -1);
    return result;
}

int32_t Cy_Dataset::method_constructor(const Cy_Variant*, int, Cy_Variant&)
{
    m_creationState = 2;
    return 0;
}

int32_t Cy_Dataset::method_clear(const Cy_Variant*, int, Cy_Variant& result)
{
    result = int32_t(ClearLayout(1));
    return 0;
}

int32_t Cy_Dataset::method_clearData(const Cy_Variant*, int, Cy_Variant& result)
{
    result = int32_t(ClearData(1));
    return 0;
}

int32_t Cy_Dataset::method_getColCount(const Cy_Variant*, int, Cy_Variant& result)
{
    return get_colcount(result);
}

int32_t Cy_Dataset::method_getConstCount(const Cy_Variant*, int, Cy_Variant& result)
{
    return get_constcount(result);
}

int32_t Cy_Dataset::method_getRowCount(const Cy_Variant*, int, Cy_Variant& result)
{
    return get_rowcount(result);
}

int32_t Cy_Dataset::method_addConstColumn(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2) {
        result = int32_t(-1);
        return 0;
    }
    const Cy_Variant value = args[1].Deref();
    result = int32_t(AddConstColumn(args[0].ToString(), value));
    return 0;
}

int32_t Cy_Dataset::method_addColumnInfo(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = int32_t(-1);
    if (argc != 2)
        return 0;
    Cy_Object* object = args[1].ToObject();
    if (!object || !object->IsInstanceOf(Cy_ColInfo::_TypeCode()))
        return 0;
    auto* column = static_cast<Cy_ColInfo*>(object);
    column->SetId(args[0].ToString());
    const Cy_XString& id = column->GetId();
    // Ids are names a script can reach: they begin with an ASCII character.
    if (id.IsEmpty() || static_cast<unsigned char>(id.GetAt(0)) >= 0x80)
        return 0;
    result = int32_t(AddColumn(id, column));
    return 0;
}

// --- whole-dataset loads and saves -------------------------------------------------------

int32_t Cy_Dataset::method_loadXML(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ScriptLoad(*this, Format::Xml, args, argc, result);
}

int32_t Cy_Dataset::method_loadCSV(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ScriptLoad(*this, Format::Csv, args, argc, result);
}

int32_t Cy_Dataset::method_loadSSV(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ScriptLoad(*this, Format::Ssv, args, argc, result);
}

int32_t Cy_Dataset::method_loadBIN(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ScriptLoad(*this, Format::Bin, args, argc, result);
}

int32_t Cy_Dataset::method_saveXML(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_XString text;
    ScriptSave(*this, args, argc, Format::Xml, &Cy_Dataset::SaveXml, &Cy_Dataset::SaveXmlAs, text, 0);
    result = text;
    return 0;
}

int32_t Cy_Dataset::method_saveCSV(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_XString text;
    ScriptSave(*this, args, argc, Format::Csv, &Cy_Dataset::SaveCSV, &Cy_Dataset::SaveCSVAs, text, 65001);
    result = text;
    return 0;
}

int32_t Cy_Dataset::method_saveSSV(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_XString text;
    ScriptSave(*this, args, argc, Format::Ssv, &Cy_Dataset::SaveSSV, &Cy_Dataset::SaveSSVAs, text, 65001, 1);
    result = text;
    return 0;
}

int32_t Cy_Dataset::method_saveBIN(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_Buffer bytes;
    ScriptSave(*this, args, argc, Format::Bin, &Cy_Dataset::SaveBin, &Cy_Dataset::SaveBinAs, bytes,
               CY_DSBIN_VERSION);
    result.SetBinary(bytes);
    return 0;
}

// --- form definitions ------------------------------------------------------------------------

int32_t Cy_Dataset::SerializeXML_Contents(Cy_XmlNode* element)
{
    if (!element)
        return -1;
    Cy_XString text;
    SaveXml(text, 0, 0);
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    if (!document || !document->LoadXML(text.GetString(), text.GetLength()))
        return -1;
    Cy_XmlNode root(document->GetRootNode());
    if (root.IsNull())
        return -1;
    const int count = root.GetChildCount();
    for (int i = 0; i < count; ++i) {
        Cy_XmlNode child(root.GetChild(i));
        Cy_XmlNode copy(element->AppendChild(child.GetName()));
        if (!copy.IsNull())
            child.CopyAllTo(&copy);
    }
    return 0;
}
