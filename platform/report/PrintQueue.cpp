#include "PrintQueue.h"

#include "platform/runtime/Exception.h"

#include <cups/cups.h>

namespace {

/// Returns the job's number, or 0.
int CreateJob(const char* queue, const char* title, const JobOptions& options)
{
    cups_option_t* list = nullptr;
    int count = 0;
    for (const auto& [name, value] : options.asKeyValueRange())
        count = cupsAddOption(qUtf8Printable(name), qUtf8Printable(value), count, &list);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue, title, count, list);
    cupsFreeOptions(count, list);
    return job;
}

bool SendDocument(const char* queue, int job, const char* title, const QByteArray& pdf)
{
    const bool sent =
        cupsStartDocument(CUPS_HTTP_DEFAULT, queue, job, title, "application/pdf", true) == HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
    // Also after a failure: it is what reads the queue's reason.
    return cupsFinishDocument(CUPS_HTTP_DEFAULT, queue) <= IPP_STATUS_OK_CONFLICTING && sent;
}

} // namespace

void SubmitJob(const QString& printer, const QString& title, const JobOptions& options, const QByteArray& pdf)
{
    // "queue/instance" names a user's settings for a queue.
    const QByteArray queue = printer.section('/', 0, 0).toUtf8();
    const int job = CreateJob(queue, qUtf8Printable(title), options);
    if (job != 0 && SendDocument(queue, job, qUtf8Printable(title), pdf))
        return;

    // Of a queue that it cannot reach, libcups says that there is no such file.
    const bool unreachable = job == 0 && cupsLastError() == IPP_STATUS_ERROR_INTERNAL;
    const QString reason = unreachable ? "la impresora ya no existe o su servidor no responde." : cupsLastErrorString();
    if (job != 0)
        cupsCancelJob(queue, job);
    throw EInOutError(QString("No se pudo imprimir en '%1': %2").arg(printer, reason));
}
