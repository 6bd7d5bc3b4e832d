/*
 * Exercises the profile file store: paths for the start-up Profile folder and for a product
 * model's folder, name checks, saving and loading a ProfileRecord, and partial writes of the stage
 * and poll rate. Records from sampleRecord are compared field by field with firstDifference, which
 * returns an empty string when the two match. A refused name or a missing file loads as
 * missingFileRecord. An empty file path stores the record in the configuration ini under
 * PROFILE_<index> instead of in a file. Further tests check that files reshaped by another writer
 * still read whole, and that files cut short do not.
 */
#include "storage/AppFolder.h"
#include "storage/ConfigExport.h"
#include "storage/ConfigIni.h"
#include "storage/IniFile.h"
#include "storage/ProfileFiles.h"
#include "tests/common/TestAppFolder.h"
#include "tests/common/TestMain.h"
#include "tests/common/ProfileSamples.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

namespace {
// Lists every key QSettings finds in an INI file; a missing file gives an empty list.
QStringList keysOf(const QString &path)
{
    return QSettings(path, QSettings::IniFormat).allKeys();
}

// The file as another writer could leave it: "crlf", "bom", "reordered" (the first
// "pollrate" line moved to the top of its profile section).
QByteArray reshaped(QByteArray text, const QString &how)
{
    if (how == "crlf")
        return text.replace("\n", "\r\n");
    if (how == "bom")
        return "\xEF\xBB\xBF" + text;
    // Worked: at is the start of the first pollrate line, and line is that line with its break; it
    // is removed and inserted right after the line holding the first "[PROFILE" header. Any other
    // value of how, such as "cut", returns the text unchanged.
    if (how == "reordered") {
        const int at = text.indexOf("\npollrate=") + 1;
        const QByteArray line = text.mid(at, text.indexOf('\n', at) + 1 - at);
        text.remove(at, line.size());
        text.insert(text.indexOf('\n', text.indexOf("[PROFILE")) + 1, line);
    }
    return text;
}
}

class TestProfileFiles : public QObject
{
    Q_OBJECT
private slots:
    void pathsAndNames()
    {
        TestAppFolder folder;
        // Names map to <configDir>/Profile/<name>.prof, and model profiles map to
        // <configDir>/<model>/Profile/<name>.prof.
        QCOMPARE(profileFilePath("Game 1"), folder.configDir() + "/Profile/Game 1.prof");
        QCOMPARE(modelProfileFilePath("QM700", "Game 1"), folder.configDir() + "/QM700/Profile/Game 1.prof");
        // Each of these is empty, is a dot folder or reaches outside the Profile folder, and each
        // gives an empty path.
        for (const char *bad : {"", ".", "..", "../x", "a/b", "a\\b", "/abs"}) {
            QVERIFY2(!isSafeProfileName(QString::fromLatin1(bad)), bad);
            QVERIFY2(profileFilePath(QString::fromLatin1(bad)).isEmpty(), bad);
            QVERIFY2(modelProfileFilePath("QM700", QString::fromLatin1(bad)).isEmpty(), bad);
        }
        // The model name is checked too, so a model of "../etc" also gives no path.
        QVERIFY(modelProfileFilePath("../etc", "a").isEmpty());
        // Dots inside a name or at its start are allowed, as long as the name is not "." or "..".
        for (const char *good : {"Spiel 中 .1", "v1..2", "Best...", ".x"})
            QVERIFY2(isSafeProfileName(QString::fromUtf8(good)), good);
        // A file name holds 255 bytes, a write adds up to 7 beside it: the longest name
        // that fits is written.
        ProfileRecord record;
        // Worked: 81 three-byte characters make 243 bytes, ".prof" brings that to 248 and the 7
        // extra to 255; 243 ASCII letters give the same total, while 82 characters reach 258 and
        // get no path.
        QVERIFY(saveProfileFile(record, QString(81, QChar(0x4E2D))));
        QVERIFY(saveProfileFile(record, QString(243, 'n')));
        QVERIFY(profileFilePath(QString(82, QChar(0x4E2D))).isEmpty());
    }

    // Every stored field comes back, through the one key set of 8,453 keys.
    void recordRoundTripsFieldForField()
    {
        TestAppFolder folder;
        // Reading into a record built from a different seed makes any field the load skips show up
        // as a difference; two seeds show that the stored values come back, not chance matches.
        for (int seed : {1, 2}) {
            const ProfileRecord written = sampleRecord(seed);
            saveProfileFile(written, "Round");
            ProfileRecord read = sampleRecord(seed + 50);
            loadProfileFile(read, "Round");
            QCOMPARE(firstDifference(read, written), QString());
        }
        const QStringList keys = keysOf(profileFilePath("Round"));
        QCOMPARE(keys.size(), 8453);
        // Spot checks across the key families: stage info, a KeyInfo map, a KeyInfo key with an
        // empty suffix, a nested LedMode key beside the plain LedMode key, and macroname.
        for (const char *key : {"PROFILE/DPI_INFO_0_used", "PROFILE/BUTTON_INFO_3_KeyInfo_12_map",
                                "PROFILE/BUTTON_INFO_41_KeyInfo_62_", "PROFILE/LedMode/LED_MODE_4_RGB",
                                "PROFILE/LedMode", "PROFILE/LedMoveOFF", "PROFILE/BUTTON_INFO_0_macroname"})
            QVERIFY2(keys.contains(QString::fromLatin1(key)), key);
    }

    void storedValueForms()
    {
        TestAppFolder folder;
        ProfileRecord r;
        // 0xFFFFFFFF is stored as its unsigned decimal; an h of -1 is stored in that same unsigned
        // form, 4294967295, while an ID of -1 stays signed.
        r.stages[0].x = 0xFFFFFFFFu;
        r.ledModes[0].h = -1;
        r.buttons[0].ID = -1;
        r.pollrate = 200;
        saveProfileFile(r, "Forms");
        QSettings raw(profileFilePath("Forms"), QSettings::IniFormat);
        QCOMPARE(raw.value("PROFILE/DPI_INFO_0_x").toString(), QStringLiteral("4294967295"));
        QCOMPARE(raw.value("PROFILE/LedMode/LED_MODE_0_h").toString(), QStringLiteral("4294967295"));
        QCOMPARE(raw.value("PROFILE/BUTTON_INFO_0_ID").toString(), QStringLiteral("-1"));
        QCOMPARE(raw.value("PROFILE/pollrate").toString(), QStringLiteral("200"));
    }

    void missingFileAndMissingKeys()
    {
        TestAppFolder folder;
        ProfileRecord r = sampleRecord(3);
        // Loading a missing file overwrites sample 3 with missingFileRecord and creates no file.
        loadProfileFile(r, "Nowhere");
        QCOMPARE(firstDifference(r, missingFileRecord()), QString());
        QVERIFY(!QFile::exists(profileFilePath("Nowhere")));

        // Worked: pollrate 300 keeps its low byte 44, dpi -1 reads 255, the non-number LedMode
        // reads 0, and 4294967296, whose low 32 bits are all zero, reads 0.
        folder.writeFile("Configs/Profile/Part.prof",
                         "[PROFILE]\npollrate=300\ndpi=-1\nLedMode=abc\nLedMoveOFF=0\nDPI_INFO_2_x=4294967296\n"
                         "BUTTON_INFO_5_Fun=510\nBUTTON_INFO_5_macroname=Gun\n");
        r = sampleRecord(4);
        loadProfileFile(r, "Part");
        QCOMPARE(r.pollrate, quint8(44));
        QCOMPARE(r.dpi, quint8(255));
        QCOMPARE(r.LedMode, quint8(0));
        QCOMPARE(r.LedMoveOFF, quint8(0));
        // Keys absent from the file are expected to read as follows: LedSleepTime 1, an empty
        // buttons[4].macroname, an invalid ledModes[3].color and an empty ProfileName.
        QCOMPARE(r.LedSleepTime, quint8(1));
        QCOMPARE(r.stages[2].x, 0u);
        QCOMPARE(r.buttons[5].Fun, 510);
        QCOMPARE(r.buttons[5].macroname, QStringLiteral("Gun"));
        QVERIFY(r.buttons[4].macroname.isEmpty());
        QVERIFY(!r.ledModes[3].color.isValid());
        QVERIFY(r.ProfileName.isEmpty());
    }

    void emptyFileNameUsesConfigIniSections()
    {
        TestAppFolder folder;
        const ProfileRecord written = sampleRecord(5);
        // With an empty file name, the record goes into the configuration ini under PROFILE_2,
        // with the same key count as a profile file.
        saveProfile(2, written, QString());
        const QStringList keys = keysOf(configIniPath());
        QCOMPARE(keys.size(), 8453);
        QVERIFY(keys.contains("PROFILE_2/pollrate"));
        ProfileRecord read;
        loadProfile(2, read, QString());
        QCOMPARE(firstDifference(read, written), QString());
        // Slot 3 was never saved, so it reads as a missing file.
        loadProfile(3, read, QString());
        QCOMPARE(firstDifference(read, missingFileRecord()), QString());
        // A given file always uses the section PROFILE, whatever the index.
        const QString path = folder.path() + "/elsewhere.prof";
        saveProfile(4, written, path);
        QVERIFY(keysOf(path).contains("PROFILE/dpi"));
        loadProfile(1, read, path);
        QCOMPARE(firstDifference(read, written), QString());
    }

    // The stage and the rate go into the file the name loads from; no file, no write.
    void stageOnlyWrite()
    {
        TestAppFolder folder;
        // A name with no file fails both partial writes and creates no file.
        QVERIFY(!saveProfileDpi("Fresh", 3));
        QVERIFY(!saveProfileRate("Fresh", 2));
        QVERIFY(!QFile::exists(profileFilePath("Fresh")));
        writeCurrentProductName("QM700");
        const ProfileRecord added = sampleRecord(5);
        // The profile exists only in the QM700 tree; the partial writes find it there and write
        // into it, and the start-up tree still has no file.
        saveProfile(0, added, modelProfileFilePath("QM700", "Added"));
        QVERIFY(saveProfileDpi("Added", 4));
        QVERIFY(saveProfileRate("Added", 8));
        QVERIFY(!QFile::exists(profileFilePath("Added")));
        ProfileRecord readAdded;
        loadProfileFile(readAdded, "Added");
        QCOMPARE(int(readAdded.dpi), 4);
        QCOMPARE(int(readAdded.pollrate), 8);
        // Copying dpi and pollrate back shows that no other field changed.
        readAdded.dpi = added.dpi;
        readAdded.pollrate = added.pollrate;
        QCOMPARE(firstDifference(readAdded, added), QString());
        ProfileRecord r = sampleRecord(6);
        saveProfileFile(r, "Kept");
        // The same holds for a file in the start-up tree: only dpi differs from the saved record.
        saveProfileDpi("Kept", 5);
        ProfileRecord read;
        loadProfileFile(read, "Kept");
        r.dpi = 5;
        QCOMPARE(firstDifference(read, r), QString());
    }

    // Names that could leave the Profile folder write nothing and read as a missing file.
    void unsafeNamesTouchNothing()
    {
        TestAppFolder folder;
        folder.writeFile("Configs/Escaped.prof", "[PROFILE]\npollrate=8\n");
        const ProfileRecord r = sampleRecord(7);
        // Every one of these names is refused, so no call writes anything and every load reads as
        // missing.
        for (const char *bad : {"../Escaped", "../../x", "a/b", ""}) {
            saveProfileFile(r, QString::fromLatin1(bad));
            saveProfileDpi(QString::fromLatin1(bad), 2);
            ProfileRecord read = sampleRecord(8);
            loadProfileFile(read, QString::fromLatin1(bad));
            QCOMPARE(firstDifference(read, missingFileRecord()), QString());
        }
        // No configuration ini, no file one level up, nothing in Profile, and Escaped.prof keeps
        // its single key pollrate.
        QVERIFY(!QFile::exists(configIniPath()));
        QVERIFY(!QFile::exists(folder.path() + "/x.prof"));
        QCOMPARE(QDir(folder.configDir() + "/Profile").entryList(QDir::Files), QStringList());
        QCOMPARE(keysOf(folder.configDir() + "/Escaped.prof"), QStringList{"PROFILE/pollrate"});
    }

    // A profile created in the model's tree and loaded from the other one (and back).
    void missingFileIsReadFromTheOtherTree()
    {
        TestAppFolder folder;
        writeCurrentProductName("QM700");
        const ProfileRecord inModel = sampleRecord(9);
        saveProfile(0, inModel, modelProfileFilePath("QM700", "Made"));
        ProfileRecord read;
        // The start-up tree has no Made.prof, so the load falls back to the copy in the QM700
        // tree.
        loadProfileFile(read, "Made");
        QCOMPARE(firstDifference(read, inModel), QString());

        const ProfileRecord inMain = sampleRecord(10);
        saveProfileFile(inMain, "Main");
        // The reverse: the model path has no file, so the start-up tree's Main.prof is read.
        loadProfile(0, read, modelProfileFilePath("QM700", "Main"));
        QCOMPARE(firstDifference(read, inMain), QString());

        // The tree being read wins when it has the file.
        saveProfileFile(inMain, "Made");
        loadProfileFile(read, "Made");
        QCOMPARE(firstDifference(read, inMain), QString());

        // Paths outside both trees have no fallback.
        loadProfile(0, read, folder.path() + "/Made.prof");
        QCOMPARE(firstDifference(read, missingFileRecord()), QString());
    }

    // Profile and configuration files are whole whatever their line ends, BOM or key
    // order, as long as their last line ends (cut ones are refused through the window),
    // also when an earlier read keeps them in memory ("settled": written long before).
    void wholeFilesEndWithALineBreak_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("settled");
        for (const char *how : {"crlf", "bom", "reordered"})
            QTest::newRow(how) << how << false;
        QTest::newRow("crlf, settled") << "crlf" << true;
        QTest::newRow("cut, settled") << "cut" << true;
    }
    void wholeFilesEndWithALineBreak()
    {
        QFETCH(QString, how);
        QFETCH(bool, settled);
        TestAppFolder folder;
        // Every profile gets scrollspeed 17, a key that ends up last in both files, as the next
        // check verifies.
        SettingsBlock block = sampleBlock(2);
        for (ProfileRecord &record : block.profiles)
            record.scrollspeed = 17;
        const QString prof = profileFilePath("p"), conf = folder.path() + "/c.conf";
        // Writes one profile file and one exported configuration holding all of the block's
        // profiles.
        QVERIFY(saveProfile(0, block.profiles[1], prof) && exportProfiles(block, conf));
        QVERIFY(fileBytes(prof).endsWith("scrollspeed=17\n") && fileBytes(conf).endsWith("scrollspeed=17\n"));
        for (const QString &path : {prof, conf}) {
            const QByteArray text = fileBytes(path);
            // Worked: for "cut", chopped(2) removes "7\n", leaving a last line "scrollspeed=1"
            // with no line break; the other forms go through reshaped. The path is made relative
            // to the test folder for writeFile.
            folder.writeFile(QDir(folder.path()).relativeFilePath(path), how == "cut" ? text.chopped(2) : reshaped(text, how));
            QFile file(path);
            // For settled rows the file time is set an hour back and IniFile reads the file at
            // once; a cut file reads 0 here, not the 1 left on its last line.
            QVERIFY(!settled || (file.open(QIODevice::ReadWrite)
                                 && file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                                     QFileDevice::FileModificationTime)));
            if (settled)
                QCOMPARE(IniFile(path).number(path == prof ? "PROFILE/scrollspeed" : "PROFILE_4/scrollspeed"),
                         how == "cut" ? 0 : 17);
        }
        const bool whole = how != "cut";
        // Only files whose last line ends count as holding a profile or profile sections.
        QCOMPARE(holdsProfile(prof), whole);
        QCOMPARE(holdsProfileSections(conf), whole);
        ProfileRecord expected = block.profiles[1], factory;
        resetProfileToDefaults(factory);
        // A cut profile file still loads through loadSlotProfile, but its scrollspeed falls back
        // to the factory value while the other fields load.
        if (!whole)
            expected.scrollspeed = factory.scrollspeed;
        ProfileRecord read;
        loadSlotProfile(read, "p");
        QCOMPARE(firstDifference(read, expected), QString());
        if (!whole)
            return;
        // Whole files also load through loadProfile and importProfiles, and section PROFILE_4 of
        // the export restores profiles[4].
        loadProfile(0, read, prof);
        QCOMPARE(firstDifference(read, block.profiles[1]), QString());
        SettingsBlock imported = block;
        importProfiles(imported, conf);
        QCOMPARE(firstDifference(imported.profiles[4], block.profiles[4]), QString());
    }

    void defaultProfileGoesIntoBothTrees()
    {
        TestAppFolder folder;
        folder.copySeedData();
        // With the seed data copied, the default profile is written both to Profile and to
        // QM700/Profile, and both read as factory defaults.
        writeDefaultProfileFile();
        ProfileRecord expected;
        resetProfileToDefaults(expected);
        ProfileRecord read;
        loadProfile(0, read, folder.configDir() + "/Profile/DefaultProfile.prof");
        QCOMPARE(firstDifference(read, expected), QString());
        const QString model = folder.configDir() + "/QM700/Profile/DefaultProfile.prof";
        QVERIFY(QFile::exists(model));
        loadProfile(0, read, model);
        QCOMPARE(firstDifference(read, expected), QString());
    }

    void defaultProfileWithoutProductName()
    {
        TestAppFolder folder;
        writeDefaultProfileFile();
        // Without seed data no model folder is created; only MacroDB and Profile exist.
        QCOMPARE(QDir(folder.configDir()).entryList(QDir::AllDirs | QDir::NoDotAndDotDot),
                 (QStringList{"MacroDB", "Profile"}));
        ProfileRecord read;
        loadProfileFile(read, "DefaultProfile");
        // The file written holds the default values, such as LedMode 9 and Fun 5 for buttons[6].
        QCOMPARE(read.LedMode, quint8(9));
        QCOMPARE(read.buttons[6].Fun, 5);
    }
};

MOUSECFG_TEST(TestProfileFiles)
#include "TestProfileFiles.moc"
