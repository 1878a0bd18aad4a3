// The host program: loads the module with the parameters of its command line and shows it.
#include "HostWindow.h"

#include "platform/runtime/Application.h"
#include "platform/runtime/Exception.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QInputDialog>

#include <iostream>

namespace {

// Work removes this variable, so it has to be read before that.
constexpr auto PasswordVariable = "VELMOR_CLAVE";

constexpr auto Help = R"(Uso: velmor-host --alias BASE --usuario CÓDIGO --empresa NÚMERO [opciones]

Carga el módulo de solicitudes UVR y lo muestra en una ventana.

  --protocolo NOMBRE   sqlite (si se omite) o postgresql
  --alias BASE         el archivo de SQLite o la base de datos de PostgreSQL
  --servidor EQUIPO    el servidor de PostgreSQL, como equipo o equipo:puerto
  --usuario CÓDIGO     el usuario de la suite; en PostgreSQL, también el rol
  --empresa NÚMERO     la empresa con la que se empieza a trabajar
  --parametros TEXTO   la cadena de parámetros del módulo
  --cliente TEXTO      la versión y la fecha del cliente, como "versión;fecha"
  --modulo ARCHIVO     la biblioteca del módulo, si no está junto a este programa
  -h, --help           muestra esta ayuda

La clave de PostgreSQL se toma de la variable de entorno VELMOR_CLAVE o, si no está
definida, se pregunta. VELMOR_CONFIG señala el archivo de configuración.
)";

/// Needs no display, so that help and a mistyped option are answered in any terminal.
void ReadOptions(QCommandLineParser& options, int argc, char** argv)
{
    for (const char* name : {"protocolo", "alias", "servidor", "usuario", "empresa", "parametros", "cliente", "modulo"})
        options.addOption({name, {}, "valor"});
    options.addOption(QCommandLineOption(QStringList{"h", "help"}));

    // parse() reports a mistake to its caller, whereas process() would print a message and end the
    // program itself. Loose words are refused as well: every value needs its option name.
    if (!options.parse(QStringList(argv, argv + argc)) || !options.positionalArguments().isEmpty())
        throw Exception("Las opciones no son válidas. Vea velmor-host --help.");
    // Asking for help lifts the requirement, so that --help is accepted on its own.
    for (const QString name : {"alias", "usuario", "empresa"}) {
        if (!options.isSet(name) && !options.isSet("help"))
            throw Exception(QString("Falta la opción --%1. Vea velmor-host --help.").arg(name));
    }
}

// A variable that is set but empty still counts as an answer, and no question follows. The
// protocol is compared without regard to case; when it is left out its value is empty, which means
// no question either.
bool MustAskPassword(const QCommandLineParser& options)
{
    return !qEnvironmentVariableIsSet(PasswordVariable) &&
           options.value("protocolo").compare("postgresql", Qt::CaseInsensitive) == 0;
}

QString AskPassword(const QString& user)
{
    bool accepted = false;
    const QString password = QInputDialog::getText(nullptr, Application.Title, QString("Clave de %1:").arg(user),
                                                   QLineEdit::Password, {}, &accepted);
    // Only cancelling raises. An empty password that was confirmed is returned as it is.
    if (!accepted)
        throw Exception("No se escribió la clave.");
    return password;
}

// Stays here until the event loop ends. `password` is a copy, so it survives the removal of the
// variable. The window is destroyed on return, which unloads the module while the QApplication in
// Run still exists.
int Work(const QCommandLineParser& options, const QString& password)
{
    qunsetenv(PasswordVariable); // the viewers that the module opens must not inherit it
    const QString library =
        options.isSet("modulo") ? options.value("modulo") : QApplication::applicationDirPath() + "/libCNmTulqa.so";
    // The constructor already loads the module, so a failed load raises here, before any window is
    // shown.
    HostWindow window(library, {.Protocol = options.value("protocolo"),
                                .Alias = options.value("alias"),
                                .Server = options.value("servidor"),
                                .User = options.value("usuario"),
                                .Password = password,
                                .Company = options.value("empresa"),
                                .Parameters = options.value("parametros"),
                                .Version = options.value("cliente")});
    window.show();
    return QApplication::exec();
}

// `argc` is a reference because QApplication keeps referring to it for as long as it lives; a
// local copy in an inner function could end too early.
int Run(int& argc, char** argv)
{
    QCommandLineParser options;
    ReadOptions(options, argc, argv);
    if (options.isSet("help")) {
        std::cout << Help;
        return EXIT_SUCCESS;
    }

    // Comes after the options have been read, yet before the password question and the main
    // window, which both need it.
    const QApplication application(argc, argv);
    Application.Initialize();
    // Without a question, a failure is reported by main alone, on stderr.
    if (!MustAskPassword(options))
        return Work(options, qEnvironmentVariable(PasswordVariable));

    const QString password = AskPassword(options.value("usuario"));
    try {
        return Work(options, password);
    } catch (const std::exception& error) {
        Application.HandleException(error); // whoever was asked in a window may have no terminal to look at
        // Passed on so that main still writes the message and returns the failing status.
        throw;
    }
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "velmor-host: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
