// Qt's page set-up and print dialogs, with the paper chosen in the first alone, whatever printers there are.
#pragma once

#include <QPageLayout>

#include <optional>

class QPrinter;
class QWidget;

/// In millimetres. Nothing when the user cancels.
std::optional<QPageLayout> AskForPaper(const QPageLayout& current, QWidget* parent);

/// Leaves the user's choices in `printer`. False when the user cancels.
bool AskHowToPrint(QPrinter& printer, int pageCount, QWidget* parent);
