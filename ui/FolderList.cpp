#include "ui/FolderList.h"

#include "ui/Control.h"
#include "ui/Events.h"

namespace ui {

FolderList::FolderList(Control& control, FileSystem& files) : m_control(control), m_files(files)
{
    bindHandlers();
    if (!setPath(m_files.currentFolder()))
        (void)setPath("/");
}

void FolderList::bindHandlers()
{
    m_control.onDoubleClick = [this] { enterByPerson(); };
    m_control.onKeyDown = [this](KeyEvent& e) {
        if (e.keyCode == keys::enter) {
            e.keyCode = 0;
            enterByPerson();
        }
    };
}

const std::string& FolderList::path() const { return m_control.path(); }

std::string FolderList::entryPath(int index) const
{
    std::string folder = "/";
    const std::vector<std::string> parts = pathNames(path());
    if (index < m_ancestors) {
        for (int i = 1; i <= index; ++i)
            folder = joinPath(folder, parts[i - 1]);
        return folder;
    }
    return joinPath(path(), m_control.items()[index]);
}

base::Status FolderList::setPath(const std::string& folder)
{
    std::string clean = folder.empty() ? "/" : folder;
    while (clean.size() > 1 && clean.back() == '/')
        clean.pop_back();
    base::Result<FolderContents> contents = m_files.contents(clean);
    if (!contents)
        return contents.error();

    std::vector<std::string> items{"/"};
    for (std::string& part : pathNames(clean))
        items.push_back(std::move(part));
    m_ancestors = static_cast<int>(items.size());
    for (const std::string& sub : contents->folders)
        items.push_back(sub);

    m_driveRoot = volumeRootOf(m_files.volumes(), clean);
    m_lastFolder[m_driveRoot] = clean;
    m_control.setItems(std::move(items));
    m_control.setListIndex(m_ancestors - 1);
    m_control.setPath(clean);  // Change, when it is another folder
    return {};
}

base::Status FolderList::setDrive(const std::string& root)
{
    if (root == m_driveRoot)
        return {};
    const auto last = m_lastFolder.find(root);
    if (last != m_lastFolder.end() && last->second != root && setPath(last->second))
        return {};
    return setPath(root);
}

base::Status FolderList::enterMarked()
{
    const int index = m_control.listIndex();
    if (index < 0 || index >= static_cast<int>(m_control.items().size()))
        return {};
    return setPath(entryPath(index));
}

void FolderList::enterByPerson()
{
    const base::Status entered = enterMarked();
    if (!entered && onFailure)
        onFailure(entered.error().message);
}

} // namespace ui
