/*
 * Checks that a settings block exported to a standalone file comes back the same on import. An
 * export that runs out of file space must leave the earlier file exactly as it was. Damaged,
 * partial, missing, oversized or hand-edited files must import as zeros or stored low bits instead
 * of failing. Each test works in a fresh TestAppFolder and builds its data from numbered
 * sampleBlock or sampleRecord seeds. It then checks the written file through the project's own
 * readers and through QSettings or raw bytes, so the format stays one Qt's own INI reader can
 * read.
 */
#include "storage/ConfigExport.h"
#include "storage/ConfigIni.h"
#include "storage/IniFile.h"
#include "tests/common/TestAppFolder.h"
#include "tests/common/TestMain.h"
#include "tests/common/ProfileSamples.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {
// Exports with no file of this process let grow past the limit: a write beyond it
// fails as on a full disk, whoever runs the test.
bool exportWithin(qint64 bytes, const SettingsBlock &block, const QString &file)
{
    // The current limits are read first so that only the soft limit is lowered and the hard limit
    // stays as it was, which an unprivileged process is allowed to do.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const rlimit limit{rlim_t(bytes), old.rlim_max};
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; with the signal
    // ignored, the write call fails with an error and the export sees a failed write instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    // Only this one export runs under the lowered limit, with the same model name the tests use
    // for their complete reference exports.
    const bool saved = exportConfiguration("QM700", block, file);
    // The soft limit and the signal handler are put back in reverse order, so no later write in
    // the test process is cut short or killed.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    return saved;
}
}

// Each private slot is one QtTest case; a slot with a _data twin runs once for every row of that
// table.
class TestConfigExport : public QObject
{
    Q_OBJECT
private slots:
    void exportThenImportGivesTheBlockBack()
    {
        TestAppFolder folder;
        const QString file = folder.path() + "/saved.conf";
        // The name stamp is written before the export, so the final check shows that the export
        // keeps keys of other sections instead of writing a new file.
        writeMouseName("QM700", file);
        // Seeds 2 and 7 give different blocks, so every field compared below shows that the import
        // actually overwrote the target.
        const SettingsBlock written = sampleBlock(2);
        exportProfiles(written, file);
        SettingsBlock read = sampleBlock(7);
        // The untouched copy is used twice: as the start for the second import path, and to show
        // that LedMoveOFF and LedSleepTime keep their old values because import does not set them.
        const SettingsBlock before = read;
        importProfiles(read, file);
        QCOMPARE(read.currentProfile, written.currentProfile);
        QCOMPARE(read.AngleValue, written.AngleValue);
        QCOMPARE(read.LiftHigh, written.LiftHigh);
        QCOMPARE(read.Count, written.Count);
        QCOMPARE(read.names, written.names);
        // Starting from the same block, importWholeProfiles must report success for a complete
        // file and give the same names and records as importProfiles.
        SettingsBlock readOnce = before;
        QVERIFY(importWholeProfiles(readOnce, file));
        QCOMPARE(readOnce.names, read.names);
        for (int i = 0; i < ProfileCount; ++i) {
            // firstDifference gives an empty string when two records match; the written and read
            // records are compared with false as the third argument, and the two import paths with
            // the default.
            QCOMPARE(firstDifference(read.profiles[i], written.profiles[i], false), QString());
            QCOMPARE(firstDifference(readOnce.profiles[i], read.profiles[i]), QString());
            QCOMPARE(read.profiles[i].LedMoveOFF, before.profiles[i].LedMoveOFF);
            QCOMPARE(read.profiles[i].LedSleepTime, before.profiles[i].LedSleepTime);
        }
        // The key count of the file is fixed, so any key added to or dropped from the export
        // format fails here; the two LED timing keys must not be written at all.
        const QStringList keys = QSettings(file, QSettings::IniFormat).allKeys();
        QCOMPARE(keys.size(), 1 + 9 + 5 * 8451);
        QVERIFY(keys.contains("PROFILE_0/LedMode/LED_MODE_0_RGB"));
        QVERIFY(!keys.contains("PROFILE_0/LedMoveOFF"));
        QVERIFY(!keys.contains("PROFILE_0/LedSleepTime"));
        QCOMPARE(readMouseName(file), QStringLiteral("QM700"));
    }

    // An export over an older one that cannot be written whole, stopped anywhere from
    // the older file's size to one byte short of the new one, leaves the older file as
    // it was: never its name or some of its slots with the rest new.
    void interruptedExportKeepsTheOldFile_data()
    {
        // Eight rows, steps 0 to 7, spread the point where writing stops evenly from the old
        // file's size up to one byte below the new one.
        QTest::addColumn<int>("step");
        for (int step = 0; step <= 7; ++step)
            QTest::addRow("stopped at %d of 7", step) << step;
    }
    void interruptedExportKeepsTheOldFile()
    {
        QFETCH(int, step);
        TestAppFolder folder;
        const QString file = folder.path() + "/saved.conf", whole = folder.path() + "/whole.conf";
        // A foreign section is written first so the test can also show that it survives both the
        // failed export and the later successful one.
        folder.writeFile("saved.conf", "[Other]\nkeep=1\n");
        // Exporting an empty block under another name gives a smaller existing file to overwrite;
        // the test checks below that it really is smaller.
        QVERIFY(exportConfiguration("Older", SettingsBlock(), file));
        const SettingsBlock block = sampleBlock(2);
        // whole.conf starts as a copy of the same file and is exported in full; its size is the
        // target the limited export never reaches, and its bytes are what an unhindered export
        // must produce.
        QVERIFY(QFile::copy(file, whole) && exportConfiguration("QM700", block, whole));
        const QByteArray old = fileBytes(file);
        const qint64 newSize = QFileInfo(whole).size();
        QVERIFY(newSize > old.size());
        // Worked example: with an old size of 1000 and a new size of 8000, step 3 gives 1000 +
        // 7000 * 3 / 7 = 4000 bytes of room; step 7 uses 7999, not 8000, so the export still
        // cannot finish.
        const qint64 room = step == 7 ? newSize - 1 : old.size() + (newSize - old.size()) * step / 7;
        // The folder listing, hidden files included, is taken before the export, so a temporary or
        // lock file left behind by the failed write would show up as a difference.
        const QStringList entries = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        // The cut-short export must report failure and leave the older file unchanged byte for
        // byte.
        QVERIFY(!exportWithin(room, block, file));
        QCOMPARE(fileBytes(file), old);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), entries);
        // With the limit lifted, exporting over the older file gives exactly the bytes of the
        // export done on the copy, so the failed attempt left nothing that changes the result.
        QVERIFY(exportConfiguration("QM700", block, file));
        QCOMPARE(fileBytes(file), fileBytes(whole));
        QCOMPARE(IniFile(file).number("Other/keep"), 1);
    }

    void missingSectionImportsAsZeros()
    {
        TestAppFolder folder;
        const QString file = folder.path() + "/saved.conf";
        exportProfiles(sampleBlock(3), file);
        {
            QSettings raw(file, QSettings::IniFormat);
            // Removing a whole profile section and one name key stands in for a file that was
            // written only in part or edited by hand.
            raw.remove("PROFILE_2");
            raw.remove("Config/Profile1");
        }
        SettingsBlock read = sampleBlock(4);
        importProfiles(read, file);
        // A default ProfileRecord stands for all zeros; its two LED timing fields are copied from
        // the result because import leaves them at the seed's values.
        ProfileRecord zeros;
        zeros.LedMoveOFF = read.profiles[2].LedMoveOFF;
        zeros.LedSleepTime = read.profiles[2].LedSleepTime;
        QCOMPARE(firstDifference(read.profiles[2], zeros), QString());
        // Config/Profile1 holds the first name, so with that key removed names[0] reads empty
        // while names[1] keeps its exported text.
        QVERIFY(read.names[0].isEmpty());
        QCOMPARE(read.names[1], sampleBlock(3).names[1]);
    }

    void valuesKeepTheirLowBits()
    {
        TestAppFolder folder;
        // The hand-written file holds a number too large for its field, a negative value, text
        // where a number belongs, a 32-bit maximum and a colour text that cannot be parsed.
        folder.writeFile("hand.conf",
                         "[Config]\nProfileID=7\n[PROFILE_1]\npollrate=300\nLedMode=-1\ndpi=fast\n"
                         "DPI_INFO_0_x=4294967295\nLedMode\\LED_MODE_3_h=4294967295\n"
                         "LedMode\\LED_MODE_3_RGB=notacolour\nLedMode\\LED_MODE_4_RGB=#00ff00\n");
        SettingsBlock read;
        importProfiles(read, folder.path() + "/hand.conf");
        // ProfileID 7 is kept as stored even though no profile has that index; the checks at the
        // end show how readers handle it.
        QCOMPARE(read.currentProfile, quint8(7));
        const ProfileRecord &r = read.profiles[1];
        // 300 does not fit in a quint8, so only its low eight bits are kept: 300 - 256 = 44.
        QCOMPARE(r.pollrate, quint8(44));
        // -1 taken as eight bits is 255.
        QCOMPARE(r.LedMode, quint8(255));
        // Text in a number field reads as 0.
        QCOMPARE(r.dpi, quint8(0));
        // 4294967295 fits the unsigned 32-bit stage field as it is, while the same number in the
        // signed h field reads as -1, its two's-complement value.
        QCOMPARE(r.stages[0].x, 0xFFFFFFFFu);
        QCOMPARE(r.ledModes[3].h, -1);
        // A colour text that cannot be parsed reads as an invalid QColor; a #rrggbb text reads as
        // that colour.
        QVERIFY(!r.ledModes[3].color.isValid());
        QCOMPARE(r.ledModes[4].color, QColor(0, 255, 0));
        // Out-of-range indexes stay as stored; their users fall back.
        QCOMPARE(&currentRecord(read), &read.profiles[0]);
        QCOMPARE(safeLedMode(r.LedMode), DefaultLedMode);
    }

    void exportKeepsOtherSections()
    {
        TestAppFolder folder;
        // The old file has a foreign section and, inside a profile section, both an unknown key
        // and a known key with an outdated value.
        folder.writeFile("old.conf", "[Other]\nkeep=1\n[PROFILE_0]\nextra=5\npollrate=99\n");
        const QString file = folder.path() + "/old.conf";
        const SettingsBlock block = sampleBlock(5);
        exportProfiles(block, file);
        QSettings raw(file, QSettings::IniFormat);
        // The export overwrites only the keys it writes: the foreign section and the unknown key
        // in PROFILE_0 stay, and pollrate takes the block's value in place of 99.
        QCOMPARE(raw.value("Other/keep").toInt(), 1);
        QCOMPARE(raw.value("PROFILE_0/extra").toInt(), 5);
        QCOMPARE(raw.value("PROFILE_0/pollrate").toInt(), int(block.profiles[0].pollrate));
    }

    void missingOrForeignFileImportsAsEmpty()
    {
        TestAppFolder folder;
        // The explicit length of 18 keeps the leading zero byte and all the text after it; without
        // a length, QByteArray would stop at the first zero byte.
        folder.writeFile("junk.conf", QByteArray("\x00\x01\xff garbage [[[ = ", 18));
        // A file that does not exist and one that is not INI text must both import as an empty
        // block, replacing every seeded value.
        for (const QString &file : {folder.path() + "/none.conf", folder.path() + "/junk.conf"}) {
            SettingsBlock read = sampleBlock(6);
            importProfiles(read, file);
            QCOMPARE(read.currentProfile, quint8(0));
            QCOMPARE(read.LiftHigh, quint8(0));
            for (int i = 0; i < ProfileCount; ++i) {
                QVERIFY(read.names[i].isEmpty());
                QCOMPARE(read.profiles[i].buttons[0].Fun, 0);
                QVERIFY(!read.profiles[i].ledModes[0].color.isValid());
            }
        }
        // Importing must not create the missing file.
        QVERIFY(!QFile::exists(folder.path() + "/none.conf"));
    }

    // Stream data of any type but a colour could demand gigabytes when read: such a
    // value reads as missing, however it is escaped, the rest of the file reads
    // normally and the next write drops it.
    void foreignStreamDataReadsAsMissingAndHeals_data()
    {
        QTest::addColumn<QByteArray>("value");
        // Every row uses the same value, wrapped in a different escape, quoting or list form, so
        // the reader can only catch it after unescaping and not by its raw text.
        const QByteArray bomb = "Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)";
        QTest::newRow("plain") << "@" + bomb;
        QTest::newRow("hex at") << "\\x40" + bomb;
        QTest::newRow("wide hex at") << "\\x10040" + bomb;
        QTest::newRow("octal at") << "\\100" + bomb;
        QTest::newRow("quoted in parts") << "\"@Vari\"" + bomb.mid(4);
        QTest::newRow("after an empty quote") << "\"\"@" + bomb;
        QTest::newRow("dropped escape") << "\\q@" + bomb;
        QTest::newRow("list element") << "a, @" + bomb;
        QTest::newRow("continued line") << "\\\n@" + bomb;
        QTest::newRow("string list type") << QByteArray("@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)");
        QTest::newRow("date time") << QByteArray("@DateTime(\\0\\0\\0\\x10\\0)");
        QTest::newRow("short colour") << QByteArray("@Variant(\\0\\0\\0\\x43\\x1\\xff)");
    }
    void foreignStreamDataReadsAsMissingAndHeals()
    {
        QFETCH(QByteArray, value);
        TestAppFolder folder;
        // The foreign value sits between ordinary keys of two sections, so a reader that stopped
        // or skipped too much at it would lose the name, ProfileID or pollrate 9.
        const QByteArray content = "[Config]\nProfileID=3\nProfile1=Kept\n[PROFILE_0]\npollrate=8\nx=" + value
                                   + "\n[PROFILE_1]\npollrate=9\n";
        folder.writeFile("hostile.conf", content);
        const QString file = folder.path() + "/hostile.conf";
        SettingsBlock read = sampleBlock(1);
        importProfiles(read, file);
        QCOMPARE(read.currentProfile, quint8(3));
        QCOMPARE(read.names[0], QStringLiteral("Kept"));
        QCOMPARE(read.profiles[0].pollrate, quint8(8));
        QCOMPARE(read.profiles[1].pollrate, quint8(9));
        // IniFile reports the foreign key as an invalid QVariant instead of decoding it.
        QVERIFY(!IniFile(file).value("PROFILE_0/x").isValid());
        // writeMouseName writes to another section, yet the check below shows that the rewrite
        // also dropped the foreign key from PROFILE_0.
        QVERIFY(writeMouseName("QM700", file));
        QFile raw(file);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray healed = raw.readAll();
        QVERIFY2(!healed.contains("x="), healed.constData());
        // Qt's own reader may read the healed file.
        QSettings qt(file, QSettings::IniFormat);
        QCOMPARE(qt.value("Config/Profile1").toString(), QStringLiteral("Kept"));
        QCOMPARE(qt.value("PROFILE_1/pollrate").toInt(), 9);
    }

    // A file far larger than any settings file is not read into memory, nor written.
    void oversizedFileIsNeitherReadNorWritten()
    {
        TestAppFolder folder;
        // The file starts with valid keys and is then grown past MaxIniFileSize by resize, which
        // pads it with zero bytes, so only its size can make import ignore it.
        folder.writeFile("huge.conf", "[Config]\nProfileID=3\nProfile1=Kept\n\n");
        const QString file = folder.path() + "/huge.conf";
        QVERIFY(QFile(file).resize(MaxIniFileSize + 1));
        SettingsBlock read = sampleBlock(1);
        importProfiles(read, file);
        // Import ignores even the valid keys at the start: currentProfile reads 0, not 3, and the
        // name reads empty.
        QCOMPARE(read.currentProfile, quint8(0));
        QVERIFY(read.names[0].isEmpty());
        // The write is refused, so the size stays exactly one byte over the limit and no stamp can
        // be read back.
        writeMouseName("QM700", file);
        QCOMPARE(QFileInfo(file).size(), MaxIniFileSize + 1);
        QVERIFY(readMouseName(file).isEmpty());
    }

    // Texts that merely look like stream data, and our own colours, still read.
    void streamLookalikesStillRead()
    {
        TestAppFolder folder;
        const QString file = folder.path() + "/names.conf";
        const ProfileRecord record = sampleRecord(3);
        // A profile section is exported first; each lookalike text is then written as the
        // mouse-name stamp and must read back unchanged, quotes, escapes and an embedded @Variant(
        // included.
        exportProfileSection(0, record, file);
        for (const char *name : {"@Variant(x)", "a@Variant(\t\x7f)", "@@Variant(", "\"@Variant(\"",
                                 "a b@Variant(\\0)"}) {
            writeMouseName(QString::fromLatin1(name), file);
            QCOMPARE(readMouseName(file), QString::fromLatin1(name));
        }
        ProfileRecord read;
        importProfileSection(0, read, file);
        // The section written before the five stamp rewrites must still match the record, so
        // rewriting the stamp left it intact.
        QCOMPARE(firstDifference(read, record, false), QString());
    }

    void oneSectionAtATime()
    {
        TestAppFolder folder;
        const QString file = folder.path() + "/one.conf";
        const ProfileRecord r = sampleRecord(8);
        // Only index 3 is written, so the file must hold the single group PROFILE_3 and no Config
        // or other profile section.
        exportProfileSection(3, r, file);
        QCOMPARE(QSettings(file, QSettings::IniFormat).childGroups(), QStringList{"PROFILE_3"});
        ProfileRecord read;
        importProfileSection(3, read, file);
        QCOMPARE(firstDifference(read, r, false), QString());
        // A section import does not set LedMoveOFF, so it keeps the zero of the freshly built
        // record.
        QCOMPARE(read.LedMoveOFF, quint8(0));
    }
};

MOUSECFG_TEST(TestConfigExport)
#include "TestConfigExport.moc"
