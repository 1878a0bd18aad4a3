// The progress of a long job on a report, in a dialog that appears once the job turns out to be long.
#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>

/// Raised by `Progress::Step` after the user has cancelled.
struct Cancelled : std::exception {
    const char* what() const noexcept override { return "La operación fue cancelada."; }
};

class Progress
{
public:
    Progress(const QString& text, int steps);

    void Step();

private:
    QProgressDialog m_dialog;
    QElapsedTimer m_sinceShown;
    int m_done = 0;
};

/// Runs `job` and tells whether the user let it end.
template <class Job>
bool UnlessCancelled(Job&& job)
{
    try {
        job();
        return true;
    } catch (const Cancelled&) {
        return false;
    }
}
