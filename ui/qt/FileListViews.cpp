/*
 * Turns a drive, folder, file or plain list control's items into entries (text, depth, standard
 * icon) and fills a QListWidget or QComboBox from them, rebuilding the items only when what is
 * shown differs and then setting the current entry from the control's list index. The depth
 * travels in Qt::UserRole, where IndentDelegate reads it to shift each entry's painting and widen
 * its size hint by 8 pixels a level. DropDownCombo runs its callback before the popup opens, so
 * the control can refresh the entries first.
 */
#include "ui/qt/FileListViews.h"

#include "ui/FileSystem.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QStyle>

namespace ui::qt {

namespace {

constexpr int kIndentPixels = 8;

struct Entry {
    QString text;
    int depth = 0;
    QStyle::StandardPixmap icon = QStyle::SP_CustomBase;  // SP_CustomBase: none
};

// The folder shown is the last of the entries leading from the root: one more than the
// folders its path names.
int ancestorCount(const ui::Control& control)
{
    const std::string& path = control.path();
    return path.empty() ? 0 : 1 + static_cast<int>(ui::pathNames(path).size());
}

std::vector<Entry> entriesOf(const ui::Control& control)
{
    std::vector<Entry> entries;
    const int ancestors = control.kind() == ui::ControlKind::FolderList ? ancestorCount(control) : 0;
    int i = 0;
    for (const std::string& item : control.items()) {
        Entry e{QString::fromStdString(item)};
        if (control.kind() == ui::ControlKind::FolderList) {
            // Entries before the ancestor count are the way down from the root, each one level
            // deeper; every later one is a subfolder at that count's depth. Example: 3 ancestors
            // put items 0, 1 and 2 at depths 0, 1 and 2 with open folders, and item 3 onward at
            // depth 3 with closed ones.
            const bool above = i < ancestors;
            e.depth = above ? i : ancestors;
            e.icon = above ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon;
        } else if (control.kind() == ui::ControlKind::DriveList) {
            e.icon = QStyle::SP_DriveHDIcon;
        }
        entries.push_back(e);
        ++i;
    }
    return entries;
}

QIcon iconOf(const Entry& e)
{
    return e.icon == QStyle::SP_CustomBase ? QIcon() : QApplication::style()->standardIcon(e.icon);
}

} // namespace

void fillListWidget(QListWidget& list, const ui::Control& control)
{
    const std::vector<Entry> entries = entriesOf(control);
    // An unchanged list keeps its items; only the current row is set again below.
    bool same = list.count() == static_cast<int>(entries.size());
    for (int i = 0; same && i < list.count(); ++i)
        same = list.item(i)->text() == entries[i].text
            && list.item(i)->data(Qt::UserRole).toInt() == entries[i].depth;
    if (!same) {
        list.clear();
        for (const Entry& e : entries) {
            auto* item = new QListWidgetItem(iconOf(e), e.text, &list);
            item->setData(Qt::UserRole, e.depth);
        }
    }
    list.setCurrentRow(control.listIndex());
}

void fillComboBox(QComboBox& combo, const ui::Control& control)
{
    const std::vector<Entry> entries = entriesOf(control);
    bool same = combo.count() == static_cast<int>(entries.size());
    // Only the text is compared, since the combo's items carry no depth.
    for (int i = 0; same && i < combo.count(); ++i)
        same = combo.itemText(i) == entries[i].text;
    if (!same) {
        combo.clear();
        for (const Entry& e : entries)
            combo.addItem(iconOf(e), e.text);
    }
    combo.setCurrentIndex(control.listIndex());
}

void DropDownCombo::showPopup()
{
    // The callback runs first so the popup shows the entries it has just refilled.
    m_beforeDropDown();
    QComboBox::showPopup();
}

void IndentDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    QStyleOptionViewItem moved(option);
    // Example: depth 2 moves the left edge 16 pixels right.
    moved.rect.setLeft(moved.rect.left() + index.data(Qt::UserRole).toInt() * kIndentPixels);
    QStyledItemDelegate::paint(painter, moved, index);
}

QSize IndentDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Widened by as much as paint moves the entry, so the hint still covers the shifted text.
    size.rwidth() += index.data(Qt::UserRole).toInt() * kIndentPixels;
    return size;
}

} // namespace ui::qt
