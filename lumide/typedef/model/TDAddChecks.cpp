// The add dialogs' checks of the type-definition editor.
#include "lumide/typedef/model/TDAddChecks.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Registry/Cy_Service.h"
#include "lumide/typedef/model/TDText_p.h"

#include <algorithm>
#include <filesystem>

namespace {

// The service type flagged 1 is left out of the add list.
constexpr int kHiddenTypeFlag = 1;

}  // namespace

// Handed to confirmCaseOnly by TDCheckServiceGroup as the whole text of the question.
const char* const kTDCaseOnlyQuestion = "Type with same id but different case exists. Do you want to use the Id?";

TDRefusal TDEmptyRefusal(const std::string& what, const std::string& field)
{
    // The non-zero string id is what makes Accepted() false. With what "Service ID" and field "ID"
    // the text reads "Service ID is empty. Enter ID."
    return {16509, what + " is empty. Enter " + field + ".", "Warning"};
}

TDRefusal TDDuplicateRefusal(const std::string& what, const std::string& value)
{
    return {16508, what + " is already exist.\n\"" + value + "\"", "Error"};
}

TDRefusal TDCheckOsOrDevice(bool device, const std::string& type, const std::vector<std::string>& listedTypes)
{
    const std::string what = device ? "Device Type" : "Operation System Type";
    // Tested before the list, so a blank type is reported as empty and never compared with the
    // rows.
    if (type.empty())
        return TDEmptyRefusal(what, device ? "Type" : "OS Type");
    // Typing "WINDOWS" with "Windows" listed is refused, and the message quotes the typed
    // spelling, not the listed one.
    for (const std::string& listed : listedTypes)
        if (TDSameNoCase(listed, type))
            return TDDuplicateRefusal(what, type);
    return {};
}

bool TDResourceTargetEnabled(const std::string& type)
{
    // Any other type, an empty one included, leaves the target enabled.
    return !TDSameNoCase(type, "engine");
}

std::string TDResourceFailpass(const std::string& type, bool checked)
{
    // Three answers are possible: an empty string where failpass does not apply, otherwise "true"
    // or "false". The state of the check box is ignored for an engine resource.
    if (!TDResourceTargetEnabled(type))
        return "";
    return checked ? "true" : "false";
}

TDRefusal TDCheckResource(const std::string& type, const std::string& file)
{
    // Type comes before file, so with both fields blank only the type is reported.
    if (type.empty())
        return TDEmptyRefusal("Resource Type", "Type");
    if (file.empty())
        return TDEmptyRefusal("Resource File", "File");
    return {};
}

TDRefusal TDCheckServiceGroup(const TDServiceGroupFields& fields, const std::vector<std::string>& listedPrefixes,
                              const std::function<bool(const std::string&)>& confirmCaseOnly,
                              const std::function<bool(const std::string&)>& isExternThemeFolder)
{
    if (fields.id.empty())
        return TDEmptyRefusal("Service ID", "ID");
    for (const std::string& listed : listedPrefixes) {
        // The exact match has to be tested first, because equal strings also pass TDSameNoCase and
        // would only raise the question. A Yes to the question goes on to the remaining rows: with
        // "svc" and "SVC" listed, the id "Svc" asks twice. Without a confirmCaseOnly callback the
        // answer counts as No.
        if (listed == fields.id)
            return TDDuplicateRefusal("Service ID", fields.id);
        // A refusal the user chose: no message follows the No.
        if (TDSameNoCase(listed, fields.id) && !(confirmCaseOnly && confirmCaseOnly(kTDCaseOnlyQuestion)))
            return {-1, "", ""};
    }
    if (fields.url.empty())
        return TDEmptyRefusal("Service Url", "Url");
    // Reached only with a non-empty URL; without the callback this test is skipped.
    if (isExternThemeFolder && isExternThemeFolder(fields.url))
        return {16626, "Service directory is the same as the name of extern theme. Replace the other name.", "Error"};
    return {};
}

std::vector<std::string> TDServiceKeywords(const char* property, bool withHidden)
{
    std::vector<std::string> names;
    const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(Cy_Service::GetPropertyMapList(), property);
    // An unknown property, or one whose values are not a keyword table, gives an empty list. The
    // cast below relies on this kind test.
    if (!row || CyValueTableKindOf(row->info.valueTable) != CyValueTableKind::Keyword)
        return names;
    const auto* items = static_cast<const Cy_EnumInfo*>(row->info.valueTable)->GetItems();
    for (int i = 0; items && i < items->GetCount(); ++i)
        if (withHidden || items->GetAt(i).extra != kHiddenTypeFlag)
            names.emplace_back(items->GetAt(i).name.GetString());
    return names;
}

TDServiceTypeChoices TDServiceTypeList()
{
    TDServiceTypeChoices choices;
    choices.types = TDServiceKeywords("type", false);
    // Searched after the hidden types are left out, so the index fits the list as returned. The
    // match is exact in case, and selected stays -1 without one.
    const auto form = std::find(choices.types.begin(), choices.types.end(), "form");
    if (form != choices.types.end())
        choices.selected = static_cast<int>(form - choices.types.begin());
    return choices;
}

bool TDFileCellsEnabled(const std::string& type)
{
    return TDSameNoCase(type, "file");
}

std::string TDServiceFolderText(const std::string& chosenFolder, const std::string& typedefFolder)
{
    namespace fs = std::filesystem;
    // Normalising works on the text alone: the folders need not exist and symbolic links are not
    // followed.
    const fs::path chosen = fs::path(chosenFolder).lexically_normal();
    const fs::path base = fs::path(typedefFolder).lexically_normal();
    auto withSlash = [](std::string text) {
        if (text.empty() || text.back() != '/')
            text += '/';
        return text;
    };
    // The first component below the root stands for the drive: a folder on
    // another top-level tree has no sensible relative path.
    auto top = [](const fs::path& p) {
        // The first element of an absolute path is the root itself, so the second is wanted:
        // "/home/p" gives "home", and "/" alone gives an empty string.
        auto it = p.begin();
        return it != p.end() && ++it != p.end() ? it->string() : std::string();
    };
    // "/opt/x" against "/home/p" differs at the top and stays "/opt/x/". The root folder itself
    // also keeps its absolute form.
    if (top(chosen).empty() || top(chosen) != top(base))
        return withSlash(chosen.string());
    std::string relative = chosen.lexically_relative(base).string();
    if (relative.empty() || relative == ".")
        return "./";
    relative = withSlash(relative);
    // A trailing "/" on the inputs normalises to an empty last component.
    while (relative.size() > 1 && relative.ends_with("//"))
        relative.pop_back();
    // From "/home/p", the folder "/home/p/sub" becomes "./sub/" and "/home/x" becomes "../x/". The
    // test includes the slash, so a subfolder named "..data" still gets its "./".
    return relative.starts_with("../") ? relative : "./" + relative;
}
