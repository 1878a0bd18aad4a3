#include "Shell.h"

#include "Paths.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

bool ShellExecuteW(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(NativePath(path)));
}

bool WinExec(const QString& commandLine)
{
    const QString notepad = "Notepad.exe ";
    return commandLine.startsWith(notepad, Qt::CaseInsensitive) && ShellExecuteW(commandLine.sliced(notepad.size()));
}

bool IsLaunchable(const QString& fileName)
{
    static const QStringList extensions =
        QString("exe com scr pif cpl dll ocx sys msi msp mst msc msu msix msixbundle appx appxbundle gadget xll xbap "
                "application appref-ms chm hlp hta reg inf diagcab "
                "bat cmd ps1 psm1 psd1 ps1xml psc1 vb vbs vbe js jse ws wsf wsh wsc sct "
                "lnk url website scf shb shs library-ms search-ms searchconnector-ms settingcontent-ms "
                "appimage bin run out elf so deb rpm snap flatpak flatpakref jar jnlp "
                "sh bash zsh ksh csh tcsh fish command py pyc pyw pyz pl rb php lua tcl awk "
                "desktop kdelnk")
            .split(' ');
    // Windows drops dots and blanks from the end of a name before it looks at the extension.
    static const QRegularExpression extension(R"(\.([^.]+?)[. ]*$)");
    return extensions.contains(extension.match(fileName).captured(1), Qt::CaseInsensitive);
}
