#include "engine/linux/PackageProtection.h"

#include <QFile>

namespace engine {

std::optional<QString> packageProtection(const std::filesystem::path &dpkgAdmin, const std::string &package) {
    QFile status(QString::fromStdString((dpkgAdmin / "status").native()));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray wanted = QByteArray::fromStdString(package);
    bool inPackage = false;
    bool essential = false;
    QByteArray priority;
    // Paragraphs are separated by blank lines; several may name one package
    // (one per architecture): any of them that is protected counts.
    const auto verdict = [&]() -> std::optional<QString> {
        if (essential)
            return QStringLiteral("%1 is marked essential to the system").arg(QString::fromStdString(package));
        if (priority == "required" || priority == "important")
            return QStringLiteral("%1 has priority %2, so the system relies on it")
                .arg(QString::fromStdString(package), QString::fromLatin1(priority));
        return std::nullopt;
    };
    while (!status.atEnd()) {
        const QByteArray line = status.readLine().trimmed();
        if (line.isEmpty()) {
            if (inPackage) {
                if (auto why = verdict())
                    return why;
            }
            inPackage = essential = false;
            priority.clear();
            continue;
        }
        if (line.startsWith("Package:"))
            inPackage = line.mid(8).trimmed() == wanted;
        else if (line.startsWith("Essential:"))
            essential = line.mid(10).trimmed() == "yes";
        else if (line.startsWith("Priority:"))
            priority = line.mid(9).trimmed();
    }
    return inPackage ? verdict() : std::nullopt;
}

} // namespace engine
