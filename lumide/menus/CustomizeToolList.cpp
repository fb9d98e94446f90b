// The Customize sheet's tool list (CustomizeToolList.h).
#include "lumide/menus/CustomizeToolList.h"

#include "lumide/base/IdeState.h"
#include "platform/error/LastError.h"
#include "platform/process/Process.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

void CToolRec::CopyFrom(const CToolRec& other)
{
    m_iconId = other.m_iconId;
    m_title = other.m_title;
    m_arguments = other.m_arguments;
    m_command = other.m_command;
    m_initialDirectory = other.m_initialDirectory;
}

namespace lumide {

namespace {

bool IsExecutableFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

ToolRecList& CustomizeToolList()
{
    static ToolRecList list;
    return list;
}

std::string ResolveToolCommand(const std::string& command)
{
    if (command.empty())
        return std::string();
    if (command.find('/') != std::string::npos)
        return IsExecutableFile(command) ? command : std::string();
    const char* path = std::getenv("PATH");
    const std::string folders = path ? path : "";
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        // The working folder never supplies a program.
        if (!folder.empty() && folder[0] == '/' && IsExecutableFile(folder + "/" + command))
            return folder + "/" + command;
        start = end + 1;
    }
    return std::string();
}

void AssignToolIcons(ToolRecList& list, const std::function<void(int, const std::string&)>& registerIcon)
{
    int next = kFirstToolIconId;
    for (auto& record : list) {
        const std::string file = ResolveToolCommand(record->m_command.ToUtf8());
        record->m_iconId = file.empty() ? 0 : next++;
        if (record->m_iconId && registerIcon)
            registerIcon(record->m_iconId, file);
    }
}

// ---- the page ----

void CustomizeToolsPage::Load()
{
    records.clear();
    for (const auto& record : CustomizeToolList()) {
        auto copy = std::make_unique<CToolRec>();
        copy->CopyFrom(*record);
        records.push_back(std::move(copy));
    }
    selected = records.empty() ? -1 : 0;
    LoadSelection();
}

void CustomizeToolsPage::LoadSelection()
{
    const int count = static_cast<int>(records.size());
    if (selected < 0 || selected >= count) {
        selected = -1;
        title = command = arguments = folder = CString();
    } else {
        const CToolRec& record = *records[selected];
        title = record.m_title;
        command = record.m_command;
        arguments = record.m_arguments;
        folder = record.m_initialDirectory;
    }
    fieldsEnabled = deleteEnabled = selected >= 0;
    moveUpEnabled = selected > 0;
    moveDownEnabled = selected >= 0 && selected < count - 1;
}

void CustomizeToolsPage::Select(int index)
{
    selected = index;
    LoadSelection();
}

void CustomizeToolsPage::Edit(const CString& newTitle, const CString& newCommand, const CString& newArguments,
                              const CString& newFolder)
{
    if (selected < 0)
        return;
    CToolRec& record = *records[selected];
    record.m_title = title = newTitle;
    record.m_command = command = newCommand;
    record.m_arguments = arguments = newArguments;
    record.m_initialDirectory = folder = newFolder;
}

void CustomizeToolsPage::Add()
{
    records.push_back(std::make_unique<CToolRec>(CString(kNewToolTitle), CString()));
    Select(static_cast<int>(records.size()) - 1);
}

void CustomizeToolsPage::Delete()
{
    if (selected < 0)
        return;
    records.erase(records.begin() + selected);
    // The same position again, which is the next record (none past the end).
    LoadSelection();
}

void CustomizeToolsPage::MoveUp()
{
    if (selected <= 0)
        return;
    std::swap(records[selected], records[selected - 1]);
    Select(selected - 1);
}

void CustomizeToolsPage::MoveDown()
{
    if (selected < 0 || selected + 1 >= static_cast<int>(records.size()))
        return;
    std::swap(records[selected], records[selected + 1]);
    Select(selected + 1);
}

void CustomizeToolsPage::Close(const std::function<void(int, const std::string&)>& registerIcon)
{
    ToolRecList& list = CustomizeToolList();
    list = std::move(records);
    records.clear();
    selected = -1;
    AssignToolIcons(list, registerIcon);
}

// ---- the expanding control ----

std::vector<ToolBarEntry> ExpandToolButtons(const ToolRecList& list, bool customiseMode, bool beginsGroup)
{
    if (customiseMode || list.empty()) {
        ToolBarEntry self;
        self.isControl = true;
        self.enabled = customiseMode;
        self.beginGroup = beginsGroup;
        return {self};
    }
    std::vector<ToolBarEntry> buttons;
    for (const auto& record : list) {
        ToolBarEntry button;
        button.id = kToolButtonId;
        button.tag = record.get();
        button.iconId = record->m_iconId;
        button.caption = record->m_title;
        button.manualUpdate = true;
        button.beginGroup = buttons.empty() && beginsGroup;
        buttons.push_back(std::move(button));
    }
    return buttons;
}

// ---- running ----

bool RunCustomizeTool(const CToolRec& tool)
{
    const std::string program = tool.m_command.ToUtf8();
    plat::ProcessId id = 0;
    if (!plat::StartProcessIn(tool.m_initialDirectory.ToUtf8(), program,
                              plat::SplitCommandLine(tool.m_arguments.ToUtf8()), nullptr, id)) {
        const uint32_t error = plat::GetLastError();
        Cy_XString text;
        text.Format("Fail to run the tool \"%s\" : %s", program.c_str(), plat::ErrorText(error).c_str());
        if (IdeOutputLines* output = IdeState::Get().output)
            output->AddMessage(0, 0, text);
        plat::SetLastError(error);
        return false;
    }
    plat::ReleaseProcess(id);
    return true;
}

}  // namespace lumide
