/*
 * Shows a dataset's rows and keeps the view's current row and the dataset's current record in step
 * both ways: a click or key reaches currentChanged, which moves the dataset, while the source's
 * DataChanged signal reaches FollowDataSet, which moves the view. Column widths take two steps: a
 * model reset or a resize shrinks the columns to the minimum, and the next painting widens them to
 * suit the rows on screen. While FollowDataSet or WidenColumns works, m_adjusting is set, so that
 * its changes are not taken for the user's. BindTo has to come before LayOutColumns, which uses
 * the model unchecked.
 */
#include "Grid.h"

#include "DataSetModel.h"
#include "platform/runtime/Guard.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScopedValueRollback>

#include <numeric>

TVelmorDBgrid::TVelmorDBgrid(QWidget* parent)
    : QTableView(parent)
{
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setAlternatingRowColors(true);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);

    QHeaderView& rows = *verticalHeader();
    rows.setSectionResizeMode(QHeaderView::Fixed);
    rows.setDefaultSectionSize(fontMetrics().height() + 8);
    rows.setFixedWidth(fontMetrics().height() + 4);
    rows.setHighlightSections(false);
    rows.setResizeContentsPrecision(0);

    QHeaderView& columns = *horizontalHeader();
    columns.setDefaultAlignment(Qt::AlignCenter | Qt::Alignment::fromInt(Qt::TextWordWrap));
    columns.setFixedHeight(2 * fontMetrics().height() + 6);
    columns.setHighlightSections(false);
    columns.setSectionsClickable(false);
    columns.setStretchLastSection(true);
    columns.setDefaultSectionSize(columns.minimumSectionSize());
    columns.setResizeContentsPrecision(0); // only the rows on screen
    // The signal also comes for widths set by code and for the stretched last column, so a column
    // counts as sized by the user just when a mouse button is held over the header outside
    // WidenColumns.
    connect(&columns, &QHeaderView::sectionResized, this, [this](int column) {
        if (!m_adjusting && horizontalHeader()->underMouse() && QGuiApplication::mouseButtons())
            m_sizedByUser.insert(column);
    });
}

void TVelmorDBgrid::BindTo(TDataSource& source, const QStringList& columns)
{
    m_source = &source;
    m_model = new DataSetModel(source, columns, this);
    setModel(m_model);
    // Connected after setModel, so that the view has handled the reset itself by the time its
    // columns are narrowed.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TVelmorDBgrid::NarrowColumns);
    connect(&source, &TDataSource::DataChanged, this, &TVelmorDBgrid::FollowDataSet);
    FollowDataSet();
}

void TVelmorDBgrid::LayOutColumns()
{
    // Cleared first, because NarrowColumns passes over the columns in this set.
    m_sizedByUser.clear();
    NarrowColumns();
}

// The next painting widens them again, to what the rows shown then need.
void TVelmorDBgrid::NarrowColumns()
{
    // WidenColumns never makes a column narrower, so this is what lets widths shrink again.
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (!m_sizedByUser.contains(column))
            setColumnWidth(column, horizontalHeader()->minimumSectionSize());
    }
    horizontalHeader()->viewport()->update();
    viewport()->update();
}

void TVelmorDBgrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Without the flag, FollowDataSet's own selection would move the dataset again. A step to
    // another cell of the same row needs no move either.
    if (m_adjusting || !current.isValid() || current.row() == m_model->CurrentRow())
        return;
    try {
        m_source->DataSet()->MoveTo(current.row());
    } catch (const std::exception& error) {
        // The view is still handling the click or the key, and would undo an answer given now.
        QMetaObject::invokeMethod(this, &TVelmorDBgrid::FollowDataSet, Qt::QueuedConnection);
        ReportLater(this, error);
    }
}

void TVelmorDBgrid::FollowDataSet()
{
    const QScopedValueRollback adjusting(m_adjusting, true);
    // With no current cell yet, column() is -1 and becomes 0; otherwise the user's column is kept.
    const QModelIndex current = m_model->index(m_model->CurrentRow(), std::max(currentIndex().column(), 0));
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    verticalHeader()->viewport()->update();
}

// The grid's own size counts, not the viewport's, which changes as the scroll bars come and go.
bool TVelmorDBgrid::event(QEvent* event)
{
    if (event->type() == QEvent::Resize && m_model)
        NarrowColumns();
    return QTableView::event(event);
}

void TVelmorDBgrid::paintEvent(QPaintEvent* event)
{
    // Setting a width asks for another painting. That comes to rest, since a column already wide
    // enough is not set again.
    if (m_model)
        WidenColumns();
    QTableView::paintEvent(event);
}

// Columns grow to what the rows on screen need, so that no value is cut and no other row is calculated for it.
void TVelmorDBgrid::WidenColumns()
{
    QList<int> oneLineTitles;
    QList<int> wrappedTitles;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const QString title = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // A title wraps at its last blank: "Fecha de alta" needs the wider of "Fecha de" and
        // "alta". With no blank the position is -1, and both left(-1) and mid(0) give the whole
        // title.
        const qsizetype lastBlank = title.lastIndexOf(' ');
        const int values = WidthOf(ValuesOnScreen(column));
        oneLineTitles.append(std::max(values, WidthOf({title})));
        wrappedTitles.append(std::max(values, WidthOf({title.left(lastBlank), title.mid(lastBlank + 1)})));
    }

    // One-line widths of 120 and 200 make 320, so a viewport of 300 gets the wrapped widths for
    // all columns.
    const bool roomy = std::reduce(oneLineTitles.begin(), oneLineTitles.end()) <= viewport()->width();
    const QScopedValueRollback adjusting(m_adjusting, true);
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const int needed = (roomy ? oneLineTitles : wrappedTitles)[column];
        if (needed > columnWidth(column) && !m_sizedByUser.contains(column))
            setColumnWidth(column, needed);
    }
}

QStringList TVelmorDBgrid::ValuesOnScreen(int column) const
{
    // rowAt gives -1 below the last row, which means that the rows end on screen. In an empty
    // model lastRow becomes -1 and the loop does not run.
    const int bottomRow = rowAt(viewport()->height() - 1);
    const int lastRow = bottomRow < 0 ? m_model->rowCount() - 1 : bottomRow;
    QStringList values;
    for (int row = std::max(rowAt(0), 0); row <= lastRow; ++row)
        values.append(m_model->index(row, column).data().toString());
    return values;
}

int TVelmorDBgrid::WidthOf(const QStringList& texts) const
{
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, fontMetrics().horizontalAdvance(text));
    // A text of 80 pixels with a header margin of 4 gives 80 + 8 + 6 = 94; an empty list gives the
    // padding alone.
    return widest + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 6;
}
