// The application object that host and modules share: the company being worked on, the owner of the forms and data
// modules, and the handler of the exceptions that nobody else catches.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <exception>
#include <memory>

class TApplication
{
public:
    /// The company being worked on.
    int Tag = 0;
    const QString Title = "Velmor";

    /// Creates a form or data module into `variable`, which is set before the creation handler runs and is null again
    /// once the instance is gone, whoever deletes it and also when the creation fails.
    template <class T>
    void CreateForm(T*& variable)
    {
        Initialize();
        auto instance = std::make_unique<T>();
        variable = instance.get();
        QObject::connect(variable, &QObject::destroyed, [&variable] { variable = nullptr; });
        if constexpr (requires { instance->FormCreate(); })
            instance->FormCreate();
        else if constexpr (requires { instance->DataModuleCreate(); })
            instance->DataModuleCreate();
        Own(std::move(instance));
    }

    /// Puts Qt's stock buttons and dialogs into Spanish, and the `KeyRules` into force. Needs a QApplication; further
    /// calls do nothing.
    void Initialize();
    void HandleException(const std::exception& error);

private:
    void Own(std::unique_ptr<QObject> instance);
    static void FreeRemaining();

    QPointer<QObject> m_translator;
    QList<QPointer<QObject>> m_instances;
};

extern TApplication Application;
