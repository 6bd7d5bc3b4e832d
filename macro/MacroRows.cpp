/*
 * Converts between the page's macro actions and the bytes the mouse reads: button rows carry a
 * button bit, move rows a signed step in one axis byte, and delay rows a count of 10 ms units
 * split over two bytes. The row limit depends on whether any delay row is present, and
 * withHeldKeysReleased uses it to end a macro with releases for every press left open.
 */
#include "macro/MacroRows.h"

#include <algorithm>
#include <array>

namespace {
// Indexed by button number: button 1 maps to bit 4 and button 2 to bit 2, so bit order differs
// from index order; mouseButtonIndex inverts it.
constexpr std::array<int, MouseButtonCount> buttonBits{{1, 4, 2, 8, 16}};
constexpr quint8 PressBit = 0x80;

// Two's complement of the low byte: distance 5 gives 251, and distance 0 gives 0.
quint8 negativeByte(int distance)
{
    return quint8((256 - (distance & 0xFF)) & 0xFF);
}

// Distance of one move byte: up to 120 forward, above it backward.
int byteDistance(quint8 value)
{
    // Inverse of negativeByte above the limit: 251 gives 5.
    return value > MaxMoveDistance ? 256 - value : value;
}

// A delay row among them raises the limit: the mouse then adds no delays of its own.
bool delayLimitApplies(const QVector<MacroAction> &rows, const QVector<MacroAction> &added)
{
    return hasDelayRow(rows) || hasDelayRow(added);
}
}

int mouseButtonBit(int button)
{
    return button >= 0 && button < MouseButtonCount ? buttonBits[size_t(button)] : 0;
}

int mouseButtonIndex(int bit)
{
    const auto it = std::find(buttonBits.begin(), buttonBits.end(), bit);
    return it != buttonBits.end() ? int(it - buttonBits.begin()) : -1;
}

MacroAction mouseButtonRow(int button, bool release)
{
    const int bit = mouseButtonBit(button);
    // An out-of-range button has no bit, so it yields an empty action.
    if (bit == 0)
        return MacroAction{};
    return MacroAction{release ? MacroButtonRelease : MacroButtonPress, 0, quint8(bit)};
}

MacroAction mouseMoveRow(int direction, int distance)
{
    const quint8 forward = quint8(distance & 0xFF);
    switch (direction) {
    case MoveLeft:
        return MacroAction{MacroMove, 0, negativeByte(distance)};
    case MoveRight:
        return MacroAction{MacroMove, 0, forward};
    case MoveUp:
        // dataH carries vertical steps and dataL horizontal ones; left and up are stored as
        // negative bytes.
        return MacroAction{MacroMove, negativeByte(distance), 0};
    case MoveDown:
        return MacroAction{MacroMove, forward, 0};
    default:
        return MacroAction{MacroMove, 0, 0};
    }
}

MoveStep decodeMove(quint8 dataH, quint8 dataL)
{
    // A move in both axes is not one the page can show, so it decodes as invalid. Both bytes zero
    // fall through to a zero-length MoveDown.
    if (dataH != 0 && dataL != 0)
        return MoveStep{MoveLeft, 0, false};
    if (dataL != 0)
        return MoveStep{dataL > MaxMoveDistance ? MoveLeft : MoveRight, byteDistance(dataL), true};
    return MoveStep{dataH > MaxMoveDistance ? MoveUp : MoveDown, byteDistance(dataH), true};
}

MacroAction delayRow(int ms)
{
    // Truncates to whole units: 25 ms gives 2 units.
    return delayRowOfUnits(ms / 10);
}

MacroAction delayRowOfUnits(int units)
{
    units = std::clamp(units, 0, MaxDelayUnits);
    // 300 units give dataH 1 and dataL 44; delayRowMs turns these back into 2560 + 440 = 3000 ms.
    return MacroAction{MacroDelay, quint8(units >> 8), quint8(units & 0xFF)};
}

int delayRowMs(const MacroAction &row)
{
    return row.dataH * 2560 + row.dataL * 10;
}

int recordedDelayUnits(qint64 gapMs)
{
    // Any recorded gap, even 4 ms, becomes at least one unit.
    return int(std::clamp<qint64>(gapMs / 10, 1, MaxDelayUnits));
}

bool hasDelayRow(const QVector<MacroAction> &rows)
{
    return std::any_of(rows.begin(), rows.end(), [](const MacroAction &r) { return r.type == MacroDelay; });
}

bool rowsFit(const QVector<MacroAction> &rows, const QVector<MacroAction> &added)
{
    const int limit = delayLimitApplies(rows, added) ? MaxMacroRows : MaxRowsWithoutDelay;
    return rows.size() + added.size() <= limit;
}

const char *rowLimitText(const QVector<MacroAction> &rows, const QVector<MacroAction> &added)
{
    return delayLimitApplies(rows, added) ? TooManyRowsText
                                          : QT_TRANSLATE_NOOP("QObject", "A macro without a delay holds at most 40 rows.");
}

bool allKeysReleased(const QVector<MacroAction> &rows)
{
    return unreleasedPresses(rows).isEmpty();
}

QVector<MacroAction> withHeldKeysReleased(QVector<MacroAction> rows)
{
    QVector<int> pending = unreleasedPresses(rows);
    const auto releases = [&rows, &pending] {
        QVector<MacroAction> added;
        for (auto it = pending.crbegin(); it != pending.crend(); ++it)
            added.append(MacroAction{quint8(rows[*it].type & ~PressBit), 0, rows[*it].dataL});
        return added;
    };
    // The last index is the largest: the rows before it keep their places.
    while (!pending.isEmpty() && !rowsFit(rows, releases()))
        rows.removeAt(pending.takeLast());
    return rows + releases();
}

const char *mouseButtonName(int button)
{
    static const char *const names[MouseButtonCount] = {
        QT_TRANSLATE_NOOP("QObject", "LEFT CLICK"), QT_TRANSLATE_NOOP("QObject", "MIDDLE CLICK"),
        QT_TRANSLATE_NOOP("QObject", "RIGHT CLICK"), QT_TRANSLATE_NOOP("QObject", "FORWARD"),
        QT_TRANSLATE_NOOP("QObject", "BACKWARD")};
    return button >= 0 && button < MouseButtonCount ? names[button] : "";
}

const char *moveDirectionName(int direction)
{
    static const char *const names[MoveDirectionCount] = {
        QT_TRANSLATE_NOOP("QObject", "MOVE LEFT"), QT_TRANSLATE_NOOP("QObject", "MOVE RIGHT"),
        QT_TRANSLATE_NOOP("QObject", "MOVE UP"), QT_TRANSLATE_NOOP("QObject", "MOVE DOWN")};
    return direction >= 0 && direction < MoveDirectionCount ? names[direction] : "";
}
