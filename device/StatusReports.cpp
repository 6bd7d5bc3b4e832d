/*
 * Sends the status request and reads the reply into a buffer that holds only what arrived, then
 * sorts the reply by its byte 3. Status news read by other readers is queued under one mutex, at
 * most 64 entries, with the oldest dropped. Queries over the queue report which profiles it names.
 * Two atomics record the profile an upload writes and the one it came from; uploadProfileLeft
 * checks them against the queue.
 */
#include "device/StatusReports.h"

#include "storage/SettingsBlock.h"

#include <hidapi.h>

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace {
// replyKind reads the news from bytes 4 to 7, so a reply shorter than 8 bytes cannot carry any.
constexpr int ShortestReply = 8;
// As many as hidraw keeps for a reader; past that the oldest goes.
constexpr int MaxKeptNews = 64;

QMutex keptMutex;
QVector<StatusNews> kept;
// -1 means no upload is running, and uploadProfileLeft returns false then.
std::atomic<int> uploadProfile{-1};
std::atomic<int> uploadFromProfile{-1};
} // namespace

int writeStatusRequest(hid_device *handle)
{
    quint8 request[VendorReportSize] = {0x05, 0x24, 0xFA, 0x48};
    return hid_write(handle, request, VendorReportSize);
}

int readStatusReply(hid_device *handle, quint8 *reply, int timeoutMs)
{
    std::memset(reply, 0, VendorReportSize);
    const int n = readVendorReport(handle, reply, VendorReportSize, timeoutMs);
    // The buffer is cleared again so that nothing the read left behind survives when n <= 0.
    if (n <= 0)
        std::memset(reply, 0, VendorReportSize);
    return n;
}

quint8 replyKind(const quint8 *reply, int n)
{
    if (n < ShortestReply || (reply[3] != BatteryReply && reply[3] != StatusReply))
        return 0;
    return reply[3];
}

void keepStatusNews(const quint8 *reply)
{
    keepStatusNews(StatusNews{reply[4], reply[5], reply[6], reply[7]});
}

void keepStatusNews(const StatusNews &news)
{
    QMutexLocker lock(&keptMutex);
    if (kept.size() >= MaxKeptNews)
        kept.removeFirst();
    kept.append(news);
}

QVector<StatusNews> takeKeptStatusNews()
{
    QMutexLocker lock(&keptMutex);
    return std::exchange(kept, {});
}

bool keptNewsLeavesProfile(int profile)
{
    QMutexLocker lock(&keptMutex);
    return std::any_of(kept.begin(), kept.end(), [profile](const StatusNews &news) {
        // A profile byte at or above ProfileCount names no profile of the mouse and is never taken
        // as leaving.
        return news.profile < ProfileCount && news.profile != profile;
    });
}

void dropKeptNewsOf(int profile)
{
    QMutexLocker lock(&keptMutex);
    const auto ofProfile = [profile](const StatusNews &news) { return news.profile == profile; };
    kept.erase(std::remove_if(kept.begin(), kept.end(), ofProfile), kept.end());
}

int keptNewsProfiles()
{
    QMutexLocker lock(&keptMutex);
    int mask = 0;
    for (const StatusNews &news : qAsConst(kept)) {
        if (news.profile < ProfileCount)
            mask |= 1 << news.profile;
    }
    return mask;
}

void setUploadProfile(int profile, int from)
{
    // from is stored before profile, and uploadProfileLeft loads profile before from, so a reader
    // that sees the new profile also sees its from.
    uploadFromProfile = from;
    uploadProfile = profile;
}

bool uploadProfileLeft()
{
    const int profile = uploadProfile;
    const int from = uploadFromProfile;
    if (profile < 0)
        return false;
    QMutexLocker lock(&keptMutex);
    return std::any_of(kept.begin(), kept.end(), [profile, from](const StatusNews &news) {
        return news.profile < ProfileCount && news.profile != profile && news.profile != from;
    });
}
