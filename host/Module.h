// A module of the suite, loaded from its library for as long as this object lives.
#pragma once

#include <QLibrary>

class QSize;
class QWidget;

struct LoadParameters {
    QString Protocol;
    QString Alias;
    QString Server;
    QString User;
    QString Password;
    QString Company;
    QString Parameters = {};
    QString Version = {};
};

class Module
{
public:
    /// Raises when the library is missing or is no module.
    explicit Module(const QString& libraryPath);
    ~Module();

    /// Returns the module's main form. Raises what the module raises.
    QWidget& Load(const LoadParameters& parameters);
    void Resize(QSize size);

private:
    template <class Function>
    Function* Resolve(const char* name);

    QLibrary m_library;
    void (*const m_unload)();
};
