/*
 * Reopens a dataset after giving its parameters new values by position.
 */
#include "GnLibre.h"

#include "platform/data/ClientDataSet.h"

void TDtmGnLibre::ReConsultar(SClientDataSet& dataSet, const QVariantList& values) const
{
    Params params = dataSet.Parameters();
    // Past the end of the list value() yields an invalid QVariant, so two values for three
    // parameters clear the third; surplus values are ignored.
    for (qsizetype index = 0; index < params.size(); ++index)
        params[index].Value = values.value(index);
    dataSet.Reopen(params);
}
