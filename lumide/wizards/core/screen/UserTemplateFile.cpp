// The user screen template file of UserTemplateFile.h.
#include "lumide/wizards/core/screen/UserTemplateFile.h"

#include "lumide/wizards/core/screen/ScreenDataFiles.h"
#include "lumide/resources/ModelResources.h"

#include "lumbase/xml/Cy_XmlNode.h"

namespace lumide::wizards {

namespace {

// The columns written after `name`, per saving dialog.
const std::array<int, 10>& SaveOrder(ScreenDialog dialog)
{
    // type, systemos, systemlocale, screenwidth, sizeorientation, autozoom,
    // then the layout sizes and the zooms in the dialog's own order.
    static const std::array<int, 10> userTemplate = {1, 7, 8, 2, 3, 4, 9, 10, 5, 6};
    static const std::array<int, 10> screenTemplate = {1, 7, 8, 2, 3, 4, 5, 6, 9, 10};
    return dialog == ScreenDialog::UserTemplate ? userTemplate : screenTemplate;
}

}  // namespace

int OpenUserTemplateFile(const std::string& path, Cy_XmlDoc& document)
{
    return OpenScreenDataFile(path, kResUserTemplate, document);
}

std::vector<ScreenRow> UserTemplateRows(const Cy_XmlDoc& document)
{
    std::vector<ScreenRow> rows;
    _xmlNode* list = document.GetRootNode() ? Cy_XmlNode(document.GetRootNode()).GetChild("ScreenTemplate", 0) : nullptr;
    for (_xmlNode* screen = list ? Cy_XmlNode(list).GetFirstChild() : nullptr; screen;
         screen = Cy_XmlNode(screen).GetNext())
        rows.push_back(ScreenRowOf(screen));
    return rows;
}

int LoadUserTemplates(const std::string& path, ScreenTable& table)
{
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    if (!OpenUserTemplateFile(path, *document))
        return -1;
    const std::vector<ScreenRow> rows = UserTemplateRows(*document);
    for (const ScreenRow& row : rows)
        table.AppendRow(row);
    return static_cast<int>(rows.size());
}

int WriteUserTemplates(Cy_XmlDoc& document, const ScreenTable& table)
{
    if (!document.GetRootNode())
        return 0;
    Cy_XmlNode root(document.GetRootNode());
    _xmlNode* list = root.GetChild("ScreenTemplate", 0);
    if (!list)
        list = root.AppendChild("ScreenTemplate");
    if (!list)
        return 0;
    Cy_XmlNode(list).RemoveAllChild(list);
    const auto& names = ScreenAttributeNames();
    for (int r = 0; r < table.RowCount(); ++r) {
        Cy_XmlNode screen(Cy_XmlNode(list).AppendChild("Screen"));
        screen.SetAttrStr("name", table.Cell(r, 0).ToUtf8().c_str());
        for (int column : SaveOrder(table.Dialog()))
            if (!table.Cell(r, column).IsEmpty())
                screen.SetAttrStr(names[static_cast<size_t>(column)], table.Cell(r, column).ToUtf8().c_str());
    }
    return 1;
}

int SaveUserTemplates(const std::string& path, const ScreenTable& table)
{
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    return OpenUserTemplateFile(path, *document) && WriteUserTemplates(*document, table) &&
           SaveScreenDataFile(path, *document);
}

}  // namespace lumide::wizards
