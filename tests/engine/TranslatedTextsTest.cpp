// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's and the platform's texts for the user come through the
// translators, under the contexts lupdate files them in; what scripts read
// stays English, and the Linux layout's sizes follow the user's locale.
#include "engine/CategoryNames.h"
#include "engine/FileItem.h"
#include "engine/MatchReason.h"
#include "engine/RemovalFindings.h"
#include "engine/linux/PackageProtection.h"
#include "engine/linux/RemovedPackages.h"
#include "platform/ByteCountFormatter.h"
#include "platform/TrashPairCheck.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <fstream>

namespace {

// Marks every text of the contexts Brushwick's engine and platform ask for,
// so a text that bypasses the translators, or asks under another context,
// stays unmarked.
class PseudoGerman : public QTranslator {
public:
    // The base class counts as empty until a .qm file is loaded; the texts here come from code, so
    // it has to say that it has some.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override {
        const QByteArray name(context);
        // A null string tells Qt that this translator has no answer, and the lookup ends with the
        // plain source text.
        if (!name.startsWith("engine::") && !name.startsWith("platform::"))
            return {};
        // The mark goes in front of the source while its placeholders are still unfilled, so a
        // text put together from several translated pieces shows one mark for each of them.
        return QStringLiteral("[de] ") + QString::fromUtf8(source);
    }
};

class TranslatedTexts : public ::testing::Test {
protected:
    // The default locale and the installed translators belong to the whole process. German is
    // chosen because its decimal comma tells a size that follows the locale from one that does
    // not.
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCoreApplication::installTranslator(&german);
    }
    // Without this, tests that run later in the same process would still get marked texts and
    // German numbers.
    void TearDown() override {
        QCoreApplication::removeTranslator(&german);
        QLocale::setDefault(QLocale::system());
    }
    // Looks at the start alone; where inner pieces matter, the tests below compare the whole
    // string.
    static bool marked(const QString &text) { return text.startsWith(QLatin1String("[de] ")); }

    PseudoGerman german;
};

TEST_F(TranslatedTexts, EveryMatchReasonIsTranslated) {
    // Walks the values between unknown, which is left out, and knownLocation. This counts on the
    // enumerators being consecutive and knownLocation being the last; a reason added after it
    // would go unchecked.
    for (int i = int(engine::MatchReason::unknown) + 1; i <= int(engine::MatchReason::knownLocation); ++i) {
        const QString sentence = engine::matchReasonSentence(engine::MatchReason(i));
        EXPECT_TRUE(marked(sentence)) << i << ": " << sentence.toStdString();
        // The key scripts read is no text for the user.
        EXPECT_FALSE(QString::fromLatin1(engine::matchReasonKey(engine::MatchReason(i))).contains(u'['));
    }
}

TEST_F(TranslatedTexts, CategoryNamesAreTranslatedAndTheirEnglishStaysForExports) {
    // The two folders are where Flatpak and Snap keep their data; an item's path is compared with
    // them to choose its name.
    const auto desktop = engine::CategoryNames::forLinux("/home/u/.var/app", "/home/u/snap");
    const engine::CategoryNames mac;
    for (const engine::FileCategory category : engine::allFileCategories) {
        engine::FileItem item;
        // Lies under neither sandbox folder, so even the containers category is named here without
        // a sandbox to go by.
        item.path = "/home/u/.config/x";
        item.category = category;
        EXPECT_TRUE(marked(desktop.name(category))) << int(category);
        EXPECT_TRUE(marked(desktop.name(item))) << int(category);
        EXPECT_FALSE(desktop.englishName(item).contains(u'[')) << int(category);
        // A default-constructed CategoryNames uses the category's raw value as its English text:
        // the translator gets that value as the source, and englishName() gives it back bare.
        EXPECT_EQ(mac.name(category), QStringLiteral("[de] ") + engine::rawValue(category));
        EXPECT_EQ(mac.englishName(item), engine::rawValue(category));
    }
    engine::FileItem flatpak;
    flatpak.path = "/home/u/.var/app/org.example.Notes";
    flatpak.category = engine::FileCategory::containers;
    // The copy keeps the containers category, so the path is all that tells the two items apart.
    engine::FileItem snap = flatpak;
    snap.path = "/home/u/snap/notes";
    EXPECT_EQ(desktop.name(flatpak), QStringLiteral("[de] Flatpak data"));
    EXPECT_EQ(desktop.englishName(flatpak), QStringLiteral("Flatpak data"));
    // The heading is chosen by the sandbox the items lie in, not by their words.
    EXPECT_EQ(desktop.sectionName(engine::FileCategory::containers, {flatpak, flatpak}),
              QStringLiteral("[de] Flatpak data"));
    // One item from each sandbox gives the combined heading, while two Flatpak items above keep
    // the plain one.
    EXPECT_EQ(desktop.sectionName(engine::FileCategory::containers, {flatpak, snap}),
              QStringLiteral("[de] Flatpak and Snap data"));
}

TEST_F(TranslatedTexts, AProtectionReasonIsTranslated) {
    fixtures::TempDir tmp;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before packageProtection() reads it.
    std::ofstream(tmp.path() / "status") << "Package: base-files\nStatus: install ok installed\nEssential: yes\n";
    // With value_or(), a missing reason fails the comparison as an empty string instead of reading
    // an empty optional.
    EXPECT_EQ(engine::packageProtection(tmp.path(), "base-files").value_or(QString()),
              QStringLiteral("[de] base-files is marked essential to the system"));
}

TEST_F(TranslatedTexts, RemovedPackageEvidenceIsBuiltFromWholeTranslatedTexts) {
    const std::filesystem::path home = "/home/u";
    engine::GroupedResults results;
    // Each file in .config bears exactly the name of one package in the list below, which is how
    // the note can pair them.
    for (const char *name : {"featherpad", "galculator", "gimp"}) {
        engine::FileItem item;
        item.path = (home / ".config" / name).native();
        item.category = engine::FileCategory::preferences;
        item.match = engine::MatchReason::removedPackage;
        results[item.category].push_back(item);
    }
    // One package for each wording: a date with false gives "removed on", a date with true gives
    // "purged on", and a null date gives "removed; dpkg keeps its configuration".
    const std::vector<engine::RemovedPackage> packages = {
        {"featherpad", {"featherpad"}, QDate(2026, 12, 10), false},
        {"galculator", {"galculator"}, QDate(2026, 11, 2), true},
        {"gimp", {"gimp"}, QDate(), false},
    };
    const QStringList notes = engine::removedPackageNotes(results, packages, home);
    ASSERT_EQ(notes.size(), 1);
    // Each mark stands for one translated text. The sentence has the first; featherpad has its own
    // plus two more, as joining three entries pair by pair with a translated separator text gives.
    EXPECT_EQ(notes[0], QStringLiteral("[de] Files named after packages removed from this system: "
                                       "[de] [de] [de] featherpad (removed on 2026-12-10), "
                                       "[de] galculator (purged on 2026-11-02), "
                                       "[de] gimp (removed; dpkg keeps its configuration)."));
}

TEST_F(TranslatedTexts, LinuxSizesFollowTheLocaleAndMacOSSizesKeepTheirFormat) {
    EXPECT_EQ(platform::formatLocalByteCount(1500000), QStringLiteral("[de] 1,5 MB"));
    // Units are powers of 1000: 1234567890 / 1000000000 is 1.234…, cut to two decimals and written
    // with the German comma. The next line shows that 2000000 gets no decimals at all.
    EXPECT_EQ(platform::formatLocalByteCount(1234567890), QStringLiteral("[de] 1,23 GB"));
    EXPECT_EQ(platform::formatLocalByteCount(2000000), QStringLiteral("[de] 2 MB"));
    EXPECT_EQ(platform::formatLocalByteCount(0), QStringLiteral("[de] Zero KB"));
    // The "(s)" stays because the pseudo translation hands back the source as it is, without
    // plural forms.
    EXPECT_EQ(platform::formatLocalByteCount(999), QStringLiteral("[de] 999 byte(s)"));
    EXPECT_EQ(engine::formatSize(1500000, engine::Layout::linuxDesktop), QStringLiteral("[de] 1,5 MB"));
    // The macOS layout keeps its point and gets no mark, although the German locale and the
    // translator are both active.
    EXPECT_EQ(engine::formatSize(1500000, engine::Layout::macos), QStringLiteral("1.5 MB"));
    EXPECT_EQ(engine::formatSize(0, engine::Layout::macos), QStringLiteral("Zero KB"));
    engine::RemovalFinding finding;
    finding.app.name = QStringLiteral("Geany");
    finding.bytes = 3100000;
    // The size is translated first and then put into the translated sentence, hence two marks.
    EXPECT_EQ(engine::removalFindingText(finding), QStringLiteral("[de] Geany left [de] 3,1 MB behind"));
}

TEST_F(TranslatedTexts, TheTrashRefusalIsTranslatedAndItsLogLineIsNot) {
    using Verdict = platform::TrashPairCheck::Verdict;
    // The folder need not exist: a relative path is refused for its form.
    const platform::TrashPairCheck check("/nonexistent/Trash");
    EXPECT_EQ(QString::fromStdString(check.problem("relative/x", "/home/u/x").value_or("")),
              QStringLiteral("[de] its record holds a path that is not absolute and normalised"));
    EXPECT_EQ(platform::TrashPairCheck::describe(Verdict::notInTrash),
              "it does not lie in one of this user's Trash folders");
}

} // namespace
