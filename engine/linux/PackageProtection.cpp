// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/PackageProtection.h"

#include "platform/Deb822.h"

#include <QCoreApplication>

namespace engine {

std::optional<QString> packageProtection(const std::filesystem::path &dpkgAdmin, const std::string &package) {
    const auto status = platform::Deb822Reader::readFile(dpkgAdmin / "status");
    if (!status)
        return std::nullopt;
    platform::Deb822Reader reader(std::string_view(status->constData(), size_t(status->size())));
    platform::Deb822Stanza stanza;
    // Several stanzas may name one package (one per architecture): any of
    // them that is protected counts.
    while (reader.next(stanza)) {
        if (stanza.value("Package") != std::string_view(package))
            continue;
        const QString name = QString::fromStdString(package);
        if (stanza.value("Essential") == "yes")
            //: Why Brushwick will not remove a package: %1 is the package
            return QCoreApplication::translate("engine::PackageProtection", "%1 is marked essential to the system")
                .arg(name);
        const std::string_view priority = stanza.value("Priority").value_or(std::string_view());
        if (priority == "required" || priority == "important")
            //: Why Brushwick will not remove a package: %1 is the package, %2 its priority in dpkg's own word
            //: (required or important), which stays untranslated
            return QCoreApplication::translate("engine::PackageProtection",
                                               "%1 has priority %2, so the system relies on it")
                .arg(name, QString::fromLatin1(priority.data(), qsizetype(priority.size())));
    }
    return std::nullopt;
}

} // namespace engine
