// CTiServiceItem: fetching the model list and dataset descriptions of a
// service and showing them as tree items.
#include "lumdesignmodel/project/CTiServiceItem.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "lumnet/Cy_Http.h"
#include "lumnet/Cy_HttpContents.h"

#include <libxml/tree.h>

#include <string>
#include <vector>

// Each refresh builds a URL, fetches and parses the answer, and only then replaces the child items
// and the kept document. One refresh lists models under their domains, the other the datasets,
// columns and parameters of a single model. A failed fetch leaves the earlier items and document
// in place. Captions come from optional format strings, with a plain name or id to fall back on.
CY_IMPLEMENT_TYPE(CTiServiceItem, CTiFileItem, "TiServiceItem")

namespace {

constexpr int kModelItem = 3, kDatasetItem = 12, kDatasetParameter = 13, kColumnItem = 14, kFormItem = 38,
              kDomainItem = 51, kParameterItem = 52;

bool NameIs(_xmlNode* node, const char* name)
{
    // The node type is tested first, since the children of an element can also be text or
    // comments.
    return node && node->type == XML_ELEMENT_NODE &&
           CompareStrNoCase(reinterpret_cast<const char*>(node->name), name) == 0;
}

bool HasChildren(_xmlNode* node)
{
    return node && node->children;
}

const char* AttrOf(_xmlNode* node, const char* name)
{
    // A missing node or attribute reads as empty text, so callers can compare the result without a
    // null test.
    const char* value = node ? Cy_XmlNode(node).GetAttrStr(name) : nullptr;
    return value ? value : "";
}

// Splits at colons and keeps empty pieces: "a:b" gives a and b, "a:" gives a and an empty id. The
// last piece is stored when the terminator is reached, so even a null format gives one empty id.
std::vector<std::string> FormatIds(const char* format)
{
    std::vector<std::string> ids;
    std::string id;
    for (const char* at = format ? format : "";; ++at) {
        if (*at == ':' || !*at) {
            ids.push_back(id);
            id.clear();
            if (!*at)
                break;
        } else
            id += *at;
    }
    return ids;
}

void Join(std::string& caption, const std::string& value)
{
    // The separator depends on the caption so far, so none is written in front of the first value.
    if (!caption.empty())
        caption += " : ";
    caption += value;
}

} // namespace

// The order of the caption follows the format, not the row. With the format "model:name" and cells
// name=Orders, model=M1 the result is "M1 : Orders". The first cell with a matching id is used,
// and an id without a cell adds nothing, not even a separator.
Cy_XString CTiServiceItem::GetDispItemText(const char* format, _xmlNode* row)
{
    std::string caption;
    for (const std::string& id : FormatIds(format)) {
        for (xmlNode* child = row ? row->children : nullptr; child; child = child->next) {
            if (child->type != XML_ELEMENT_NODE || CompareStrNoCase(AttrOf(child, "id"), id.c_str()) != 0)
                continue;
            Join(caption, TiGetText(child).GetString());
            break;
        }
    }
    return Cy_XString(caption.c_str());
}

// Works like GetDispItemText, but the values come from the column's attributes instead of child
// elements.
Cy_XString CTiServiceItem::GetDispColumnText(const char* format, _xmlNode* column)
{
    std::string caption;
    for (const std::string& id : FormatIds(format))
        for (xmlAttr* attr = column ? column->properties : nullptr; attr; attr = attr->next)
            if (CompareStrNoCase(reinterpret_cast<const char*>(attr->name), id.c_str()) == 0)
                Join(caption, AttrOf(column, reinterpret_cast<const char*>(attr->name)));
    return Cy_XString(caption.c_str());
}

// Returns 1 and sets answer only after the reply was read completely and parsed. On 0 the caller's
// pointer is unchanged, though the last URL is already recorded.
int CTiServiceItem::Fetch(const Cy_XString& url, Cy_ObjectPtrT<Cy_XmlDoc>& answer)
{
    m_lastUrl = url;
    Cy_ObjectPtrT<Cy_Http> http(new Cy_Http);
    // The limits on size and time have to be set before Open so that they cover the whole
    // exchange.
    http->SetExchangeLimits(m_maxBytes, m_deadlineMs);
    if (http->Open(url, Cy_XString("Get"), Cy_Buffer::_CyNullBuffer, 1, 5) < 0 || http->GetReturnCode() != 200) {
        http->Close();
        return 0;
    }
    int read = 1;
    // A positive result means more is to come, 0 ends the reply and a negative one is a failure,
    // which is tested after the connection is closed.
    while (read > 0)
        read = http->Read(30);
    const Cy_Buffer bytes = http->GetContents().GetContents();
    http->Close();
    if (read < 0 || bytes.IsEmpty())
        return 0;
    Cy_ObjectPtrT<Cy_XmlDoc> parsed(new Cy_XmlDoc);
    // A document without a root is refused here because both refresh methods use the root's
    // children without testing it.
    if (!parsed->LoadXML(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength()) || !parsed->GetRootNode())
        return 0;
    answer = parsed;
    return 1;
}

// The items below point into the previous answer: they go first.
void CTiServiceItem::TakeAnswer(Cy_ObjectPtrT<Cy_XmlDoc>& answer)
{
    // Needs a tree and a tree item; both refresh methods check them before they fetch.
    GetTree()->DeleteTreeChildren(GetTreeItem());
    m_document = answer;
}

// The request is the node's "url" attribute, then listPath, then the filter if one is set: "u",
// "/list" and the filter "ab" give "u/list?filter=ab".
int CTiServiceItem::Refresh(const char* listPath)
{
    if (!GetNode() || !GetTreeItem() || !GetTree())
        return 0;
    Cy_XString url(AttrOf(GetNode(), "url"));
    url += listPath ? listPath : "";
    if (!m_filter.IsEmpty()) {
        url += "?filter=";
        url += m_filter;
    }
    Cy_ObjectPtrT<Cy_XmlDoc> answer;
    if (!Fetch(url, answer))
        return 0;
    TakeAnswer(answer);
    TiObjectTree* tree = GetTree();
    // Lives across rows and datasets, so a model goes under the domain cell met last. Within a row
    // the domain cell therefore has to come before the model cell. Until a domain is met, models
    // go directly under the service.
    TiTreeItem domain = nullptr;
    for (xmlNode* dataset = m_document->GetRootNode()->children; dataset; dataset = dataset->next) {
        if (!NameIs(dataset, TiService::kDataset) || !HasChildren(dataset))
            continue;
        _xmlNode* rows = TiFindChild(dataset, TiService::kRows);
        if (!HasChildren(rows))
            continue;
        for (xmlNode* row = rows->children; row; row = row->next) {
            if (!NameIs(row, TiService::kRow))
                continue;
            for (xmlNode* col = row->children; col; col = col->next) {
                if (!NameIs(col, TiService::kCol))
                    continue;
                const char* id = AttrOf(col, "id");
                if (CompareStrNoCase(id, "domain") == 0) {
                    const Cy_XString caption = TiGetText(col);
                    // An existing domain item is reused, so a domain repeated in many rows appears
                    // once in the tree.
                    domain = tree->TreeFindChild(GetTreeItem(), kDomainItem, caption, 0);
                    if (!domain)
                        domain = tree->InsertTreeItem(caption, kDomainItem, nullptr, GetTreeItem());
                } else if (CompareStrNoCase(id, "model") == 0) {
                    // The formatted caption is built from the whole row. Without a format, or when
                    // it yields nothing, the text of the model cell is used.
                    Cy_XString caption = m_serviceFormat.IsEmpty() ? Cy_XString()
                                                                   : GetDispItemText(m_serviceFormat, row);
                    if (caption.IsEmpty())
                        caption = TiGetText(col);
                    tree->InsertTreeItem(caption, kModelItem, nullptr, domain ? domain : GetTreeItem());
                }
            }
        }
    }
    return 1;
}

// The domain and model are appended with "&", so base and path together must already contain the
// "?" that starts the query.
int CTiServiceItem::RefreshSvcDataset(const char* path, const char* base, const char16_t* domain,
                                      const char16_t* model)
{
    if (!GetNode() || !GetTreeItem() || !GetTree())
        return 0;
    Cy_XString url(base ? base : "");
    url += path ? path : "";
    url += "&domain=";
    url += Cy_XString(domain ? domain : u"");
    url += "&model=";
    url += Cy_XString(model ? model : u"");
    Cy_ObjectPtrT<Cy_XmlDoc> answer;
    if (!Fetch(url, answer))
        return 0;
    TakeAnswer(answer);
    TiObjectTree* tree = GetTree();
    for (xmlNode* dataset = m_document->GetRootNode()->children; dataset; dataset = dataset->next) {
        if (!NameIs(dataset, TiService::kDataset))
            continue;
        const char* id = AttrOf(dataset, "id");
        TiTreeItem current = nullptr;
        if (CompareStrNoCase(id, "input") == 0 || CompareStrNoCase(id, "output") == 0)
            current = tree->InsertTreeItem(id, kDatasetItem, nullptr, GetTreeItem());
        else {
            // Other datasets are shown only if a row of type "dataset" has already created an item
            // with their name. If a row under "output" names dsOrders, a later dataset with the id
            // dsOrders puts its columns under that item; one that comes before the row is skipped.
            current = tree->TreeFindChild(GetTreeItem(), kDatasetParameter, id, 1);
            if (!current || CompareStr(tree->TreeItemLabel(current), id) != 0)
                continue;
            _xmlNode* columns = HasChildren(dataset) ? TiFindChild(dataset, TiService::kColumnInfo) : nullptr;
            for (xmlNode* column = HasChildren(columns) ? columns->children : nullptr; column; column = column->next) {
                if (!NameIs(column, TiService::kColumn))
                    continue;
                Cy_XString caption = m_columnFormat.IsEmpty() ? Cy_XString() : GetDispColumnText(m_columnFormat, column);
                if (caption.IsEmpty())
                    caption = AttrOf(column, "id");
                tree->InsertTreeItem(caption, kColumnItem, nullptr, current);
            }
        }
        _xmlNode* rows = HasChildren(dataset) ? TiFindChild(dataset, TiService::kRows) : nullptr;
        Cy_XString name, type;
        for (xmlNode* row = HasChildren(rows) ? rows->children : nullptr; row; row = row->next) {
            if (row->type != XML_ELEMENT_NODE)
                continue;
            // An element without children ends the row list, whereas text nodes and elements of
            // other names are passed over.
            if (!row->children)
                break;
            if (!NameIs(row, TiService::kRow))
                continue;
            for (xmlNode* col = row->children; col; col = col->next) {
                if (!NameIs(col, TiService::kCol))
                    continue;
                if (CompareStrNoCase(AttrOf(col, "id"), "name") == 0)
                    name = TiGetText(col);
                else if (CompareStrNoCase(AttrOf(col, "id"), "type") == 0)
                    type = TiGetText(col);
            }
            // A parameter that is itself a dataset keeps its plain name as caption, because the
            // lookup above finds it by that label. Other parameters may use the format and fall
            // back to the name.
            if (type.CompareNoCase("dataset") == 0)
                tree->InsertTreeItem(name, kDatasetParameter, nullptr, current);
            else {
                Cy_XString caption =
                    m_parameterFormat.IsEmpty() ? Cy_XString() : GetDispItemText(m_parameterFormat, row);
                tree->InsertTreeItem(caption.IsEmpty() ? name : caption, kParameterItem, nullptr, current);
            }
        }
    }
    return 1;
}

int CTiServiceItem::IsLoadSuccess() const
{
    TiObjectTree* tree = GetTree();
    // Only a service of type "form" with a shown tree is tested; in every other case there is
    // nothing to ask and it counts as loaded.
    if (!GetTreeItem() || !GetNode() || !tree || !tree->IsTreeShown() ||
        CompareStr(AttrOf(GetNode(), "type"), "form") != 0)
        return 1;
    for (TiTreeItem child = tree->TreeFirstChild(GetTreeItem()); child; child = tree->TreeNextSibling(child))
        if (tree->TreeItemType(child) == kFormItem)
            if (CTiObject* item = tree->TreeItemObject(child); item && !item->IsLoadSuccess())
                return 0;
    return 1;
}

long CTiServiceItem::SetProperty(const char* name, const Cy_Variant& value, CTiUndoItem* undoItem)
{
    // Passes the call to the longer base overload with an empty pseudo state, so this form always
    // addresses the normal value.
    return CTiObject::SetProperty(name, value, undoItem, 1, "", nullptr);
}
