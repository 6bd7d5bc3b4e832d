/*
 * Checks IniFile, and the profile saving and loading built on it, against hard cases. These are
 * stream-data lookalikes and foreign stream values, colours with unknown specs, FIFOs, targets
 * that cannot be written, writers that overlap, and a large file read many times. Each test sets
 * up a TestAppFolder, damages or replaces a file, then calls loadAllSettings, saveAllSettings or
 * an IniFile directly. It compares bytes, validity or modification times. The helper returns a
 * default block when the save fails, so a failed save shows up as a mismatch in the caller's
 * comparisons.
 */
#include "storage/ConfigIni.h"
#include "storage/IniFile.h"
#include "storage/ProfileFiles.h"
#include "storage/StartupLoad.h"
#include "tests/common/TestAppFolder.h"
#include "tests/common/TestMain.h"
#include "tests/common/ProfileSamples.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <chrono>
#include <cstdlib>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {
SettingsBlock savedAndReloaded(const SettingsBlock &block)
{
    SettingsBlock loaded;
    if (saveAllSettings(block))
        loadAllSettings(loaded);
    return loaded;
}
}

class TestIniFile : public QObject
{
    Q_OBJECT
private slots:
    // Names that hold stream-data lookalikes once made every later save go nowhere.
    void namesLikeStreamDataSurviveSaveRestartAndSaveAgain()
    {
        TestAppFolder folder;
        folder.copySeedData();
        SettingsBlock block = sampleBlock(2);
        // Names with a comma, an equals sign and an embedded @Variant( must be written so that
        // they read back as plain text.
        block.names[0] = "My, @Variant(1)";
        block.names[1] = "a=@Variant(x)";
        // Two rounds, each changing a pollrate, so the second save writes new content over a file
        // that already holds these names.
        for (int round = 0; round < 2; ++round) {
            const SettingsBlock loaded = savedAndReloaded(block);
            QCOMPARE(loaded.names, block.names);
            for (int i = 0; i < ProfileCount; ++i)
                QCOMPARE(firstDifference(loaded.profiles[i], block.profiles[i]), QString());
            // The product name must survive both saves unchanged.
            QCOMPARE(readCurrentProductName(), QStringLiteral("QM700"));
            block.profiles[0].pollrate = quint8(block.profiles[0].pollrate + 1);
        }
        // QSettings reads the saved name back unchanged, so the file stays readable in Qt's form.
        QCOMPARE(QSettings(configIniPath(), QSettings::IniFormat).value("Config/Profile1").toString(),
                 block.names[0]);
    }

    void foreignValueInConfigIniReadsAsMissingAndHeals()
    {
        TestAppFolder folder;
        folder.copySeedData();
        QFile ini(configIniPath());
        QVERIFY(ini.open(QIODevice::Append));
        // A foreign section is appended after the seed's content, with an ordinary key after the
        // foreign one.
        ini.write("\n[Foreign]\nbomb=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\nkept=1\n");
        ini.close();
        SettingsBlock block;
        loadAllSettings(block);
        // Profile names and the sensor still read from the seed, so the foreign value did not stop
        // the load.
        QCOMPARE(block.names[4], QStringLiteral("Profile 5"));
        QCOMPARE(readMouseSensor(), 3389);
        QVERIFY(!IniFile(configIniPath()).value("Foreign/bomb").isValid());
        // Saving rewrites Config.ini without the foreign key but keeps the ordinary key after it.
        QVERIFY(saveAllSettings(block));
        const QByteArray healed = fileBytes(configIniPath());
        QVERIFY(!healed.contains("bomb"));
        QVERIFY(healed.contains("kept=1"));
    }

    // A spec byte outside Qt's range would build a QColor the sanitizers stop at.
    void colourWithAnUnknownSpecReadsInvalid_data()
    {
        QTest::addColumn<QByteArray>("spec");
        QTest::addColumn<bool>("valid");
        QTest::newRow("89") << QByteArray("Y") << false;
        QTest::newRow("-1") << QByteArray("\\xff") << false;
        QTest::newRow("6") << QByteArray("\\x6") << false;
        QTest::newRow("invalid") << QByteArray("\\0") << false;
        QTest::newRow("rgb") << QByteArray("\\x1") << true;
        QTest::newRow("hsv") << QByteArray("\\x2") << true;
        QTest::newRow("extended") << QByteArray("\\x5") << true;
    }
    void colourWithAnUnknownSpecReadsInvalid()
    {
        QFETCH(QByteArray, spec);
        QFETCH(bool, valid);
        TestAppFolder folder;
        // Only the spec byte differs between rows; the rest of the colour value is the same in
        // each.
        folder.writeFile("Configs/Profile/P.prof", "[PROFILE]\nLedMode\\LED_MODE_0_RGB=@Variant(\\0\\0\\0\\x43" + spec
                                                       + "\\x3c\\0\\x10\\0\\x20\\0\\x30\\0\\0\\0)\npollrate=8\n");
        ProfileRecord r;
        loadProfileFile(r, "P");
        QCOMPARE(r.ledModes[0].color.isValid(), valid);
        // pollrate, written after the colour, still reads, so a refused colour does not end the
        // section.
        QCOMPARE(r.pollrate, quint8(8));
    }

    // A FIFO would block the reader in open() for ever; it reads as missing and is
    // never written through.
    void fifoReadsAsMissingAndIsNotWritten()
    {
        TestAppFolder folder;
        folder.copySeedData();
        const QString fifo = profileFilePath("Profile 1");
        // The FIFO takes the place of profile 1's file.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // The load runs on another thread, so a hang is caught by the timeout instead of blocking
        // the test run.
        auto load = std::async(std::launch::async, [] {
            SettingsBlock block;
            loadAllSettings(block);
            return block.profiles[0];
        });
        if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            qCritical("loading hangs on a FIFO");
            // std::_Exit ends the process at once; a normal return would block in the destructor
            // of a future made by std::async while the stuck thread never finishes.
            std::_Exit(1);
        }
        ProfileRecord factory;
        resetProfileToDefaults(factory);
        // The profile whose file is a FIFO loads as factory defaults.
        QCOMPARE(firstDifference(load.get(), factory), QString());
        SettingsBlock block = sampleBlock(1);
        block.names[0] = "Profile 1";
        // Saving under the FIFO's name fails and leaves it a FIFO, while another profile's file
        // still saves.
        QVERIFY(!saveAllSettings(block));
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
        QVERIFY(saveProfileFile(block.profiles[1], "Profile 2"));
    }

    // Writes report failure: a file that cannot be written, a folder in its place,
    // a folder that cannot be made. A failed commit is not retried when the object
    // goes, even once the obstacle is gone: the file holds what the caller was told.
    void failedWritesAreReported_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("read-only file") << "read-only";
        QTest::newRow("folder in its place") << "folder";
        QTest::newRow("file in place of its folder") << "file";
        QTest::newRow("file in place of its folder, there only at the commit") << "file, passing";
    }
    void failedWritesAreReported()
    {
        QFETCH(QString, obstacle);
        TestAppFolder folder;
        folder.copySeedData();
        QString target = configIniPath();
        if (obstacle == "read-only") {
            // A user such as root may still write a read-only file, so the case is skipped when
            // access reports that writing is possible.
            QFile(target).setPermissions(QFile::ReadOwner);
            if (access(QFile::encodeName(target).constData(), W_OK) == 0)
                QSKIP("this user may write read-only files");
        } else if (obstacle == "folder") {
            QFile::remove(target);
            // A folder now stands at Config.ini's path.
            QVERIFY(QDir().mkpath(target));
        } else {
            // A plain file named Configs stands where the folder belongs, so the folder cannot be
            // created.
            QVERIFY(QDir(folder.configDir()).removeRecursively());
            folder.writeFile("Configs", "not a folder");
        }
        const QByteArray before = fileBytes(target);
        QVERIFY(!saveAllSettings(sampleBlock(1)));
        QVERIFY(!writeBattery(80));
        // A passing obstacle comes after the file was read and goes before the object.
        const bool passing = obstacle == "file, passing";
        // In the passing case the obstacle is absent when the IniFile reads, present at the commit
        // and gone again before the destructor, so a retry on destruction would succeed and change
        // the bytes.
        if (passing)
            QVERIFY(QFile::remove(folder.configDir()));
        {
            IniFile ini(target);
            ini.setValue("Config/Battery", 80);
            if (passing)
                folder.writeFile("Configs", "not a folder");
            QVERIFY(!ini.commit());
            if (passing)
                QVERIFY(QFile::remove(folder.configDir()));
        }
        QCOMPARE(fileBytes(target), before);
        // A write to another path still succeeds, so the failures are tied to the blocked path
        // only.
        QVERIFY(writeMouseName("QM700", folder.path() + "/elsewhere.conf"));
    }

    // Keys another object wrote meanwhile are kept, and an unchanged object writes nothing.
    void commitKeepsKeysWrittenMeanwhile()
    {
        TestAppFolder folder;
        const QString path = folder.path() + "/shared.ini";
        // first holds A/one unsaved while writeMouseName writes to the same file; its commit must
        // merge with the stamp already there instead of overwriting it.
        IniFile first(path);
        first.setValue("A/one", 1);
        QVERIFY(writeMouseName("QM700", path));
        QVERIFY(first.commit());
        QCOMPARE(readMouseName(path), QStringLiteral("QM700"));
        QCOMPARE(IniFile(path).number("A/one"), 1);
        const QByteArray bytes = fileBytes(path);
        QVERIFY(IniFile(path).commit());
        QCOMPARE(fileBytes(path), bytes);
        // Neither commit leaves a .lock file behind.
        QVERIFY(!QFile::exists(path + ".lock"));
    }

    // A commit whose text the file already holds, kept keys included, leaves it as it
    // is; any other file is written whole in the writer's form.
    void commitLeavesAFileThatHoldsItsText_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("written");
        QTest::newRow("the same text") << QByteArray("[A]\none=1\ntwo=x\n") << false;
        QTest::newRow("a key of another writer") << QByteArray("[A]\none=1\ntwo=x\n\n[B]\nk=v\n") << false;
        QTest::newRow("a value differs") << QByteArray("[A]\none=2\ntwo=x\n") << true;
        QTest::newRow("last line cut") << QByteArray("[A]\none=1\ntwo=x") << true;
        QTest::newRow("spaced by hand") << QByteArray("[A]\none = 1\ntwo=x\n") << true;
        QTest::newRow("no file") << QByteArray() << true;
        // To Qt, A\one in [General] is the same key as one in [A], but it is not in the writer's
        // form, so the file is rewritten.
        QTest::newRow("the key in [General] by hand") << QByteArray("A\\one=5\n") << true;
        QTest::newRow("a section below the key's") << QByteArray("[A]\none=5\n[A\\B]\nk=v\n") << true;
    }
    void commitLeavesAFileThatHoldsItsText()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, written);
        TestAppFolder folder;
        const QString path = folder.path() + "/held.ini";
        // A modification time an hour old lets the test tell an untouched file from a rewritten
        // one, using the 60-second margin below.
        const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
        if (!before.isEmpty()) {
            folder.writeFile("held.ini", before);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        IniFile ini(path);
        ini.setValue("A/one", 1);
        ini.setValue("A/two", "x");
        QVERIFY(ini.commit());
        // committedText is the text the commit settled on, and it equals the file whether or not
        // the file was written.
        QCOMPARE(fileBytes(path), ini.committedText());
        QCOMPARE(IniFile(path).number("A/one"), 1);
        if (!written)
            QCOMPARE(fileBytes(path), before);
        QCOMPARE(QFileInfo(path).lastModified() > old.addSecs(60), written);
        QVERIFY(!QFile::exists(path + ".lock"));
    }

    // A large damaged file must not be read afresh each time a label paints; a change,
    // even in place and of the same size, is seen at once.
    void settledFileIsReadOnceAndChangesAreSeen()
    {
        TestAppFolder folder;
        const QString path = folder.configDir() + "/Config.ini";
        // Junk lines of about 70 bytes each grow the file to 8 MiB, so reading it in full on every
        // call would be slow.
        QByteArray junk = "[Config]\nBattery=40\n[Junk]\n";
        while (junk.size() < 8 * 1024 * 1024)
            junk += "k" + QByteArray::number(junk.size()) + "=" + QByteArray(60, 'x') + "\n";
        folder.writeFile("Configs/Config.ini", junk);
        // settle moves the modification time an hour back; the checks below show that later
        // changes are still noticed.
        const auto settle = [&path] {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        };
        settle();
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 300; ++i)
            QCOMPARE(readBattery(), 40);
        // 300 reads in under five seconds show that the 8 MiB file is not parsed on every call.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The edit replaces 40 with 55 in place, keeping the file size the same.
            QVERIFY(file.seek(junk.indexOf("40")) && file.write("55") == 2);
        }
        QCOMPARE(readBattery(), 55);
        // Moving the time back again after the change must not bring back the old value, so the
        // cache does not judge changes by the time alone.
        settle();
        QCOMPARE(readBattery(), 55);
        QVERIFY(writeBattery(60));
        QCOMPARE(readBattery(), 60);
    }
};

MOUSECFG_TEST(TestIniFile)
#include "TestIniFile.moc"
