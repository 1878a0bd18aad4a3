// The suite's general-purpose data routines.
#pragma once

#include <QVariantList>

class SClientDataSet;

class TDtmGnLibre
{
public:
    /// Gives `values` to the dataset's parameters in their order and reopens it.
    void ReConsultar(SClientDataSet& dataSet, const QVariantList& values) const;
};

inline constexpr TDtmGnLibre DtmGnLibre;
