/*
 * Sets up the shared application object and owns the instances handed to it, deleting those that
 * remain, last added first, when Qt shuts down.
 */
#include "Application.h"

#include "Dialogs.h"
#include "Input.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

TApplication Application;

void TApplication::Initialize()
{
    if (m_translator)
        return;
    // As a child of the application object the translator dies with it, which nulls m_translator
    // and lets a later application be initialized anew.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    m_translator = translator;
    new KeyRules(*QCoreApplication::instance());
    qAddPostRoutine(&TApplication::FreeRemaining);
}

void TApplication::HandleException(const std::exception& error)
{
    ShowError(QString::fromUtf8(error.what()));
}

void TApplication::Own(std::unique_ptr<QObject> instance)
{
    m_instances.removeAll(nullptr);
    m_instances.append(instance.release());
}

// A host that ends without unloading its modules must not leave widgets behind their QApplication.
void TApplication::FreeRemaining()
{
    while (!Application.m_instances.isEmpty())
        delete Application.m_instances.takeLast();
}
