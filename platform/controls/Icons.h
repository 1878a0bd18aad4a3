// The suite's icons: line drawings that stay sharp at any size and follow the palette.
#pragma once

#include <QIcon>

class QAction;

enum class Icon {
    First,
    Prior,
    Next,
    Last,
    Insert,
    Delete,
    Edit,
    Accept,
    Cancel,
    Refresh,
    Query,
    Search,
    Notes,
    Print,
    Preview,
    Calendar,
    Document,
    Open,
    Save,
    Export,
    Outline,
    PageSetup,
    ZoomIn,
    ZoomOut,
    House,
};

QIcon IconOf(Icon icon);
/// Gives a command its icon, and a tool tip made of its text and its shortcut.
void Decorate(QAction& action, Icon icon);
