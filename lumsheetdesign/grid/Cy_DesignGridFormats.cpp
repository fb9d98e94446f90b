// The design grid's format list: the script methods the grid contents
// dialog calls to load and read back the contents, and to add, insert,
// copy, replace, rename and remove whole formats, and the realcontents
// property.
//
// Each operation changes the grid's own contents (the design contents) and
// the real contents alike, so that the two keep one list of format
// elements. After a load both read one parsed document; an element is then
// added or removed once, through the real contents, and the design side
// has nothing left to do.
//
// Ids are compared two ways: copy ids and the real contents' lookups
// without regard to ASCII case, changeFormat and copyFormatAndInsert byte
// for byte. Every operation ends with a redraw of the whole grid; one
// without its arguments changes nothing and leaves the result alone.
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "lumcore/PlatformLib/Style/Cy_Contents.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <strings.h>

#include <cstring>
#include <string>

namespace {

const char* TextOf(const char* text) { return text ? text : ""; }

bool SameExact(const char* a, const char* b) { return std::strcmp(TextOf(a), TextOf(b)) == 0; }

Cy_XmlNode RootOfContents(const Cy_Contents* contents)
{
    const Cy_XmlDoc* document = contents ? contents->GetDocument() : nullptr;
    return Cy_XmlNode(document ? document->GetRootNode() : nullptr);
}

bool HasDocument(const Cy_Contents* contents) { return contents && contents->GetDocument(); }

// The element children of a root, in order; a callback answering false
// stops the walk.
template <class Visit>
void ForEachFormatElement(const Cy_XmlNode& root, Visit&& visit)
{
    if (root.IsNull())
        return;
    int index = 0;
    for (_xmlNode* child = root.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        if (Cy_XmlNode(child).GetName() && !visit(Cy_XmlNode(child), index++))
            return;
}

int CountFormats(const Cy_XmlNode& root)
{
    int count = 0;
    ForEachFormatElement(root, [&](const Cy_XmlNode&, int) { return ++count, true; });
    return count;
}

Cy_XmlNode FormatAt(const Cy_XmlNode& root, int index)
{
    Cy_XmlNode found;
    ForEachFormatElement(root, [&](const Cy_XmlNode& format, int at) {
        if (at != index)
            return true;
        found = format;
        return false;
    });
    return found;
}

// base_copy, then base_copy_2, base_copy_3, ...: the first that no element
// of the root carries as its id (caseless); empty without a root.
Cy_XString CopyIdIn(const Cy_XmlNode& root, const Cy_XString& base)
{
    if (root.IsNull())
        return Cy_XString();
    const std::string stem = std::string(TextOf(base.GetString())) + "_copy";
    const auto taken = [&](const std::string& id) {
        bool found = false;
        ForEachFormatElement(root, [&](const Cy_XmlNode& format, int) {
            found = strcasecmp(TextOf(format.GetAttrStr("id")), id.c_str()) == 0;
            return !found;
        });
        return found;
    };
    std::string candidate = stem;
    for (int n = 2; taken(candidate); ++n)
        candidate = stem + "_" + std::to_string(n);
    return Cy_XString(candidate.c_str());
}

// The root element of a format text parsed on its own; the document is kept
// alive by the caller.
Cy_XmlNode ParsedRoot(const Cy_XString& text, Cy_ObjectPtrT<Cy_XmlDoc>& holder)
{
    if (text.IsEmpty())
        return Cy_XmlNode();
    holder = new Cy_XmlDoc;
    if (!holder || !holder->LoadXML(text.GetString(), text.GetLength()))
        return Cy_XmlNode();
    return Cy_XmlNode(holder->GetRootNode());
}

// The element takes the content of source (when there is one) and id as
// its only id attribute.
void FillFormat(Cy_XmlNode element, const Cy_XmlNode& source, const Cy_XString& id)
{
    if (!source.IsNull())
        (void)Cy_Contents::CopyNodeAll(source, element);
    while (element.IsHaveAttr("id"))
        if (element.RemoveAttribute("id") <= 0)
            break;
    (void)element.SetAttrStr("id", TextOf(id.GetString()));
}

// A new "format" element at index: appended when index is the count, else
// before the element at index; none when index names no place.
Cy_XmlNode NewFormatAt(Cy_XmlNode root, int index, int count)
{
    if (index == count)
        return Cy_XmlNode(root.AppendChild("format"));
    return Cy_XmlNode(root.InsertChild(index, "format"));
}

}  // namespace

// --- the two roots --------------------------------------------------------------------------------

Cy_XmlNode Cy_DesignGrid::DesignOnlyRoot() const
{
    // One document behind both contents: the real side's change is the
    // design side's too.
    if (contents && contents.Get() == m_realContents.Get())
        return Cy_XmlNode();
    return GetFormatRoot();
}

Cy_XmlNode Cy_DesignGrid::RealRoot() const { return RootOfContents(m_realContents.Get()); }

Cy_XString Cy_DesignGrid::MakeCopyFormatID(const Cy_XString& base) const { return CopyIdIn(GetFormatRoot(), base); }

Cy_XString Cy_DesignGrid::MakeRealCopyFormatID(const Cy_XString& base) const { return CopyIdIn(RealRoot(), base); }

// --- loading and reading back ---------------------------------------------------------------------

int32_t Cy_DesignGrid::method_setDesignContents(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc == 1 || argc == 2)
        (void)LoadDesignContents(args[0].Deref().ToString(), argc == 2 ? args[1].Deref().ToString() : Cy_XString());
    Redraw(4);
    return 0;
}

int32_t Cy_DesignGrid::method_getDesignContents(const Cy_Variant*, int, Cy_Variant& result)
{
    Cy_XString text;
    (void)SaveContents(text);
    result = Cy_Variant(text);
    Redraw(4);
    return 0;
}

int32_t Cy_DesignGrid::method_getRealContents(const Cy_Variant*, int, Cy_Variant& result)
{
    result = Cy_Variant(getRealContents());
    Redraw(4);
    return 0;
}

int32_t Cy_DesignGrid::get_realcontents(Cy_Variant& value)
{
    Cy_XString text;
    if (m_realContents)
        (void)m_realContents->Save(text, Cy_XString());
    value = Cy_Variant(text);
    return 0;
}

int32_t Cy_DesignGrid::set_realcontents(const Cy_Variant& value)
{
    // The record and the design view stay: the dialog reloads them itself
    // when it wants the new text shown.
    // While both contents share one document, the text goes into a real
    // contents of its own: the design contents keep theirs (brought up to
    // the last edit first, as they would have been).
    if (m_realContents)
        (void)m_realContents->GetDocument();
    if (!m_realContents || m_realContents.Get() == contents.Get()) {
        m_realContents = new Cy_Contents(nullptr);
        if (m_realContents)
            m_realContents->Init();
    }
    if (m_realContents)
        (void)m_realContents->Load(value.Deref().ToString(), Cy_XString());
    Redraw(4);
    return 0;
}

// --- the format list ------------------------------------------------------------------------------

int32_t Cy_DesignGrid::method_appendFormat(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc >= 1) {
        Cy_XString id = args[0].Deref().ToString();
        const Cy_XString base("format");
        if (Cy_XmlNode root = DesignOnlyRoot(); !root.IsNull()) {
            id = MakeCopyFormatID(base);
            (void)Cy_XmlNode(root.AppendChild("format")).SetAttrStr("id", TextOf(id.GetString()));
        }
        if (Cy_XmlNode root = RealRoot(); !root.IsNull()) {
            id = MakeRealCopyFormatID(base);
            (void)Cy_XmlNode(root.AppendChild("format")).SetAttrStr("id", TextOf(id.GetString()));
        }
        result = Cy_Variant(id);
    }
    Redraw(4);
    return 0;
}

int32_t Cy_DesignGrid::method_insertFormat(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc >= 2) {
        const int index = args[0].ToInt32();
        const Cy_XString text = argc >= 3 ? args[2].Deref().ToString() : Cy_XString();
        const int count = CountFormats(RealRoot());
        // The id argument names nothing: each side takes a generated id.
        const auto insertInto = [&](Cy_XmlNode root, const Cy_XString& id) {
            if (root.IsNull())
                return;
            Cy_XmlNode element = NewFormatAt(root, index, count);
            if (element.IsNull())
                return;
            Cy_ObjectPtrT<Cy_XmlDoc> parsed;
            FillFormat(element, HasDocument(contents.Get()) ? ParsedRoot(text, parsed) : Cy_XmlNode(), id);
        };
        insertInto(DesignOnlyRoot(), MakeCopyFormatID(Cy_XString("format")));
        insertInto(RealRoot(), MakeRealCopyFormatID(Cy_XString("format")));
    }
    Redraw(4);
    return 0;
}

int32_t Cy_DesignGrid::changeFormat(const Cy_XString& id, const Cy_XString& text)
{
    Cy_XmlNode root = RealRoot();
    if (root.IsNull())
        return -1;
    int count = 0, place = -1;
    ForEachFormatElement(root, [&](const Cy_XmlNode& format, int at) {
        if (place < 0 && SameExact(format.GetAttrStr("id"), id.GetString()))
            place = at;
        return ++count, true;
    });
    if (place < 0)
        place = count;
    else
        (void)root.RemoveChild(FormatAt(root, place).GetNode()), --count;
    Cy_XmlNode element = NewFormatAt(root, place, count);
    if (element.IsNull())
        return -1;
    if (HasDocument(contents.Get())) {
        Cy_ObjectPtrT<Cy_XmlDoc> parsed;
        FillFormat(element, ParsedRoot(text, parsed), id);
        (void)LoadRealFormatByID(id);
    }
    return ReloadFromRealContents();
}

int32_t Cy_DesignGrid::method_changeFormat(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc >= 2)
        (void)changeFormat(args[1].Deref().ToString(), argc >= 3 ? args[2].Deref().ToString() : Cy_XString());
    Redraw(4);
    return 0;
}

int32_t Cy_DesignGrid::method_deleteFormat(const Cy_Variant* args, int argc, Cy_Variant&)
{
    // The shown format and the design view stay, even when the removed
    // element was the shown one: the dialog shows another tab next.
    if (argc >= 1) {
        const int index = args[0].ToInt32();
        for (Cy_XmlNode root : {DesignOnlyRoot(), RealRoot()})
            if (Cy_XmlNode format = FormatAt(root, index); !format.IsNull())
                (void)root.RemoveChild(format.GetNode());
    }
    Redraw(4);
    return 0;
}

Cy_XString Cy_DesignGrid::copyFormatAndInsert(const Cy_XString& source)
{
    Cy_XString id = source;
    const auto copyInto = [&](Cy_XmlNode root, Cy_Contents* holder, bool design) {
        if (root.IsNull())
            return;
        Cy_XmlNode found;
        ForEachFormatElement(root, [&](const Cy_XmlNode& format, int) {
            if (SameExact(format.GetAttrStr("id"), source.GetString()))
                found = format;
            return found.IsNull();
        });
        // The copy's id is made before the copy joins the list.
        id = design ? MakeCopyFormatID(source) : MakeRealCopyFormatID(source);
        Cy_XmlNode element(root.AppendChild("format"));
        FillFormat(element, HasDocument(holder) ? found : Cy_XmlNode(), id);
    };
    copyInto(DesignOnlyRoot(), contents.Get(), true);
    copyInto(RealRoot(), contents.Get(), false);
    return id;
}

int32_t Cy_DesignGrid::method_copyFormatAndInsert(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc >= 1)
        result = Cy_Variant(copyFormatAndInsert(args[0].Deref().ToString()));
    Redraw(4);
    return 0;
}

int32_t Cy_DesignGrid::method_getFormatID(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc >= 1) {
        const int index = args[0].ToInt32();
        Cy_XmlNode format = FormatAt(RealRoot(), index);
        if (format.IsNull())
            format = GetFormatByIdx(index);
        result = Cy_Variant(Cy_XString(format.IsNull() ? "" : TextOf(format.GetAttrStr("id"))));
    }
    Redraw(4);
    return 0;
}

int32_t Cy_DesignGrid::method_setFormatID(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc >= 2) {
        const int index = args[0].ToInt32();
        const Cy_XString id = args[1].Deref().ToString();
        for (Cy_XmlNode root : {DesignOnlyRoot(), RealRoot()})
            if (Cy_XmlNode format = FormatAt(root, index); !format.IsNull())
                (void)format.SetAttrStr("id", TextOf(id.GetString()));
        // The current id follows in every case, also when another format
        // is shown: the dialog renames the tab it is on.
        m_strFormatId = id;
    }
    Redraw(4);
    return 0;
}
