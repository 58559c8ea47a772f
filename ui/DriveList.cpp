#include "ui/DriveList.h"

#include "ui/Control.h"

namespace ui {

DriveList::DriveList(Control& control, FileSystem& files) : m_control(control), m_files(files)
{
    m_volumes = m_files.volumes();
    std::vector<std::string> items;
    for (const Volume& v : m_volumes)
        items.push_back(entryText(v));
    m_control.setItems(std::move(items));
    setDrive(m_files.currentFolder());
}

std::string DriveList::entryText(const Volume& volume)
{
    return volume.label.empty() ? volume.root : volume.root + " [" + volume.label + "]";
}

std::string DriveList::drive() const
{
    const int i = m_control.listIndex();
    return i >= 0 && i < static_cast<int>(m_volumes.size()) ? m_volumes[i].root : std::string();
}

void DriveList::setDrive(const std::string& path)
{
    const std::string root = volumeRootOf(m_volumes, path);
    for (std::size_t i = 0; i < m_volumes.size(); ++i)
        if (m_volumes[i].root == root)
            m_control.setListIndex(static_cast<int>(i));
}

} // namespace ui
