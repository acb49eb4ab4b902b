// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LoginItem.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <cstdlib>

namespace platform {

namespace {
std::filesystem::path homeFolder() {
    const char *home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::path("/");
}

QByteArray nativeBytes(const std::filesystem::path &path) {
    return QByteArray::fromStdString(path.native());
}
} // namespace

LoginItem::LoginItem(std::filesystem::path entryFile, std::filesystem::path program, QString name)
    : entryFile_(std::move(entryFile)), program_(std::move(program)), name_(std::move(name)) {}

std::filesystem::path LoginItem::autostartFolder() {
    const char *config = std::getenv("XDG_CONFIG_HOME");
    // A relative value is invalid and ignored, as the base directory rules say.
    if (config && *config == '/')
        return std::filesystem::path(config) / "autostart";
    return homeFolder() / ".config" / "autostart";
}

LoginItem LoginItem::forRunningProgram() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        program.clear();
    return LoginItem(autostartFolder() / "brushwick.desktop", std::move(program));
}

std::optional<QString> LoginItem::execValue(const std::filesystem::path &program) {
    if (!program.is_absolute())
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(nativeBytes(program));
    if (decoder.hasError())
        return std::nullopt;
    // Inside double quotes ", `, $ and \ take a backslash; % is doubled as it
    // would start a field code. The value as a whole is then a string value,
    // whose own escapes turn each backslash into two and spell out controls.
    QString quoted = QStringLiteral("\"");
    for (const QChar ch : text) {
        if (ch == QLatin1Char('"') || ch == QLatin1Char('`') || ch == QLatin1Char('$') || ch == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        else if (ch == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += ch;
    }
    quoted += QLatin1Char('"');
    QString value;
    for (const QChar ch : quoted) {
        switch (ch.unicode()) {
        case '\\':
            value += QLatin1String("\\\\");
            break;
        case '\n':
            value += QLatin1String("\\n");
            break;
        case '\t':
            value += QLatin1String("\\t");
            break;
        case '\r':
            value += QLatin1String("\\r");
            break;
        default:
            value += ch;
        }
    }
    return value;
}

bool LoginItem::isEnabled() const {
    QFile file(QFile::decodeName(nativeBytes(entryFile_)));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool inMainGroup = false;
    // Entries are small; a huge file is not one of ours and reads as what it holds so far.
    for (const QByteArray &rawLine : file.read(64 * 1024).split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inMainGroup || line.startsWith('#') || equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if ((key == "Hidden" && value == "true") || (key == "X-GNOME-Autostart-enabled" && value == "false"))
            return false;
    }
    return true;
}

bool LoginItem::enable() const {
    const auto exec = execValue(program_);
    if (!exec)
        return false;
    std::error_code error;
    std::filesystem::create_directories(entryFile_.parent_path(), error);
    if (error)
        return false;
    QSaveFile file(QFile::decodeName(nativeBytes(entryFile_)));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The name is ours, a plain line: no line breaks can reach the file.
    QString name = name_;
    name.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n").arg(name, *exec);
    file.write(entry.toUtf8());
    return file.commit();
}

bool LoginItem::disable() const {
    std::error_code error;
    std::filesystem::remove(entryFile_, error);
    return !error;
}

} // namespace platform
