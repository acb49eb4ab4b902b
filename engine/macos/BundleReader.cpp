// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/macos/BundleReader.h"

#include "engine/AppIcon.h"

#include "platform/FileSystem.h"
#include "platform/PropertyList.h"
#include "platform/StringsFile.h"

#include <QImageReader>
#include <QLocale>

namespace engine {

namespace {
namespace fs = std::filesystem;

// Whether `language` names one folder inside Resources. The development
// region comes from the bundle: a `/` or `..` would read another folder's
// InfoPlist.strings, even one outside the bundle.
bool isLanguageFolderName(const QString &language) {
    return !language.isEmpty() && !language.contains(u'/') && !language.contains(QStringLiteral("..")) &&
           !language.contains(QChar(u'\0'));
}

// Language folders to try for localised info values, most preferred first.
QStringList localizationCandidates(const QVariantMap &info) {
    QStringList candidates;
    auto add = [&](const QString &language) {
        if (isLanguageFolderName(language) && !candidates.contains(language))
            candidates.append(language);
    };
    for (const QString &language : QLocale::system().uiLanguages()) {
        add(language);
        add(QString(language).replace(u'-', u'_'));
        add(language.section(u'-', 0, 0));
    }
    const QVariant development = info.value(QStringLiteral("CFBundleDevelopmentRegion"));
    if (development.typeId() == QMetaType::QString)
        add(development.toString());
    add(QStringLiteral("Base"));
    add(QStringLiteral("en"));
    add(QStringLiteral("English"));
    return candidates;
}

// The first InfoPlist.strings, in language preference order, that exists.
QHash<QString, QString> localizedInfo(const fs::path &resources, const QVariantMap &info) {
    for (const QString &language : localizationCandidates(info)) {
        const fs::path file = resources / (language + QStringLiteral(".lproj")).toStdString() / "InfoPlist.strings";
        if (auto table = platform::readStringsFile(file))
            return *table;
    }
    return {};
}

std::optional<QString> stringValue(const QString &key, const QHash<QString, QString> &localized,
                                   const QVariantMap &info) {
    if (auto it = localized.constFind(key); it != localized.cend())
        return it.value();
    const QVariant value = info.value(key);
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    return std::nullopt;
}

std::optional<QImage> bundleIcon(const fs::path &resources, const QVariantMap &info) {
    const QVariant iconFile = info.value(QStringLiteral("CFBundleIconFile"));
    if (iconFile.typeId() != QMetaType::QString || iconFile.toString().isEmpty())
        return std::nullopt;
    QString fileName = iconFile.toString();
    // The icon name must stay inside Resources.
    if (fileName.contains(u'/') || fileName == QStringLiteral("..") || fileName == QStringLiteral("."))
        return std::nullopt;
    if (!fileName.contains(u'.'))
        fileName += QStringLiteral(".icns");
    const auto bytes = platform::readFileBytes(resources / fileName.toStdString(), 32 * 1024 * 1024);
    if (!bytes)
        return std::nullopt;
    QImage image;
    if (!image.loadFromData(*bytes) || image.isNull())
        return std::nullopt;
    // Large icon files hold sizes up to 1024 pixels; the lists need far less.
    if (image.width() > 256 || image.height() > 256)
        image = image.scaled(256, 256, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}
} // namespace

std::optional<QString> bundleIdentifier(const fs::path &bundle) {
    if (!platform::isDirectory(bundle))
        return std::nullopt;
    const auto info = platform::readPropertyListDictionary(bundle / "Contents" / "Info.plist");
    if (!info)
        return std::nullopt;
    const QVariant identifier = info->value(QStringLiteral("CFBundleIdentifier"));
    if (identifier.typeId() != QMetaType::QString)
        return std::nullopt;
    return identifier.toString();
}

QImage bundleIconImage(const fs::path &bundleIn) {
    const fs::path bundle(platform::withoutTrailingSlashes(bundleIn.native()));
    const auto info = platform::readPropertyListDictionary(bundle / "Contents" / "Info.plist");
    if (!info)
        return genericApplicationIcon();
    return bundleIcon(bundle / "Contents" / "Resources", *info).value_or(genericApplicationIcon());
}

std::optional<AppInfo> appInfoFromBundle(const fs::path &bundleIn, bool withIcon) {
    const fs::path bundle(platform::withoutTrailingSlashes(bundleIn.native()));
    if (!platform::isDirectory(bundle))
        return std::nullopt;
    auto info = platform::readPropertyListDictionary(bundle / "Contents" / "Info.plist");
    if (!info)
        return std::nullopt;
    const QVariant identifier = info->value(QStringLiteral("CFBundleIdentifier"));
    if (identifier.typeId() != QMetaType::QString)
        return std::nullopt;

    const fs::path resources = bundle / "Contents" / "Resources";
    const auto localized = localizedInfo(resources, *info);

    AppInfo app;
    app.id = QUuid::createUuid();
    app.appId = identifier.toString();
    if (auto name = stringValue(QStringLiteral("CFBundleDisplayName"), localized, *info))
        app.name = *name;
    else if (auto bundleName = stringValue(QStringLiteral("CFBundleName"), localized, *info))
        app.name = *bundleName;
    else
        app.name = QString::fromStdString(std::string(platform::deletingPathExtension(bundle.filename().native())));
    app.path = bundle;
    if (auto version = stringValue(QStringLiteral("CFBundleShortVersionString"), localized, *info))
        app.version = *version;
    if (withIcon)
        app.icon = bundleIcon(resources, *info).value_or(genericApplicationIcon());
    if (const auto attributes = platform::readAttributes(bundle))
        app.lastUsed = attributes->accessed;
    return app;
}

} // namespace engine
