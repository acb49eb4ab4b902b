// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace platform {
namespace {
// Loads translation catalogues into the running Qt application and keeps hold of them so that they
// can be taken out again. installTranslations() removes the earlier ones, turns each user language
// into candidate names and stops at the first whose catalogue loads, adding Qt's own texts for the
// same name. The list here owns the translators, because Qt is handed a bare pointer and the
// object must live as long as it is installed.
std::vector<std::unique_ptr<QTranslator>> &installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

bool install(const QString &file, const QString &folder) {
    auto translator = std::make_unique<QTranslator>();
    // No delimiters: the fallbacks are ours, and never the bare "brushwick.qm".
    if (!translator->load(file, folder, QStringLiteral("")) || translator->isEmpty())
        return false;
    QCoreApplication::installTranslator(translator.get());
    // Moving the unique_ptr leaves the translator itself where it is, so the pointer Qt has just
    // received stays valid.
    installed().push_back(std::move(translator));
    return true;
}

// "de-AT" and "de_AT.UTF-8" are tried as de_AT, then as de.
QStringList candidates(const QString &uiLanguage) {
    // Encoding and modifier are cut off: "ca_ES.UTF-8@valencia" leaves "ca_ES".
    QString name = uiLanguage.section(u'.', 0, 0).section(u'@', 0, 0);
    name.replace(u'-', u'_');
    QStringList out;
    while (!name.isEmpty()) {
        out << name;
        // "zh-Hans-CN" yields zh_Hans_CN, zh_Hans and zh. A cut at 0 ends the loop, so no empty
        // name is added.
        const qsizetype cut = name.lastIndexOf(u'_');
        name = cut > 0 ? name.left(cut) : QString();
    }
    return out;
}

// Dots and slashes are refused, so a name like "../x" cannot lead out of the catalogue folder.
bool isLanguageTag(const QString &name) {
    if (name.size() > 16)
        return false;
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_')
            return false;
    return true;
}

bool isSourceLanguage(const QString &name) {
    return name.compare(u"C", Qt::CaseInsensitive) == 0 || name.compare(u"POSIX", Qt::CaseInsensitive) == 0 ||
           name.compare(u"en", Qt::CaseInsensitive) == 0;
}
} // namespace

TranslationChoice installTranslations(const QStringList &uiLanguages, const QString &catalogueFolder) {
    removeTranslations();
    TranslationChoice choice;
    // Translators are installed on the application object; without one the choice stays empty,
    // though earlier translators are already gone.
    if (!QCoreApplication::instance())
        return choice;
    for (const QString &uiLanguage : uiLanguages) {
        const QStringList names = candidates(uiLanguage);
        if (names.isEmpty())
            continue;
        // The last candidate is the shortest, so "en_GB" is recognised by its "en".
        if (isSourceLanguage(names.last()))
            return choice;
        for (const QString &name : names) {
            // Only plain language tags name a file: nothing from outside picks a path.
            if (!isLanguageTag(name))
                break;
            if (!install(QStringLiteral("brushwick_") + name, catalogueFolder))
                continue;
            // This is the name that loaded: "de" for "de-AT" when only the shorter catalogue
            // exists.
            choice.language = name;
            choice.qtBaseToo =
                install(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return choice;
        }
    }
    return choice;
}

TranslationChoice installSystemTranslations() {
    return installTranslations(QLocale::system().uiLanguages());
}

void removeTranslations() {
    // Qt lets go of each translator before clear() destroys it.
    for (const auto &translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
}

} // namespace platform
