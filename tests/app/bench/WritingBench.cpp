// Writing from the window against the emulated mouse with the protocol's real pauses,
// offscreen, in a sample application folder.
//   bench_writing apply [rounds]  Apply with every part to send: from the click until the
//                                 write sequence returns, next to the mandated pauses (10 ms
//                                 after each write), and the time the upload thread's saving
//                                 of the files takes (it comes before the upload).
//   bench_writing load [rounds]   LOAD1 of five profiles that differ from each other and from
//                                 the mouse (two macros each) and the Apply that writes them:
//                                 from the click until the write sequence returns, next to the
//                                 mandated pauses (10 ms after each write, 50 ms after packing
//                                 each macro), and the profiles the settings packets named.
//   bench_writing slot [rounds]   Apply of one DPI stage of the current slot, every slot's file
//                                 whole: the time from the click to the first report (the
//                                 saving of the files) next to the upload's own time, from
//                                 its first report to its last.
//   bench_writing idle [seconds]  the window open while the status thread polls: CPU time
//                                 used and peak resident memory.
#include "app/MousecfgWidget.h"
#include "pages/QuorDPIWindow.h"
#include "storage/ConfigIni.h"
#include "storage/ProfileFiles.h"
#include "storage/SettingsBlock.h"
#include "tests/app/DifferingProfiles.h"
#include "tests/app/SampleAppFolder.h"
#include "tests/fakehid/FakeMouse.h"
#include "widgets/FileDialogs.h"
#include "widgets/QuorProcessDialog.h"
#include "widgets/QuorPushButton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
rusage usage()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u;
}

double cpuSeconds()
{
    const rusage u = usage();
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Writes of one upload: every vendor report but the status request.
QVector<FakeWrittenReport> uploadReports()
{
    QVector<FakeWrittenReport> upload;
    for (const FakeWrittenReport &report : FakeMouse::instance().writtenReports())
        if (report.bytes.size() > 3 && quint8(report.bytes[3]) != 0x48)
            upload.append(report);
    return upload;
}

int uploadWrites()
{
    return uploadReports().size();
}

QuorPushButton *captionButton(MousecfgWidget &window, const char *caption)
{
    for (QuorPushButton *button : window.findChildren<QuorPushButton *>())
        if (button->caption() == QLatin1String(caption))
            return button;
    return nullptr;
}

QuorPushButton *applyButton(MousecfgWidget &window)
{
    return captionButton(window, "Apply");
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double saveMs()
{
    QElapsedTimer clock;
    clock.start();
    saveAllSettings(workingSettings);
    writeConfigDiff(0);
    return clock.nsecsElapsed() / 1e6;
}

int benchApply(MousecfgWidget &window, int rounds)
{
    QuorPushButton *apply = applyButton(window);
    if (!apply)
        return 1;
    std::vector<double> ratios;
    int failures = 0;
    for (int i = 0; i < rounds; ++i) {
        writeConfigDiff(1);
        FakeMouse::instance().clearLog();
        const int ends = FakeMouse::instance().state().sessionEnds;
        QElapsedTimer clock;
        clock.start();
        apply->click();
        const double wall = clock.nsecsElapsed() / 1e6;
        const int mandated = 10 * uploadWrites();
        // The mouse's count runs on over the rounds: a round that ended no session failed.
        failures += FakeMouse::instance().state().sessionEnds == ends;
        const double save = saveMs();
        std::printf("round %d: wall %.1f ms, mandated pauses %d ms (%d writes), ratio %.3f, saving the files "
                    "%.1f ms before the upload (%.1f%% of the wall time)\n",
                    i + 1, wall, mandated, mandated / 10, wall / mandated, save, 100.0 * save / wall);
        ratios.push_back(wall / mandated);
    }
    std::printf("median ratio to the mandated pauses: %.3f\n", median(ratios));
    return failures ? 1 : 0;
}

// The profiles the settings packets of the log name, and the macros packed: the slots
// each session's 0x05 transfer sends.
struct LoadRound
{
    QSet<int> profiles;
    int macros = 0;
};

LoadRound loadRound(const QVector<FakeWrittenReport> &upload)
{
    LoadRound round;
    QSet<int> slotsOfSession;
    for (const FakeWrittenReport &report : upload) {
        const QByteArray &r = report.bytes;
        const quint8 command = quint8(r[3]);
        if (command == 0x46) {
            round.macros += slotsOfSession.size();
            slotsOfSession.clear();
        } else if (command == 0x01 && quint8(r[7]) == 0xD1 && r.size() > 14) {
            round.profiles.insert(quint8(r[14]));
        } else if (command == 0x05 && quint8(r[7]) != 0xD3) {
            slotsOfSession.insert((quint8(r[4]) | quint8(r[5]) << 8) / 200);
        }
    }
    return round;
}

// Each round loads the other of two configurations, so every profile differs from the mouse.
int benchLoad(MousecfgWidget &window, const QString &folder, int rounds)
{
    QuorPushButton *load = captionButton(window, "LOAD1");
    const QString confs[2] = {folder + "/first.conf", folder + "/second.conf"};
    if (!load || !writeDifferingConfiguration(confs[0]) || !writeDifferingConfiguration(confs[1], 1))
        return 1;
    std::vector<double> ratios;
    int fewest = ProfileCount;
    int failures = 0;
    for (int i = 0; i < rounds; ++i) {
        setFileDialogForTests([&confs, i](const FileDialogRequest &) { return QStringList{confs[i % 2]}; });
        FakeMouse::instance().clearLog();
        const int ends = FakeMouse::instance().state().sessionEnds;
        const Clock::time_point click = Clock::now();
        load->click();
        const Clock::time_point done = Clock::now();
        const double wall = msBetween(click, done);
        const QVector<FakeWrittenReport> upload = uploadReports();
        if (upload.isEmpty())
            return 1;
        const LoadRound round = loadRound(upload);
        const int mandated = 10 * upload.size() + 50 * round.macros;
        failures += FakeMouse::instance().state().sessionEnds - ends != ProfileCount;
        fewest = std::min(fewest, int(round.profiles.size()));
        std::printf("round %d: wall %.1f ms, mandated pauses %d ms (%d writes, %d macros packed), ratio %.3f, "
                    "profiles written %d; before the first report %.1f ms, from it to the last %.1f ms, after "
                    "the last %.1f ms\n",
                    i + 1, wall, mandated, upload.size(), round.macros, wall / mandated, int(round.profiles.size()),
                    msBetween(click, upload.front().at), msBetween(upload.front().at, upload.back().at),
                    msBetween(upload.back().at, done));
        ratios.push_back(wall / mandated);
    }
    setFileDialogForTests({});
    std::printf("profiles written: %d\n", fewest);
    std::printf("median ratio to the mandated pauses: %.3f\n", median(ratios));
    return failures ? 1 : 0;
}

// A first Apply writes every slot's file whole; each round then moves the first stage
// of the current slot between its own value and the second stage's.
int benchSlotEdit(MousecfgWidget &window, int rounds)
{
    QuorPushButton *apply = applyButton(window);
    if (!apply)
        return 1;
    writeConfigDiff(1);
    apply->click();
    for (int i = 0; i < ProfileCount; ++i)
        std::printf("%s: %lld bytes\n", qPrintable(workingSettings.names[i]),
                    QFileInfo(profileFilePath(workingSettings.names[i])).size());
    QuorDPIWindow *page = window.findChild<QuorDPIWindow *>();
    if (!page)
        return 1;
    const auto &stages = page->profileData().stages;
    const quint32 values[2] = {stages[1].x, stages[0].x};
    std::vector<double> shares;
    int failures = 0;
    for (int i = 0; i < rounds; ++i) {
        page->onSliderChanged(int(values[i % 2]), int(values[i % 2]), 0);
        FakeMouse::instance().clearLog();
        const Clock::time_point click = Clock::now();
        apply->click();
        const Clock::time_point done = Clock::now();
        const QVector<FakeWrittenReport> upload = uploadReports();
        failures += upload.isEmpty() || FakeMouse::instance().state().sessionEnds == 0;
        if (upload.isEmpty())
            continue;
        const double save = msBetween(click, upload.front().at);
        const double own = msBetween(upload.front().at, upload.back().at);
        std::printf("round %d: click to first report %.1f ms, upload %.1f ms (%d writes), wall %.1f ms, "
                    "save's share %.1f%%\n",
                    i + 1, save, own, upload.size(), msBetween(click, done), 100.0 * save / own);
        shares.push_back(100.0 * save / own);
    }
    if (!shares.empty())
        std::printf("median save's share of the upload's time: %.1f%%\n", median(shares));
    return failures ? 1 : 0;
}

int benchIdle(MousecfgWidget &window, int seconds)
{
    window.show();
    QApplication::processEvents();
    const double cpu = cpuSeconds();
    const int reads = FakeMouse::instance().readCount();
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
    QApplication::exec();
    const double wall = clock.nsecsElapsed() / 1e9;
    const double used = cpuSeconds() - cpu;
    std::printf("idle %.1f s: CPU %.3f s (%.3f%% of one core), %d status reads, peak resident %.1f MiB\n", wall,
                used, 100.0 * used / wall, FakeMouse::instance().readCount() - reads, usage().ru_maxrss / 1024.0);
    return 0;
}
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("apply");
    if (mode != "apply" && mode != "load" && mode != "slot" && mode != "idle") {
        std::fprintf(stderr, "unknown mode %s: apply, load, slot or idle\n", mode.constData());
        return 2;
    }
    const int count = argc > 2 ? std::max(1, atoi(argv[2])) : (mode == "idle" ? 30 : 5);
    TestAppFolder folder;
    fillSampleAppFolder(folder);
    FakeMouse::instance().plug(FakeLink::Receiver);
    QApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    int result = 0;
    {
        MousecfgWidget window;
        // The window's own start-up (the no-mouse check, the default profile) first.
        QTimer::singleShot(400, qApp, &QCoreApplication::quit);
        QApplication::exec();
        if (mode == "idle")
            result = benchIdle(window, count);
        else if (mode == "slot")
            result = benchSlotEdit(window, count);
        else if (mode == "load")
            result = benchLoad(window, folder.path(), count);
        else
            result = benchApply(window, count);
    }
    return result;
}
