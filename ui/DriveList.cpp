#include "ui/DriveList.h"

#include "ui/Control.h"

namespace ui {

namespace {

std::vector<std::string> entryTexts(const std::vector<Volume>& volumes)
{
    std::vector<std::string> items;
    for (const Volume& v : volumes)
        items.push_back(DriveList::entryText(v));
    return items;
}

} // namespace

DriveList::DriveList(Control& control, FileSystem& files) : m_control(control), m_files(files)
{
    m_volumes = m_files.volumes();
    m_control.setItems(entryTexts(m_volumes));
    setDrive(m_files.currentFolder());
    m_control.onDropDown = [this] { refresh(); };
}

void DriveList::refresh()
{
    std::vector<Volume> volumes = m_files.volumes();
    if (volumes == m_volumes)
        return;
    const std::string chosen = drive();
    m_volumes = std::move(volumes);
    const int kept = indexOf(chosen);
    m_control.setItems(entryTexts(m_volumes), kept);
    if (kept < 0 && !chosen.empty())
        setDrive(chosen);
}

int DriveList::indexOf(const std::string& root) const
{
    for (std::size_t i = 0; i < m_volumes.size(); ++i)
        if (m_volumes[i].root == root)
            return static_cast<int>(i);
    return -1;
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
    const int i = indexOf(volumeRootOf(m_volumes, path));
    if (i >= 0)
        m_control.setListIndex(i);
}

} // namespace ui
