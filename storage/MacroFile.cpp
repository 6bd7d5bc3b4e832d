/*
 * Reads, checks and writes macro files through IniFile, and keeps the macro name list in
 * Config.ini. Every reader of rows goes through readableRows and readableMacroRow, so the check,
 * the reader and the upload see the same rows. checkIni gives the verdict on how whole a file is,
 * and readMacroFile uses it to take only whole rows from a damaged file. Each function opens its
 * own IniFile, so a change made in one call reaches the disk only at commit() or when that object
 * goes. The list functions read all the slots afresh on each call and change one slot per commit.
 */
#include "storage/MacroFile.h"

#include "storage/AppFolder.h"
#include "storage/ConfigIni.h"
#include "storage/IniFile.h"
#include "storage/ProfileFiles.h"
#include "storage/RegularFile.h"

#include <sys/stat.h>

#include <algorithm>

namespace {
const QString kFilePath = QStringLiteral("Setting/MacroFilePath");
const QString kDefaultDelay = QStringLiteral("Setting/DefaultDelay");
const QString kDelayType = QStringLiteral("Setting/DelayType");
const QString kLoopType = QStringLiteral("Setting/LoopType");
const QString kLoopTime = QStringLiteral("Setting/LoopTime");
const QString kCount = QStringLiteral("Setting/Count");
const QString kWriteSign = QStringLiteral("Setting/WriteSign");
const QString kMacroSuffix = QStringLiteral(".MSMACRO");

// Row keys are numbered from 0: rowKey("DataH", 3) is "Setting/DataH_3".
QString rowKey(const char *key, int row)
{
    return QStringLiteral("Setting/%1_%2").arg(QLatin1String(key)).arg(row);
}

// Keeps the low byte of the stored number, so 388 (0x184) reads as 0x84, a key press.
quint8 rowByte(const IniFile &ini, const char *key, int row)
{
    return quint8(ini.number(rowKey(key, row)) & 0xFF);
}

// A Count of 70 reads as MaxMacroRows and one of -5 as 0.
int boundedValue(const IniFile &ini, const QString &key, int max)
{
    return int(std::clamp<qint64>(ini.number(key), 0, max));
}

// An option outside 0..count-1 reads as 0.
int optionValue(const IniFile &ini, const QString &key, int count)
{
    const qint64 v = ini.number(key);
    return v >= 0 && v < count ? int(v) : 0;
}

QString macroListKey(int slot)
{
    return QStringLiteral("MACRO_LIST/%1").arg(slot);
}

// Bit 7 of a row type; masking it off (& ~PressBit) leaves the kind, so 0x84 and 0x04 both give
// the key kind 0x04.
constexpr quint8 PressBit = 0x80;

bool isButtonBit(quint8 bit)
{
    // True only for one set bit no higher than 16, i.e. 1, 2, 4, 8 or 16: x & (x - 1) clears the
    // lowest set bit, so 12 leaves 8 and is refused.
    return bit != 0 && (bit & (bit - 1)) == 0 && bit <= 16;
}

bool holdsNumber(const IniFile &ini, const QString &key)
{
    bool numeric = false;
    ini.value(key).toLongLong(&numeric);
    return numeric;
}

bool holdsWholeRow(const IniFile &ini, int row)
{
    return holdsNumber(ini, rowKey("Map", row)) && holdsNumber(ini, rowKey("DataH", row))
           && holdsNumber(ini, rowKey("DataL", row));
}

// A key or button row without its DataL would let go of nothing and leave its press held.
bool lacksItsKey(const IniFile &ini, int row)
{
    const int kind = rowByte(ini, "Map", row) & ~PressBit;
    return (kind == MacroKeyRelease || kind == MacroButtonRelease) && !holdsNumber(ini, rowKey("DataL", row));
}

// The rows every reader takes; of a damaged file only the whole ones.
QVector<MacroAction> readableRows(const IniFile &ini, bool damaged)
{
    QVector<MacroAction> rows;
    const int count = boundedValue(ini, kCount, MaxMacroRows);
    // Indexes follow Count, not the keys present: with Count 3 and keys only for rows 0 and 2, row
    // 1 of an undamaged file reads as [0, 0, 0], which readableMacroRow drops because type 0 is no
    // kind.
    for (int i = 0; i < count; ++i) {
        if (damaged && !holdsWholeRow(ini, i))
            continue;
        const MacroAction stored{rowByte(ini, "Map", i), rowByte(ini, "DataH", i), rowByte(ini, "DataL", i)};
        if (const std::optional<MacroAction> row = readableMacroRow(stored))
            rows.append(*row);
    }
    return rows;
}

MacroFileCheck checkIni(const IniFile &ini)
{
    // Whether Count is a number is tested on its own because number() gives 0 when it is not,
    // which alone would pass as an empty macro.
    const qint64 count = ini.number(kCount);
    if (!holdsNumber(ini, kCount) || count < 0 || ini.lastLineCut())
        return MacroFileCheck::NotWhole;
    // Tested only after the NotWhole cases, so a cut file with a large Count reports NotWhole.
    if (count > MaxMacroRows)
        return MacroFileCheck::TooLong;
    // Every row needs a numeric Map; DataH is never required, and DataL only for key and button
    // rows, as lacksItsKey decides.
    for (int i = 0; i < count; ++i) {
        if (!holdsNumber(ini, rowKey("Map", i)) || lacksItsKey(ini, i))
            return MacroFileCheck::NotWhole;
    }
    // A press left down stays down on the mouse once the macro has run.
    if (!unreleasedPresses(readableRows(ini, false)).isEmpty())
        return MacroFileCheck::Unreleased;
    return MacroFileCheck::Whole;
}
}

bool isValidMacroName(const QString &name)
{
    // The suffix counts toward the length test, since the file written is name + ".MSMACRO".
    return isPlainFileName(name) && fitsWritableFileName(name + kMacroSuffix)
           && std::none_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString macroFilePath(const QString &name)
{
    if (!isValidMacroName(name))
        return QString();
    return configDirPath() + QStringLiteral("/MacroDB/") + name + kMacroSuffix;
}

std::optional<MacroAction> readableMacroRow(const MacroAction &stored)
{
    // press is taken before the switch, which sees only the low seven bits, so a stored 0x86 or
    // 0x82 reads as a plain delay or move without bit 7.
    const bool press = stored.type & PressBit;
    switch (stored.type & ~PressBit) {
    case MacroKeyRelease:
        // DataH of key rows is dropped: [0x84, 5, 0x1E] reads as [0x84, 0, 0x1E].
        return MacroAction{press ? MacroKeyPress : MacroKeyRelease, 0, stored.dataL};
    case MacroButtonRelease:
        if (!isButtonBit(stored.dataL))
            return std::nullopt;
        return MacroAction{press ? MacroButtonPress : MacroButtonRelease, 0, stored.dataL};
    case MacroMove:
        // A move on both axes becomes [2, 0, 0], a row that moves nothing, rather than being
        // dropped; [2, 3, 0] is kept as it is.
        if (stored.dataH != 0 && stored.dataL != 0)
            return MacroAction{MacroMove, 0, 0};
        return MacroAction{MacroMove, stored.dataH, stored.dataL};
    case MacroDelay:
        return MacroAction{MacroDelay, stored.dataH, stored.dataL};
    default:
        return std::nullopt;
    }
}

MacroFile readMacroFile(const QString &name)
{
    MacroFile macro;
    const QString path = macroFilePath(name);
    if (path.isEmpty())
        return macro;
    const IniFile ini(path);
    struct stat st;
    // Only a regular file is checked; for anything else the verdict is Whole, and IniFile reads it
    // as empty, so every field below takes its default.
    const MacroFileCheck check =
        fileKind(path, FileLinks::Followed, st) == FileKind::Regular ? checkIni(ini) : MacroFileCheck::Whole;
    macro.damaged = check == MacroFileCheck::NotWhole;
    macro.tooLong = check == MacroFileCheck::TooLong;
    macro.defaultDelay = boundedValue(ini, kDefaultDelay, MaxDefaultDelayMs);
    // DelayDefault + 1 allows 0 to 2: DelayNone, DelayRecorded and DelayDefault.
    macro.delayType = optionValue(ini, kDelayType, DelayDefault + 1);
    macro.loopType = optionValue(ini, kLoopType, LoopTypeCount);
    macro.loopTime = boundedValue(ini, kLoopTime, MaxLoopTime);
    macro.writeSign = ini.number(kWriteSign) != 0;
    // Takes the damaged verdict just made, so a damaged file keeps only the rows whose three
    // values are numbers.
    macro.rows = readableRows(ini, macro.damaged);
    return macro;
}

QVector<int> unreleasedPresses(const QVector<MacroAction> &rows)
{
    QVector<int> pending;
    for (int i = 0; i < rows.size(); ++i) {
        const int kind = rows[i].type & ~PressBit;
        if (kind != MacroKeyRelease && kind != MacroButtonRelease)
            continue;
        // Presses queue by index; a release lets go of the earliest pending press with the same
        // kind and code.
        if (rows[i].type & PressBit) {
            pending.append(i);
            continue;
        }
        // The release's type has no press bit, so comparing it with the press's masked type
        // matches the kind. With rows press A, press A, release A, the first press is let go and
        // index 1 is returned; a release with no press is ignored.
        const auto pressed = std::find_if(pending.begin(), pending.end(), [&rows, i](int p) {
            return (rows[p].type & ~PressBit) == rows[i].type && rows[p].dataL == rows[i].dataL;
        });
        if (pressed != pending.end())
            pending.erase(pressed);
    }
    return pending;
}

MacroFileCheck checkMacroFile(const QString &name)
{
    const QString path = macroFilePath(name);
    if (path.isEmpty())
        return MacroFileCheck::NotWhole;
    return checkIni(IniFile(path));
}

bool writeMacroFile(const QString &name, const MacroFile &macro, WriteSign sign)
{
    const QString path = macroFilePath(name);
    if (path.isEmpty() || macro.rows.size() > MaxMacroRows)
        return false;
    IniFile ini(path);
    // The full path is stored in the file as well.
    ini.setValue(kFilePath, path);
    ini.setValue(kDefaultDelay, macro.defaultDelay);
    ini.setValue(kDelayType, macro.delayType);
    ini.setValue(kLoopType, macro.loopType);
    ini.setValue(kLoopTime, macro.loopTime);
    ini.setValue(kCount, macro.rows.size());
    // The type is written with its press bit, so rowByte reads back the same byte.
    for (int i = 0; i < macro.rows.size(); ++i) {
        ini.setValue(rowKey("Map", i), macro.rows[i].type);
        ini.setValue(rowKey("DataH", i), macro.rows[i].dataH);
        ini.setValue(rowKey("DataL", i), macro.rows[i].dataL);
    }
    // With WriteSign::Leave the key is not set, so the file keeps whatever mark it had.
    if (sign == WriteSign::Mark)
        ini.setValue(kWriteSign, 1);
    return ini.commit();
}

bool takeMacroWriteSign(const QString &name)
{
    const QString path = macroFilePath(name);
    // The existence check keeps a mere query from creating a file, since IniFile writes pending
    // keys when it goes.
    if (path.isEmpty() || !fileExists(path))
        return false;
    IniFile ini(path);
    if (ini.number(kWriteSign) == 0)
        return false;
    // No commit(): the cleared mark is written when ini goes out of scope, and the result reports
    // only that the mark had been set.
    ini.setValue(kWriteSign, 0);
    return true;
}

KeyStep keyStepFromMacroRow(int type, int dataH, int dataL)
{
    // Reorders the fields: row [0x84, 5, 0x1E] becomes a step of 0x84, 0x1E, 5 in that order, each
    // cut to its low byte.
    return KeyStep{quint8(type & 0xFF), quint8(dataL & 0xFF), quint8(dataH & 0xFF)};
}

KeyStep keyStepFromMacroRow(const MacroAction &row)
{
    return keyStepFromMacroRow(row.type, row.dataH, row.dataL);
}

void copyMacroRowsToSlot(const QVector<MacroAction> &rows, ButtonSlot &slot)
{
    // Rows past MaxMacroRows are not copied, so KeyNumber never exceeds it.
    const int n = std::min(int(rows.size()), MaxMacroRows);
    for (int i = 0; i < n; ++i)
        slot.KeyInfo[size_t(i)] = keyStepFromMacroRow(rows[i]);
    slot.KeyNumber = n;
}

QStringList readMacroList()
{
    const IniFile ini(configIniPath());
    QStringList names;
    for (int i = 0; i < MacroListSize; ++i)
        names << ini.text(macroListKey(i));
    return names;
}

QStringList listedMacroNames()
{
    QStringList names = readMacroList();
    // removeAll drops every free slot, so indexes here are no longer slot numbers.
    names.removeAll(QString());
    return names;
}

int countMacros()
{
    return listedMacroNames().size();
}

int firstFreeMacroSlot()
{
    return findMacroSlot(QString());
}

int findMacroSlot(const QString &name)
{
    const QStringList names = readMacroList();
    // The first slot wins when a name is listed twice; an empty name finds the first free slot.
    for (int i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return i;
    }
    return -1;
}

bool setMacroListSlot(int slot, const QString &name)
{
    // This also refuses the -1 of a full list or an unlisted name, so nothing is written for them.
    if (slot < 0 || slot >= MacroListSize)
        return false;
    IniFile ini(configIniPath());
    ini.setValue(macroListKey(slot), name);
    return ini.commit();
}

int addToMacroList(const QString &name)
{
    if (!isValidMacroName(name))
        return -1;
    // The name is not looked up first, so a name already listed takes a second slot.
    const int slot = firstFreeMacroSlot();
    return setMacroListSlot(slot, name) ? slot : -1;
}

int removeFromMacroList(const QString &name)
{
    // An empty name would otherwise find the first free slot and free it again, returning an index
    // though nothing was removed.
    if (name.isEmpty())
        return -1;
    const int slot = findMacroSlot(name);
    return setMacroListSlot(slot, QString()) ? slot : -1;
}
