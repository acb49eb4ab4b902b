// SPDX-License-Identifier: GPL-3.0-or-later
// A bundle is outside input: its Info.plist, its InfoPlist.strings and the
// paths they name must neither take the reader down nor lead it outside.
#include "engine/macos/BundleReader.h"
#include "platform/FileSystem.h"
#include "tests/platform/PropertyListBytes.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/PropertyListWriter.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;
using namespace plistbytes;
namespace fs = std::filesystem;

namespace {

class BundleSafetyTest : public ::testing::Test {
protected:
    // A bundle whose Info.plist and en.lproj/InfoPlist.strings hold exactly
    // these bytes (no strings file when empty).
    fs::path bundle(const std::string &name, const QByteArray &info, const QByteArray &strings = {}) {
        const fs::path path = home.at(fs::path("Applications") / name);
        fs::create_directories(path / "Contents/Resources/en.lproj");
        EXPECT_TRUE(platform::writeFileBytes(path / "Contents/Info.plist", info));
        if (!strings.isEmpty()) {
            EXPECT_TRUE(platform::writeFileBytes(path / "Contents/Resources/en.lproj/InfoPlist.strings", strings));
        }
        return path;
    }

    fixtures::TempDir dir;
    fixtures::HomeBuilder home{dir.path()};
};

QByteArray xmlInfo(const QByteArray &extra) {
    return "<?xml version=\"1.0\"?><plist><dict><key>CFBundleIdentifier</key><string>com.example.plain</string>"
           "<key>CFBundleName</key><string>Plain</string>" +
           extra + "</dict></plist>";
}

// Thirty levels of an array holding the next one twice: 2^30 nodes once expanded.
QByteArray sharedExpansion() {
    std::vector<QByteArray> objects{dict({1, 2}, {3, 4}), ascii("CFBundleIdentifier"), ascii("x"),
                                    ascii("com.example.shared")};
    for (quint64 i = 4; i < 34; ++i)
        objects.push_back(array({i + 1, i + 1}));
    objects.push_back(array({}));
    return binaryList(objects);
}

QByteArray deepXml(const QByteArray &opening) {
    return xmlInfo("<key>x</key>" + opening.repeated(2 * 1024 * 1024 / opening.size()));
}

} // namespace

TEST_F(BundleSafetyTest, HostileInfoPlistIsNoApplication) {
    const std::pair<const char *, QByteArray> cases[] = {
        {"Quoted.app", deepXml("<array x=\"/>\">")},
        {"Instruction.app", deepXml("<array><?pi </array></array> ?>")},
        {"Cdata.app", deepXml("<array><string><![CDATA[</array>]]></string>")},
        {"Shared.app", sharedExpansion()},
    };
    for (const auto &[name, bytes] : cases) {
        const fs::path path = bundle(name, bytes);
        EXPECT_FALSE(appInfoFromBundle(path)) << name;
        EXPECT_FALSE(bundleIdentifier(path)) << name;
    }
}

TEST_F(BundleSafetyTest, OddButSoundInfoPlistIsRead) {
    const QString nulKey = QString::fromUtf16(u"CFBundle\0Name", 13);
    const std::pair<const char *, QByteArray> cases[] = {
        {"Nul.app", binaryList({dict({1, 2}, {3, 4}), ascii("CFBundleIdentifier"), utf16(nulKey),
                                ascii("com.example.nul"), ascii("Hidden")})},
        {"Date.app", binaryList({dict({1, 2}, {3, 4}), ascii("CFBundleIdentifier"), ascii("Built"),
                                 ascii("com.example.date"), date(std::numeric_limits<double>::quiet_NaN())})},
    };
    for (const auto &[name, bytes] : cases) {
        const fs::path path = bundle(name, bytes);
        const auto app = appInfoFromBundle(path);
        ASSERT_TRUE(app) << name;
        // A key with U+0000 inside is not CFBundleName: the file name stands.
        EXPECT_EQ(app->name, QString::fromUtf8(name).chopped(4)) << name;
        EXPECT_EQ(bundleIdentifier(path), app->appId) << name;
    }
}

TEST_F(BundleSafetyTest, HostileInfoPlistStringsGivesTheUnlocalisedName) {
    const std::pair<const char *, QByteArray> cases[] = {
        {"Deep.app", deepXml("<array x=\"/>\">")},
        {"Shared.app", sharedExpansion()},
        {"Nul.app",
         binaryList({dict({1}, {2}), utf16(QString::fromUtf16(u"CFBundleDisplay\0Name", 20)), ascii("Wrong")})},
        {"Garbage.app", QByteArray("bplist00\xff\xff\xff\xff", 12)},
    };
    for (const auto &[name, strings] : cases) {
        const auto app = appInfoFromBundle(bundle(name, xmlInfo({}), strings));
        ASSERT_TRUE(app) << name;
        EXPECT_EQ(app->name, QStringLiteral("Plain")) << name;
    }
}

TEST_F(BundleSafetyTest, DevelopmentRegionStaysInsideTheBundle) {
    // Below the home, where a region climbing out of Resources would land.
    fixtures::writeStringsFile(home.at("Outside/x.lproj/InfoPlist.strings"),
                               {{QStringLiteral("CFBundleDisplayName"), QStringLiteral("Stolen")}});
    fixtures::writeStringsFile(home.at("Applications/Region.app/Contents/Resources/fr.lproj/InfoPlist.strings"),
                               {{QStringLiteral("CFBundleDisplayName"), QStringLiteral("Localisé")}});
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("fr"), QStringLiteral("Localisé")},
        {QStringLiteral("../../../../Outside/x"), QStringLiteral("Region")},
        {QStringLiteral("fr.lproj/../../../../../Outside/x"), QStringLiteral("Region")},
    };
    for (const auto &[region, expected] : cases) {
        const QVariantMap info{{QStringLiteral("CFBundleIdentifier"), QStringLiteral("com.example.region")},
                               {QStringLiteral("CFBundleName"), QStringLiteral("Region")},
                               {QStringLiteral("CFBundleDevelopmentRegion"), region}};
        ASSERT_TRUE(fixtures::writePropertyList(home.at("Applications/Region.app/Contents/Info.plist"), info, false));
        const auto app = appInfoFromBundle(home.at("Applications/Region.app"));
        ASSERT_TRUE(app) << region.toStdString();
        EXPECT_EQ(app->name.toStdString(), expected.toStdString()) << region.toStdString();
    }
}
