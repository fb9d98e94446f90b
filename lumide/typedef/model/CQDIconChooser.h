// The "Choose Icon" dialog as a model: the icon file, the icons it holds
// and the one picked, with the messages for a missing file, a file without
// icons and an OK without a pick. The Objects tab opens it for a
// component's toolbox image.
#pragma once

#include <string>

class TypedefHost;

class CQDIconChooser {
public:
    // Starts on the host's default icon file (none on a system without
    // one) with icon 0.
    explicit CQDIconChooser(TypedefHost& host);

    const std::string& Path() const { return m_path; }
    int Index() const { return m_index; }
    int IconCount() const { return m_count; }

    // Reads the icons of the current file: none (with an error) for a
    // missing file, none (with a warning) for a file without icons; the
    // first is picked.
    void LoadIcons();
    void Select(int index);
    // A file chosen with "Browse...": icon 0 of it.
    void Browse(const std::string& path);
    // OK with the focus in the file-name edit loads the typed file and
    // keeps the dialog open; otherwise OK needs a pick. True when the
    // dialog closes.
    bool OnOk(bool focusInFileName, const std::string& fileNameText);

private:
    TypedefHost& m_host;
    std::string m_path;
    int m_index = 0;
    int m_count = 0;
};
