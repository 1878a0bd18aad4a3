// The suite's icons: line drawings that stay sharp at any size and follow the palette.
#pragma once

#include <QIcon>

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
