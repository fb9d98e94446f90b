// Finish of the new form wizard: every page checked, the form file
// written whole (a failed write is reported and keeps the wizard open),
// the position units recorded when their page was shown, and the file
// handed to the project tree, which opens it in the designer.
#include "lumide/wizards/core/form/NewForm.h"

#include "lumide/base/IdeState.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <libxml/tree.h>

#include <strings.h>

namespace lumide::wizards {

bool NewFormWizard::Finish()
{
    if (!CheckInput() || (sizeShown && !CheckSize(true)) || (layoutShown && !CheckRows()))
        return false;
    Cy_XString prefix, id, path;
    if (!GetResult(&prefix, &id, &path))
        return false;
    servicePrefix = prefix;
    formName = id;
    formPath = path;

    Cy_XmlDoc document;
    if (!document.LoadXML("<FDL version=\"1.5\"/>", -1))
        return false;
    Cy_XmlNode root(document.GetRootNode());
    const std::string folder = std::string(path.GetString()).substr(0, std::string(path.GetString()).rfind('/') + 1);
    Cy_XString typedefPath = m_host.TypeDefinitionPath();
    Cy_XString url;
    if (CTiFile::GetRelativePath(Cy_XString(folder.c_str()), typedefPath, url, 0) < 0 || url.IsEmpty())
        url = typedefPath;
    Cy_XmlNode(root.AppendChild("TypeDefinition")).SetAttrStr("url", url);
    Cy_XmlNode form(root.AppendChild("Form"));
    form.SetAttrStr("id", id);
    form.SetAttrStr("classname", id);
    form.SetAttrStr("left", "0");
    form.SetAttrStr("top", "0");
    form.SetAttrStr("width", width.ToUtf8().c_str());
    form.SetAttrStr("height", height.ToUtf8().c_str());
    form.SetAttrStr("titletext", "New Form");
    Cy_XmlNode layoutsElement(form.AppendChild("Layouts"));
    Cy_XmlNode first(layoutsElement.AppendChild("Layout"));
    if (layoutShown)
        WriteLayouts(layoutsElement.GetNode());
    int count = 0;
    for (_xmlNode* child = layoutsElement.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        count += strcasecmp(Cy_XmlNode(child).GetName(), "Layout") == 0;
    if (count > 1) {
        first.SetAttrStr("width", width.ToUtf8().c_str());
        first.SetAttrStr("height", height.ToUtf8().c_str());
    }

    Cy_XString text;
    if (!SaveDOM(&document, text))
        return false;
    if (text.IsEmpty() || CTiFile::ReplaceFile(path.GetString(), text) != 0) {
        ReportSaveFailure(path);
        return false;
    }
    // Units are kept only for a form that was written.
    if (positionShown) {
        m_host.WriteFormUnits(units, prefix, path);
        if (saveAsDefault)
            m_host.WriteDefaultUnits(units);
    }
    const std::string fileName = std::string(id.GetString()) + ".jfdl";
    _xmlDoc* handed = xmlCopyDoc(document.GetDocument(), 1);
    if (!m_host.InsertFormItem(prefix, Cy_XString(fileName.c_str()), path, handed) && handed)
        xmlFreeDoc(handed);
    return true;
}

}  // namespace lumide::wizards
