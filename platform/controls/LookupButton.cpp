#include "LookupButton.h"

#include "Icons.h"

TVPField::TVPField(QWidget* parent)
    : QToolButton(parent)
{
    setIcon(IconOf(Icon::Search));
}
