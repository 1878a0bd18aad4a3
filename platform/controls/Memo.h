// An edit for several lines of plain text.
#pragma once

#include <QMimeData>
#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    // Qt 6.4 crashes when it pastes from an empty clipboard.
    void insertFromMimeData(const QMimeData* source) override
    {
        if (source->hasText())
            QPlainTextEdit::insertFromMimeData(source);
    }
};
