// Hostile input, the same at every run.
#pragma once

#include <QRandomGenerator>
#include <QStringList>

/// `count` texts, each a random run of up to twelve `pieces`.
inline QStringList GeneratedTexts(const QStringList& pieces, int count)
{
    QRandomGenerator random(20261226);
    QStringList texts(count);
    for (QString& text : texts) {
        for (int left = random.bounded(13); left > 0; --left)
            text += pieces[random.bounded(pieces.size())];
    }
    return texts;
}
