/*
 * Opens files through the desktop and judges from name and content whether opening one could run
 * it. The command form strips its one known prefix and then takes the same way as a plain path:
 * mapped by NativePath, turned into a local URL and handed to Qt. The judgement stands apart.
 * Neither opening function calls it, so a caller with a file from elsewhere has to ask before it
 * opens.
 */
#include "Shell.h"

#include "Paths.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

bool HasLaunchableExtension(const QString& fileName)
{
    // Each literal but the last ends in a blank. The compiler joins them, and without that blank
    // two extensions would merge into one that matches neither.
    static const QStringList extensions =
        QString("exe com scr pif cpl dll ocx sys msi msp mst msc msu msix msixbundle appx appxbundle gadget xll xbap "
                "application appinstaller appref-ms chm hlp hta reg inf diagcab rdp wsb "
                "bat cmd ps1 ps2 psm1 psd1 ps1xml psc1 msh vb vbs vbe js jse mjs ws wsf wsh wsc sct "
                "lnk url website scf shb shs library-ms search-ms searchconnector-ms settingcontent-ms "
                "appimage bin run out elf so deb rpm snap flatpak flatpakref jar jnlp "
                "sh bash zsh ksh csh tcsh fish command py pyc pyo pyw pyz pyzw pl rb php lua tcl awk "
                "desktop kdelnk")
            .split(' ');
    // Windows drops dots and blanks from the end of a name before it looks at the extension.
    static const QRegularExpression extension(R"(\.([^.]+?)[. ]*$)");
    // For "a.lnk. " the group captures "lnk", for "carta.pdf.EXE" it captures "EXE". A name
    // without an extension gives an empty text, which the list does not hold.
    return extensions.contains(extension.match(fileName).captured(1), Qt::CaseInsensitive);
}

bool IsLaunchableType(const QMimeType& type)
{
    // Most scripts are kinds of the first.
    static const QStringList kinds = {"application/x-executable",
                                      "application/x-sharedlib",
                                      "application/x-ms-dos-executable",
                                      "application/x-msi",
                                      "application/x-desktop",
                                      "application/x-mswinurl",
                                      "application/x-java",
                                      "application/x-java-archive",
                                      "application/x-java-jnlp-file",
                                      "application/x-python-bytecode",
                                      "application/x-php",
                                      "application/vnd.debian.binary-package",
                                      "application/x-rpm",
                                      "application/vnd.flatpak",
                                      "application/vnd.flatpak.ref"};
    // inherits() is true for the kind itself and for its descendants, so a script type that
    // descends from an executable is found without being listed.
    return std::ranges::any_of(kinds, [&](const QString& kind) { return type.inherits(kind); });
}

/// An ELF or Windows program, a script or a Windows shortcut. The MIME database does not know them all, and takes any
/// of them for a PDF when that mark comes a little further on.
bool StartsLikeAProgram(const QByteArray& content)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes: the last mark is eight bytes long, where a plain C
    // string would end after the "L".
    constexpr std::array marks = {"\177ELF"sv, "MZ"sv, "#!"sv, "L\0\0\0\1\24\2\0"sv};
    // Only the very start counts. A PDF with "#!" in its second line passes, and empty content
    // matches no mark.
    return std::ranges::any_of(marks, [&](QByteArrayView mark) { return content.startsWith(mark); });
}

} // namespace

bool ShellExecuteW(const QString& path)
{
    // fromLocalFile takes "#", "%" and blanks as parts of the name, where parsing the path as a
    // URL would give them a meaning. True means that the desktop took the request, not that a
    // viewer has shown the file.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(NativePath(path)));
}

bool WinExec(const QString& commandLine)
{
    // The blank belongs to the prefix, so what follows its 12 characters is the path, blanks and
    // all. Any other command returns false and starts nothing.
    const QString notepad = "Notepad.exe ";
    return commandLine.startsWith(notepad, Qt::CaseInsensitive) && ShellExecuteW(commandLine.sliced(notepad.size()));
}

bool IsLaunchable(const QString& fileName, const QByteArray& content)
{
    const QMimeDatabase types;
    // One hit is enough. A name may fit several MIME types, and each is looked at: "a.py3" is not
    // in the extension list and depends on this. The last test catches a desktop entry that bears
    // the name of a PDF.
    return HasLaunchableExtension(fileName) || StartsLikeAProgram(content) ||
           std::ranges::any_of(types.mimeTypesForFileName(fileName), IsLaunchableType) ||
           IsLaunchableType(types.mimeTypeForData(content));
}
