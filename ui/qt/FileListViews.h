// How the drive, folder and file lists look on the display. A folder list indents each entry
// by its depth, with an open folder for the way down from the root and a closed one for the
// subfolders; a drive list shows a disk before each volume. The entries themselves come from
// the control (ui/FolderList.h); this side only draws them.
#pragma once

#include "ui/Control.h"

#include <QComboBox>
#include <QStyledItemDelegate>

#include <functional>

class QListWidget;

namespace ui::qt {

// Fills a list widget from a drive, folder or file list control (or a plain list box) when
// what it shows differs, and marks the control's selected entry.
void fillListWidget(QListWidget& list, const ui::Control& control);
void fillComboBox(QComboBox& combo, const ui::Control& control);

// A drop-down list that lets its control read its entries anew just before they show (a drive
// list finds a disk plugged in meanwhile); by the mouse and by the keyboard alike.
class DropDownCombo final : public QComboBox {
public:
    DropDownCombo(QWidget* parent, std::function<void()> beforeDropDown)
        : QComboBox(parent), m_beforeDropDown(std::move(beforeDropDown))
    {
    }
    void showPopup() override;

private:
    std::function<void()> m_beforeDropDown;
};

// Paints a folder list entry moved right by its depth (Qt::UserRole).
class IndentDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace ui::qt
