/*
 * Answers hidapi calls with a simulated vendor mouse reachable over two links. The hid* methods
 * mirror hidapi: enumeration lists plugged links plus foreign entries, opening creates hid_device_
 * handles bound to a link, and writes starting with report id 0x05 are logged, checked for
 * protocol errors and applied to a FakeMouseState. Replies and input reports then go into
 * per-handle queues that hidRead drains. Public methods lock m_mutex, while the *Locked methods
 * and private helpers run under the lock their callers hold. Faults, holds, delays and pushed
 * status reports let a test inject failures at chosen points, and reset restores defaults and
 * marks open handles dead.
 */
#include "tests/fakehid/FakeMouse.h"

#include <hidapi.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <thread>

namespace {
// Vendor reports are laid out as: id 0x05, checksum, signature 0xFA, command, 16-bit little-endian
// address, data length, phase, and data from byte 8, so at most 25 data bytes fit.
constexpr int ReportSize = 33;
constexpr int MaxData = 25;
constexpr size_t QueueLimit = 64; // hidraw keeps 64 reports a reader and drops newer ones
constexpr int MemorySize = 0x2000;
// Indexed by transfer command 0..5; entry 0 is unused, so command 0 never reaches a transfer.
constexpr std::array<int, 6> TransferSize = {0, 19, 41, 102, 80, 4000};

// A queued report that hidRead answers with 0 for hiddenReads calls before handing it out.
struct QueuedReport
{
    QByteArray bytes;
    int hiddenReads = 0;
};

// Sums only bytes 2..7 (signature through phase), keeps the low byte and XORs it with 0x66; the
// data bytes do not count, and byte 1 holds the result.
quint8 checksum(const quint8 *report)
{
    int sum = 0;
    for (int i = 2; i <= 7; ++i)
        sum += report[i];
    return quint8((sum & 0xFF) ^ 0x66);
}

// Commands whose report is queued back unchanged as the reply; 0x48 gets a status reply instead,
// and every other command gets no reply at all.
bool isEchoed(quint8 command)
{
    return command <= 0x0A || command == 0x40 || command == 0x46;
}

// Copies the terminator too, and allocates with new[] so hidFreeEnumeration can release every
// string with delete[].
wchar_t *copyWide(const wchar_t *text)
{
    const size_t n = wcslen(text) + 1;
    auto *copy = new wchar_t[n];
    wmemcpy(copy, text, n);
    return copy;
}

QByteArray bytesAt(const quint8 *data, int offset, int length)
{
    return QByteArray(reinterpret_cast<const char *>(data + offset), length);
}
} // namespace

struct hid_device_
{
    // Index into m_links, fixed when the handle is opened.
    int link = 0;
    bool nonblocking = false;
    // Set by unplug, reset and a released hold; a dead handle fails every later call but stays in
    // m_handles until hidClose frees it.
    bool dead = false;
    std::deque<QueuedReport> queue;
};

int FakeProtocolErrors::total() const
{
    return badChecksum + badSignature + lengthAbove25 + dataPastLength + followingWithoutFirst
           + badEndPacket + badPhase + badAddress + badSize + stagePastCount;
}

// Each DPI stage takes 5 bytes after a 2-byte header, and this value sits at the stage's first two
// bytes, little-endian; stage 1 reads bytes 7 and 8.
quint16 FakeMouseState::dpiFirstValue(int stage) const
{
    const size_t at = size_t(2 + 5 * stage);
    return quint16(dpi[at] | dpi[at + 1] << 8);
}

// Reads the 16-bit value two bytes after dpiFirstValue; stage 0 reads bytes 4 and 5.
quint16 FakeMouseState::dpiSecondValue(int stage) const
{
    const size_t at = size_t(4 + 5 * stage);
    return quint16(dpi[at] | dpi[at + 1] << 8);
}

QByteArray FakeMouseState::buttonEntry(int entry) const
{
    // Button entries are 4 bytes after a 2-byte header, so entry 3 covers bytes 14..17.
    return bytesAt(buttons.data(), 2 + 4 * entry, 4);
}

QByteArray FakeMouseState::lightingEntry(int entry) const
{
    return bytesAt(lighting.data(), 8 * entry, 8);
}

QByteArray FakeMouseState::macroSlot(int slot) const
{
    return bytesAt(macros.data(), 200 * slot, 200);
}

QByteArray FakeMouseState::buttonEntryOf(int profile, int entry) const
{
    return bytesAt(buttonsOf[size_t(profile)].data(), 2 + 4 * entry, 4);
}

QByteArray FakeMouseState::macroSlotOf(int profile, int slot) const
{
    return bytesAt(macrosOf[size_t(profile)].data(), 200 * slot, 200);
}

// Replays the slot's 3-byte records until a record whose type byte is 0, and returns the keys
// still pressed as 2-byte pairs (kind | 0x80, code).
QByteArray FakeMouseState::keysHeldAfterMacro(int slot) const
{
    const QByteArray records = macroSlot(slot);
    QByteArray held;
    const auto find = [&held](const QByteArray &key) {
        for (int at = 0; at < held.size(); at += 2) {
            if (held.mid(at, 2) == key)
                return at;
        }
        return -1;
    };
    // The top bit of the type byte marks a press and its absence a release. Only kinds 0x01 and
    // 0x04 are tracked; for example, press 0x84 code 5 followed by release 0x04 code 5 leaves
    // nothing held.
    for (int at = 0; at + 3 <= records.size() && records[at] != 0; at += 3) {
        const quint8 type = quint8(records[at]);
        const quint8 kind = type & 0x7F;
        if (kind != 0x04 && kind != 0x01)
            continue;
        const QByteArray key{QByteArray(1, char(kind | 0x80)) + records[at + 1]};
        const int found = find(key);
        // A repeated press does not add a duplicate, and a release of a key that is not held is
        // ignored.
        if ((type & 0x80) && found < 0)
            held += key;
        else if (!(type & 0x80) && found >= 0)
            held.remove(found, 2);
    }
    return held;
}

FakeMouse &FakeMouse::instance()
{
    // A function-local static, so it is created once, on first use.
    static FakeMouse mouse;
    return mouse;
}

FakeMouse::FakeMouse()
{
    resetLocked();
}

void FakeMouse::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    resetLocked();
}

void FakeMouse::resetLocked()
{
    // Handles are only marked dead, not freed, because their owners still hold the pointers and
    // free them through hidClose.
    for (hid_device_ *device : m_handles) {
        device->dead = true;
        device->queue.clear();
    }
    // Only the links are reset here: each gets a fixed path and product id, and both start
    // unplugged.
    m_links[0] = Link();
    m_links[0].path = "/dev/hidraw2";
    m_links[0].productId = FakeReceiverProductId;
    m_links[1] = Link();
    m_links[1].path = "/dev/hidraw4";
    m_links[1].productId = FakeCableProductId;
    m_foreign.clear();
    m_duplicateEntries = false;
    m_initFails = false;
    m_initCount = 0;
    m_exitCount = 0;
    m_faults = {};
    m_failAfterBegins = -1;
    m_lateEchoReads = 1;
    m_battery = 0x03F0;
    m_charging = 0;
    m_writeStatus = 1;
    m_statusByte = 0;
    m_mouseOff = false;
    m_interleave = 0;
    m_pushed = PushedStatus();
    m_readWaitMs = 0;
    m_writeDelayMs = 0;
    m_log.clear();
    m_writeCount = 0;
    m_readCount = 0;
    m_errors = FakeProtocolErrors();
    m_state = FakeMouseState();
    m_transfers = {};
    m_profileTables = {};
    m_tablesProfile = 0;
    m_macrosPerProfile = false;
    m_holdCommand = -1;
    // Wakes any write parked in waitForRelease, so a reset never leaves a writer blocked.
    m_released = true;
    m_holdChanged.notify_all();
    // Memory and the feature reply start zero-filled at their full sizes, so later memcpy calls
    // stay within the buffers when the address checks pass.
    m_memory = QByteArray(MemorySize, '\0');
    m_featureReply = QByteArray(ReportSize, '\0');
}

void FakeMouse::plug(FakeLink link)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_links[size_t(link)].plugged = true;
}

void FakeMouse::unplug(FakeLink link)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    unplugLocked(int(link));
}

void FakeMouse::unplugLocked(int link)
{
    m_links[size_t(link)].plugged = false;
    // Clears the countdown so that a later replug does not unplug again on its own.
    m_links[size_t(link)].acceptUntilUnplug = -1;
    for (hid_device_ *device : m_handles) {
        if (device->link == link) {
            device->dead = true;
            device->queue.clear();
        }
    }
    // Wakes readers blocked in hidRead; they see the dead flag and return -1.
    m_arrived.notify_all();
}

bool FakeMouse::isPlugged(FakeLink link) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_links[size_t(link)].plugged;
}

void FakeMouse::setPath(FakeLink link, const QByteArray &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_links[size_t(link)].path = path;
}

QByteArray FakeMouse::path(FakeLink link) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_links[size_t(link)].path;
}

void FakeMouse::setReleaseNumber(FakeLink link, quint16 release)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_links[size_t(link)].release = release;
}

void FakeMouse::setDuplicateEntries(bool duplicate)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_duplicateEntries = duplicate;
}

void FakeMouse::setExtraCollection(FakeLink link, quint16 usagePage, quint16 usage)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_links[size_t(link)].extraUsagePage = usagePage;
    m_links[size_t(link)].extraUsage = usage;
}

void FakeMouse::addForeignEntry(quint16 vendorId, quint16 productId, const QByteArray &path,
                                quint16 usagePage, quint16 usage, quint16 release)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_foreign.append({vendorId, productId, usagePage, usage, release, path});
}

void FakeMouse::setInitFails(bool fails)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_initFails = fails;
}

int FakeMouse::initCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_initCount;
}

int FakeMouse::exitCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_exitCount;
}

int FakeMouse::openHandleCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_handles.size());
}

int FakeMouse::openHandleCount(FakeLink link) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(std::count_if(m_handles.begin(), m_handles.end(),
                             [link](hid_device_ *d) { return d->link == int(link); }));
}

void FakeMouse::armFault(FakeFault fault, int count, int skip)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A negative count arms the fault with no limit, because takeFault only decrements positive
    // counts and stops only at 0.
    m_faults[size_t(fault)] = {std::max(skip, 0), count};
}

void FakeMouse::clearFaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults = {};
    m_failAfterBegins = -1;
    // Per-link unplug countdowns are injected faults too, so they are cleared here as well.
    for (Link &link : m_links)
        link.acceptUntilUnplug = -1;
}

void FakeMouse::failAfterSessionBegins(int begins)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failAfterBegins = begins;
}

// Called under the lock. With skip 1 and count 2, the first call returns false and the next two
// return true. After that count is 0 and every later call returns false.
bool FakeMouse::takeFault(FakeFault fault)
{
    FaultPlan &plan = m_faults[size_t(fault)];
    if (plan.count == 0)
        return false;
    if (plan.skip > 0) {
        --plan.skip;
        return false;
    }
    if (plan.count > 0)
        --plan.count;
    return true;
}

void FakeMouse::setLateEchoReads(int reads)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lateEchoReads = std::max(reads, 0);
}

void FakeMouse::unplugAfterReports(FakeLink link, int reports)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_links[size_t(link)].acceptUntilUnplug = std::max(reports, 0);
}

void FakeMouse::setBattery(quint16 word, quint8 charging)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_battery = word;
    m_charging = charging;
}

void FakeMouse::setWriteStatus(quint8 status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writeStatus = status;
}

void FakeMouse::setStatusByte(quint8 status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_statusByte = status;
}

void FakeMouse::setMouseOff(bool off)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mouseOff = off;
}

QByteArray FakeMouse::statusReply(quint8 kind, const std::array<quint8, 8> &bytes) const
{
    // Status replies use the same layout as vendor reports: the kind goes in the command byte and
    // the eight values from byte 4 on.
    QByteArray reply(ReportSize, '\0');
    auto *r = reinterpret_cast<quint8 *>(reply.data());
    r[0] = 0x05;
    r[2] = 0xFA;
    r[3] = kind;
    for (size_t i = 0; i < bytes.size(); ++i)
        r[4 + i] = bytes[i];
    // Written last, because the checksum covers bytes 2..7, which must already be filled.
    r[1] = checksum(r);
    return reply;
}

void FakeMouse::sendStatusReply(FakeLink link, quint8 profile, quint8 stage, quint8 rate,
                                quint8 mode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Updates the state first, so a test that reads state after sending sees the same profile the
    // status report announces.
    takeOwnChange(profile, stage, rate);
    deliver(int(link), statusReply(0x49, {profile, stage, rate, mode, 0, 0, 0, 0}), 0);
}

// A profile, stage and rate switched on the mouse itself; a profile it lacks changes nothing.
void FakeMouse::takeOwnChange(quint8 profile, quint8 stage, quint8 rate)
{
    // Profile indexes run 0..4, matching the five profile table slots.
    if (profile >= 5)
        return;
    m_state.activeProfile = profile;
    showProfileTables(profile);
    m_state.general[6] = profile;
    m_state.general[17] = stage;
    // The rate is stored per profile, in general bytes 11..15.
    m_state.general[size_t(11 + profile)] = rate;
    m_state.activeStageOf[size_t(profile)] = stage;
}

void FakeMouse::pushStatusAt(quint8 command, int arg, quint8 profile, quint8 stage, quint8 rate)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Consumed by handleVendorReport at the next write of this command. An arg below 0 matches any
    // address byte, while any other arg must equal byte 4 of the report.
    m_pushed = {command, arg, {profile, stage, rate, 0, 0, 0, 0, 0}};
}

void FakeMouse::sendMouseInput(FakeLink link)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    deliver(int(link), QByteArray::fromHex("0100010000000000"), 0);
}

void FakeMouse::sendInputReport(FakeLink link, const QByteArray &report)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    deliver(int(link), report, 0);
}

void FakeMouse::setInterleavedMouseReports(int beforeEachReply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_interleave = std::max(beforeEachReply, 0);
}

void FakeMouse::setReadWaitMs(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_readWaitMs = std::max(ms, 0);
}

QVector<FakeWrittenReport> FakeMouse::writtenReports() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_log;
}

QByteArray FakeMouse::commandSequence() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QByteArray commands;
    for (const FakeWrittenReport &w : m_log) {
        // Only writes that were accepted and are vendor reports (id 0x05) count; the command byte
        // is at index 3.
        if (w.accepted && w.bytes.size() > 3 && quint8(w.bytes[0]) == 0x05)
            commands.append(w.bytes[3]);
    }
    return commands;
}

int FakeMouse::writeCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writeCount;
}

int FakeMouse::readCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_readCount;
}

FakeProtocolErrors FakeMouse::protocolErrors() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_errors;
}

// The profile whose tables are shown keeps them in m_state, and the other profiles keep theirs in
// m_profileTables; this merges both into the per-profile fields of the returned copy.
FakeMouseState FakeMouse::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    FakeMouseState s = m_state;
    for (int p = 0; p < 5; ++p) {
        const ProfileTables &t = m_profileTables[size_t(p)];
        const bool shown = p == m_tablesProfile;
        s.dpiOf[size_t(p)] = shown ? m_state.dpi : t.dpi;
        s.buttonsOf[size_t(p)] = shown ? m_state.buttons : t.buttons;
        s.lightingOf[size_t(p)] = shown ? m_state.lighting : t.lighting;
        // When macros are shared, every profile reports the single macro table.
        s.macrosOf[size_t(p)] = (shown || !m_macrosPerProfile) ? m_state.macros : t.macros;
    }
    return s;
}

// Saves the tables in m_state back into the slot of the profile currently shown, then loads the
// target's tables. Nothing happens when the profile is out of range or is already shown.
void FakeMouse::showProfileTables(int profile)
{
    if (profile < 0 || profile >= 5 || profile == m_tablesProfile)
        return;
    ProfileTables &shown = m_profileTables[size_t(m_tablesProfile)];
    ProfileTables &next = m_profileTables[size_t(profile)];
    shown.dpi = m_state.dpi;
    shown.buttons = m_state.buttons;
    shown.lighting = m_state.lighting;
    m_state.dpi = next.dpi;
    m_state.buttons = next.buttons;
    m_state.lighting = next.lighting;
    if (m_macrosPerProfile) {
        shown.macros = m_state.macros;
        m_state.macros = next.macros;
    }
    m_tablesProfile = profile;
}

void FakeMouse::setMacroMemoryPerProfile(bool perProfile)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_macrosPerProfile = perProfile;
}

void FakeMouse::holdAtCommand(quint8 command)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_holdCommand = command;
    // Only the next write of this command is held, because waitForRelease clears m_holdCommand
    // when it matches.
    m_released = false;
}

bool FakeMouse::holding() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_holding;
}

void FakeMouse::releaseHold()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_released = true;
    m_holdChanged.notify_all();
}

// True when the write was held: it then fails, and the handle is dead.
bool FakeMouse::waitForRelease(std::unique_lock<std::mutex> &lock, hid_device_ *device, const unsigned char *data,
                               size_t length)
{
    // Matches only vendor reports (id 0x05) of at least 4 bytes whose command byte equals the held
    // command.
    if (m_holdCommand < 0 || length < 4 || data[0] != 0x05 || data[3] != m_holdCommand)
        return false;
    m_holdCommand = -1;
    m_holding = true;
    // wait releases m_mutex while blocked, so the test thread can call holding() and releaseHold()
    // meanwhile.
    m_holdChanged.wait(lock, [this] { return m_released; });
    m_holding = false;
    // The handle may have been closed during the wait, so it is checked before it is touched.
    if (validHandle(device))
        device->dead = true;
    return true;
}

QByteArray FakeMouse::memory(int address, int length) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Out-of-range requests give an empty array rather than a partial one.
    if (address < 0 || length < 0 || address + length > MemorySize)
        return QByteArray();
    return m_memory.mid(address, length);
}

void FakeMouse::clearLog()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.clear();
    m_writeCount = 0;
    m_readCount = 0;
    m_errors = FakeProtocolErrors();
}

int FakeMouse::hidInit()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_initCount;
    return m_initFails ? -1 : 0;
}

int FakeMouse::hidExit()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_exitCount;
    return 0;
}

hid_device_info *FakeMouse::hidEnumerate(unsigned short vendorId, unsigned short productId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    hid_device_info *head = nullptr;
    hid_device_info **tail = &head;
    auto add = [&](quint16 vid, quint16 pid, const QByteArray &path, quint16 page, quint16 usage,
                   quint16 release) {
        // A vendor or product id of 0 in the query matches anything.
        if ((vendorId && vendorId != vid) || (productId && productId != pid))
            return;
        auto *info = new hid_device_info();
        info->path = new char[size_t(path.size()) + 1];
        std::memcpy(info->path, path.constData(), size_t(path.size()) + 1);
        info->vendor_id = vid;
        info->product_id = pid;
        info->serial_number = copyWide(L"");
        info->release_number = release;
        info->manufacturer_string = copyWide(L"");
        info->product_string = copyWide(L"");
        info->usage_page = page;
        info->usage = usage;
        info->interface_number = 0;
        info->bus_type = HID_API_BUS_USB;
        *tail = info;
        tail = &info->next;
    };
    // With duplicate entries enabled, the whole set of link entries is listed twice.
    for (int pass = 0; pass < (m_duplicateEntries ? 2 : 1); ++pass) {
        for (const Link &link : m_links) {
            if (!link.plugged)
                continue;
            // Each plugged link is listed twice, with usage page 1 and usages 2 and 0, plus an
            // optional extra collection, all under the same path.
            add(FakeVendorId, link.productId, link.path, 1, 2, link.release);
            add(FakeVendorId, link.productId, link.path, 1, 0, link.release);
            if (link.extraUsagePage != 0)
                add(FakeVendorId, link.productId, link.path, link.extraUsagePage, link.extraUsage, link.release);
        }
    }
    for (const ForeignEntry &e : m_foreign)
        add(e.vendorId, e.productId, e.path, e.usagePage, e.usage, e.release);
    return head;
}

void FakeMouse::hidFreeEnumeration(hid_device_info *list)
{
    while (list) {
        hid_device_info *next = list->next;
        delete[] list->path;
        delete[] list->serial_number;
        delete[] list->manufacturer_string;
        delete[] list->product_string;
        delete list;
        list = next;
    }
}

hid_device_ *FakeMouse::hidOpenPath(const char *path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A non-null path consumes an armed OpenFailure even when it matches no plugged link.
    if (!path || takeFault(FakeFault::OpenFailure))
        return nullptr;
    // If both links share a path, the first plugged one wins.
    for (int i = 0; i < 2; ++i) {
        if (m_links[size_t(i)].plugged && m_links[size_t(i)].path == path) {
            auto *device = new hid_device_();
            device->link = i;
            m_handles.insert(device);
            return device;
        }
    }
    return nullptr;
}

hid_device_ *FakeMouse::hidOpen(unsigned short vendorId, unsigned short productId)
{
    // The path is looked up under a scope of its own, and the lock is released before hidOpenPath,
    // which takes the same non-recursive mutex itself. With two matches, the later link wins.
    QByteArray path;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Link &link : m_links) {
            if (link.plugged && vendorId == FakeVendorId && link.productId == productId)
                path = link.path;
        }
    }
    return path.isEmpty() ? nullptr : hidOpenPath(path.constData());
}

void FakeMouse::hidClose(hid_device_ *device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only handles this object created are deleted, so an unknown or already-closed pointer is
    // ignored.
    if (m_handles.erase(device))
        delete device;
}

bool FakeMouse::validHandle(hid_device_ *device) const
{
    return device && m_handles.count(device);
}

void FakeMouse::setWriteDelayMs(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writeDelayMs = std::max(ms, 0);
}

int FakeMouse::hidWrite(hid_device_ *device, const unsigned char *data, size_t length)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The delay is slept with the lock released, so reads and test calls continue meanwhile.
    if (m_writeDelayMs > 0) {
        const auto delay = std::chrono::milliseconds(m_writeDelayMs);
        lock.unlock();
        std::this_thread::sleep_for(delay);
        lock.lock();
    }
    // A held write fails here and is neither counted nor logged.
    if (!validHandle(device) || !data || waitForRelease(lock, device, data, length))
        return -1;
    ++m_writeCount;
    Link &link = m_links[size_t(device->link)];
    // The countdown reaching 0 unplugs the link before this write is judged, so this write fails.
    // With unplugAfterReports(link, 2), two writes are accepted (2→1→0) and the third unplugs the
    // link and fails.
    if (link.plugged && link.acceptUntilUnplug == 0)
        unplugLocked(device->link);
    const bool failed =
        device->dead || !link.plugged || m_failAfterBegins == 0 || takeFault(FakeFault::WriteFailure);
    FakeWrittenReport entry;
    entry.link = FakeLink(device->link);
    entry.bytes = QByteArray(reinterpret_cast<const char *>(data), int(length));
    entry.accepted = !failed;
    entry.at = std::chrono::steady_clock::now();
    m_log.append(entry);
    if (failed)
        return -1;
    if (link.acceptUntilUnplug > 0)
        --link.acceptUntilUnplug;
    // Only an accepted session begin (command 0x46, byte 4 = 0) counts down. With
    // failAfterSessionBegins(1), the first begin is accepted and drops the counter to 0, and every
    // later write fails.
    if (m_failAfterBegins > 0 && length > 4 && data[0] == 0x05 && data[3] == 0x46 && data[4] == 0)
        --m_failAfterBegins;
    if (length >= 1 && data[0] == 0x05) {
        quint8 report[ReportSize] = {};
        // Copying into a zeroed 33-byte buffer pads short writes with zeros and truncates long
        // ones. checkReport still sees the real length and counts any mismatch as badSize.
        std::memcpy(report, data, std::min(length, size_t(ReportSize)));
        checkReport(report, length);
        handleVendorReport(device->link, report);
    }
    return int(length);
}

void FakeMouse::checkReport(const quint8 *r, size_t length)
{
    if (length != size_t(ReportSize))
        ++m_errors.badSize;
    if (r[1] != checksum(r))
        ++m_errors.badChecksum;
    if (r[2] != 0xFA)
        ++m_errors.badSignature;
    // Returns early so that the scan below never starts past the end of the buffer.
    if (r[6] > MaxData) {
        ++m_errors.lengthAbove25;
        return;
    }
    // Every byte after the declared data must be zero; one stray byte counts one error for the
    // report.
    for (int i = 8 + r[6]; i < ReportSize; ++i) {
        if (r[i] != 0) {
            ++m_errors.dataPastLength;
            break;
        }
    }
}

void FakeMouse::handleVendorReport(int link, const quint8 *r)
{
    const quint8 command = r[3];
    const int address = r[4] | r[5] << 8;
    // Capped to 25 so the memcpy below cannot read past the 33-byte report.
    const int length = std::min<int>(r[6], MaxData);
    // The press comes as the report arrives: the report itself may overwrite it.
    if (m_pushed.command == command && (m_pushed.arg < 0 || m_pushed.arg == r[4])) {
        takeOwnChange(m_pushed.bytes[0], m_pushed.bytes[1], m_pushed.bytes[2]);
        // Queued before this report's own reply, so a reader sees the status report first.
        deliver(link, statusReply(0x49, m_pushed.bytes), 0);
        m_pushed = PushedStatus();
    }
    if (command >= 0x01 && command <= 0x05) {
        handleTransfer(r);
    } else if (command == 0x40) {
        // Commits are recorded with byte 4 and byte 5 of the report.
        m_state.commits.append({r[4], r[5]});
    } else if (command == 0x42) {
        // The address is built from two bytes, so it is never negative, and only the upper end
        // needs checking against MemorySize.
        if (address + length <= MemorySize)
            std::memcpy(m_memory.data() + address, r + 8, size_t(length));
        else
            ++m_errors.badAddress;
    } else if (command == 0x44) {
        m_state.activeProfile = r[4];
        showProfileTables(r[4]);
        m_state.profileSwitches.append(r[4]);
        // Memory byte 0x2C mirrors the selected profile, so feature reads of memory return it.
        m_memory[0x2C] = char(r[4]);
    } else if (command == 0x46) {
        if (r[4] == 0)
            ++m_state.sessionBegins;
        else if (r[4] == 1)
            ++m_state.sessionEnds;
    }
    if (isEchoed(command)) {
        queueReply(link, QByteArray(reinterpret_cast<const char *>(r), ReportSize));
    } else if (command == 0x48) {
        const bool off = m_mouseOff;
        // When the mouse is off, the battery word and charging byte read as zero; the write status
        // and status byte are still reported.
        queueReply(link, statusReply(0x48, {off ? quint8(0) : quint8(m_battery & 0xFF),
                                            off ? quint8(0) : quint8(m_battery >> 8),
                                            off ? quint8(0) : m_charging, m_writeStatus, 0, 0,
                                            m_statusByte, 0}));
    }
}

// Multi-packet tables: 0xD1 starts a transfer, 0xD2 adds to it, the end packet
// applies it. The macro upload may start at a 0xD2 packet (slot 0 unused).
void FakeMouse::handleTransfer(const quint8 *r)
{
    const int command = r[3];
    const int address = r[4] | r[5] << 8;
    const int length = std::min<int>(r[6], MaxData);
    const quint8 phase = r[7];
    // Each command keeps its own transfer, so uploads of different tables can interleave.
    Transfer &t = m_transfers[size_t(command)];
    // The packet at address 0 is the first one, every other packet a following one.
    if ((phase == 0xD1 && address != 0) || (phase == 0xD2 && address == 0)) {
        ++m_errors.badPhase;
        return;
    }
    if (phase == 0xD1) {
        t = Transfer();
        t.open = true;
    } else if (phase == 0xD3 && !t.open && t.applied) {
        return;
    } else if (phase == 0xD2 || phase == 0xD3) {
        // Only the macro command may open a transfer with a following packet; any other command
        // gets followingWithoutFirst.
        if (!t.open && !(command == 0x05 && phase == 0xD2)) {
            ++m_errors.followingWithoutFirst;
            return;
        }
        if (!t.open) {
            t = Transfer();
            t.open = true;
        }
    } else {
        ++m_errors.badPhase;
        return;
    }
    if (phase == 0xD3) {
        // The end packet must carry exactly one data byte, 0x1A, at the command's end address.
        const int endAddress = command == 0x05 ? 0x0FFF : 0x7F;
        if (address != endAddress || r[6] != 1 || r[8] != 0x1A) {
            ++m_errors.badEndPacket;
            t.open = false;
            return;
        }
        applyTransfer(command);
        t.open = false;
        t.applied = true;
        return;
    }
    // Checked against the command's table size: for command 2 (41 bytes), address 36 with length 5
    // fits, and length 6 counts badAddress and drops the packet.
    if (address + length > TransferSize[size_t(command)]) {
        ++m_errors.badAddress;
        return;
    }
    for (int i = 0; i < length; ++i) {
        t.data[size_t(address + i)] = r[8 + i];
        t.written[size_t(address + i)] = true;
    }
}

void FakeMouse::applyTransfer(int command)
{
    const Transfer &t = m_transfers[size_t(command)];
    quint8 *target = nullptr;
    switch (command) {
    case 1: target = m_state.general.data(); break;
    case 2: target = m_state.dpi.data(); break;
    case 3: target = m_state.buttons.data(); break;
    case 4: target = m_state.lighting.data(); break;
    default: target = m_state.macros.data(); break;
    }
    // Only bytes that the transfer actually wrote are copied, so a partial upload leaves the rest
    // of the table unchanged.
    for (int i = 0; i < TransferSize[size_t(command)]; ++i) {
        if (t.written[size_t(i)])
            target[i] = t.data[size_t(i)];
    }
    ++m_state.transfersApplied[size_t(command)];
    // Applying the general table can change the profile. The active profile, its stage and the
    // shown tables follow whatever the table now says.
    if (command == 1 && m_state.currentProfile() < 5) {
        m_state.activeProfile = m_state.currentProfile();
        m_state.activeStageOf[size_t(m_state.activeProfile)] = m_state.activeDpiStage();
        showProfileTables(m_state.activeProfile);
    }
    // A stage index at or beyond the stage count counts as an error; a count of 0 is not checked.
    if ((command == 1 || command == 2) && m_state.dpiStageCount() > 0
        && m_state.activeDpiStage() >= m_state.dpiStageCount())
        ++m_errors.stagePastCount;
}

void FakeMouse::queueReply(int link, QByteArray reply)
{
    // Faults are taken in a fixed order. NoAnswer drops the reply, and ZeroReplies wins over
    // WrongHeader and WrongData, which are not consumed in that case.
    if (takeFault(FakeFault::NoAnswer))
        return;
    if (takeFault(FakeFault::ZeroReplies)) {
        reply.fill('\0');
    } else {
        if (takeFault(FakeFault::WrongHeader))
            reply[2] = char(quint8(reply[2]) ^ 0x01);
        if (takeFault(FakeFault::WrongData))
            reply[8] = char(quint8(reply[8]) ^ 0xFF);
    }
    // With LateEcho, the reply waits behind m_lateEchoReads empty reads; the mouse input reports
    // queued before it are delivered normally.
    const int hidden = takeFault(FakeFault::LateEcho) ? m_lateEchoReads : 0;
    for (int i = 0; i < m_interleave; ++i)
        deliver(link, QByteArray::fromHex("0100010000000000"), 0);
    deliver(link, reply, hidden);
}

void FakeMouse::deliver(int link, const QByteArray &report, int hiddenReads)
{
    // Nothing is queued for an unplugged link, so reports sent while unplugged are lost.
    if (!m_links[size_t(link)].plugged)
        return;
    for (hid_device_ *device : m_handles) {
        // Every live handle on the link gets its own copy, and a full queue silently drops the new
        // report.
        if (device->link == link && !device->dead && device->queue.size() < QueueLimit)
            device->queue.push_back({report, hiddenReads});
    }
    m_arrived.notify_all();
}

int FakeMouse::hidRead(hid_device_ *device, unsigned char *data, size_t length, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!validHandle(device) || !data)
        return -1;
    ++m_readCount;
    if (device->dead || takeFault(FakeFault::ReadFailure))
        return -1;
    // Nonblocking handles never wait, and a non-negative timeout caps the wait. A negative timeout
    // waits the full m_readWaitMs, and with m_readWaitMs 0 no read ever blocks.
    int wait = device->nonblocking ? 0 : m_readWaitMs;
    if (timeoutMs >= 0)
        wait = std::min(wait, timeoutMs);
    if (device->queue.empty() && wait > 0) {
        m_arrived.wait_for(lock, std::chrono::milliseconds(wait), [&] {
            return !m_handles.count(device) || device->dead || !device->queue.empty();
        });
        // The handle may have been closed or killed while waiting, so it is checked again before
        // the queue is touched.
        if (!m_handles.count(device) || device->dead)
            return -1;
    }
    if (device->queue.empty())
        return 0;
    QueuedReport &head = device->queue.front();
    // A hidden report stays at the front of the queue: each read lowers its count and returns 0,
    // so it also blocks the reports behind it.
    if (head.hiddenReads > 0) {
        --head.hiddenReads;
        return 0;
    }
    // A buffer shorter than the report truncates it, and the rest is discarded with the popped
    // entry.
    const size_t n = std::min(length, size_t(head.bytes.size()));
    std::memcpy(data, head.bytes.constData(), n);
    device->queue.pop_front();
    return int(n);
}

int FakeMouse::hidSetNonblocking(hid_device_ *device, int nonblock)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!validHandle(device))
        return -1;
    device->nonblocking = nonblock != 0;
    return 0;
}

// Command 0x41 (FA 41 address length): the reply holds FA 41 and the memory from byte 8.
int FakeMouse::hidSendFeatureReport(hid_device_ *device, const unsigned char *data, size_t length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!validHandle(device) || !data)
        return -1;
    if (device->dead || takeFault(FakeFault::WriteFailure))
        return -1;
    // Any other feature report is accepted and ignored, leaving the previous reply unchanged.
    if (length >= 5 && data[1] == 0x41) {
        const int address = data[2] | data[3] << 8;
        // Capped at 25 bytes, which is all that fits from byte 8 of a 33-byte reply.
        const int count = std::min<int>(data[4], ReportSize - 8);
        m_featureReply.fill('\0');
        m_featureReply[0] = char(data[0]);
        m_featureReply[1] = char(data[1]);
        // On a bad address, the reply stays zeroed after its two header bytes.
        if (address + count <= MemorySize)
            std::memcpy(m_featureReply.data() + 8, m_memory.constData() + address, size_t(count));
        else
            ++m_errors.badAddress;
    }
    return int(length);
}

int FakeMouse::hidGetFeatureReport(hid_device_ *device, unsigned char *data, size_t length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!validHandle(device) || !data)
        return -1;
    if (device->dead || takeFault(FakeFault::ReadFailure))
        return -1;
    // Returns the reply prepared by the last 0x41 send from any handle, and it may be read
    // repeatedly.
    const size_t n = std::min(length, size_t(ReportSize));
    std::memcpy(data, m_featureReply.constData(), n);
    return int(n);
}
