// The icon chooser's model.
#include "lumide/typedef/model/CQDIconChooser.h"

#include "lumide/typedef/ports/TypedefHost.h"

#include <filesystem>
#include <system_error>

// Keeps the icon file, its icon count and the picked index in step for the icon dialog. The
// constructor only takes the path; the count stays 0 until LoadIcons runs. Browse, and OK from the
// file-name edit, replace the path and load again.
CQDIconChooser::CQDIconChooser(TypedefHost& host) : m_host(host), m_path(host.DefaultIconFile()) {}

// Ends in one of two states: a positive count with icon 0 picked, or count 0 with index -1, which
// makes OnOk refuse.
void CQDIconChooser::LoadIcons()
{
    m_count = 0;
    // Without a default icon library there is nothing to show yet, and
    // nothing the user chose that could be missing.
    if (m_path.empty()) {
        m_index = -1;
        return;
    }
    // With the error code, a failing check does not throw but counts as a missing file.
    std::error_code error;
    if (!std::filesystem::exists(m_path, error)) {
        m_index = -1;
        m_host.MessageBox(0, "Cannot find the file. Select the other file!\n\"" + m_path + "\"", "Error");
        return;
    }
    m_count = m_host.CountFileIcons(m_path);
    if (m_count <= 0) {
        m_count = 0;
        m_index = -1;
        m_host.MessageBox(0, "This file contains no icons.\n\"" + m_path + "\"", "Warning");
        return;
    }
    m_index = 0;
}

void CQDIconChooser::Select(int index)
{
    // An index outside the loaded icons leaves the pick as it was.
    if (index >= 0 && index < m_count)
        m_index = index;
}

// The new path is kept even when loading it fails, so Path() can name a file without usable icons.
void CQDIconChooser::Browse(const std::string& path)
{
    m_path = path;
    m_index = 0;
    LoadIcons();
}

bool CQDIconChooser::OnOk(bool focusInFileName, const std::string& fileNameText)
{
    if (focusInFileName) {
        m_path = fileNameText;
        LoadIcons();
        return false;
    }
    if (m_index < 0) {
        m_host.MessageBox(0, "Select an icon.", "Warning");
        return false;
    }
    return true;
}
