/*
 * Gives the look-up button its icon, and calls UpdateRecord unless typing is pending for a field
 * in Destino.
 */
#include "LookupButton.h"

#include "DataEdits.h"
#include "Icons.h"

#include <algorithm>

TVPField::TVPField(QWidget* parent)
    : QToolButton(parent)
{
    setIcon(IconOf(Icon::Search));
}

void TVPField::CollectEdits() const
{
    const auto typedInto = [this](const QString& name) {
        const TField* field = DataSet->FindField(name);
        // A name without a field counts as not typed into.
        return field && DataEditor::TypedFor(*field);
    };
    if (DataSet && std::ranges::none_of(Destino, typedInto))
        DataSet->UpdateRecord();
}
