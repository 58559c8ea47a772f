/*
 * Keeps a map from each absolute folder path to the names of its child folders and files. Adding
 * any path creates its missing ancestors by recursion, stopping at "/", which is present from the
 * start. Volumes and unreadable folders are kept in separate lists. contents checks that the
 * folder exists, then that it is readable, and only then returns its names sorted.
 */
#include "tests/support/FakeFileSystem.h"

#include <algorithm>

namespace fakes {

void FakeFileSystem::addFolder(const std::string& path)
{
    // The recursion ends at the root or at a folder already present, so adding an existing path
    // changes nothing.
    if (path == "/" || m_nodes.count(path))
        return;
    const std::string parent = ui::parentFolder(path);
    addFolder(parent);
    m_nodes[parent].folders.insert(path.substr(path.find_last_of('/') + 1));
    // operator[] creates the new folder's own empty node; the parent link was added just above.
    m_nodes[path];
}

void FakeFileSystem::addFile(const std::string& path)
{
    const std::string parent = ui::parentFolder(path);
    addFolder(parent);
    // A file gets no node of its own, so asking for the contents of a file path fails as a missing
    // folder.
    m_nodes[parent].files.insert(path.substr(path.find_last_of('/') + 1));
}

void FakeFileSystem::addFiles(const std::string& folder, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        addFile(ui::joinPath(folder, name));
}

void FakeFileSystem::addVolume(const std::string& root, const std::string& label)
{
    addFolder(root);
    m_volumes.push_back({root, label});
}

void FakeFileSystem::removeVolume(const std::string& root)
{
    m_volumes.erase(std::remove_if(m_volumes.begin(), m_volumes.end(),
                                   [&](const ui::Volume& v) { return v.root == root; }),
                    m_volumes.end());
    // The folders keep their nodes, so they still exist but can no longer be read; adding the
    // volume again does not clear this.
    makeUnreadable(root);
}

void FakeFileSystem::setCurrentFolder(std::string path)
{
    addFolder(path);
    m_current = std::move(path);
}

base::Result<ui::FolderContents> FakeFileSystem::contents(const std::string& folder)
{
    const auto node = m_nodes.find(folder);
    if (node == m_nodes.end())
        return base::Error{"cannot read the folder \"" + folder + "\": No such file or directory"};
    // A missing folder is reported before an unreadable one.
    if (m_unreadable.count(folder))
        return base::Error{"cannot read the folder \"" + folder + "\": Permission denied"};
    ui::FolderContents out{{node->second.folders.begin(), node->second.folders.end()},
                           {node->second.files.begin(), node->second.files.end()}};
    ui::sortNames(out.folders);
    ui::sortNames(out.files);
    return out;
}

} // namespace fakes
