// The base of the tests. Each test function gets a fresh database, settings file and "C:\" folder, in Colombia's
// locale and with none of the machine's printers, and fails when a message or a dialog comes that it did not ask about.
#pragma once

#include "Desk.h"
#include "TestDatabase.h"
#include "platform/runtime/Dialogs.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

#define VERIFY_CONTAINS(text, part)                                                                                    \
    do {                                                                                                               \
        const QString whole = text;                                                                                    \
        QVERIFY2(whole.contains(part), qPrintable('"' + QString(part) + "\" is not in \"" + whole + '"'));             \
    } while (false)

/// A row of a test's data table.
template <class... Values>
void Case(const char* name, const Values&... values)
{
    (QTest::newRow(name) << ... << values);
}

/// The message of what `action` raises; empty when it raises nothing.
QString FailureOf(const std::function<void()>& action);

class Office : public QObject
{
    Q_OBJECT

protected Q_SLOTS:
    void Open(const QUrl& url);

private Q_SLOTS:
    void init();
    void cleanup();

protected:
    /// Before the database and the folders go.
    virtual void TearDown() {}

    QString Path(const QString& relative) const { return m_folder->filePath(relative); }
    /// The messages shown since the last call, joined by " // ".
    QString Messages();
    void Configure(const QString& settings);
    void ConfigureMail(const QString& settings);
    /// Sends the mail, attachments and logons of company 1 to these servers.
    void Use(const Peers& peers);

    std::optional<TestDatabase> Db;
    /// For the next questions; without one, a question is cancelled.
    QList<Answer> Answers;
    /// The files handed to the desktop's viewer, relative to "C:\".
    QStringList Opened;

private:
    void HidePrinters() const;

    std::optional<QTemporaryDir> m_folder;
    QStringList m_messages;
};
