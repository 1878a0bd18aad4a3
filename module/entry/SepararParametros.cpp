#include "SepararParametros.h"

#include "platform/runtime/Text.h"
#include "platform/suite/Globals.h"

#include <algorithm>

namespace {

/// Takes the first entry off the front of `resto`.
QStringView TomarEntrada(QStringView& resto)
{
    if (resto.front() == u'"') {
        // A quote that is never closed gives an empty entry, and what follows it is read as words.
        const qsizetype cierre = std::max<qsizetype>(resto.indexOf(u'"', 1), 0);
        const QStringView frase = resto.first(cierre).mid(1);
        resto = resto.sliced(cierre + 1);
        return frase;
    }
    const auto fin = std::ranges::find_if(resto, [](QChar letra) { return letra == u' ' || letra == u'"'; });
    const QStringView palabra(resto.begin(), fin);
    resto = resto.sliced(palabra.size());
    return palabra;
}

} // namespace

void SepararParametros(QString& pStTexto)
{
    gSlParams.emplace();
    for (QStringView resto = pStTexto; !IsBlank(resto); resto = Trimmed(resto))
        gSlParams->append(Trim(TomarEntrada(resto)));

    pStTexto.clear();
    for (const QString& entrada : std::as_const(*gSlParams)) {
        if (entrada.startsWith("AND "))
            pStTexto = entrada;
    }
}
