// ArchiveDialogHost: what the archive makers' dialogs ask of the IDE
// beyond the build host: the path histories of their combo boxes (kept in
// the project environment file) and their save. The build host gives the
// project, its applications and modules, the settings, message boxes and
// the output pane.
#pragma once

#include "lumide/archive/model/ArchiveBuild.h"
#include "lumide/archive/model/ProjectTemplate.h"
#include "lumide/build/core/BuildHost.h"

#include <string>
#include <vector>

class CComboBox;
class CWnd;
struct _xmlNode;

namespace lumide::archive {

// The separator line over the dialogs' buttons and its colour.
inline constexpr int kArchiveSeparator = 1760;
inline constexpr unsigned kArchiveLineColour = 0x00A1A09D;  // RGB(157, 160, 161)

class ArchiveDialogHost {
public:
    virtual ~ArchiveDialogHost() = default;
    virtual build::BuildHost& Build() = 0;
    // The output (true) or target history element, made when create is
    // set; null without an environment file.
    virtual _xmlNode* History(bool output, bool create) = 0;
    virtual void SaveHistories() = 0;
    // The generator writing an application's start files for Android and
    // iOS into the output folder, waited for; true when it succeeded.
    virtual bool GenerateStartFiles(const std::string& application, const std::string& output, bool merge) = 0;
    // The open project as a template starts from: the folder packages go
    // to, the project, type definition and globals files with the loaded
    // documents (no name, applications or files yet).
    virtual TemplateRequest TemplateProject() = 0;
    // The add dialog of an update list (0 system types, 1 operating
    // systems, 2 devices, 3 resources) over its type choices, the types
    // the list shows, the archive names and the output folder; the new
    // row's values in column order, false on cancel. The dialog is owned
    // by parent.
    virtual bool AddUpdateEntry(CWnd* parent, int level, const std::string& choices, const std::vector<std::string>& listed,
                                const std::string& archives, const std::string& outputFolder,
                                std::vector<std::string>& values) = 0;
    // The operating system and device definition file, written from the
    // IDE's resource when missing; "" when there is none.
    virtual std::string OsDeviceFile() = 0;
    // After the project file was written: source control reads its status
    // again.
    virtual void RefreshProjectStatus() = 0;
};

// The makers' reports through the build host: warnings and errors as OK
// boxes with their icons, questions with Yes and No, output-pane lines.
class BuildHostReporter : public ArchiveReporter {
public:
    explicit BuildHostReporter(build::BuildHost& host) : m_host(host) {}
    int Box(BoxIcon icon, const std::string& caption, const std::string& text) override;
    void OutputLine(int kind, const std::string& text) override;

private:
    build::BuildHost& m_host;
};

// The text of a dialog's control, UTF-8.
std::string DialogItemText(CWnd& dialog, int id);
// The combo's text moved to the top of its list, which keeps at most limit
// entries (the history's order otherwise); an empty text changes nothing.
void PushComboText(CComboBox& combo, int limit);
// The output box filled from its history with the first entry chosen, or
// when the history is empty the generate path, else the default folder.
void FillOutputCombo(CComboBox& combo, ArchiveDialogHost& host);
// The target box's default entry: the generate path and the project's
// name without extension, "" without a generate path.
std::string DefaultTargetPath(build::BuildHost& host);
// After a run: the target entries, the output text on top of its list
// and the output entries stored, and the environment file saved.
void SaveComboHistories(CComboBox* target, CComboBox& output, ArchiveDialogHost& host);

}  // namespace lumide::archive
