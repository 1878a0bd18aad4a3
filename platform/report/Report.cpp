/*
 * Fills a report's template from its datasets and variables, and shows the result. Prepare adds
 * one block to the layout for each master record, and the layout asks its callback for the values
 * it needs. ShowReport hands the finished pages to the preview.
 */
#include "Report.h"

#include "Layout.h"
#include "Preview.h"
#include "Progress.h"
#include "platform/data/DataSet.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Exception.h"

#include <QApplication>

PreparedReport TfrxReport::Prepare() const
{
    // Read once, so that DATE and TIME agree throughout the report even if preparing it passes
    // midnight.
    const QDateTime started = Now();
    ReportLayout layout(Template, [&](const QString& name) -> QVariant {
        if (name == u"DATE")
            return DateToStr(started.date());
        return name == u"TIME" ? TimeToStr(started.time()) : ValueOf(name);
    });

    TDataSet& master = DataSetNamed(Template.MasterDataSet);
    Progress progress("Preparando el informe...", master.RecordCount());
    master.ForEach([&] {
        progress.Step();
        layout.AddBlock();
    });
    return layout.Finish();
}

void TfrxReport::ShowReport() const
{
    // Taken first, while the progress dialog cannot yet be the active window.
    QWidget* owner = QApplication::activeWindow();
    PreparedReport pages;
    if (UnlessCancelled([&] { pages = Prepare(); }))
        Preview(*this, std::move(pages), owner).exec();
}

TDataSet& TfrxReport::DataSetNamed(const QString& userName) const
{
    const auto found = std::ranges::find(DataSets, userName, &TfrxDBDataset::UserName);
    if (found == DataSets.end())
        throw Exception(QString("El informe no tiene los datos '%1'.").arg(userName));
    return (*found)->DataSet;
}

QVariant TfrxReport::ValueOf(const QString& name) const
{
    // A field is written as Clientes."Nombre": the point is at 8, so first(8) gives Clientes, and
    // sliced(10) without its last quote gives Nombre. Other names start from Variables, invalid if
    // undeclared.
    if (const qsizetype point = name.indexOf(u".\""); point > 0 && name.endsWith('"'))
        return DataSetNamed(name.first(point)).FieldByName(name.sliced(point + 2).chopped(1)).AsVariant();
    QVariant value = Variables.value(name);
    if (OnGetValue)
        OnGetValue(name, value);
    return value;
}
